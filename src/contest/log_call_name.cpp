#include "contest/log_call_name.h"

#include "common/text.h"

#include <algorithm>

namespace volpe {

namespace {

bool ha_cifra(std::string_view testo) {
    return std::ranges::any_of(testo, [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

void replace_call_separators(std::string& call) {
    for (char& c : call)
        if (c == '/' || c == '-' || c == '(' || c == '|' || c == '@' || c == '_' || c == '\\')
            c = '_';
}

std::string pulisci_call(std::string call) {
    if (call.size() > 12)
        call = std::string(kLogNonValido);
    else
        replace_call_separators(call);
    call = rtrim(call);
    const std::size_t last = call.rfind('_');
    const std::size_t p = last == std::string::npos ? 0 : last + 1;
    if (p >= 3) {
        // The side of the last "_" that is the call: after a short part it is what follows (a prefix goes),
        // after a long one what precedes (a suffix goes); but a side without a digit is no call when the
        // other side has one ("IW9U_P" is IW9U, not P).
        std::string prima = call.substr(0, p - 1);
        std::string dopo = call.substr(p);
        const bool tieni_dopo = p <= 5;
        std::string& tenuta = tieni_dopo ? dopo : prima;
        std::string& altra = tieni_dopo ? prima : dopo;
        call = !ha_cifra(tenuta) && ha_cifra(altra) ? std::move(altra) : std::move(tenuta);
    }
    const std::size_t tab = call.find('\t');
    if (tab != std::string::npos)
        call.resize(tab);
    return call;
}

} // namespace volpe
