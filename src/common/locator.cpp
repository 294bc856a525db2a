/*
 * Checks six-character grid locators, turns each into the centre of its square as a longitude and
 * latitude scaled by kGradiRad, and gives the great-circle distance between two as a whole number.
 * qrb_between upper-cases both locators, returns nullopt when either fails the check, and passes
 * their positions to calcola_qrb.
 */
#include "locator.h"

#include "text.h"

#include <cmath>
#include <string>

namespace volpe {

// Only the first six characters are checked, so longer strings can pass; lowercase letters fail,
// which is why qrb_between upper-cases first.
bool locatore_valido(std::string_view loc) {
    if (loc.size() < 6)
        return false;
    for (std::size_t i = 0; i < 6; ++i) {
        const int code = static_cast<unsigned char>(loc[i]);
        bool ok = false;
        if (i < 2)
            ok = code >= 65 && code <= 82;
        else if (i < 4)
            ok = code >= 48 && code <= 57;
        else
            ok = code >= 65 && code <= 88;
        if (!ok)
            return false;
    }
    return true;
}

// Takes a locator that passes locatore_valido, with no bounds check of its own. For "JN45AA":
// longitude 0 + 8 + 1/24 ≈ 8.04 degrees, latitude 40 + 5 + 1/48 ≈ 45.02 degrees.
LocatorPosition locatore_in_coordinate(std::string_view loc) {
    auto code = [&](std::size_t i) { return static_cast<int>(static_cast<unsigned char>(loc[i])); };
    const int lon_int = (code(0) - 65) * 20 - 180;
    const int lat_int = (code(1) - 65) * 10 - 90;
    double lon = static_cast<double>(lon_int) + 2.0 * (code(2) - '0');
    lon = lon + (code(4) - 65) / 12.0;
    lon = lon + 1.0 / 24.0;
    double lat = static_cast<double>(lat_int) + (code(3) - '0');
    lat = lat + (code(5) - 65) / 24.0;
    lat = lat + 1.0 / 48.0;
    return {lon * kGradiRad, lat * kGradiRad};
}

int calcola_qrb(std::string_view own_locator, const LocatorPosition& own, std::string_view dx_locator,
                const LocatorPosition& dx) {
    const bool same_subsquare = own_locator.size() >= 6 && dx_locator.size() >= 6 &&
                                equals_ci(own_locator.substr(0, 6), dx_locator.substr(0, 6));
    // Two stations in the same square give 1, never 0.
    if (equals_ci(own_locator, dx_locator) || same_subsquare)
        return 1;
    double x = std::sin(own.latitude) * std::sin(dx.latitude) +
               (std::cos(dx.latitude) * std::cos(own.latitude)) * std::cos(dx.longitude - own.longitude);
    double angle;
    // Rounding can push x just past ±1, where the square root below would have no real value.
    if (x >= 1.0)
        angle = 0.0;
    else if (x <= -1.0)
        angle = kPiGreco;
    else
        angle = -std::atan(x / std::sqrt(1.0 - x * x)) + kPiGreco / 2.0;
    // Adding 0.6 before the floor makes a fraction of 0.4 or more round up.
    return static_cast<int>(std::floor(angle * kKmPerRadiante + 0.6));
}

std::optional<int> qrb_between(std::string_view own_locator, std::string_view dx_locator) {
    const std::string a = upper_ascii(own_locator);
    const std::string b = upper_ascii(dx_locator);
    if (!locatore_valido(a) || !locatore_valido(b))
        return std::nullopt;
    return calcola_qrb(a, locatore_in_coordinate(a), b, locatore_in_coordinate(b));
}

} // namespace volpe
