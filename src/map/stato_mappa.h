#pragma once
// Locator to map position: the point of a six-character Maidenhead locator on the statistics window's three
// maps. Maps 1 and 2 share one geometry, Map 3 (a closer view) has its own. There is no projection: each map
// has tables of values looked up by the locator's letters, combined with a fixed step per square (39 x 19
// units on Maps 1 and 2, 70 x 35 on Map 3).
//
// `StatoMappa` keeps the values of the previous conversion: a letter that matches nothing in its table (a
// field outside the map, a lower-case letter, a "*" of an invalid locator, a text too short) leaves the
// offset, base, digit and position it selects as they were, so its mark lands where the previous one did.
// The drawing layers rely on that; `posizione_piazzabile` is the variant that refuses such a text instead.

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace volpe::mappe {

enum class Mappa { Mappa1, Mappa2, Mappa3 };

// Maps 1 and 2 share their geometry.
constexpr bool geometria12(Mappa m) {
    return m != Mappa::Mappa3;
}

struct Punto {
    int x = 0;
    int y = 0;
    friend bool operator==(const Punto&, const Punto&) = default;
};

// The twelve locator fields that the grid `Grid_field` counts, in its row order (rows 0 to 11); row 12 is the
// total of the twelve.
inline constexpr std::array<std::string_view, 12> kCampiGriglia = {"KP", "JP", "IP", "IO", "JO", "KO",
                                                                   "IN", "JN", "KN", "IM", "JM", "KM"};
inline constexpr std::size_t kRigheGriglia = 13;

// The grid row of a text's field (its first two characters), nullopt for a field outside the twelve.
std::optional<std::size_t> riga_campo(std::string_view testo);

class StatoMappa {
public:
    // Maps 1 and 2: steps 1-4 on `locatore` with the Map 1/2 tables.
    void calcola_pos_mappa12(std::string_view locatore);
    // Map 3: the same with the Map 3 tables.
    void calcola_pos_mappa3(std::string_view locatore);
    // Map 3: only the sub-square offsets (characters 5 and 6), on `locatore_corrente`.
    void offset_sottoquadrato();
    // The centre of a four-character square on Maps 1 and 2, without sub-square: columns I, J, K, rows M, N,
    // O, P; other letters leave the coordinate as it was.
    void centro_quadrato(std::string_view quadrato);

    std::string locatore_corrente;
    int offset_x = 0;
    int offset_y = 0;
    int base_x = 0;
    int cifra_x = 0;
    int base_y = 0;
    int cifra_y = 0;
    int pos_x = 0;
    int pos_y = 0;

    Punto pos() const { return {pos_x, pos_y}; }

private:
    void calcola(std::string_view locatore, bool mappa3);
};

// The point of a locator that can be placed on map `m`: it follows the locator rule and its field column
// and row are in the map's tables. nullopt otherwise. On Map 3 the sub-square offsets come from
// `offset_sottoquadrato` of `stato` (which keeps them); on Maps 1 and 2 `stato` is left as it was.
std::optional<Punto> posizione_piazzabile(std::string_view locatore, Mappa m, StatoMappa& stato);

} // namespace volpe::mappe
