/*
 * Applies folder rules for the preparation passes by matching folder names anywhere in the path
 * text. It screens listed logs down to regular files, and deletes a finished pass's logs.
 * `solo_file_normali` runs before a pass and `elimina_elaborati` when its window is left.
 */
#include "pass_folders.h"

#include "common/fs_util.h"
#include "common/text.h"
#include "contest/contest_paths.h"

#include <algorithm>

namespace volpe {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kEstLibreria = "06_Log_est_libreria";

bool path_holds(const fs::path& folder, std::string_view part) {
    // A substring test on the whole path: a parent folder, or a longer name containing `part`,
    // also matches.
    return contains(folder.string(), part);
}

} // namespace

bool cartella_vietata_ricalcolo(const fs::path& folder) {
    return path_holds(folder, names::kFieldDay) || path_holds(folder, names::kDaInserire) ||
           path_holds(folder, kEstLibreria) || path_holds(folder, names::kRicalcolati);
}

RifiutoRinomina rifiuto_rinomina(const fs::path& folder) {
    // The tests run in this order and the first match wins; "02_Log_Ita_ricalcolati" is refused
    // only by the recompute rule.
    if (path_holds(folder, names::kFieldDay))
        return RifiutoRinomina::FileContest;
    if (path_holds(folder, names::kDaInserire))
        return RifiutoRinomina::SeStessi;
    if (path_holds(folder, kEstLibreria))
        return RifiutoRinomina::FileEsteri;
    return RifiutoRinomina::Nessuno;
}

std::vector<std::string> solo_file_normali(const fs::path& folder, const std::vector<std::string>& listed,
                                           Dialogs& dialogs) {
    std::vector<fs::path> rifiutati = list_not_regular(folder, ".edi");
    std::vector<std::string> da_elaborare;
    da_elaborare.reserve(listed.size());
    for (const std::string& name : listed) {
        const fs::path entry = folder / name;
        if (!is_not_regular_entry(entry)) {
            da_elaborare.push_back(name);
            continue;
        }
        // A name the folder scan already found is not added twice, so it gets one message.
        if (std::find(rifiutati.begin(), rifiutati.end(), entry) == rifiutati.end())
            rifiutati.push_back(entry);
    }
    for (const fs::path& entry : rifiutati)
        dialogs.message(not_regular_message(entry), {}, Icon::Exclamation);
    return da_elaborare;
}

std::vector<std::string> elimina_elaborati(const PassoCompletato& passo, const fs::path& cartella_prevista) {
    std::vector<std::string> eliminati;
    if (!same_folder(passo.cartella, cartella_prevista))
        return eliminati;
    for (const auto& name : passo.elaborati) {
        // Only names that `is_bare_file_name` accepts, and only regular non-link files, are
        // removed; a removal that fails is left out of the result.
        if (!is_bare_file_name(name))
            continue;
        const fs::path file = passo.cartella / name;
        std::error_code ec;
        if (is_regular_no_link(file) && remove_file(file))
            eliminati.push_back(name);
    }
    return eliminati;
}

} // namespace volpe
