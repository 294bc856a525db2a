/*
 * Helpers over the fixed-width text rows of a classification file. They format a list entry, check
 * a row's header mark, read a row's numeric sort key and its call, blank the fixed span of columns
 * in a row marked as not examined, and sort rows by key in descending order. All of them are pure
 * functions of their arguments.
 */
#include "check/console/classification_rows.h"

#include "common/text.h"
#include "contest/classification_file.h"

#include <numeric>

namespace volpe {

std::string voce_classifica(std::string_view riga, int k) {
    return cut(riga, kLunghezzaRigaCla) + "   " + std::to_string(k);
}

bool intestazione_valida(std::string_view riga) {
    return mid(riga, kColonnaMarcaIntestazioneCla, kMarcaIntestazioneCla.size()) == kMarcaIntestazioneCla;
}

// The key is the number in the 8 characters starting at position 106, read with val.
double chiave_finale(std::string_view riga) {
    return val(mid(riga, 106, 8));
}

std::string riga_non_esaminata(std::string_view riga) {
    std::string out = pad(riga, 104);
    // The row is padded to 104 characters first, so the replace never runs past the end. Then the
    // 15 characters at zero-based offsets 89 to 103 become spaces.
    out.replace(89, 15, 15, ' ');
    return out;
}

std::vector<std::string> ordina_classifica(const std::vector<std::string>& righe) {
    // 1-based positions as the procedure counts them; the empty row after the last one takes part.
    std::vector<std::string> testo{std::string()};
    for (const std::string& r : righe)
        testo.push_back(cut(r, kLunghezzaRigaCla));
    testo.emplace_back();
    // testo holds an empty slot 0, the rows, and one trailing empty row. For 3 rows, testo has
    // size 5 and n is 4, which covers indices 1 to 4.
    const std::size_t n = testo.size() - 1;
    std::vector<double> chiave(n + 1, 0.0);
    for (std::size_t k = 1; k <= n; ++k)
        chiave[k] = chiave_finale(testo[k]);
    std::vector<std::size_t> posizione(n + 1);
    std::iota(posizione.begin(), posizione.end(), 0);
    // An exchange sort over positions 2 to n orders the keys in descending order. Position 1, the
    // first row, never moves. Equal keys are never swapped. For example, keys 5 and 9 at positions
    // 2 and 3 are swapped, so 9 comes before 5.
    for (std::size_t i = 2; i + 1 <= n; ++i)
        for (std::size_t j = i + 1; j <= n; ++j)
            if (chiave[posizione[i]] < chiave[posizione[j]])
                std::swap(posizione[i], posizione[j]);
    std::vector<std::string> out;
    out.reserve(n);
    // Empty texts are dropped here: the trailing row and any input row that was empty.
    for (std::size_t i = 1; i <= n; ++i)
        if (!testo[posizione[i]].empty())
            out.push_back(testo[posizione[i]]);
    return out;
}

std::string call_di_riga(std::string_view riga) {
    return rtrim(mid(riga, 1, 12));
}

} // namespace volpe
