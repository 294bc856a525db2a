#pragma once
// The structure checks of a log before its header is examined key by key.
//
// `cerca_control_log` is the first read, right after the open dialog: a log whose category line (header line
// 9) names a control or check log is not taken in. `leggi_struttura` is the second read, of the normalised
// log: it keeps the lines without the empty ones (cut at a tabulation), finds the QSO section and its
// declared count, checks the date of every QSO line against the contest days and the first line of the file,
// and stops at the first fault. Messages are shown here through the dialogs; moving or keeping the log is the
// caller's.

#include "common/dialogs.h"

#include <string>
#include <vector>

namespace volpe {

// The log's lines as the later stages read them, rows 1..contarighe in `righe[0..]`.
struct StrutturaLog {
    std::vector<std::string> righe;
    int prima_riga_qso = 0;             // row after the "[QSORecords" line; 0 when there is none
    int ultima_riga_qso = 0;            // row of the last QSO record
    int num_righe_qso = 0;              // ultima_riga_qso - prima_riga_qso (one less than the QSO rows)
    bool fine_trovata = false;          // an "[END" line was met
    std::string qso_totali_testo = "0"; // the N of the line "[QSORecords;N]", untouched
    double qso_totali_valore = 0.0;

    int contarighe() const { return static_cast<int>(righe.size()); }
    // Row k (1-based); empty past the end.
    const std::string& riga(int k) const;
    // Row k for rewriting; VolpeError 9 past the end.
    std::string& riga_mut(int k);
};

// The first read: true when header line 9 in upper case holds a control-log word.
bool cerca_control_log(const std::vector<std::string>& righe_file);

enum class EsitoStruttura {
    Letta,         // every check passed
    ZeroQso,       // "[QSORecords;0]": refused, the log stays where it is
    DataQsoErrata, // a QSO dated on neither contest day: the log is moved ("-bad data qso  n .edi")
    Intestazione,  // the first line is wrong or the lines are not broken: the bad-title exit
};

struct LetturaStruttura {
    EsitoStruttura esito = EsitoStruttura::Letta;
    StrutturaLog log;
    int qso_data_errata = 0; // number of the QSO with the wrong date (DataQsoErrata)
};

struct GiorniLettura {
    std::string data_inizio_file; // the days the QSO dates are compared with
    std::string data_fine_file;
    std::string data_inizio_contest; // the days the message shows
    std::string data_fine_contest;
};

// Largest number of lines the read holds; a longer log is an unexpected error (9).
inline constexpr int kMaxRigheLettura = 299000;

// Error-location numbers of the read: the reading of a line and its tabulation, then the tests of the line
// and the end of the read.
inline constexpr int kBloccoLettura = 1500;
inline constexpr int kBloccoTestRighe = 1510;

// The second read. `nome_file_log` is the name the messages show. When `blocco` is given, it follows the part
// of the read in hand (kBloccoLettura, kBloccoTestRighe), so that an unexpected error names its block.
LetturaStruttura leggi_struttura(const std::vector<std::string>& righe_file, const GiorniLettura& giorni,
                                 const std::string& nome_file_log, Dialogs& dialogs, int* blocco = nullptr);

} // namespace volpe
