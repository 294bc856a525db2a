#pragma once
// The names of the unique-call frame's controls that the unique-call engine drives beyond those the console
// already names (console_controls.h). The window gives its controls exactly these objectNames.

#include "check/run/console_controls.h"

#include <array>
#include <string_view>

namespace volpe::ctl::check {

inline constexpr std::string_view casella_rossa = "casella_rossa";
inline constexpr std::string_view Indica_unico = "Indica_unico";
inline constexpr std::string_view nome_del_log = "nome_del_log";
inline constexpr std::string_view Label_cate = "Label_cate";
inline constexpr std::string_view massimo5 = "massimo5";
inline constexpr std::string_view bar_est = "bar_est";

// Every control the window adds for the unique-call review (those above and the console's own names of the
// frame), for the test that checks the window's controls.
inline constexpr std::array<std::string_view, 37> kUnici{
    bar_est,
    casella_rossa,
    Indica_unico,
    nome_del_log,
    Label_cate,
    massimo5,
    Errore_locatore,
    Label1,
    Label13,
    Label14,
    Label18,
    Label22,
    Label32,
    Label_extra_info_not,
    Label_info_not,
    Label_unici,
    Line2,
    Line3,
    Line4,
    Line5,
    Line6,
    Line7,
    List2_unici,
    Lista_simili,
    NO_in_log,
    Prob_call_corretto,
    call_scorretto,
    cerca_probabile,
    error_call_unici,
    lista_call_unici,
    log_call,
    marca_unico,
    messaggio_locatore,
    messaggio_unici,
    num_unici,
    ok_call_unici,
    vedi_log2,
};

} // namespace volpe::ctl::check
