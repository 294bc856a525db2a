#include "contest/log_call_name.h"

#include "common/text.h"

#include <algorithm>
#include <vector>

namespace volpe {

namespace {

// A call holds a digit and ends in a letter: "2", "P" and "QRP" are no call, nor is a side that ends in a
// digit, an area or a prefix ("IT9", "IS0", "HB9"); "9A" counts as one.
bool is_call(std::string_view testo) {
    return std::ranges::any_of(testo, is_ascii_digit) && !testo.empty() && is_ascii_letter(testo.back());
}

// The call text as the name takes it: too long a text is `kLogNonValido`, otherwise its separators become
// "_"; trailing blanks go.
std::string testo_call(std::string call) {
    if (call.size() > 12)
        call = std::string(kLogNonValido);
    else
        replace_call_separators(call);
    return rtrim(call);
}

// The parts of the call text between its "_" from the third place on (a "_" first or second belongs to the
// part it stands in): "IT9_IK2ABE_P" gives "IT9", "IK2ABE" and "P", "I_QZ2ABC" one part.
std::vector<std::string_view> parti(std::string_view call) {
    std::vector<std::string_view> out;
    std::size_t inizio = 0;
    for (std::size_t k = 2; k < call.size(); ++k)
        if (call[k] == '_') {
            out.push_back(call.substr(inizio, k - inizio));
            inizio = k + 1;
        }
    out.push_back(call.substr(inizio));
    return out;
}

} // namespace

void replace_call_separators(std::string& call) {
    for (char& c : call)
        if (c == '/' || c == '-' || c == '(' || c == '|' || c == '@' || c == '_' || c == '\\')
            c = '_';
}

std::string pulisci_call(std::string call) {
    call = testo_call(std::move(call));
    // The areas and prefixes go first, wherever they stand: what is left holds the call and at most a
    // suffix or a prefix without a digit.
    if (const std::vector<std::string_view> pezzi = parti(call);
        pezzi.size() > 1 && std::ranges::any_of(pezzi, is_call)) {
        std::string resto;
        bool primo = true;
        for (std::string_view pezzo : pezzi) {
            if (!pezzo.empty() && is_ascii_digit(pezzo.back()))
                continue;
            if (!primo)
                resto += '_';
            resto += pezzo;
            primo = false;
        }
        call = std::move(resto);
    }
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

bool call_trovato(std::string_view call) {
    const std::string testo = testo_call(std::string(call));
    const std::vector<std::string_view> pezzi = parti(testo);
    return pezzi.size() == 1 || std::ranges::any_of(pezzi, is_call);
}

std::string nome_file_log(std::string_view categoria, std::string_view call) {
    return std::string(categoria) + "-" + pulisci_call(std::string(call)) + ".edi";
}

} // namespace volpe
