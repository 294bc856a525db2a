#include "recompute_log.h"

#include "common/locator.h"
#include "common/text.h"

namespace volpe {

std::string own_call_of(const std::vector<std::string>& lines) {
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

std::optional<SplitRecord> split_record(std::string_view record, std::size_t count) {
    SplitRecord out;
    std::size_t start = 0;
    for (std::size_t k = 0; k < count; ++k) {
        const std::size_t sep = record.find(';', start);
        if (sep == std::string_view::npos)
            return std::nullopt;
        out.fields.emplace_back(record.substr(start, sep - start));
        start = sep + 1;
    }
    out.remainder = std::string(record.substr(start - 1));
    return out;
}

bool contains_upper(std::string_view s, std::string_view upper_needle) {
    if (upper_needle.empty())
        return true;
    auto up = [](char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; };
    for (std::size_t i = 0; i + upper_needle.size() <= s.size(); ++i) {
        std::size_t k = 0;
        while (k < upper_needle.size() && up(s[i + k]) == upper_needle[k])
            ++k;
        if (k == upper_needle.size())
            return true;
    }
    return false;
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
