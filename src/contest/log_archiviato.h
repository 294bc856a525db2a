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
// its own), so the bytes must outlive it.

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
// that begins with "I", two blanks for any other. (Views into the record, but the call.)
struct CampiLibreria {
    std::string call;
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
    // One QSO of the libraries: its fields and the line of the log it comes from (from 1, empty lines
    // counted).
    struct Qso {
        std::string call;
        std::string_view locatore;
        double punti = 0.0;
        std::string_view scambio;
        std::size_t riga = 0;

        QsoLibreria per_libreria() const { return {call, locatore, punti, scambio}; }
    };
    // One record of the pools' copies: the record (cut at a tabulation) and its line of the log.
    struct Record {
        std::string_view testo;
        std::size_t riga = 0;
    };

    // nullopt when the bytes are no log the intake could have filed: no "PCall=" as the fourth line, no
    // "[QSORecords" line, no "[END" line after it, or a QSO line the libraries could not have taken.
    static std::optional<LogArchiviato> leggi(std::string_view byte);

    const std::string& call_log() const { return call_log_; }
    // Every record of `somma_qso.slx`, in order; the pools hold those `record_per_pool` keeps, the declared
    // duplicates those `record_doppio_dichiarato` keeps.
    const std::vector<Record>& record() const { return record_; }
    // The QSOs of the libraries, in order (a category library writes each whose line passes its length test,
    // the contest's two those with a locator of six characters).
    const std::vector<Qso>& qso() const { return qso_; }

private:
    std::string call_log_;
    std::vector<Record> record_;
    std::vector<Qso> qso_;
    std::string maiuscolo_; // the libraries' lines in upper case, one after the other
};

} // namespace volpe
