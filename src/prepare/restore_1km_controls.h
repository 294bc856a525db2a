#pragma once
// The control names of the recompute window (Volpe_brughi_14_restore_1km). The window creates its controls
// with these names and the recompute pass changes them through them; `kTutti` lists every control, so a test
// can check each one against the window.

#include <array>

namespace volpe::ctl::restore_1km {

inline constexpr const char* kFinestra = "Volpe_brughi_14_restore_1km";

inline constexpr const char* kLista_unita = "lista_unita";
inline constexpr const char* kLista_cartelle = "lista_cartelle";
inline constexpr const char* kLista_file = "lista_file";
inline constexpr const char* kNum_file = "num_file";
inline constexpr const char* kLista_file_dest = "lista_file_dest";
inline constexpr const char* kRinomina = "rinomina";
inline constexpr const char* kTorna_menu = "torna_menu";
inline constexpr const char* kLabel10 = "Label10";
inline constexpr const char* kLabel11 = "Label11";

inline constexpr std::array kTutti{kLista_unita, kLista_cartelle, kLista_file, kNum_file, kLista_file_dest,
                                   kRinomina,    kTorna_menu,     kLabel10,    kLabel11};

} // namespace volpe::ctl::restore_1km
