#include "map/map_commands.h"

#include <array>

namespace volpe::mappe {

namespace {

// The field edges of the Map 1/2 conversion: columns I|J and J|K, rows P|O, O|N and N|M. The lines run over
// the whole picture (820 x 514).
constexpr std::array<int, 2> kBordiX = {195, 585};
constexpr std::array<int, 3> kBordiY = {19, 209, 399};
constexpr int kFineX = 820;
constexpr int kFineY = 513;

Linea verticale(int x, int larghezza) {
    return Linea{double(x), 0, double(x), double(kFineY), colori::kRosso, larghezza};
}
Linea orizzontale(int y, int larghezza) {
    return Linea{0, double(y), double(kFineX), double(y), colori::kRosso, larghezza};
}

} // namespace

Comandi bande_campi() {
    Comandi c;
    // A vertical band lies on its edge and the two units to its left, a horizontal one a unit either side.
    for (int x : kBordiX)
        for (int d : {-2, -1, 0})
            c.emplace_back(verticale(x + d, 1));
    for (int y : kBordiY)
        for (int d : {-1, 0, 1})
            c.emplace_back(orizzontale(y + d, 1));
    return c;
}

Comandi bordi_campi(int larghezza) {
    Comandi c;
    for (int x : kBordiX)
        c.emplace_back(verticale(x, larghezza));
    for (int y : kBordiY)
        c.emplace_back(orizzontale(y, larghezza));
    return c;
}

} // namespace volpe::mappe
