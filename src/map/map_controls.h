/*
 * Gives each control of the map panel one spelling as a string constant, so that code looking a
 * control up by name and the window that creates it agree. The values keep the exact case of the
 * controls, which is not always the case of the constant: kCheck_squares holds "check_squares" and
 * kTitolo holds "titolo". The nine field labels also get a table with their text and position.
 * Every name, the labels included, is gathered in one array for code that must walk the whole
 * panel.
 */
#pragma once
// The control names of the map panel, the graphic half of the statistics window `Volpe_brughi_09_statistica`
// (the window's other names are in stats/stats_controls.h).

#include <array>

namespace volpe::ctl::mappe {

inline constexpr const char* kPicture1 = "Picture1";
inline constexpr const char* kFrame1 = "Frame1";
inline constexpr const char* kTitolo = "titolo";
inline constexpr const char* kGrid_field = "Grid_field";
inline constexpr const char* kOption1 = "Option1";
inline constexpr const char* kOption2 = "Option2";
inline constexpr const char* kOption6 = "Option6";
inline constexpr const char* kCheck_tutti = "Check_tutti";
inline constexpr const char* kCheck_part = "Check_part";
inline constexpr const char* kCheck_squares = "check_squares";
inline constexpr const char* kCheck_Field = "check_Field";
inline constexpr const char* kCheck1 = "Check1";
inline constexpr const char* kCheck_line = "Check_line";
inline constexpr const char* kFrequenza = "frequenza";
inline constexpr const char* kLista_partecipanti = "Lista_partecipanti";
inline constexpr const char* kEsegui = "esegui";
inline constexpr const char* kIllustra = "illustra";
inline constexpr const char* kLinee = "linee";
inline constexpr const char* kResetta = "resetta";
// The nine field labels inside `Picture1`.
inline constexpr const char* kLabel_IO = "Label_IO";
inline constexpr const char* kLabel_JO = "Label_JO";
inline constexpr const char* kLabel_KO = "Label_KO";
inline constexpr const char* kLabel_IN = "Label_IN";
inline constexpr const char* kLabel_JN = "Label_JN";
inline constexpr const char* kLabel_KN = "Label_KN";
inline constexpr const char* kLabel_IM = "Label_IM";
inline constexpr const char* kLabel_JM = "Label_JM";
inline constexpr const char* kLabel_KM = "Label_KM";

// One field label placed in Picture1: its control name, the text it shows and its top-left corner.
struct Etichetta {
    const char* nome;
    const char* testo;
    int left; // map units
    int top;
};
inline constexpr std::array<Etichetta, 9> kEtichette = {{{kLabel_IO, "IO", 0, 24},
                                                         {kLabel_JO, "JO", 200, 24},
                                                         {kLabel_KO, "KO", 752, 32},
                                                         {kLabel_IN, "IN", 0, 216},
                                                         {kLabel_JN, "JN", 208, 216},
                                                         {kLabel_KN, "KN", 744, 224},
                                                         {kLabel_IM, "IM", 0, 464},
                                                         {kLabel_JM, "JM", 200, 464},
                                                         {kLabel_KM, "KM", 752, 464}}};

// All 28 names: the nineteen controls, then the nine labels, in the order they are declared.
inline constexpr std::array kTutti{
    kPicture1,           kFrame1,     kTitolo,        kGrid_field,  kOption1,  kOption2,    kOption6,
    kCheck_tutti,        kCheck_part, kCheck_squares, kCheck_Field, kCheck1,   kCheck_line, kFrequenza,
    kLista_partecipanti, kEsegui,     kIllustra,      kLinee,       kResetta,  kLabel_IO,   kLabel_JO,
    kLabel_KO,           kLabel_IN,   kLabel_JN,      kLabel_KN,    kLabel_IM, kLabel_JM,   kLabel_KM};

} // namespace volpe::ctl::mappe
