#include "contest/log_call_name.h"

#include "common/text.h"

#include <algorithm>

namespace volpe {

namespace {

bool is_letter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// A call holds a digit and ends in a letter: "2", "P" and "QRP" are no call, nor is a side that ends in a
// digit, an area or a prefix ("IT9", "IS0", "HB9"); "9A" counts as one.
bool is_call(std::string_view testo) {
    const bool cifra = std::ranges::any_of(testo, [](char c) { return c >= '0' && c <= '9'; });
    return cifra && !testo.empty() && is_letter(testo.back());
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
        std::string prima = call.substr(0, p - 1);
        std::string dopo = call.substr(p);
        // The side that is a call stays; when both are or neither is, the part before the "_" is a prefix
        // after two to four characters and the call itself after more.
        const bool call_prima = is_call(prima);
        const bool call_dopo = is_call(dopo);
        const bool tieni_dopo = call_prima != call_dopo ? call_dopo : p <= 5;
        call = tieni_dopo ? std::move(dopo) : std::move(prima);
    }
    const std::size_t tab = call.find('\t');
    if (tab != std::string::npos)
        call.resize(tab);
    return call;
}

std::string nome_file_log(std::string_view categoria, std::string_view call) {
    return std::string(categoria) + "-" + pulisci_call(std::string(call)) + ".edi";
}

} // namespace volpe
