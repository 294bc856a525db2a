#include "contest/log_call_name.h"

#include "common/text.h"

namespace volpe {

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
    if (p >= 3 && p <= 5)
        call = call.substr(p);
    else if (p >= 6)
        call = call.substr(0, p - 1);
    const std::size_t tab = call.find('\t');
    if (tab != std::string::npos)
        call.resize(tab);
    return call;
}

} // namespace volpe
