#include "contest/foreign_files.h"

#include "common/text.h"

#include <algorithm>
#include <array>
#include <system_error>
#include <utility>
#include <vector>

namespace volpe {

std::string banda_da_categoria(std::string_view categoria) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 24> kTabella{{
        {"1A", "144"}, {"2A", "144"}, {"59", "144"}, {"MS", "144"}, {"LP", "144"}, {"03", "432"},
        {"04", "432"}, {"60", "432"}, {"05", "1k3"}, {"06", "1k3"}, {"07", "2k3"}, {"08", "2k3"},
        {"09", "4k3"}, {"10", "4k3"}, {"11", "5k7"}, {"12", "5k7"}, {"13", "10G"}, {"14", "10G"},
        {"15", "24G"}, {"16", "24G"}, {"17", "47G"}, {"18", "47G"}, {"19", "76G"}, {"20", "76G"},
    }};
    for (const auto& [codice, banda] : kTabella)
        if (codice == categoria)
            return std::string(banda);
    return {};
}

std::string nome_file_estero_banda(std::string_view categoria) {
    return "est-" + banda_da_categoria(categoria) + "-.qso";
}

std::vector<std::filesystem::path> elenco_cartella(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> out;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), fine; !ec && it != fine; it.increment(ec))
        out.push_back(it->path());
    return out;
}

std::filesystem::path file_di_riferimento(const std::filesystem::path& folder, std::string_view name,
                                          const std::vector<std::filesystem::path>& elenco) {
    const std::filesystem::path esatto = folder / std::string(name);
    std::error_code ec;
    if (std::filesystem::exists(esatto, ec))
        return esatto;
    const std::filesystem::path* primo = nullptr;
    for (const std::filesystem::path& p : elenco)
        if (equals_ci(p.filename().string(), name) && (primo == nullptr || p < *primo))
            primo = &p;
    return primo != nullptr ? *primo : esatto;
}

std::filesystem::path file_di_riferimento(const std::filesystem::path& folder, std::string_view name) {
    const std::filesystem::path esatto = folder / std::string(name);
    std::error_code ec;
    if (std::filesystem::exists(esatto, ec))
        return esatto;
    return file_di_riferimento(folder, name, elenco_cartella(folder));
}

} // namespace volpe
