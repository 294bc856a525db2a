#include "contest/foreign_files.h"

#include "common/fs_util.h"
#include "common/text.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <map>
#include <mutex>
#include <system_error>
#include <unordered_map>
#include <utility>
#include <vector>

namespace volpe {

namespace {

// Column `c` of a line, blank-filled to its width.
std::string mostrata(std::string_view riga, Colonna c) {
    return fit(campo(riga, c), c.larghezza);
}

} // namespace

std::string mostrata_log_estero(std::string_view riga) {
    return mostrata(riga, colonne_log_estero::kMostrata);
}

std::string mostrata_breve_log_estero(std::string_view riga) {
    return mostrata(riga, colonne_log_estero::kMostrataBreve) +
           mostrata(riga, colonne_log_estero::kMostrataCoda);
}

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

namespace {

// How long a folder must have stood unchanged for its listing to be kept (nanoseconds).
constexpr std::int64_t kFolderQuieto = 2'000'000'000;

// A folder's entries by their name in capitals, each with the first entry (by name) of that name.
struct Elenco {
    FileIdentity identita;
    std::unordered_map<std::string, std::filesystem::path> per_nome;
};

// The entries of `folder` as they stand now (none when it cannot be listed).
Elenco elenca(const std::filesystem::path& folder, const FileIdentity& identita) {
    Elenco e;
    e.identita = identita;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), fine; !ec && it != fine; it.increment(ec)) {
        const auto [posto, nuovo] =
            e.per_nome.try_emplace(upper_ascii(it->path().filename().string()), it->path());
        if (!nuovo && it->path() < posto->second)
            posto->second = it->path();
    }
    return e;
}

} // namespace

std::vector<std::filesystem::path> file_di_riferimento(const std::filesystem::path& folder,
                                                       std::span<const std::string_view> nomi) {
    std::vector<std::filesystem::path> out;
    out.reserve(nomi.size());
    // The names not there exactly, by their place in `nomi`: only these need the listing.
    std::vector<std::size_t> da_cercare;
    for (std::size_t i = 0; i < nomi.size(); ++i) {
        out.push_back(folder / std::string(nomi[i]));
        std::error_code ec;
        if (!std::filesystem::exists(out.back(), ec))
            da_cercare.push_back(i);
    }
    if (da_cercare.empty())
        return out;
    // The listings kept, by folder; one lock, the look-ups being short.
    static std::mutex mutex;
    static std::map<std::filesystem::path, Elenco> elenchi;
    // The identity is taken before the listing: a change made while listing shows at the next look.
    const FileIdentity ora = file_identity(folder);
    std::lock_guard lock(mutex);
    auto it = elenchi.find(folder);
    if (it == elenchi.end() || !(it->second.identita == ora))
        it = elenchi.insert_or_assign(folder, elenca(folder, ora)).first;
    for (const std::size_t i : da_cercare) {
        const auto trovato = it->second.per_nome.find(upper_ascii(nomi[i]));
        if (trovato != it->second.per_nome.end())
            out[i] = trovato->second;
    }
    // A folder's times move in steps of a clock tick: a name added within the tick of the change just seen
    // leaves its identity as it is. A listing taken that close to the folder's last change is not kept.
    const auto adesso = std::chrono::duration_cast<std::chrono::nanoseconds>(
                            std::chrono::system_clock::now().time_since_epoch())
                            .count();
    if (adesso - std::max(ora.modified_ns, ora.changed_ns) < kFolderQuieto)
        elenchi.erase(it);
    return out;
}

std::filesystem::path file_di_riferimento(const std::filesystem::path& folder, std::string_view name) {
    return std::move(file_di_riferimento(folder, std::span(&name, 1)).front());
}

} // namespace volpe
