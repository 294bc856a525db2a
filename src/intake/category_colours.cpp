/*
 * Colours the 1A and 2A category options from each category's classification file: red when a line
 * after the first needs examining, cyan otherwise. A category whose file is missing keeps its
 * previous colour. `colour` then hands out the stored colour for "1A" or "2A", and nothing for any
 * other text.
 */
#include "category_colours.h"

#include "common/line_file.h"
#include "intake/classification_file.h"

#include <exception>

namespace volpe {

std::optional<Rgb> CategoryColours::colour(std::string_view categoria) const {
    if (categoria == "1A")
        return option1_;
    if (categoria == "2A")
        return option2_;
    return std::nullopt;
}

void CategoryColours::leggiclass(const ContestPaths& paths) {
    try {
        for (auto categoria : {std::string_view("1A"), std::string_view("2A")}) {
            const auto file = percorso_classifica(paths, categoria);
            const auto righe = try_read_lines(*file);
            if (!righe)
                continue;
            bool da_esaminare = false;
            for (std::size_t i = 1; i < righe->size() && !da_esaminare; ++i)
                da_esaminare = riga_da_esaminare((*righe)[i]);
            // The info flag is only ever set here, never cleared, so one red category keeps it on
            // for later passes.
            if (da_esaminare)
                la_info_visible_ = true;
            (categoria == "1A" ? option1_ : option2_) =
                da_esaminare ? kRossoCategoriaDaEsaminare : kCianoCategoriaEsaminata;
        }
    } catch (const std::exception&) {
        // Any other error ends the pass without a message; what was coloured stays coloured.
    }
}

} // namespace volpe
