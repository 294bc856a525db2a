#include "common/call_rule.h"

#include "common/text.h"

namespace volpe {

bool call_ammesso(std::string_view call) {
    for (char ch : trim_view(call)) {
        const bool ok = (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '/';
        if (!ok)
            return false;
    }
    return true;
}

std::string call_per_nome_file(std::string_view call) {
    std::string out(call);
    for (char& c : out)
        if (c == '/')
            c = '_';
    return out;
}

std::string call_da_nome_file(std::string_view nome) {
    std::string out(nome);
    for (char& c : out)
        if (c == '_')
            c = '/';
    return out;
}

} // namespace volpe
