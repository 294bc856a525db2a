/*
 * Drives one or two screen progress bars from a comparison's row callbacks, turning each 0-based
 * size_t row into an int value before the screen sees it.
 */
#include "check/run/comparison_progress.h"

#include "common/screen.h"

#include <climits>

namespace volpe {

namespace {

int valore(std::size_t n) {
    // Counts above INT_MAX show as INT_MAX instead of wrapping to a negative int in the cast.
    return n > static_cast<std::size_t>(INT_MAX) ? INT_MAX : static_cast<int>(n);
}

} // namespace

BarreConfronto::BarreConfronto(Screen& screen, std::string_view barra, std::string_view barra_interna,
                               std::size_t righe)
    : screen_(screen), barra_(barra), barra_interna_(barra_interna), righe_(righe) {
    screen_.progress_maximum(barra_, valore(righe_));
    if (!barra_interna_.empty())
        screen_.progress_maximum(barra_interna_, valore(righe_));
}

void BarreConfronto::partner(std::size_t riga) {
    if (!barra_interna_.empty())
        screen_.progress(barra_interna_, valore(riga + 1));
}

void BarreConfronto::riga_fatta(std::size_t riga) {
    screen_.progress(barra_, valore(riga));
}

void BarreConfronto::fine() {
    // With zero rows, righe_ - 1 would wrap to the largest size_t, so the bar is left untouched.
    if (righe_ > 0)
        screen_.progress(barra_, valore(righe_ - 1));
}

} // namespace volpe
