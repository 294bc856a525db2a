#pragma once
// The Maidenhead locator rule and the distance in km, one routine for the whole program: the recompute pass,
// the intake's validation and the check console all score with these and must agree.

#include <optional>
#include <string_view>

namespace volpe {

inline constexpr double kPiGreco = 3.14159265358979; // this decimal value, not the exact constant
inline constexpr double kGradiRad = kPiGreco / 180.0;
inline constexpr double kKmPerRadiante = 40009.0 / 6.28318530717958;

// Centre of a six-character locator, in radians.
struct LocatorPosition {
    double longitude = 0.0;
    double latitude = 0.0;
};

// True when the first six characters follow the rule: 1-2 "A".."R", 3-4 digits, 5-6 "A".."X". The text must
// already be upper case; a text shorter than six characters is not valid. Characters after the sixth are not
// examined (callers that need exactly six characters test the length themselves).
bool locatore_valido(std::string_view locator);

// Centre of the subsquare of a valid locator (first six characters).
LocatorPosition locatore_in_coordinate(std::string_view valid_locator);

// Great-circle distance in whole km between the own station and the partner: 1 km when the two locators are
// the same (identical texts, or the same first six characters); otherwise the arc cosine of the spherical
// law of cosines times kKmPerRadiante, plus 0.6, truncated. Never fails: the cosine is clamped to [-1, 1].
int calcola_qrb(std::string_view own_locator, const LocatorPosition& own, std::string_view dx_locator,
                const LocatorPosition& dx);

// Convenience: upper-cases both texts, checks both with the rule and computes the distance; nullopt when
// either locator is invalid.
std::optional<int> qrb_between(std::string_view own_locator, std::string_view dx_locator);

} // namespace volpe
