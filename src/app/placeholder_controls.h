#pragma once
// The control names of the windows that are still placeholders, one namespace per window: their exits and
// the controls other windows set on them. A window's namespace moves into its subsystem's folder when the
// window is built. `kTutti` lists every control of a window, so a test can check each one against it.

#include <array>

namespace volpe::ctl {

namespace moltiplicatori {
inline constexpr const char* kFinestra = "Volpe_brughi_06_Moltiplicatori";
inline constexpr const char* kESCi_moltiplicatori = "ESCi_moltiplicatori";
inline constexpr std::array kTutti{kESCi_moltiplicatori};
} // namespace moltiplicatori

} // namespace volpe::ctl
