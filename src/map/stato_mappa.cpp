/*
 * Turns locator text into map coordinates by table lookup. The field letters (characters 1 and 2)
 * pick a base, the square digits (3 and 4) add a fixed step each, and the sub-square letters (5
 * and 6) add an uneven offset. `calcola` does this for either geometry and writes every
 * intermediate value into the `StatoMappa`, so a character that finds nothing keeps the earlier
 * value. `centro_quadrato` places a four-character square at its middle instead.
 * `posizione_piazzabile` checks the text and its field letters before converting, so the field
 * part never comes from an earlier conversion.
 */
#include "map/stato_mappa.h"

#include "common/locator.h"

#include <cstddef>

namespace volpe::mappe {

namespace {

// Sub-square offsets by letter A to X: Map 1/2 X, Map 1/2 Y, Map 3 X, Map 3 Y. The steps are uneven; on Maps
// 1 and 2 W and X give the same X.
constexpr std::array<int, 24> kOffsetX12 = {1,  2,  4,  6,  8,  9,  10, 12, 14, 16, 18, 20,
                                            22, 24, 26, 28, 30, 32, 34, 35, 36, 37, 38, 38};
// Row bases grow from P to F, so y grows southwards; these offsets, like the square digit, are
// subtracted.
constexpr std::array<int, 24> kOffsetY12 = {1, 2, 3, 3,  4,  4,  5,  5,  6,  6,  7,  8,
                                            8, 9, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18};
constexpr std::array<int, 24> kOffsetX3 = {1,  4,  7,  10, 13, 16, 19, 21, 24, 27, 30, 33,
                                           36, 39, 42, 45, 48, 51, 54, 56, 59, 62, 66, 69};
constexpr std::array<int, 24> kOffsetY3 = {1,  2,  4,  5,  7,  8,  10, 11, 13, 14, 16, 17,
                                           19, 20, 21, 23, 24, 26, 27, 29, 30, 32, 33, 35};

// One table entry: a field column or row letter and the coordinate it starts from.
struct Base {
    char lettera;
    int valore;
};
// Field column bases (character 1): Map 3 has a column L that Maps 1 and 2 lack.
constexpr std::array<Base, 3> kColonne12 = {{{'I', -195}, {'J', 195}, {'K', 585}}};
constexpr std::array<Base, 4> kColonne3 = {{{'I', -700}, {'J', 0}, {'K', 700}, {'L', 1400}}};
// Field row bases (character 2), north to south: 190 apart on Maps 1 and 2 except H to G (150); 350 apart
// on Map 3 except around M (733).
constexpr std::array<Base, 11> kRighe12 = {{{'P', 19},
                                            {'O', 209},
                                            {'N', 399},
                                            {'M', 589},
                                            {'L', 779},
                                            {'K', 969},
                                            {'J', 1159},
                                            {'I', 1349},
                                            {'H', 1539},
                                            {'G', 1689},
                                            {'F', 1879}}};
constexpr std::array<Base, 11> kRighe3 = {{{'P', -315},
                                           {'O', 35},
                                           {'N', 385},
                                           {'M', 733},
                                           {'L', 1085},
                                           {'K', 1435},
                                           {'J', 1785},
                                           {'I', 2135},
                                           {'H', 2485},
                                           {'G', 2835},
                                           {'F', 3185}}};

// The units added per square digit; e.g. column digit 4 on Maps 1 and 2 adds 4 x 39 = 156 to x.
constexpr int kPassoX12 = 39;
constexpr int kPassoY12 = 19;
constexpr int kPassoX3 = 70;
constexpr int kPassoY3 = 35;

// Character `n` (1-based), 0 when the text is shorter.
char carattere(std::string_view s, std::size_t n) {
    // Callers pass n from 1 to 6; e.g. "JN45" gives '\0' for n = 5, which no table or letter test
    // matches, so what it would select is left alone.
    return n <= s.size() ? s[n - 1] : '\0';
}

// The value of a square digit: a character that is not a digit counts 0.
int cifra(std::string_view s, std::size_t n) {
    const char c = carattere(s, n);
    // A space or letter yields 0, the same as digit 0.
    return c >= '0' && c <= '9' ? c - '0' : 0;
}

// The index 0-23 of an upper-case sub-square letter A to X, -1 otherwise.
int lettera_sottoquadrato(char c) {
    // Lower-case letters give -1, so a lower-case sub-square leaves its offset unchanged.
    return c >= 'A' && c <= 'X' ? c - 'A' : -1;
}

template <std::size_t N> const Base* trova(const std::array<Base, N>& tabella, char c) {
    // Linear search; the first entry with letter `c` wins, and nullptr comes back when none
    // matches, '\0' included.
    for (const Base& b : tabella)
        if (b.lettera == c)
            return &b;
    return nullptr;
}

} // namespace

std::optional<std::size_t> riga_campo(std::string_view testo) {
    // A text of fewer than two characters yields a shorter view that matches no field.
    const std::string_view campo = testo.substr(0, 2);
    for (std::size_t i = 0; i < kCampiGriglia.size(); ++i)
        if (kCampiGriglia[i] == campo)
            return i;
    return std::nullopt;
}

void StatoMappa::calcola(std::string_view l, bool mappa3) {
    // Offsets are set before the positions, so a new sub-square enters this call's position; a
    // letter outside A to X leaves the previous offset in use.
    if (const int i = lettera_sottoquadrato(carattere(l, 5)); i >= 0)
        offset_x = (mappa3 ? kOffsetX3 : kOffsetX12)[static_cast<std::size_t>(i)];
    if (const int i = lettera_sottoquadrato(carattere(l, 6)); i >= 0)
        offset_y = (mappa3 ? kOffsetY3 : kOffsetY12)[static_cast<std::size_t>(i)];
    const Base* colonna = mappa3 ? trova(kColonne3, carattere(l, 1)) : trova(kColonne12, carattere(l, 1));
    if (colonna) {
        base_x = colonna->valore;
        cifra_x = cifra(l, 3);
        // Example on Maps 1 and 2, "JN45AB": J gives 195 and A gives 1, so pos_x = 195 + 39 x 4 +
        // 1 = 352.
        pos_x = base_x + (mappa3 ? kPassoX3 : kPassoX12) * cifra_x + offset_x;
    }
    if (const Base* riga = trova(mappa3 ? kRighe3 : kRighe12, carattere(l, 2))) {
        base_y = riga->valore;
        cifra_y = cifra(l, 4);
        // Same example: N gives 399 and B gives 2, so pos_y = 399 - 19 x 5 - 2 = 302.
        pos_y = base_y - (mappa3 ? kPassoY3 : kPassoY12) * cifra_y - offset_y;
    }
}

void StatoMappa::calcola_pos_mappa12(std::string_view locatore) {
    calcola(locatore, false);
}

void StatoMappa::calcola_pos_mappa3(std::string_view locatore) {
    calcola(locatore, true);
}

// Uses the Map 3 tables whatever map is shown, and writes only the offsets.
void StatoMappa::offset_sottoquadrato() {
    if (const int i = lettera_sottoquadrato(carattere(locatore_corrente, 5)); i >= 0)
        offset_x = kOffsetX3[static_cast<std::size_t>(i)];
    if (const int i = lettera_sottoquadrato(carattere(locatore_corrente, 6)); i >= 0)
        offset_y = kOffsetY3[static_cast<std::size_t>(i)];
}

void StatoMappa::centro_quadrato(std::string_view q) {
    if (const Base* colonna = trova(kColonne12, carattere(q, 1))) {
        base_x = colonna->valore;
        cifra_x = cifra(q, 3);
        // 19 is half the 39-unit step rounded down; e.g. "JN45" gives 195 + 156 + 19 = 370.
        pos_x = base_x + kPassoX12 * cifra_x + 19;
    }
    // Only the rows M to P of Maps 1 and 2; the half square northwards is 8 units.
    constexpr std::array<Base, 4> kRigheQuadrati = {{{'M', 589}, {'N', 399}, {'O', 209}, {'P', 19}}};
    if (const Base* riga = trova(kRigheQuadrati, carattere(q, 2))) {
        base_y = riga->valore;
        cifra_y = cifra(q, 4);
        // E.g. "JN45" gives 399 - 95 - 8 = 296; rows F to L leave pos_y as it was.
        pos_y = base_y - kPassoY12 * cifra_y - 8;
    }
}

std::optional<Punto> posizione_piazzabile(std::string_view locatore, Mappa m, StatoMappa& stato) {
    // Six characters at least, so characters 5 and 6 exist for the offsets.
    if (locatore.size() < 6 || !locatore_valido(locatore))
        return std::nullopt;
    const char colonna = locatore[0];
    const char riga = locatore[1];
    if (geometria12(m)) {
        if (!trova(kColonne12, colonna) || !trova(kRighe12, riga))
            return std::nullopt;
        // A copy takes the conversion, so the caller's state keeps its values; the copy's older
        // offsets still apply if a sub-square letter finds nothing.
        StatoMappa locale = stato;
        locale.calcola_pos_mappa12(locatore);
        return locale.pos();
    }
    const Base* bx = trova(kColonne3, colonna);
    const Base* by = trova(kRighe3, riga);
    if (!bx || !by)
        return std::nullopt;
    // `offset_sottoquadrato` reads `locatore_corrente`, so the text is stored first; the base and
    // position fields of `stato` are not written.
    stato.locatore_corrente = std::string(locatore);
    stato.offset_sottoquadrato();
    // E.g. Map 3 "JN45AB": 0 + 70 x 4 + 1 = 281 and 385 - 35 x 5 - 2 = 208.
    return Punto{bx->valore + kPassoX3 * cifra(locatore, 3) + stato.offset_x,
                 by->valore - kPassoY3 * cifra(locatore, 4) - stato.offset_y};
}

} // namespace volpe::mappe
