#pragma once
// The option menus of the check console and the flags they drive.
//
// Each of the ten options is a menu of the console with a tick and a 0/1 flag that the checks read. Start-up
// gives them the same start values at every run (`imposta_valori_iniziali`); the console's menus change them
// afterwards. The tick and the flag are held apart on purpose: `check7` starts unticked with its flag at 1.

namespace volpe {

struct CheckOption {
    bool spuntato = false; // the menu's tick
    int valore = 0;        // the flag the checks read
    friend bool operator==(const CheckOption&, const CheckOption&) = default;
};

class CheckOptions {
public:
    CheckOption Check5;         // opz_unici_database: unique calls found in the call book are not listed
    CheckOption check6;         // opz_unici_con_log: unique calls that sent a log are not listed
    CheckOption check7;         // opz_presenze_zero
    CheckOption check8;         // opz_presenze_uno
    CheckOption check9;         // opz_presenze_due
    CheckOption check10;        // opz_presenze_tre
    CheckOption Call_logestero; // opz_unici_log_esteri: unique calls found in the foreign logs are not listed
    CheckOption check12;        // opz_no_errori_altrui: other stations' errors hidden in the not-in-log view
    CheckOption NO_piumeno1;    // opz_no_piu_meno_1: QSOs whose serial numbers differ by one are not listed
    CheckOption NOT_IN_LOG;     // opz_not_in_log_attivo: the not-in-log check runs

    // Flags without a start-up menu of their own: the console's load sets them.
    int opz_assegna_errore_qso = 0;
    int controllo_orario_disattivo = 0;

    // The start values of every run, set in the menus' order.
    void imposta_valori_iniziali();

    // The presence limit of the unique-call check: 1, 2, 3 or 4 from the four presence flags tested in that
    // order, the last one at 1 winning; 1 when none is set (a call is then listed only when absent).
    int limite_presenze() const;
};

} // namespace volpe
