#pragma once
// The drawing of the map panel as commands: the engine decides what goes on `Picture1`, the window replays
// the commands in order on its canvas. Coordinates are map units (one per pixel of the map picture, origin
// at the top-left corner, X to the right, Y downward).

#include "common/screen.h"

#include <variant>
#include <vector>

namespace volpe::mappe {

namespace colori {
inline constexpr Colour kRosso = Colour::rgb(255, 0, 0);    // 255
inline constexpr Colour kGiallo = Colour::rgb(255, 255, 0); // 65535
inline constexpr Colour kBlu = Colour::rgb(0, 0, 255);      // 16711680
} // namespace colori

// A circle filled solid with `riempimento`, outlined in `contorno` one unit wide.
struct Cerchio {
    double x = 0;
    double y = 0;
    int raggio = 0;
    Colour riempimento;
    Colour contorno;
    friend bool operator==(const Cerchio&, const Cerchio&) = default;
};

struct Linea {
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
    Colour colore;
    int larghezza = 1;
    friend bool operator==(const Linea&, const Linea&) = default;
};

// Clears the drawing: the map picture stays.
struct Pulisci {
    friend bool operator==(const Pulisci&, const Pulisci&) = default;
};

// Shows or hides the nine field labels.
struct Etichette {
    bool visibili = false;
    friend bool operator==(const Etichette&, const Etichette&) = default;
};

using Comando = std::variant<Cerchio, Linea, Pulisci, Etichette>;
using Comandi = std::vector<Comando>;

// The borders of the nine large fields on Maps 1 and 2 as bands three units thick: fifteen red lines one
// unit wide (vertical at X 193-195 and 583-585, horizontal at Y 18-20, 208-210 and 398-400).
Comandi bande_campi();
// The same borders as five red lines `larghezza` units wide on the edges X 195, 585 and Y 19, 209, 399.
Comandi bordi_campi(int larghezza);

} // namespace volpe::mappe
