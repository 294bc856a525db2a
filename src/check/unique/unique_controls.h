#pragma once
// The names of the unique-call frame's controls that the unique-call engine drives beyond those the console
// already names (console_controls.h). The window gives its controls exactly these objectNames.

#include <array>
#include <string_view>

namespace volpe::ctl::check {

inline constexpr std::string_view lista_call_unici = "lista_call_unici";
inline constexpr std::string_view List2_unici = "List2_unici";
inline constexpr std::string_view Lista_simili = "Lista_simili";
inline constexpr std::string_view messaggio_unici = "messaggio_unici";
inline constexpr std::string_view messaggio_locatore = "messaggio_locatore";
inline constexpr std::string_view casella_rossa = "casella_rossa";
inline constexpr std::string_view Indica_unico = "Indica_unico";
inline constexpr std::string_view error_call_unici = "error_call_unici";
inline constexpr std::string_view ok_call_unici = "ok_call_unici";
inline constexpr std::string_view Errore_locatore = "Errore_locatore";
inline constexpr std::string_view marca_unico = "marca_unico";
inline constexpr std::string_view log_calldacercare = "log_calldacercare";
inline constexpr std::string_view Lbl_qso_err = "Lbl_qso_err";
inline constexpr std::string_view Prob_call_corretto = "Prob_call_corretto";
inline constexpr std::string_view call_scorretto = "call_scorretto";
inline constexpr std::string_view cerca_probabile = "cerca_probabile";
inline constexpr std::string_view Line2 = "Line2";
inline constexpr std::string_view Line3 = "Line3";
inline constexpr std::string_view Line4 = "Line4";
inline constexpr std::string_view Line5 = "Line5";
inline constexpr std::string_view Line6 = "Line6";
inline constexpr std::string_view Line7 = "Line7";
inline constexpr std::string_view num_unici = "num_unici";
inline constexpr std::string_view Label_unici = "Label_unici";
inline constexpr std::string_view nome_del_log = "nome_del_log";
inline constexpr std::string_view Label_cate = "Label_cate";
inline constexpr std::string_view Text2 = "Text2";
inline constexpr std::string_view log_call = "log_call";
inline constexpr std::string_view massimo5 = "massimo5";

// Every control above, for the test that checks them against the window.
inline constexpr std::array<std::string_view, 29> kUnici{
    lista_call_unici,
    List2_unici,
    Lista_simili,
    messaggio_unici,
    messaggio_locatore,
    casella_rossa,
    Indica_unico,
    error_call_unici,
    ok_call_unici,
    Errore_locatore,
    marca_unico,
    log_calldacercare,
    Lbl_qso_err,
    Prob_call_corretto,
    call_scorretto,
    cerca_probabile,
    Line2,
    Line3,
    Line4,
    Line5,
    Line6,
    Line7,
    num_unici,
    Label_unici,
    nome_del_log,
    Label_cate,
    Text2,
    log_call,
    massimo5,
};

} // namespace volpe::ctl::check
