/*
 * Copies the error lists of categories 1A and 2A into their folders under Y_Lista errori. Three
 * gates run in order before any copy: logs still waiting in the intake folder, the folder's guard,
 * and the operator's answer. After the copies, the failures are listed by file name, followed by
 * either the completion notice or the "nothing inserted" notice.
 */
#include "error_list_copies.h"

#include "common/cp1252.h"
#include "common/errors.h"
#include "common/fs_util.h"
#include "common/line_file.h"
#include "contest/program_lock.h"

#include <string>
#include <system_error>

namespace volpe {

namespace fs = std::filesystem;

namespace msg {
const char* const kLogDaInserire = " Ci sono ancora dei log da inserire.\r"
                                   " Inserisci e finalizza i controlli prima di fare la\r"
                                   " la lista degli errori.";
std::string copia_file_error_domanda(const ContestPaths& paths) {
    // The real folders of the copies, as this machine names them.
    auto cartella = [&](std::string_view code) {
        // The path is converted to the message's single-byte encoding so that it can be joined
        // with the surrounding text.
        return utf8_to_cp1252(paths.y_lista_errori(code).string());
    };
    return " CREAZIONE DELLA COPIA DEI FILE DEGLI ERRORI \r"
           "                                             \r"
           " I file saranno copiati nella directory :\r"
           "  \r"
           " " +
           cartella("1A") +
           "\r"
           "                                         \r"
           " " +
           cartella("2A") +
           "\r"
           "                                         \r"
           "                  PROCEDO  ? ";
}
const char* const kCopiaFileErrorTitolo = " Copia file error";
const char* const kOperazioneConclusa = "          Operazione conclusa            \r"
                                        " \r"
                                        "-----------------------------------------";
const char* const kNessunFileErr = "   OPSS.....  forse hai dimenticato di inserire i log ???\r"
                                   "               non c'\xE8 nessun file inserito.";
const char* const kCopiaNonRiuscita = " Non \xE8 stato possibile copiare questi file:";
} // namespace msg

namespace {

// One category folder into its copy folder; successes and failures are appended to `result`.
void copia_categoria(const ContestPaths& paths, std::string_view code, ErrorListCopies& result) {
    const fs::path target_folder = paths.y_lista_errori(code);
    std::error_code ec;
    // The error is ignored: if the folder is missing, each write below throws and its source is
    // recorded as failed.
    fs::create_directories(target_folder, ec);
    for (const fs::path& source : list_files(paths.categoria(code), ".err")) {
        const fs::path target = target_folder / source.filename();
        // The catch is per file, so one unreadable or unwritable list does not stop the others.
        try {
            write_bytes_atomic(target, read_bytes(source));
            result.copied.push_back(target);
        } catch (const std::exception&) {
            result.failed.push_back(source);
        }
    }
}

} // namespace

ErrorListCopies copia_liste_errori(const ContestPaths& paths, Dialogs& dialogs) {
    ErrorListCopies result;
    // This is checked before `cartella_riservata`, so this refusal happens without asking the
    // guard.
    if (cartella_con_file(paths.da_inserire())) {
        dialogs.message(msg::kLogDaInserire);
        result.esito = ErrorListCopies::Esito::Refused;
        return result;
    }
    // The copies are written into the contest tree: only under the folder's guard.
    if (!cartella_riservata(paths, dialogs)) {
        result.esito = ErrorListCopies::Esito::Refused;
        return result;
    }
    // Both No and Cancel count as Declined.
    if (dialogs.yes_no_cancel(msg::copia_file_error_domanda(paths), msg::kCopiaFileErrorTitolo) !=
        Answer::Yes) {
        result.esito = ErrorListCopies::Esito::Declined;
        return result;
    }
    // The result is Done even when no file is found or every copy fails; the `copied` and `failed`
    // lists tell these cases apart.
    result.esito = ErrorListCopies::Esito::Done;
    copia_categoria(paths, "1A", result);
    copia_categoria(paths, "2A", result);

    if (!result.failed.empty()) {
        std::string text = msg::kCopiaNonRiuscita;
        for (const fs::path& f : result.failed)
            text += "\r " + f.filename().string();
        dialogs.message(text, {}, Icon::Exclamation);
    }
    // Example: 0 copied and 2 failed shows only the failure list; 0 and 0 shows `kNessunFileErr`;
    // 3 and 1 shows both the list and the completion notice.
    if (!result.copied.empty())
        dialogs.message(msg::kOperazioneConclusa);
    else if (result.failed.empty())
        dialogs.message(msg::kNessunFileErr);
    return result;
}

} // namespace volpe
