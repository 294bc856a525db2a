#pragma once
// The controls of the console window that only the error checks drive (the rest are in
// check/console/console_controls.h); the window gives them exactly these objectNames.

#include <array>
#include <string_view>

namespace volpe::ctl::errori {

inline constexpr std::string_view Bar1 = "Bar1";
inline constexpr std::string_view n_errori_time = "n_errori_time";
inline constexpr std::string_view Azzera_punteggio = "Azzera_punteggio";

// Every control above, for the test that checks them against the window.
inline constexpr std::array<std::string_view, 3> kTutti{Bar1, n_errori_time, Azzera_punteggio};

} // namespace volpe::ctl::errori
