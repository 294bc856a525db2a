#pragma once
// The names of the unique-call frame's controls that the unique-call engine drives beyond those the console
// already names (console_controls.h). The window gives its controls exactly these objectNames.

#include <array>
#include <string_view>

namespace volpe::ctl::check {

inline constexpr std::string_view casella_rossa = "casella_rossa";
inline constexpr std::string_view Indica_unico = "Indica_unico";
inline constexpr std::string_view Lbl_qso_err = "Lbl_qso_err";
inline constexpr std::string_view nome_del_log = "nome_del_log";
inline constexpr std::string_view Label_cate = "Label_cate";
inline constexpr std::string_view Text2 = "Text2";
inline constexpr std::string_view massimo5 = "massimo5";

// Every control above, for the test that checks them against the window.
inline constexpr std::array<std::string_view, 7> kUnici{
    casella_rossa, Indica_unico, Lbl_qso_err, nome_del_log, Label_cate, Text2, massimo5,
};

} // namespace volpe::ctl::check
