/*
 * Matches a text against a wildcard pattern by first turning the pattern into elements, one per
 * star run or per character test, then walking text and elements with one back-track point at the
 * last star. A class element keeps a view into the pattern, so elements last only for one call of
 * corrisponde.
 */
#include "contest/call_match.h"

#include <cstddef>
#include <vector>

namespace volpe {

namespace {

// One element of a pattern: a run wildcard, or a test of one character.
struct Elemento {
    enum class Tipo { Stella, Carattere, Qualsiasi, Cifra, Classe } tipo = Tipo::Carattere;
    char c = 0;
    std::string_view classe; // inside the brackets, "!" already taken off
    bool negata = false;
};

bool in_classe(const Elemento& e, char c) {
    bool dentro = false;
    const std::string_view k = e.classe;
    for (std::size_t i = 0; i < k.size(); ++i) {
        // A range needs a character on each side of the dash: "A-Z" tests k[i] to k[i+2] and skips
        // past Z, while a dash first or last is an ordinary character.
        if (i + 2 < k.size() && k[i + 1] == '-') {
            if (static_cast<unsigned char>(c) >= static_cast<unsigned char>(k[i]) &&
                static_cast<unsigned char>(c) <= static_cast<unsigned char>(k[i + 2]))
                dentro = true;
            i += 2;
        } else if (k[i] == c) {
            dentro = true;
        }
    }
    // Negation flips the result: in "[!0-9]" a digit gives false and a letter true.
    return dentro != e.negata;
}

bool prende(const Elemento& e, char c) {
    switch (e.tipo) {
    case Elemento::Tipo::Carattere:
        return e.c == c;
    case Elemento::Tipo::Qualsiasi:
        return true;
    case Elemento::Tipo::Cifra:
        return c >= '0' && c <= '9';
    case Elemento::Tipo::Classe:
        return in_classe(e, c);
    case Elemento::Tipo::Stella:
        break;
    }
    return false;
}

std::vector<Elemento> elementi(std::string_view p, Jolly jolly) {
    std::vector<Elemento> v;
    v.reserve(p.size());
    for (std::size_t i = 0; i < p.size(); ++i) {
        Elemento e;
        const char c = p[i];
        if (c == '*') {
            // A run of stars matches what one star matches.
            if (!v.empty() && v.back().tipo == Elemento::Tipo::Stella)
                continue;
            e.tipo = Elemento::Tipo::Stella;
        } else if (jolly == Jolly::Completi && c == '?') {
            e.tipo = Elemento::Tipo::Qualsiasi;
        } else if (jolly == Jolly::Completi && c == '#') {
            e.tipo = Elemento::Tipo::Cifra;
        } else if (jolly == Jolly::Completi && c == '[' && p.find(']', i + 1) != std::string_view::npos) {
            const std::size_t fine = p.find(']', i + 1);
            std::string_view dentro = p.substr(i + 1, fine - i - 1);
            e.tipo = Elemento::Tipo::Classe;
            if (!dentro.empty() && dentro.front() == '!') {
                e.negata = true;
                dentro.remove_prefix(1);
            }
            e.classe = dentro;
            i = fine;
        } else {
            e.c = c;
        }
        v.push_back(e);
    }
    return v;
}

} // namespace

bool corrisponde(std::string_view testo, std::string_view pattern, Jolly jolly) {
    const std::vector<Elemento> p = elementi(pattern, jolly);
    // Greedy match with one back-track point: the last star seen and the text position it stands at.
    std::size_t t = 0;
    std::size_t k = 0;
    // Equal to p.size() while no star has been seen.
    std::size_t stella = p.size();
    std::size_t ripresa = 0;
    while (t < testo.size()) {
        if (k < p.size() && p[k].tipo == Elemento::Tipo::Stella) {
            stella = k++;
            ripresa = t;
        } else if (k < p.size() && prende(p[k], testo[t])) {
            ++k;
            ++t;
        } else if (stella != p.size()) {
            k = stella + 1;
            t = ++ripresa;
        } else {
            return false;
        }
    }
    // Trailing stars match the empty rest of the text, so "AB*" matches "AB".
    while (k < p.size() && p[k].tipo == Elemento::Tipo::Stella)
        ++k;
    return k == p.size();
}

} // namespace volpe
