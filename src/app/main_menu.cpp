/*
 * Decides whether the main menu's work steps may go on by testing folders under `stato.paths`, and
 * builds the Italian messages those refusals show. The messages use "\r" as their line break.
 * `esportazione_consentita` tests the waiting-logs folder first and stops at the first refusal, so
 * the check on an existing workbook runs only when no logs wait. `log_da_inserire` lists at most
 * `kLogNominati` file names and counts the rest. `ricarica_partecipanti` only tests that the
 * station list can be read and keeps nothing.
 */
#include "main_menu.h"

#include "app/reference_stores.h"
#include "common/cp1252.h"
#include "common/fs_util.h"
#include "common/text.h"

#include <system_error>

namespace volpe {

namespace fs = std::filesystem;

const std::string msg_menu::kRicalcolatiNonVuota =
    "La cartella ' Log ricalcolati', NON \xE8 vuota. \r"
    " elimina i file, altrimenti si mischiano i file nuovi con i vecchi.";
const std::string msg_menu::kDaInserireNonVuota =
    "La cartella ' 03_Log_Ita_da_inserire', contiene dei file. \r"
    " esci ed eliminali, altrimenti si mischiano i file nuovi e vecchi.";
const std::string msg_menu::kLogDaInserire =
    " Ci sono dei log da inserire nella directory di carico.\r"
    " Inserisci e controlla i log prima di esportare la classifica in excel";
const std::string msg_menu::kEliminaLog =
    " Per cancellare un log seleziona da men\xF9 la voce : \r"
    " 'CONTROLLO' ---> 'CATEGORIE'.\r"
    " Carica la categoria dove si trova il log da eliminare e clicca\r"
    " sul pulsante 'SOLO CLASSIFICA' in basso a destra.\r"
    " In questa finestra da men\xF9 attiva la procedura 'Cancella log' .";

std::string msg_menu::log_da_inserire(std::string_view cartella, const std::vector<std::string>& nomi) {
    std::string m = kLogDaInserire + "\r \r Cartella: " + std::string(cartella);
    // The loop stops at whichever bound comes first. With 25 names, 20 are listed here and the
    // line below adds "... e altri 5 file".
    for (std::size_t i = 0; i < nomi.size() && i < kLogNominati; ++i)
        m += "\r    " + nomi[i];
    // With exactly 20 names, every name is listed and no count line is added.
    if (nomi.size() > kLogNominati)
        m += "\r    ... e altri " + std::to_string(nomi.size() - kLogNominati) + " file";
    return m + "\r \r Un file che non va inserito (per esempio un log di controllo) va tolto dalla cartella.";
}

std::string msg_menu::classifica_esistente(std::string_view nome_file) {
    return " Il file della classifica del contest con macroaree, esite gi\xE0.\r"
           " se vuoi ricreare la classifica, devi eliminare il file attuale.\r"
           " \r"
           " Il file si chiama : " +
           std::string(nome_file);
}

// Shows the warning only when `cartella_con_file` reports files in the recomputed-logs folder; the
// return value tells the caller whether it spoke.
bool avviso_ricalcolati(const AppState& stato, Dialogs& dialogs) {
    if (!cartella_con_file(stato.paths.ricalcolati()))
        return false;
    dialogs.message(msg_menu::kRicalcolatiNonVuota);
    return true;
}

std::optional<std::string> verifica_da_inserire_vuota(const AppState& stato) {
    if (cartella_con_file(stato.paths.da_inserire()))
        return msg_menu::kDaInserireNonVuota;
    return std::nullopt;
}

bool ricarica_partecipanti(const AppState& stato) {
    // Any std::exception, including the VolpeError that `carica_partecipanti` throws for a list
    // over `kMaxPartecipanti` lines, turns into false without a message.
    try {
        carica_partecipanti(stato.paths);
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

std::string nome_cartella_classifica_ma(const ContestSettings& impostazioni) {
    // Example: contest "ARI FD" with a start date beginning "24" gives "ARI FD  2024 con MA.xlsx",
    // with two blanks before the year.
    return impostazioni.nome_contest_scelto + "  20" + left(impostazioni.data_inizio_contest, 2) +
           " con MA.xlsx";
}

bool esportazione_consentita(const AppState& stato, Dialogs& dialogs) {
    if (const auto in_attesa = list_files(stato.paths.da_inserire()); !in_attesa.empty()) {
        // The real folder and names, as this machine spells them.
        std::vector<std::string> nomi;
        for (const auto& file : in_attesa)
            nomi.push_back(utf8_to_cp1252(file.filename().string()));
        dialogs.message(msg_menu::log_da_inserire(utf8_to_cp1252(stato.paths.da_inserire().string()), nomi));
        return false;
    }
    const std::string nome = nome_cartella_classifica_ma(stato.impostazioni);
    // The error_code overload makes a failed existence check count as "not there", so such a
    // failure lets the export window open.
    std::error_code ec;
    if (fs::exists(stato.paths.in_programma(nome), ec)) {
        dialogs.message(msg_menu::classifica_esistente(nome));
        return false;
    }
    return true;
}

} // namespace volpe
