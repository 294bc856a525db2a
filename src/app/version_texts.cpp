/*
 * Builds the program's version texts from one three-digit constant and composes the window titles
 * from a version text and the contest's data. imposta_versione derives the dotted version from the
 * digits, and the long title and the label caption from that dotted version. The title functions
 * only concatenate their arguments and keep no state.
 */
#include "version_texts.h"

#include "common/text.h"

namespace volpe {

namespace {
constexpr std::string_view kCifreVersione = "039";
constexpr std::string_view kDataVersione = "16 Agosto 2020";
constexpr std::string_view kInizioTitolo = "V O L P E  VHF - by Zefiro  versione ";
} // namespace

VersionTexts imposta_versione() {
    VersionTexts v;
    v.cifre_versione = std::string(kCifreVersione);
    // Each digit of the constant becomes one dotted component, using positions 1 to 3 of mid, so
    // "039" becomes "0.3.9".
    v.versione_programma =
        mid(kCifreVersione, 1, 1) + "." + mid(kCifreVersione, 2, 1) + "." + mid(kCifreVersione, 3, 1);
    v.titolo_versione =
        " V.O.L.P.E. Brughiera VHF - " + std::string(kDataVersione) + " -  Ver. " + v.versione_programma;
    v.caption_lbl_ver = " Versione " + v.versione_programma;
    return v;
}

std::string titolo_senza_anno(std::string_view versione_programma, std::string_view nome_contest_scelto) {
    return std::string(kInizioTitolo) + std::string(versione_programma) + "   - contest  " +
           std::string(nome_contest_scelto);
}

std::string titolo_con_anno(std::string_view versione_programma, std::string_view nome_contest_scelto,
                            std::string_view data_inizio_contest) {
    // Unlike titolo_senza_anno, "Contest" is capitalised here. The year is "20" followed by the
    // first two characters of the start date, so a date beginning "21" ends the title with "
    // 2021".
    return std::string(kInizioTitolo) + std::string(versione_programma) + "   - Contest  " +
           std::string(nome_contest_scelto) + "  20" + left(data_inizio_contest, 2);
}

std::string titolo_statistica(std::string_view versione_programma, std::string_view nome_contest_scelto,
                              std::string_view anno_contest) {
    // The prefix is written out here rather than taken from kInizioTitolo, because it has no dash
    // after "VHF".
    return "V O L P E  VHF by Zefiro  versione " + std::string(versione_programma) +
           " - Statistica   Contest " + std::string(nome_contest_scelto) + " " + std::string(anno_contest);
}

} // namespace volpe
