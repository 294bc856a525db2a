#pragma once
// The control names of the About box (Volpe_brughi_17_info). The window creates its controls with these
// names, and the main window sets `kLblVersion` through them; `kTutti` lists every control, so a test can
// check each one against the window.

#include <array>

namespace volpe::ctl::info {

inline constexpr const char* kFinestra = "Volpe_brughi_17_info";

inline constexpr const char* kLblTitle = "lblTitle";
inline constexpr const char* kLabel_info = "Label_info";
inline constexpr const char* kLblVersion = "lblVersion";
inline constexpr const char* kLblDescription = "lblDescription";
inline constexpr const char* kText_avviso = "Text_avviso";
inline constexpr const char* kCmdOK = "cmdOK";
inline constexpr const char* kCmdSysInfo = "cmdSysInfo";

inline constexpr std::array kTutti{kLblTitle,    kLabel_info, kLblVersion, kLblDescription,
                                   kText_avviso, kCmdOK,      kCmdSysInfo};

} // namespace volpe::ctl::info
