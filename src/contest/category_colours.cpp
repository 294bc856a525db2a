#include "category_colours.h"

#include "common/errors.h"
#include "contest/classification_file.h"

#include <cerrno>
#include <exception>
#include <fstream>
#include <system_error>

namespace volpe {

namespace {

// Whether a station row (a line after the header) is still to be examined. The file grows by one row per
// filed log and new rows are still to be examined, so it is read only as far as the first such row; lines end
// as the line reader ends them (CRLF, LF or a lone CR). nullopt when the file does not exist or is not a
// regular file or is empty; VolpeError 75 when it cannot be read.
std::optional<bool> ha_righe_da_esaminare(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec))
        return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw VolpeError(errnum::kPathFileAccess, "cannot open " + file.string(), file.string(),
                         cause_of_errno(errno, ErrorCause::Unreadable));
    std::string riga;
    std::size_t numero = 0; // lines ended so far
    bool dopo_cr = false;
    char blocco[1 << 14];
    while (in.read(blocco, sizeof blocco), in.gcount() > 0) {
        for (const char c : std::string_view(blocco, static_cast<std::size_t>(in.gcount()))) {
            if (c == '\n' && dopo_cr) {
                dopo_cr = false; // the LF of a CRLF
                continue;
            }
            dopo_cr = false;
            if (c != '\r' && c != '\n') {
                riga += c;
                continue;
            }
            if (numero++ > 0 && riga_da_esaminare(riga))
                return true;
            riga.clear();
            dopo_cr = c == '\r';
        }
    }
    if (in.bad())
        throw VolpeError(errnum::kPathFileAccess, "cannot read " + file.string(), file.string(),
                         ErrorCause::Unreadable);
    // An empty file leaves the category's colour as it was.
    if (numero == 0 && riga.empty())
        return std::nullopt;
    // A last line without a line end.
    return !riga.empty() && numero > 0 && riga_da_esaminare(riga);
}

} // namespace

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
            const auto esito = ha_righe_da_esaminare(*file);
            if (!esito)
                continue;
            const bool da_esaminare = *esito;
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
