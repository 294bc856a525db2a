/*
 * Builds the contest folder tree and checks it at start-up, then works out which menu steps stay
 * open from what the work folders hold. Folders are inspected through `symlink_status`, so a link
 * is seen as itself and never as the folder it points to. A folder that cannot be inspected or
 * created does not stop these calls. `regola_prima_esecuzione` takes whether Field_day existed as
 * a parameter instead of checking it, so the caller can pass a value taken before the tree was
 * created. `imposta_stati_passi` only ticks and disables items, and also records in
 * `CartellePiene` which of the three work folders hold files.
 */
#include "contest_tree.h"

#include "common/fs_util.h"
#include "common/line_file.h"

#include <system_error>
#include <vector>

namespace volpe {

namespace fs = std::filesystem;

// Lines are separated by a bare \r, as in the other messages here.
const std::string msg_albero::kPrimaEsecuzione =
    " ATTENZIONE,  questa sembra essere la prima esecuzione del programma. \r"
    " Se cosi fosse, esci dal programma e : \r"
    "     \r"
    " 1) metti i log degli italiani senza rinominarli nella cartella: \r"
    "                 01_Log_da_RICALCOLARE\r"
    "   \r"
    " 2) esegui nuovamente il programma.\r"
    "   \r"
    " se non \xE8 la prima volta, allora sono mancanti alcuni file.";

const std::string msg_albero::kDaRicontrollare =
    " La cartella ' Log da ricontrolalre ', contiene file. Verifica.\r"
    " Eliminali se non sono file del Trofeo, se sono log errati correggili \r"
    " e posizionali nella direcoty di competenza.\r"
    " \r"
    " se sono file da ricalcolare vanno in '01_Log_da_RICALCOLARE'\r"
    " Se sono file spostati durante l' inserimento log, vanno in '03_Log_Ita_da_inserire'";

const std::string msg_albero::kLogErrati = "La cartella 'X-log errati', contiene file. Verifica";

const std::string msg_albero::kCartelle01e02 =
    "            Attenzione ci sono dei file nella cartella :\r"
    " 01_Log_da_RICALCOLARE e, nella cartella 02_Log_Ita_ricalcolati\r"
    "            Questa condizione non \xE8 normale. \r"
    "            Una delle directory deve essere vuota.";

bool field_day_presente(const ContestPaths& paths) {
    std::error_code ec;
    // With the error_code overload, a path whose existence cannot be checked counts as absent.
    return fs::exists(paths.field_day(), ec);
}

std::string msg_albero::non_cartella(const fs::path& cartella) {
    return " ATTENZIONE, " + cartella.string() +
           "\r deve essere una cartella, ma non lo \xE8 (\xE8 un file).\r" +
           " Sposta o rinomina quel file e avvia di nuovo il programma:\r nessun passo pu\xF2 essere "
           "eseguito.";
}

std::string msg_albero::cartella_collegata(const fs::path& cartella) {
    return " ATTENZIONE, " + cartella.string() +
           "\r deve essere una cartella, ma \xE8 un collegamento a un'altra posizione.\r" +
           " Metti al suo posto la cartella vera, spostando in essa il contenuto\r"
           " che si trova dove punta il collegamento, e avvia di nuovo il programma:\r"
           " nessun passo pu\xF2 essere eseguito.";
}

std::optional<fs::path> cartella_collegata(const ContestPaths& paths) {
    for (const auto& cartella : cartelle_del_programma(paths)) {
        std::error_code ec;
        // If the status cannot be read, the path does not count as a link, so it is passed over
        // rather than reported.
        if (fs::is_symlink(fs::symlink_status(cartella, ec)))
            return cartella;
    }
    return std::nullopt;
}

void crea_albero(const ContestPaths& paths) {
    for (const auto& cartella : cartelle_albero(paths)) {
        std::error_code ec;
        // `create_directory` makes one level only, so a folder whose parent is missing fails here
        // silently and is then reported by `cartella_non_valida`.
        fs::create_directory(cartella, ec);
    }
}

std::optional<fs::path> cartella_non_valida(const ContestPaths& paths) {
    for (const auto& cartella : cartelle_albero(paths)) {
        std::error_code ec;
        // `symlink_status` makes a link to a folder fail this test, and a missing or unreadable
        // path fails it as well.
        if (!fs::is_directory(fs::symlink_status(cartella, ec)))
            return cartella;
    }
    return std::nullopt;
}

bool marcatore_presente(const ContestPaths& paths) {
    std::error_code ec;
    // This follows links and needs a regular file, so a folder with the marker's name does not
    // count.
    return fs::is_regular_file(paths.in_programma(names::kMarker), ec);
}

void crea_marcatore(const ContestPaths& paths) {
    touch_file(paths.in_programma(names::kMarker));
}

std::optional<std::string> regola_prima_esecuzione(const ContestPaths& paths, bool field_day_era_presente) {
    // The message is returned only when both are missing; a marker alone or Field_day alone is
    // enough to go on.
    if (!marcatore_presente(paths) && !field_day_era_presente)
        return msg_albero::kPrimaEsecuzione;
    return std::nullopt;
}

void avvisi_cartelle_scarti(const ContestPaths& paths, Dialogs& dialogs) {
    // The two checks are independent, so both messages can appear, in this order.
    if (cartella_con_file(paths.x_da_ricontrollare()))
        dialogs.message(msg_albero::kDaRicontrollare);
    if (cartella_con_file(paths.x_log_errati()))
        dialogs.message(msg_albero::kLogErrati);
}

std::optional<std::string> imposta_stati_passi(const ContestPaths& paths, StepMenuStates& stati,
                                               CartellePiene& piene) {
    // The flags are reset on each call, so only the folders checked in this call can be marked as
    // full.
    piene = {};
    if (!cartella_con_file(paths.da_ricalcolare())) {
        // An empty 01 folder means there is nothing to restore, so the item is shown as done and
        // locked.
        stati.restore_1KM.spuntato = true;
        stati.restore_1KM.abilitato = false;
    } else {
        piene.cartella_01_piena = 1;
    }
    if (!cartella_con_file(paths.ricalcolati()))
        stati.Rinomina_ita.abilitato = false;
    else
        piene.cartella_02_piena = 1;
    // The return comes before the 03 check, so `Inserire_log` and `cartella_03_piena` are left
    // untouched in this case.
    if (piene.cartella_01_piena == 1 && piene.cartella_02_piena == 1)
        return msg_albero::kCartelle01e02;
    if (cartella_con_file(paths.da_inserire())) {
        piene.cartella_03_piena = 1;
    } else {
        stati.Inserire_log.abilitato = false;
        stati.Inserire_log.spuntato = true;
    }
    // Example: 01 holds files and 02 and 03 are empty; `Rinomina_ita` is disabled at the 02 check
    // but is not ticked here, and `Inserire_log` is ticked and disabled.
    if (piene.cartella_01_piena == 0 && piene.cartella_02_piena == 0 && piene.cartella_03_piena == 0) {
        stati.Rinomina_ita.spuntato = true;
        stati.Rinomina_ita.abilitato = false;
    }
    return std::nullopt;
}

} // namespace volpe
