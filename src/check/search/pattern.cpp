#include "check/search/pattern.h"

#include <string>
#include <vector>

namespace volpe {

namespace {

struct Segno {
    enum class Tipo { letterale, stella, uno, cifra, lista };
    Tipo tipo = Tipo::letterale;
    char c = 0;
    std::string elenco; // the list's characters, ranges expanded by pairs "a-z" kept as three characters
    bool negata = false;

    bool accetta(char x) const {
        switch (tipo) {
        case Tipo::letterale:
            return x == c;
        case Tipo::uno:
            return true;
        case Tipo::cifra:
            return x >= '0' && x <= '9';
        case Tipo::lista: {
            bool dentro = false;
            for (std::size_t i = 0; i < elenco.size() && !dentro; ++i) {
                if (i + 2 < elenco.size() && elenco[i + 1] == '-') {
                    const auto da = static_cast<unsigned char>(elenco[i]);
                    const auto a = static_cast<unsigned char>(elenco[i + 2]);
                    const auto v = static_cast<unsigned char>(x);
                    dentro = v >= da && v <= a;
                    i += 2;
                } else {
                    dentro = elenco[i] == x;
                }
            }
            return dentro != negata;
        }
        case Tipo::stella:
            return false;
        }
        return false;
    }
};

std::vector<Segno> segni(std::string_view modello, Modello forma) {
    std::vector<Segno> out;
    for (std::size_t i = 0; i < modello.size(); ++i) {
        const char c = modello[i];
        Segno s;
        if (c == '*') {
            // Two stars in a row match what one star matches.
            if (!out.empty() && out.back().tipo == Segno::Tipo::stella)
                continue;
            s.tipo = Segno::Tipo::stella;
        } else if (forma == Modello::completo && c == '?') {
            s.tipo = Segno::Tipo::uno;
        } else if (forma == Modello::completo && c == '#') {
            s.tipo = Segno::Tipo::cifra;
        } else if (forma == Modello::completo && c == '[' &&
                   modello.find(']', i + 1) != std::string_view::npos) {
            const std::size_t fine = modello.find(']', i + 1);
            std::string_view dentro = modello.substr(i + 1, fine - i - 1);
            s.tipo = Segno::Tipo::lista;
            if (!dentro.empty() && dentro.front() == '!') {
                s.negata = true;
                dentro.remove_prefix(1);
            }
            s.elenco = std::string(dentro);
            i = fine;
        } else {
            s.c = c;
        }
        out.push_back(std::move(s));
    }
    return out;
}

} // namespace

bool corrisponde(std::string_view testo, std::string_view modello, Modello forma) {
    const std::vector<Segno> p = segni(modello, forma);
    std::size_t t = 0, k = 0;
    std::size_t stella = std::string_view::npos, ripresa = 0;
    while (t < testo.size()) {
        if (k < p.size() && p[k].tipo == Segno::Tipo::stella) {
            stella = k++;
            ripresa = t;
        } else if (k < p.size() && p[k].accetta(testo[t])) {
            ++k;
            ++t;
        } else if (stella != std::string_view::npos) {
            k = stella + 1;
            t = ++ripresa;
        } else {
            return false;
        }
    }
    while (k < p.size() && p[k].tipo == Segno::Tipo::stella)
        ++k;
    return k == p.size();
}

} // namespace volpe
