#pragma once
// The control names of the log viewer (Volpe_brughi_05_Mostra_log). The window creates its controls with
// these names; `kTutti` lists every control, so a test can check each one against the window.

#include <array>

namespace volpe::ctl::mostra_log {

inline constexpr const char* kFinestra = "Volpe_brughi_05_Mostra_log";

inline constexpr const char* kText1 = "Text1";
inline constexpr const char* kLog1 = "log1";
inline constexpr const char* kDoppi_log = "Doppi_log";
inline constexpr const char* kLabel1 = "Label1";
inline constexpr const char* kListadoppi = "Listadoppi";
inline constexpr const char* kVedi = "vedi";
inline constexpr const char* kTorna_menu = "torna_menu";

inline constexpr std::array kTutti{kText1, kLog1, kDoppi_log, kLabel1, kListadoppi, kVedi, kTorna_menu};

} // namespace volpe::ctl::mostra_log
