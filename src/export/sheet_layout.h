#pragma once
// The printed look of a sheet of the export: the title block (`scrivi_intestazione_foglio`,
// `imposta_caratteri`), fonts, widths, alignments, heights and number formats (`formatta_colonne`), the grid
// of the station table (`bordi_tabella`), the title block repeated on printed pages 2 and 3
// (`ripeti_intestazione_pagine`) and the page set-up (`imposta_pagina`). Each works on the sheet it is given;
// a later format of a cell overwrites an earlier one.

#include "contest/contest_settings.h"
#include "export/sheet_model.h"

#include <array>
#include <string>

namespace volpe {

// The 18 columns A to R: heading of row 4, width in characters.
struct ColonnaEsportazione {
    const char* intestazione;
    double larghezza;
};
extern const std::array<ColonnaEsportazione, 18> kColonneEsportazione;

inline constexpr int kColonne = 18;
// Rows of a printed page of a long category sheet: the title block, 35 stations and two empty rows.
inline constexpr int kStazioniPerPagina = 35;

// Colours of the title block.
inline constexpr ColoreRgb kGiallo = rgb_da_excel(65535);
inline constexpr ColoreRgb kBlu = rgb_da_excel(16711680);
inline constexpr ColoreRgb kNero = 0x000000;
inline constexpr ColoreRgb kBianco = rgb_da_excel(16777215);
inline constexpr ColoreRgb kPesca = rgb_da_excel(11851260);
inline constexpr ColoreRgb kRosso = rgb_da_excel(-16776961);
inline constexpr ColoreRgb kBluRun = rgb_da_excel(-65536);

// "Contest Field Day  <name>  20<yy>".
std::string titolo_foglio(const ContestSettings& contest);

void formatta_colonne(Foglio& foglio);
// Rows 2 to 4, and the three font runs of A3 ("Categoria ", the code in Tahoma 14 blue, the rest).
void imposta_caratteri(Foglio& foglio);
void scrivi_intestazione_foglio(Foglio& foglio, const ContestSettings& contest, int classifica_non_valida);
// Draws the grid of rows 5 to the last non-empty row of column A (rows 4 and 5 when no station follows the
// headings); returns that row (`ultima_riga_usata`).
int bordi_tabella(Foglio& foglio);
// Copies the title block to rows 42-45 (more than 35 stations) and 83-86 (more than 70), each after six
// inserted rows and a page break; returns `ultima_riga_classifica` + 6.
int ripeti_intestazione_pagine(Foglio& foglio, int ultima_riga_classifica, int numero_stazioni);
void imposta_pagina(Foglio& foglio, const ContestSettings& contest);

} // namespace volpe
