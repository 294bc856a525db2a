#pragma once
// The options of the check console and the flags they drive.
//
// Ten options are menus of the console with a tick and a 0/1 flag that the checks read; "Assegna errore a
// qso" is one value, its tick; the time check is the tick of "no control time" with the flag that stops the
// check. Every run starts from the same values (the constructor); afterwards each option changes only through
// the named writes below, which the console calls from its menus, its load and the call-book load, and from
// the checks that switch an option off (through the console, which shows the tick). The checks read the
// options through the console's const accessor; a menu's tick on the screen is set from the value after each
// write.
//
// A tick and its flag are held apart where they part on purpose: `check7` starts unticked with its flag at 1,
// and the time check runs unticked while the declared duplicates are shown.

namespace volpe {

struct CheckOption {
    bool spuntato = false; // the menu's tick
    int valore = 0;        // the flag the checks read
    friend bool operator==(const CheckOption&, const CheckOption&) = default;
};

class CheckOptions {
public:
    // The start values of every run, in the menus' order; "assegna errore qso" off and the time check on
    // until the console's load.
    CheckOptions();

    // opz_unici_database: unique calls found in the call book are not listed.
    const CheckOption& Check5() const { return Check5_; }
    // opz_unici_con_log: unique calls that sent a log are not listed.
    const CheckOption& check6() const { return check6_; }
    // The presence group: opz_presenze_zero, opz_presenze_uno, opz_presenze_due, opz_presenze_tre.
    const CheckOption& check7() const { return check7_; }
    const CheckOption& check8() const { return check8_; }
    const CheckOption& check9() const { return check9_; }
    const CheckOption& check10() const { return check10_; }
    // opz_unici_log_esteri: unique calls found in the foreign logs are not listed (no menu of its own).
    const CheckOption& Call_logestero() const { return Call_logestero_; }
    // opz_no_errori_altrui: other stations' errors hidden in the not-in-log view.
    const CheckOption& check12() const { return check12_; }
    // opz_no_piu_meno_1: QSOs whose serial numbers differ by one are not listed.
    const CheckOption& NO_piumeno1() const { return NO_piumeno1_; }
    // opz_not_in_log_attivo: the not-in-log check runs.
    const CheckOption& NOT_IN_LOG() const { return NOT_IN_LOG_; }
    // `opz_assegna_errore_qso`: the unique-call check asks for a call to list as an error.
    bool assegna_errore_qso() const { return assegna_errore_qso_; }
    // The time check: the tick of "no control time" and `controllo_orario_disattivo` (1: the check does not
    // run).
    bool spunta_no_control_time() const { return no_control_time_.spuntato; }
    int controllo_orario_disattivo() const { return no_control_time_.valore; }

    // The presence limit of the unique-call check: 1, 2, 3 or 4 from the four presence flags tested in that
    // order, the last one at 1 winning; 1 when none is set (a call is then listed only when absent).
    int limite_presenze() const;

    // The console's load: "assegna errore qso" off, the time check off and unticked, the flag of
    // `NO_piumeno1` at 1 (its tick as it stands).
    void al_caricamento();

    // The four plain switches: a click turns the tick over and the flag follows it. Returns the new tick.
    enum class Interruttore { check6, check12, NOT_IN_LOG, NO_piumeno1 };
    bool inverti(Interruttore voce);
    // `Check5` on or off, tick and flag together (its menu, the call-book load).
    void imposta_Check5(bool on);
    // A click in the presence group (0 `check7` to 3 `check10`): ticking an item makes its limit the one in
    // effect; unticking the item in effect goes back to limit 1 (`check7`, ZERO presences, which is always in
    // force: `opz_presenze_zero` stays 1). The ticks always show the limit in effect: exactly one item, the
    // one of `limite_presenze`, is ticked, and of `check8` to `check10` only that one holds its flag.
    void scegli_presenze(int cliccato);
    // "Assegna errore a qso" clicked: returns the new value. Switched off by the unique-call check.
    bool inverti_assegna_errore_qso();
    void togli_assegna_errore_qso() { assegna_errore_qso_ = false; }
    // "no control time" clicked: ticked, the time check runs; unticked, it does not. Returns the new tick.
    bool inverti_controllo_orario();
    // The declared duplicates shown: the time check runs, "no control time" unticked.
    void controllo_orario_con_doppi() { no_control_time_ = {false, 0}; }

private:
    CheckOption Check5_;
    CheckOption check6_;
    CheckOption check7_;
    CheckOption check8_;
    CheckOption check9_;
    CheckOption check10_;
    CheckOption Call_logestero_;
    CheckOption check12_;
    CheckOption NO_piumeno1_;
    CheckOption NOT_IN_LOG_;
    bool assegna_errore_qso_ = false;
    CheckOption no_control_time_; // valore: `controllo_orario_disattivo`
};

} // namespace volpe
