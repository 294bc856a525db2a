/*
 * Collects, as plain C strings, the objectNames of the absent-stations window's controls. The
 * lists, counters, buttons and timing labels are named one by one, and the per-band result labels
 * form a five-by-ten grid whose columns the kCol constants index. kTutti flattens both into a
 * single array, so every name can be walked in one loop. The screen calls in assenti.cpp take
 * these strings as control identifiers, so each one must match the name the window gives its
 * control.
 */
#pragma once
// The control names of the absent-stations window `Volpe_brughi_07_assenti`.

#include <array>

namespace volpe::ctl::assenti {

// kFinestra names the window itself rather than a control inside it. It is the only name declared
// here that kTutti leaves out.
inline constexpr const char* kFinestra = "Volpe_brughi_07_assenti";
inline constexpr const char* kList_libreria = "List_libreria";
inline constexpr const char* kCall_assenti = "Call_assenti";
inline constexpr const char* kLista_ord_assenti = "Lista_ord_assenti";
// The four counter labels from kQsofraita to kNo_log get the verification's whole-number totals as
// text. The two percentage labels after them get percentages that are already text.
inline constexpr const char* kQsofraita = "qsofraita";
inline constexpr const char* kCall_T = "call_T";
inline constexpr const char* kCall_log = "call_log";
inline constexpr const char* kNo_log = "no_log";
inline constexpr const char* kPerc_log_inv = "perc_log_inv";
inline constexpr const char* kPerc_assenti = "perc_assenti";
inline constexpr const char* kVerifica_assenti = "Verifica_assenti";
inline constexpr const char* kCon_trolla = "con_trolla";
inline constexpr const char* kLog_assente = "Log_assente";
inline constexpr const char* kLabel_call = "Label_call";
// The bar, kTempo and kLabel_secondi report a log rebuild. The seconds label is hidden while a
// rebuild runs and shown again, next to the elapsed seconds, when it ends.
inline constexpr const char* kBar1 = "Bar1";
inline constexpr const char* kTempo = "tempo";
inline constexpr const char* kLabel_secondi = "label_secondi";
inline constexpr const char* kStampa_log_assente = "stampa_log_assente";
inline constexpr const char* kUsci = "usci";
inline constexpr const char* kEs_sci = "Es_sci";

// The band grid: one row per band (144, 432, 1k3, 5k7, 10G), one label per column: Italian QSOs and km,
// foreign QSOs and km, total QSOs and km, average, highest serial, theoretical score, theoretical position.
inline constexpr std::size_t kColonne = 10;
// The rows are in band order, so row 0 is 144 and row 4 is 10G, and each name carries its band's
// suffix. For example, kGriglia[2][kColMedia] is "media_1k3". Every row must keep the same column
// order, because the kCol constants index all rows alike.
inline constexpr std::array<std::array<const char*, kColonne>, 5> kGriglia = {{
    {"n_qsoita_144", "km_qrbita144", "n_qso_est144", "km_qrbest144", "tot_qso144", "tot_qrb144", "media_144",
     "progr_magg144", "punt_teorico144", "pos_teo144"},
    {"n_qsoita_432", "km_qrbita432", "n_qso_est432", "km_qrbest432", "tot_qso432", "tot_qrb432", "media_432",
     "progr_magg432", "punt_teorico432", "pos_teo432"},
    {"n_qsoita_1k3", "km_qrbita1k3", "n_qso_est1k3", "km_qrbest1k3", "tot_qso1k3", "tot_qrb1k3", "media_1k3",
     "progr_magg1k3", "punt_teorico1k3", "pos_teo1k3"},
    {"n_qsoita_5k7", "km_qrbita5k7", "n_qso_est5k7", "km_qrbest5k7", "tot_qso5k7", "tot_qrb5k7", "media_5k7",
     "progr_magg5k7", "punt_teorico5k7", "pos_teo5k7"},
    {"n_qsoita_10G", "km_qrbita10G", "n_qso_est10G", "km_qrbest10G", "tot_qso10G", "tot_qrb10G", "media_10G",
     "progr_magg10G", "punt_teorico10G", "pos_teo10G"},
}};
// These indices pick columns within a band row. Columns 0 and 1 are the Italian QSO count and km
// labels. Columns 2 to 5 (foreign QSOs and km, and the totals) have no constant here.
inline constexpr std::size_t kColQso = 0, kColKm = 1, kColMedia = 6, kColProgressivo = 7, kColPunteggio = 8,
                             kColPosizione = 9;

// Holds the 19 single names followed by the 50 grid names, row by row, for 69 entries in all.
// Class template argument deduction makes it std::array<const char*, 69>, so a control added above
// must also be added here, or a walk of this array will miss it.
inline constexpr std::array kTutti{kList_libreria,
                                   kCall_assenti,
                                   kLista_ord_assenti,
                                   kQsofraita,
                                   kCall_T,
                                   kCall_log,
                                   kNo_log,
                                   kPerc_log_inv,
                                   kPerc_assenti,
                                   kVerifica_assenti,
                                   kCon_trolla,
                                   kLog_assente,
                                   kLabel_call,
                                   kBar1,
                                   kTempo,
                                   kLabel_secondi,
                                   kStampa_log_assente,
                                   kUsci,
                                   kEs_sci,
                                   kGriglia[0][0],
                                   kGriglia[0][1],
                                   kGriglia[0][2],
                                   kGriglia[0][3],
                                   kGriglia[0][4],
                                   kGriglia[0][5],
                                   kGriglia[0][6],
                                   kGriglia[0][7],
                                   kGriglia[0][8],
                                   kGriglia[0][9],
                                   kGriglia[1][0],
                                   kGriglia[1][1],
                                   kGriglia[1][2],
                                   kGriglia[1][3],
                                   kGriglia[1][4],
                                   kGriglia[1][5],
                                   kGriglia[1][6],
                                   kGriglia[1][7],
                                   kGriglia[1][8],
                                   kGriglia[1][9],
                                   kGriglia[2][0],
                                   kGriglia[2][1],
                                   kGriglia[2][2],
                                   kGriglia[2][3],
                                   kGriglia[2][4],
                                   kGriglia[2][5],
                                   kGriglia[2][6],
                                   kGriglia[2][7],
                                   kGriglia[2][8],
                                   kGriglia[2][9],
                                   kGriglia[3][0],
                                   kGriglia[3][1],
                                   kGriglia[3][2],
                                   kGriglia[3][3],
                                   kGriglia[3][4],
                                   kGriglia[3][5],
                                   kGriglia[3][6],
                                   kGriglia[3][7],
                                   kGriglia[3][8],
                                   kGriglia[3][9],
                                   kGriglia[4][0],
                                   kGriglia[4][1],
                                   kGriglia[4][2],
                                   kGriglia[4][3],
                                   kGriglia[4][4],
                                   kGriglia[4][5],
                                   kGriglia[4][6],
                                   kGriglia[4][7],
                                   kGriglia[4][8],
                                   kGriglia[4][9]};

} // namespace volpe::ctl::assenti
