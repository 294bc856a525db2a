/*
 * Names every control of the statistics window as a string constant, so the engine, through
 * Screen, and the Qt window that sets the names with con_nome reach the same widget. The constants
 * are grouped by kind: panels and grids, figures, distance classes, buttons, and menus. kClassi
 * holds the seven distance-class names from the longest class down, and the engine fills them by
 * index. kTutti gathers all 45 control names declared here, without the window's own name.
 */
#pragma once
// The control names of the statistics window `Volpe_brughi_09_statistica` (its map panel's are in
// map/map_controls.h).

#include <array>

namespace volpe::ctl::statistica {

// The window's own name, given to its base class when the window is built.
inline constexpr const char* kFinestra = "Volpe_brughi_09_statistica";
// Panels, frames, grids and lists.
inline constexpr const char* kFrame_testo = "Frame_testo";
// Hidden at load. modo(true) shows it, and it holds the map panel and the Testo button.
inline constexpr const char* kFrame_grafica = "Frame_grafica";
inline constexpr const char* kFrame_estero = "Frame_estero";
inline constexpr const char* kFrame_italia = "Frame_italia";
inline constexpr const char* kFrame_qso = "Frame_qso";
inline constexpr const char* kFrame_qrb = "Frame_qrb";
// Built with 16 rows and 2 columns: the heading row, the Italian areas from row 1, and "Totale" in
// row 15.
inline constexpr const char* kGrid_italia = "Grid_italia";
// Built with 41 rows and 2 columns: the heading row, the four totals in rows 1 to 4, the countries
// from row 6, and "altri" in row 40.
inline constexpr const char* kGrid_estero = "Grid_estero";
// Holds the hour report's lines, shown in Courier New.
inline constexpr const char* kLista_tempi = "Lista_tempi";
// Figures.
inline constexpr const char* kQso_144_tot = "qso_144_tot";
inline constexpr const char* kOnair_144_tot = "onair_144_tot";
// The only clickable figure. A mouse release on it goes to dx_144_tot_Click, and the engine
// colours its background.
inline constexpr const char* kDx_144_tot = "dx_144_tot";
inline constexpr const char* kQrb_144_tot = "qrb_144_tot";
inline constexpr const char* kPaesi_144_tot = "paesi_144_tot";
inline constexpr const char* kField_onair_144_tot = "field_onair_144_tot";
inline constexpr const char* kSqr_onair_144_tot = "sqr_onair_144_tot";
inline constexpr const char* kLoc_onair_144_tot = "loc_onair_144_tot";
// The distance classes, from the longest down.
inline constexpr const char* kPiu1100 = "piu1100";
inline constexpr const char* kPiunov = "piunov";
inline constexpr const char* kSetnov = "setnov";
inline constexpr const char* kCinset = "cinset";
inline constexpr const char* kTrecin = "trecin";
inline constexpr const char* kCentre = "centre";
inline constexpr const char* kMenocento = "menocento";
// Index 0 is the longest class. The window lays the classes out in reverse, so "< 100" is the
// leftmost column.
inline constexpr std::array kClassi{kPiu1100, kPiunov, kSetnov, kCinset, kTrecin, kCentre, kMenocento};
// Shows the library's line count from a run, while kMax shows the number of entries loaded.
inline constexpr const char* kText1 = "Text1";
inline constexpr const char* kMax = "max";
inline constexpr const char* kLabel21 = "Label21";
// Hidden at load and shown only after a complete run.
inline constexpr const char* kLbl_portatili = "Lbl_portatili";
// Buttons and pictures.
inline constexpr const char* kCalcola_qso = "calcola_qso";
inline constexpr const char* kMappa = "mappa";
inline constexpr const char* kTesto = "testo";
inline constexpr const char* kUsci = "usci";
// The busy sign: a red disc that keeps its place when hidden.
inline constexpr const char* kPicture2 = "Picture2";
// Menus and their items.
inline constexpr const char* kModo = "Modo";
inline constexpr const char* kModalita_testo = "modalita_testo";
// Disabled at load and enabled by a complete run.
inline constexpr const char* kModalita_grafica = "Modalita_grafica";
inline constexpr const char* kModoTesto = "ModoTesto";
inline constexpr const char* kCalcola = "calcola";
// Enabled only while the graphic panel is shown.
inline constexpr const char* kModografica = "modografica";
inline constexpr const char* kEsegui2 = "esegui2";
inline constexpr const char* kLinee2 = "linee2";
inline constexpr const char* kReset = "Reset";
inline constexpr const char* kAssenti = "Assenti";
// Disabled while the map opened by the Mappa button is shown.
inline constexpr const char* kQSOORA = "QSOORA";
inline constexpr const char* kEsci = "esci";

inline constexpr std::array kTutti{kFrame_testo,
                                   kFrame_grafica,
                                   kFrame_estero,
                                   kFrame_italia,
                                   kFrame_qso,
                                   kFrame_qrb,
                                   kGrid_italia,
                                   kGrid_estero,
                                   kLista_tempi,
                                   kQso_144_tot,
                                   kOnair_144_tot,
                                   kDx_144_tot,
                                   kQrb_144_tot,
                                   kPaesi_144_tot,
                                   kField_onair_144_tot,
                                   kSqr_onair_144_tot,
                                   kLoc_onair_144_tot,
                                   kPiu1100,
                                   kPiunov,
                                   kSetnov,
                                   kCinset,
                                   kTrecin,
                                   kCentre,
                                   kMenocento,
                                   kText1,
                                   kMax,
                                   kLabel21,
                                   kLbl_portatili,
                                   kCalcola_qso,
                                   kMappa,
                                   kTesto,
                                   kUsci,
                                   kPicture2,
                                   kModo,
                                   kModalita_testo,
                                   kModalita_grafica,
                                   kModoTesto,
                                   kCalcola,
                                   kModografica,
                                   kEsegui2,
                                   kLinee2,
                                   kReset,
                                   kAssenti,
                                   kQSOORA,
                                   kEsci};

} // namespace volpe::ctl::statistica
