#pragma once
// The names of the unique-call frame's controls that the unique-call engine drives beyond those the console
// already names (console_controls.h). The window gives its controls exactly these objectNames.

#include <array>
#include <string_view>

namespace volpe::ctl::check {

inline constexpr std::string_view casella_rossa = "casella_rossa";
inline constexpr std::string_view Indica_unico = "Indica_unico";
inline constexpr std::string_view nome_del_log = "nome_del_log";
inline constexpr std::string_view Label_cate = "Label_cate";
inline constexpr std::string_view massimo5 = "massimo5";

// Every control above, for the test that checks them against the window.
inline constexpr std::array<std::string_view, 5> kUnici{
    casella_rossa, Indica_unico, nome_del_log, Label_cate, massimo5,
};

} // namespace volpe::ctl::check
