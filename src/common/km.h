#pragma once
// A distance in km, kept apart from the counts, indexes and row numbers it travels beside: the km of a QSO
// that a verdict takes off a station's score travel from the doubt to the booking as one `Km`, and become a
// number or a text only where they are written.

#include <cmath>
#include <string>

namespace volpe {

class Km {
public:
    constexpr Km() = default;
    constexpr explicit Km(double valore) : valore_(valore) {}
    // `valore` rounded to the nearest whole km (halves away from zero).
    static Km intero(double valore) { return Km(static_cast<double>(std::lround(valore))); }

    constexpr double valore() const { return valore_; }
    // The km rounded to a whole number, as a caption shows them.
    std::string testo_intero() const { return std::to_string(std::lround(valore_)); }

    friend constexpr bool operator==(Km, Km) = default;

private:
    double valore_ = 0;
};

} // namespace volpe
