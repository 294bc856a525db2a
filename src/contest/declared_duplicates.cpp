/*
 * Keeps the declared-duplicates file under watch and rebuilds a set of call pairs whenever the
 * watcher reads it again; coppia_doppia then answers with one lookup. Each line adds its pair in
 * both orders, so the lookup does not depend on which call is the titolare.
 */
#include "contest/declared_duplicates.h"

#include "common/text.h"
#include "contest/contest_paths.h"
#include "contest/record_qso.h"
#include "contest/store_formats.h"

namespace volpe {

DeclaredDuplicates::DeclaredDuplicates(const ContestPaths& paths)
    : file_(store_paths(paths, "1A").qso_doppi) {}

WatchedStore DeclaredDuplicates::da_aggiornare() {
    // The callback captures this, so the object must outlive any use of the returned WatchedStore.
    return {{&file_}, [this] { indicizza(); }};
}

std::string DeclaredDuplicates::chiave_coppia(std::string_view a, std::string_view b) {
    std::string k;
    k.reserve(a.size() + b.size() + 1);
    k.append(a);
    // The newline keeps ("AB", "C") and ("A", "BC") as different keys.
    k.push_back('\n');
    k.append(b);
    return k;
}

void DeclaredDuplicates::indicizza() {
    coppie_.clear();
    for (const std::string_view v : file_.lines()) {
        // Lines of 12 characters or fewer are skipped, as are lines whose record cannot be split
        // into fields.
        if (v.size() <= 12)
            continue;
        const std::string titolare(trim_view(campo(v, colonne_qso_doppio::kCall)));
        const auto campi = campi_record_vista(campo(v, colonne_qso_doppio::kRecord));
        if (!campi)
            continue;
        const std::string call(trim_view(campi->campo[2]));
        // try_emplace adds nothing for a pair already present, so a repeated line changes nothing.
        coppie_.try_emplace(chiave_coppia(titolare, call), 1);
        coppie_.try_emplace(chiave_coppia(call, titolare), 1);
    }
}

bool DeclaredDuplicates::coppia_doppia(std::string_view call_a, std::string_view call_b) const {
    return coppie_.find(chiave_coppia(call_a, call_b)) != coppie_.end();
}

} // namespace volpe
