#include "recompute_log.h"

#include "common/locator.h"
#include "common/text.h"

namespace volpe {

std::string own_call_of(const std::vector<std::string_view>& lines) {
    for (const auto& line : lines)
        if (upper_ascii(left(line, 5)) == "PCALL")
            return mid(line, 7);
    return {};
}

std::string base_call_of(std::string_view own_call) {
    const std::size_t slash = instr(own_call, "/");
    std::string base;
    if (slash == 0)
        base = std::string(own_call);
    else if (slash == 1)
        base.clear();
    else if (slash <= 4)
        base = mid(own_call, slash + 1);
    else
        base = left(own_call, slash - 1);
    if (base.size() < kMinBaseCall)
        base.clear();
    return base;
}

std::optional<std::string_view> cut_record(std::string_view record, std::span<std::string_view> fields) {
    std::size_t start = 0;
    for (auto& field : fields) {
        const std::size_t sep = record.find(';', start);
        if (sep == std::string_view::npos)
            return std::nullopt;
        field = record.substr(start, sep - start);
        start = sep + 1;
    }
    return record.substr(fields.empty() ? 0 : start - 1);
}

std::optional<SplitRecord> split_record(std::string_view record, std::size_t count) {
    std::vector<std::string_view> fields(count);
    const auto remainder = cut_record(record, fields);
    if (!remainder)
        return std::nullopt;
    return SplitRecord{{fields.begin(), fields.end()}, std::string(*remainder)};
}

bool contains_upper(std::string_view s, std::string_view upper_needle) {
    if (upper_needle.empty())
        return true;
    if (s.size() < upper_needle.size())
        return false;
    auto up = [](char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; };
    auto matches_at = [&](std::size_t i) {
        for (std::size_t k = 0; k < upper_needle.size(); ++k)
            if (up(s[i + k]) != upper_needle[k])
                return false;
        return true;
    };
    // Compared only where the first letter stands, in either case: most lines hold it seldom or nowhere.
    const std::string_view starts = s.substr(0, s.size() - upper_needle.size() + 1);
    const char first = upper_needle[0];
    const char first_lower = (first >= 'A' && first <= 'Z') ? static_cast<char>(first - 'A' + 'a') : first;
    auto found_starting_with = [&](char c) {
        for (std::size_t i = starts.find(c); i != std::string_view::npos; i = starts.find(c, i + 1))
            if (matches_at(i))
                return true;
        return false;
    };
    return found_starting_with(first) || (first_lower != first && found_starting_with(first_lower));
}

const std::string_view kLocatoreQsoCoda =
    "\r                     "
    "\r Controlla numeri e lettere. Non ci possono essere numeri oltre ai due centrali,"
    "\r verifica la lettera O con lo zero 0, "
    "\r le lettere valide sono: da AA a XX. Non sono validi le lettere Y e Z."
    "\r PROGRAMMA TERMINATO. Correggi e ripeti.\r  ";

std::string testa_locatore_fuori_italia(std::string_view own_locator) {
    return std::string(" A T T E N Z I O N E !!!!") +
           "\r Il nominativo del log \xE8 italiano ma il locatore dichiarato NON \xE8 in italia." +
           "\r Il locatore dichiarato \xE8 : " + std::string(own_locator) +
           "   Gli squares italiani sono solo JN o JM.";
}

bool is_qso_locator(std::string_view upper_locator) {
    return upper_locator.size() == 6 && locatore_valido(upper_locator);
}

} // namespace volpe
