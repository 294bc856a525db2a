#pragma once
// Normalisation of a log's QSO records (`normalizza_edi`), done in memory.
//
// Given the lines of a log, returns the rebuilt log: the header up to and including the first line that
// contains "QSORecords", every QSO record of the section that follows the "[QSORecords" line in its
// normalised form (record_qso.h), and the "[END" line (the end marker in any case of its letters) as it was.
// Lines of the QSO part and after the end line that hold nothing but blanks are gone. A line with text that
// the rebuilt log would lose refuses the log as a record without its fields does (`RecordErrato`, the line
// named): a line shorter than six characters, and an end line followed by anything but blanks (a record
// overwritten by "[EnD" before the log's own end line). So does a header line holding "QSORecords" before
// the "[QSORecords" line (`QsoRecordsAnticipato`): the lines after it, the "[QSORecords" line among them,
// would be lost.
//
// The caller writes the lines back over the log (atomically) only when the outcome is `Normalizzato`; on any
// other outcome the log must stay as it was. Messages are shown here, through the dialogs, before returning.

#include "common/dialogs.h"

#include <string>
#include <string_view>
#include <vector>

namespace volpe {

enum class EsitoNormalizzazione {
    // The log is normalised: write `righe` over it.
    Normalizzato,
    // The log holds no line ("problemi con il file edi , controlla !!!"): nothing to write, no refusal; the
    // run goes on with the log as it is.
    FileVuoto,
    // No QSO line after a "[QSORecords" line: the log is refused (`log_respinto` = 1 and the reject flag
    // `err_manca_riga_qsorecord`); the log is unchanged.
    MancaRigaQsoRecord,
    // A record without the fields it needs (wrong number of ";", or too short), or an end line with text
    // after it: `err_normalizzazione`; the run gives the log the new name "-_-Qso <contarighe_2> bad qso.edi"
    // in place, its content untouched.
    RecordErrato,
    // A header line holds "QSORecords" before the "[QSORecords" line: the run gives the log the new name
    // "-_-riga QSORecords errata.edi" in place, its content untouched; `contarighe_2` is that line's
    // number in the file.
    QsoRecordsAnticipato,
    // An unexpected error (a record that cannot be split, a log too long for the rebuild): its message has
    // been shown; the log is refused and left where it is, unchanged, and the run ends.
    ErroreImprevisto,
};

struct NormalizzazioneEdi {
    EsitoNormalizzazione esito = EsitoNormalizzazione::Normalizzato;
    std::vector<std::string> righe; // the rebuilt log (only when Normalizzato)
    // Position of the record in hand within the QSO part (empty lines not counted): the refused record for
    // RecordErrato and ErroreImprevisto; for QsoRecordsAnticipato the early line's number in the file (empty
    // lines counted); the number of records handled otherwise.
    int contarighe_2 = 0;

    bool err_normalizzazione() const { return esito == EsitoNormalizzazione::RecordErrato; }
    bool log_respinto() const { return esito == EsitoNormalizzazione::MancaRigaQsoRecord; }
    bool err_manca_riga_qsorecord() const { return esito == EsitoNormalizzazione::MancaRigaQsoRecord; }
};

// Header and normalised QSO part together may hold at most this many lines; a longer log is an unexpected
// error (9, subscript out of range).
inline constexpr std::size_t kMaxRigheNormalizzate = 10000;

// `nome_file_log` is the log's file name as the message of a refused record shows it.
NormalizzazioneEdi normalizza_edi(const std::vector<std::string>& righe_log, std::string_view nome_file_log,
                                  Dialogs& dialogs);

} // namespace volpe
