#pragma once
// The control names of the windows that are still placeholders, one namespace per window: their exits and
// the controls other windows set on them. A window's namespace moves into its subsystem's folder when the
// window is built. `kTutti` lists every control of a window, so a test can check each one against it.

#include <array>

namespace volpe::ctl {

namespace excel {
inline constexpr const char* kFinestra = "Volpe_brughi_11_excel";
inline constexpr const char* kCrea_cla_xls_01 = "crea_cla_xls_01";
inline constexpr const char* kTorna_casa = "torna_casa";
inline constexpr std::array kTutti{kCrea_cla_xls_01, kTorna_casa};
} // namespace excel

} // namespace volpe::ctl
