#include "contest/total_library_store.h"

#include "common/line_file.h"
#include "contest/contest_paths.h"
#include "contest/foreign_files.h"
#include "contest/store_formats.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace volpe {

TotalLibraryStore::TotalLibraryStore(const ContestPaths& paths, Contenuto contenuto)
    : contenuto_(contenuto), field_day_(paths.field_day()) {}

void TotalLibraryStore::aggiorna() {
    if (contenuto_ == Contenuto::RigheItaliane) {
        italiana_.set_path(file_di_riferimento(field_day_, store_names::kLibreriaTotale));
        italiana_.refresh();
        return;
    }
    aggiorna_indicizzata();
}

void TotalLibraryStore::aggiorna_indicizzata() {
    // The two files are looked up together: Field_day is listed once when either is not there by its exact
    // name.
    const std::array<std::string_view, 2> nomi{store_names::kLibreriaTotale, names::kEstBiblioteca};
    std::vector<std::filesystem::path> trovati = file_di_riferimento(field_day_, nomi);
    italiana_.set_path(std::move(trovati[0]));
    estera_.set_path(std::move(trovati[1]));
    auto letta_italiana = italiana_.read_if_changed(file_identity(italiana_.path()));
    auto letta_estera = estera_.read_if_changed(file_identity(estera_.path()));
    if (!letta_italiana && !letta_estera)
        return;
    // A file that did not change gives the lines the library already holds of it.
    const ElencoLibreriaTotale& prima = elenco_;
    std::vector<std::string> italiane;
    if (letta_italiana)
        italiane = split_lines(letta_italiana->bytes);
    else
        for (std::size_t k = 0; k < prima.n_italiane(); ++k)
            italiane.push_back(prima[k].riga());
    std::optional<std::vector<std::string>> estere;
    if (letta_estera ? letta_estera->found : estera_.found()) {
        if (letta_estera) {
            estere = split_lines(letta_estera->bytes);
        } else {
            estere.emplace();
            for (std::size_t k = prima.n_italiane(); k < prima.size(); ++k)
                estere->push_back(prima[k].riga());
        }
    }
    // The lines are held by the library alone: the files' bytes are not kept.
    for (auto [f, l] : {std::pair{&italiana_, &letta_italiana}, std::pair{&estera_, &letta_estera}})
        if (*l) {
            f->take(std::move(**l));
            f->release();
        }
    elenco_ = ElencoLibreriaTotale(std::move(italiane), std::move(estere));
    ++indicizzazioni_;
}

} // namespace volpe
