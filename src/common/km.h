#pragma once
// A distance in km, kept apart from the counts, indexes and row numbers it travels beside: the km of a QSO
// travel as one `Km` from the row or doubt that shows them to the booking that takes them off a station's
// score and to the station's total of km lost, and become a number or a text only where they are written.

#include "common/text.h"

#include <cmath>
#include <ostream>
#include <string>
#include <string_view>

namespace volpe {

class Km {
public:
    constexpr Km() = default;
    constexpr explicit Km(double value) : value_(value) {}
    // The three ways a QSO's km become whole km, each where the check takes them so:
    // the km of a row, rounded to the nearest whole km (halves away from zero): a locator doubt's distance;
    static Km rounded(double km) { return Km(static_cast<double>(std::lround(km))); }
    // the km read as a whole number, the fraction dropped downwards: a unique call's selected distance;
    static Km whole(double km) { return Km(std::floor(km)); }
    // the whole number a distance column holds, its digits before any point (a blank column is 0 km): a
    // not-in-log row's distance.
    static Km whole_digits(std::string_view column) { return Km(std::trunc(val(column))); }

    constexpr double value() const { return value_; }
    // The km as a caption or an error-list entry writes them (no needless decimals).
    std::string text() const { return num_plain(value_); }
    // The km rounded to a whole number, as a caption shows them.
    std::string whole_text() const { return std::to_string(std::lround(value_)); }

    constexpr Km& operator+=(Km other) {
        value_ += other.value_;
        return *this;
    }
    friend constexpr bool operator==(Km, Km) = default;
    friend std::ostream& operator<<(std::ostream& os, Km km) { return os << km.value_ << " km"; }

private:
    double value_ = 0;
};

} // namespace volpe
