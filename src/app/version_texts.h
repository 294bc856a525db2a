#pragma once
// The version texts of the program and the window titles built from them.

#include <string>
#include <string_view>

namespace volpe {

struct VersionTexts {
    std::string cifre_versione;     // "039"
    std::string versione_programma; // "0.3.9"
    std::string titolo_versione;    // the long title the About box shows
    std::string caption_lbl_ver;    // " Versione 0.3.9"
};

// `imposta_versione`: the texts of this version.
VersionTexts imposta_versione();

// The main window's title without year: "V O L P E  VHF - by Zefiro  versione <v>   - contest  <name>".
std::string titolo_senza_anno(std::string_view versione_programma, std::string_view nome_contest_scelto);
// The title with year: "... versione <v>   - Contest  <name>  20<first two characters of the first day>".
// The check console gets the same caption when step 5 opens it.
std::string titolo_con_anno(std::string_view versione_programma, std::string_view nome_contest_scelto,
                            std::string_view data_inizio_contest);
// The statistics window's caption: "V O L P E  VHF by Zefiro  versione <v> - Statistica   Contest <name>
// <year>".
std::string titolo_statistica(std::string_view versione_programma, std::string_view nome_contest_scelto,
                              std::string_view anno_contest);

} // namespace volpe
