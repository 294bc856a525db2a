#pragma once
// Per-QSO validation of one log (`valida_log`), in memory.
//
// Takes the lines of the normalised log and the header values it needs, checks every QSO record in order,
// fills the QSO table, computes each QSO's distance and the total, and, when every QSO passed, compares the
// declared score, numbers the duplicates, computes the contest span and builds the station's error-list
// lines. Every message is shown here, through the dialogs, in the order of the checks; the caller acts on the
// returned outcome. Nothing is written to disk: the error-list lines are appended by the filing of the log,
// and the control-log line (a QSO without mode) is appended by the caller with `scrivi_control_log`.
//
// Throws `EndProgram` (" LOCATORE ERRATO     programma terminato - controlla log") when the own locator
// fails the locator rule; the window layer shows the message and ends the program.

#include "common/dialogs.h"
#include "intake/tabella_qso.h"

#include <optional>
#include <string>
#include <vector>

namespace volpe {

// What the validation reads from the header stages.
struct DatiValidazione {
    std::string call_log;              // station call (header line 4), 12 characters
    std::string locatore_log;          // own locator (header); judged on its first six characters
    std::string categoria;             // "1A" or "2A"
    std::string qso_totali_testo;      // the N of the "[QSORecords;N" line
    int qso_non_validi_dichiarati = 0; // N minus the declared valid QSOs (CQSOs)
    std::string punti_dichiarati;      // declared score text (CToSc, the box `QRB`)
    std::string nome_contest_scelto;   // contest name (error-list header)
    std::string anno_contest;          // contest year (error-list header)
};

enum class EsitoValidazione {
    // Every QSO passed: the log may be offered for filing (`Marcafile` shown, `log_con_problemi` = 0).
    Valida,
    // Stopped on a line with "." or a Tab, or no QSO line at all: `log_respinto` = 1 (flags in `flag`); the
    // run goes on with its later checks, which then route the log by the flags.
    Fermata,
    // A QSO time was refused: `err_ora_qso` = 1; the run moves the log with the bad-time name (contarighe_2,
    // qso_ora).
    OraNonValida,
    // The general failure block ran (its message shown): `validazione_fallita` = 1 and `log_con_problemi` =
    // 1;
    // the run sends the log to the reject routing at once.
    Fallita,
    // An Italian partner's exchange has more than two characters: the log is refused, left where it is under
    // its own name, and the run ends (nothing else is checked or moved).
    ProvinciaNonValida,
};

// Reject flags the validation may raise (the reject routing picks the name from them).
struct FlagScartoQso {
    bool err_manca_qso = false;
    bool err_locatore = false;
    bool err_carattere = false;
    bool err_tabulazione = false;
};

// Declared score against the computed one, as the window shows it.
struct ConfrontoPunteggio {
    double punti_dichiarati = 0.0;
    std::string punti_dichiarati_testo; // 7 characters: " 1234  "
    std::string differenza;             // box `differenza`: "+40", "-60", "0"
    std::optional<std::string> label64; // "Dichiarato in più" / "Dichiarato in meno"; nullopt: unchanged
    std::string percentuale;            // box `percentuale`: "4.16 %", "-6.25 %", "0 %"
};

struct ValidazioneLog {
    EsitoValidazione esito = EsitoValidazione::Valida;

    // Flags for the run's later stages.
    bool log_respinto = false;
    FlagScartoQso flag;
    bool err_ora_qso = false;
    bool validazione_fallita = false;
    bool log_con_problemi = false;
    bool inserimento_fallito = false; // the label "!!!  LOG non Inserito   !!!!" is to be shown
    bool manca_modo = false;          // stopped on a QSO without mode (then also Fallita)

    // Counts and positions.
    int contarighe_2 = 0;            // QSO lines read (after a stop: the number of the line in hand)
    int num_qso_error = 0;           // lines holding "ERROR" (+1 for a "." or Tab stop)
    int qso_ita_senza_provincia = 0; // Italian partners without exchange
    int qso_locatore_errato = 0;     // number of the last QSO with a wrong locator
    std::string qso_ora;             // time field of the line in hand, 8 characters (bad-time name)

    std::vector<std::string> righe_lavoro;       // the QSO section as copied for the count (the .ED3 lines)
    std::optional<std::string> nome_contest_log; // TName value, for the box `NomeContest`
    TabellaQso tabella;

    // Scores (meaningful for Valida).
    double totale_km = 0.0;        // sum of the valid distances (";D" lines excluded)
    double totale_km_finale = 0.0; // less the undeclared duplicates
    std::string campo_qrb;         // 10 characters: claimed-distance field of the classification row
    ConfrontoPunteggio punteggio;
    double qso_doppi_rilevati = 0.0;
    bool doppio_non_dichiarato = false;
    int num_doppi_non_dichiarati = 0;   // undeclared duplicates booked
    bool seconda_passata_doppi = false; // the duplicate count differed from the declared one
    int durata_contest = 0;             // minutes from the first to the last QSO
    std::string tmp_contest;            // span as shown: "6 : 5"

    // What the boxes `qrbkm` and `sommaqrb` last showed while the QSOs were scored (also after a stop).
    std::optional<int> qrbkm;
    double sommaqrb = 0.0;

    // Lines to append to the station's error list when the log is filed: the six header lines, then (when the
    // duplicate count differs from the declared one) one line per undeclared duplicate and an empty line.
    std::vector<std::string> lista_errori;
    // Set when a QSO had no mode: the line to append to the category's control log.
    std::optional<std::string> riga_control_log;
};

// At most this many QSO lines can be scored: the line with this number that reaches the split ends the
// validation through the general failure block.
inline constexpr int kMaxRigheQsoValidate = 1500;

ValidazioneLog valida_log(const std::vector<std::string>& righe_log, const DatiValidazione& dati,
                          Dialogs& dialogs);

} // namespace volpe
