#pragma once
// The values of the 37 header lines of a log, taken in line order once every key is in place.
//
// Each reading runs in three steps: the lines are read into values (the values the rest of the intake needs
// are kept in `ValoriIntestazione`), the values read are shown in their boxes of the main window through
// `Screen`, and only then are the messages and the question given, in line order, so each one opens over the
// value it is about. A check that refuses the log stops the reading at its line (the later boxes are not
// shown) and says why in the returned outcome; the caller renames, moves or keeps the log. The value of a
// line is the text from its 7th character on; a line that holds only its five-character key has no value and
// is an unexpected error (VolpeError 5) in the block the run's trap reports, except on lines 30 to 34, which
// are reported here and skipped. `blocco` follows the blocks of the run's error-location numbers.
//
// Throws `EndProgram` when the own locator is invalid, or when the operator answers No to the question about
// an Italian station's locator outside the squares JN and JM.

#include "common/dialogs.h"
#include "common/province_table.h"
#include "common/screen.h"
#include "intake/struttura_log.h"

#include <string>

namespace volpe {

struct ValoriIntestazione {
    std::string nome_contest; // TName, the box `NomeContest`
    std::string call_log;     // 12 characters, upper case, "-" as "/"
    std::string locatore_log; // PWWLo in upper case (not cut)
    std::string locatore_dichiarato;
    std::string campo_locatore;  // its first six characters
    std::string campo_provincia; // PExch cut or padded to 5
    std::string provincia_log;   // the same, trimmed
    std::string frequenza;       // the box `frequenza` (145 and 146 shown as 144)
    std::string altriop;         // MOpe1, the box `altriop`
    double potenza_watt = 0.0;   // SPowe, at most 500
    std::string campo_potenza;   // 5 characters
    std::string campo_antenna;   // 20 characters
    std::string altezza_antenna;
    std::string altezza_asl;
    std::string campo_asl;        // 8 characters
    std::string qso_validi_testo; // CQSOs before its ";"
    std::string campo_qso;        // up to 5 characters
    std::string puntiqrb;         // CQSOP, the box `puntiqrb`
    std::string punti_dichiarati; // CToSc, the box `QRB`
    std::string campo_calldx;     // 10 characters
    std::string campo_qrbdx;      // 5 characters
};

enum class EsitoIntestazione {
    Valida,
    DataErrata,         // TDate not the contest days: new name in place "-_-data errata.edi"
    CallSenzaNumero,    // no digit in PCall: the log stays
    CallNonValido,      // PCall holds a character other than letters, digits, "/" and "-": the log stays
    LocatoreAnnullato,  // Cancel to the locator question: the log stays
    ProvinciaMancante,  // no PExch for an Italian station: the log stays
    ProvinciaNonValida, // PExch is no province code: the log stays
    ZeroQso,            // CQSOs declares no QSO: new name in place "-_-log con ZERO qso.edi"
    PuntiMancanti,      // CQSOP empty: the log stays
    Riga34Incompleta,   // CDXCs without its three values: moved to X-log errati ("-Bad_title_.edi")
    TotaleMancante,     // CToSc empty: the log stays
};

struct DatiContest {
    std::string data_inizio_contest;
    std::string data_fine_contest;
    std::string nome_contest_scelto;
};

// The messages that end the program: an invalid own locator, and No to the question about an Italian
// station's locator (shown with the information icon).
extern const char* const kLocatoreErrato;
extern const char* const kProgrammaTerminato;

// The value of a header row: its text from the 7th character; VolpeError 5 when the row is shorter than six.
std::string valore_intestazione(const std::string& riga);

// The parts of a value "a;b;c": a missing separator gives empty parts.
struct TreParti {
    std::string a;
    std::string b;
    std::string c; // everything after the second ";"
};
TreParti tre_parti(const std::string& valore);

// Lines 2 to 14. Rows 3 and 9 of `log` may be rewritten as the header rules say.
EsitoIntestazione leggi_valori_stazione(StrutturaLog& log, const DatiContest& contest,
                                        const ProvinceTable& province, ValoriIntestazione& valori,
                                        Screen& screen, Dialogs& dialogs, int& blocco);

// Lines 15 to 37. Row 24 of `log` keeps its "," turned into ".".
EsitoIntestazione leggi_valori_dichiarati(StrutturaLog& log, ValoriIntestazione& valori, Screen& screen,
                                          Dialogs& dialogs, int& blocco);

} // namespace volpe
