#pragma once
// The control names of the check console (Volpe_brughi_01_Check) that exist so far: the controls other
// windows set on it and its way back to the main window. `kTutti` lists every control, so a test can check
// each one against the window.

#include <array>

namespace volpe::ctl::check {

inline constexpr const char* kFinestra = "Volpe_brughi_01_Check";

inline constexpr const char* kFrame_Controllo_locatori = "Frame_Controllo_locatori";
inline constexpr const char* kControllo_terminato = "Controllo_terminato";
inline constexpr const char* kListacall_banda = "listacall_banda";
inline constexpr const char* kUnici_call = "unici_call";
inline constexpr const char* kTorna_menu = "torna_menu";

inline constexpr std::array kTutti{kFrame_Controllo_locatori, kControllo_terminato, kListacall_banda,
                                   kUnici_call, kTorna_menu};

} // namespace volpe::ctl::check
