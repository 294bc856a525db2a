#pragma once
// Deleting a station from every contest store (the band-classification window's "Cancella un log"): its lines
// go from the classification, the station lists, the pools, the libraries, the duplicate store, the contest
// durations and the classification's backup; its error list is deleted and its log goes back into
// 03_Log_Ita_da_inserire for a new intake. The log is looked for under the name the rename pass gives its
// call (`nome_file_log`: "1A-IW9U.edi" for IW9U/P) whatever the case of its name, and goes back under the
// name it had.
//
// Nothing is deleted from stores that disagree with one another (coerenza_archivi.h): the refusal names the
// file and its line, and every file stays as it was. What disagrees of the deleted station alone (its lines,
// its error list) is no refusal: all of it goes, so the deletion and a new intake of its log mend it. The
// station's declared duplicates are the records of its category pool that end ";D": a call filed in both
// categories keeps the other category's.
//
// All or nothing. First every store is looked for, in the order below, each missing one reported with its
// own message: a store the deletion cannot do without stops it there, and nothing has changed. Then every
// store is filtered in memory, and the rewritten stores, the removal of the error list, the log's move back
// and `Cancellato.ini` ("1") are made as one change of the files (transazione.h): a failure puts every file
// back and says so, a kill is undone the next time the folder is opened, and the deletion can be repeated.
// It runs only under the lock of the program folder (program_lock.h).

#include "common/dialogs.h"
#include "contest/contest_paths.h"

#include <string>
#include <string_view>

namespace volpe::classification {

// A store holds fewer lines than this; a longer one stops the deletion as an unexpected error.
inline constexpr std::size_t kMaxRigheStore = 299001;

namespace msg_canc {
inline constexpr std::string_view kCoda = "    12 Contatta il fornitore del software";
inline constexpr std::string_view kCategoriaNonValida = " la classifica non esiste oppure \xE8 corrotta";
inline constexpr std::string_view kCallNonAmmesso =
    " Il call della riga selezionata contiene caratteri non ammessi:\r il log non \xE8 stato cancellato.";
inline constexpr std::string_view kCancellatoIni = "Cancellato.ini";
inline constexpr std::string_view kTempi = "tempi.txt";
inline constexpr std::string_view kSuffissoScorta = "_scorta";
inline constexpr std::string_view kNonCancellato =
    " Il log non \xE8 stato cancellato: tutti i file sono rimasti come prima.";
} // namespace msg_canc

// The station of `riga` (a row of the band-classification list: its call in characters 1-12) deleted from
// the stores of the category that `nome_cla_mostra` starts with ("1A" or "2A"). True when the deletion ran to
// its end; false when it was refused or stopped (its message shown, every file as it was).
bool cancella_log_da_classifica(const ContestPaths& paths, std::string_view riga,
                                std::string_view nome_cla_mostra, Dialogs& dialogs);

} // namespace volpe::classification
