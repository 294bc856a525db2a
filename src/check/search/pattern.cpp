#include "check/search/pattern.h"

namespace volpe {

namespace {

// Whether the pattern's element at `j` takes the character `c`; `dopo` is where the next element starts.
bool elemento_prende(char c, std::string_view modello, std::size_t j, bool completo, std::size_t& dopo) {
    const char m = modello[j];
    dopo = j + 1;
    if (!completo)
        return m == c;
    if (m == '?')
        return true;
    if (m == '#')
        return c >= '0' && c <= '9';
    if (m == '[') {
        const std::size_t chiusa = modello.find(']', j + 1);
        if (chiusa == std::string_view::npos)
            return c == '[';
        std::string_view elenco = modello.substr(j + 1, chiusa - j - 1);
        const bool negato = !elenco.empty() && elenco.front() == '!';
        if (negato)
            elenco.remove_prefix(1);
        dopo = chiusa + 1;
        // A hyphen between two characters gives the range from the first to the second.
        bool dentro = false;
        for (std::size_t k = 0; k < elenco.size() && !dentro; ++k) {
            if (k + 2 < elenco.size() && elenco[k + 1] == '-') {
                const auto v = static_cast<unsigned char>(c);
                dentro = v >= static_cast<unsigned char>(elenco[k]) &&
                         v <= static_cast<unsigned char>(elenco[k + 2]);
                k += 2;
            } else {
                dentro = elenco[k] == c;
            }
        }
        return dentro != negato;
    }
    return m == c;
}

} // namespace

bool corrisponde_modello(std::string_view testo, std::string_view modello, bool completo) {
    // Two positions and the last "*" met: on a mismatch the last "*" takes one character more.
    std::size_t i = 0, j = 0;
    std::size_t dopo_stella = std::string_view::npos, testo_stella = 0;
    while (i < testo.size()) {
        if (j < modello.size() && modello[j] == '*') {
            dopo_stella = ++j;
            testo_stella = i;
            continue;
        }
        std::size_t dopo = 0;
        if (j < modello.size() && elemento_prende(testo[i], modello, j, completo, dopo)) {
            ++i;
            j = dopo;
            continue;
        }
        if (dopo_stella == std::string_view::npos)
            return false;
        j = dopo_stella;
        i = ++testo_stella;
    }
    while (j < modello.size() && modello[j] == '*')
        ++j;
    return j == modello.size();
}

} // namespace volpe
