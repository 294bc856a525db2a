#pragma once
// A filed log (the log the intake moved into its category's folder) read as the filing read it: every line
// the filing wrote for its station into the stores comes from it, so the store check compares each
// station's lines with its log.
//
// The intake reads a log in two ways, and so does this reader:
//   - the QSO records of the pools, `somma_qso.slx` and the declared duplicates: the lines after the
//     "[QSORecords" line and before the "[END" line, empty lines left out, each cut at its first tabulation;
//   - the QSOs of the libraries: the same lines, not cut, each taken only up to the count that the
//     "[QSORecords;N]" line declares and only when it holds six characters or more; each QSO's fields come
//     from the line in upper case (`campi_libreria`).
// A log the intake filed holds its QSO lines on the contest's days (the intake refuses any other), so every
// record before the end line reached `somma_qso.slx`.
//
// The reader is pure: it takes the log's bytes and keeps views into them (and into an upper-cased copy of
// its own of a line that holds a lower-case letter), so the bytes must outlive it, and it is not copied.

#include "contest/record_qso.h"
#include "contest/store_formats.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace volpe {

// The fields a library takes from one QSO record, split from the record in upper case: the worked call as
// `campo_call_qso` cuts it, trailing blanks removed; the locator's first 8 characters, trailing blanks
// removed; the points text, trailing blanks removed; the received exchange without blanks for a worked call
// that begins with "I", two blanks for any other. (Views into the record.)
struct CampiLibreria {
    std::string_view call;
    std::string_view locatore;
    std::string_view punti;
    std::string_view scambio;
};
CampiLibreria campi_libreria(const CampiRecordVista& maiuscolo);

// The station's call as the stores write it (12 columns), from the value of the log's "PCall=" line: its
// first 12 characters in upper case, each "-" written "/".
std::string call_log_di(std::string_view valore_pcall);

class LogArchiviato {
public:
    LogArchiviato() = default;
    // One QSO of the libraries: its fields and the line of the log it comes from (from 1, empty lines
    // counted).
    struct Qso {
        std::string_view call;
        std::string_view locatore;
        double punti = 0.0;
        std::string_view scambio;
        std::size_t riga = 0;

        QsoLibreria per_libreria() const { return {call, locatore, punti, scambio}; }
    };
    // One line of the log: its text and its line in the file (from 1, empty lines counted). A record of the
    // pools' copies is cut at a tabulation; a line of the libraries is whole.
    struct Riga {
        std::string_view testo;
        std::size_t riga = 0;
    };
    using Record = Riga;

    // nullopt when the bytes are no log the intake could have filed: no "PCall=" as the fourth line, no
    // "[QSORecords" line, or no "[END" line after it.
    static std::optional<LogArchiviato> leggi(std::string_view byte);
    LogArchiviato(LogArchiviato&&) = default;
    LogArchiviato& operator=(LogArchiviato&&) = default;

    const std::string& call_log() const { return call_log_; }
    // Every record of `somma_qso.slx`, in order; the pools hold those `record_per_pool` keeps, the declared
    // duplicates those `record_doppio_dichiarato` keeps.
    const std::vector<Record>& record() const { return record_; }
    // The lines whose QSOs the libraries take, in order (`riga_libreria_del_log` gives each one's line).
    const std::vector<Riga>& righe_librerie() const { return righe_librerie_; }
    // Those QSOs, in order (a line that holds no QSO the libraries could take gives none). A category library
    // writes each whose line passes its length test, the contest's two those with a locator of six
    // characters.
    const std::vector<Qso>& qso() const;

private:
    std::string call_log_;
    std::vector<Record> record_;
    std::vector<Riga> righe_librerie_;
    // Made when first asked for.
    mutable std::vector<Qso> qso_;
    mutable bool qso_letti_ = false;
    // The libraries' lines that hold a lower-case letter, in upper case, one after the other (the intake
    // leaves its logs in upper case: nearly always none).
    mutable std::string maiuscolo_;
};

// The category library's line (`tracciato_lib_banda`) filing writes for the station `call12` from one line of
// its log that the libraries take (`righe_librerie`), into `out`; `out` empty when it writes none (the line
// fails the library's length test, or holds no QSO the libraries could take). `maiuscolo` is a buffer.
void riga_libreria_del_log(std::string_view riga_log, std::string_view call12, std::string& maiuscolo,
                           std::string& out);

// What filing writes into the category library for the station `call12` from `riga_log` (as
// `riga_libreria_del_log` gives it), against `riga_lib` (empty when the library has no line left): no line,
// a line equal to `riga_lib`, or another line. A line of the usual form (upper case, whole points) is
// compared in place, without making it. `maiuscolo` and `fatta` are buffers.
enum class RigaLibreriaDelLog { Nessuna, Uguale, Diversa };
RigaLibreriaDelLog confronta_riga_libreria(std::string_view riga_lib, std::string_view call12,
                                           std::string_view riga_log, std::string& maiuscolo,
                                           std::string& fatta);

} // namespace volpe
