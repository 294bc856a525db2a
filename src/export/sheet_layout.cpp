/*
 * Builds the printed layout of an export sheet on a Foglio. It keeps a fixed table of 18 column
 * headings and widths, plus helpers that set alignment and edges over ranges. The public steps
 * write the title block, format columns and fonts, draw the station table's grid, repeat the title
 * block on later pages and fill the page set-up. Apart from the title text written into A1, every
 * step changes only styles, merges, heights, breaks and page settings. Because formatta_colonne
 * also restyles cells that already have a style, and later formats overwrite earlier ones, the
 * order in which a caller runs these steps decides the final look.
 */
#include "sheet_layout.h"

#include "common/text.h"

namespace volpe {

// Indexed by column minus one, so entry 0 is column A. formatta_colonne reads only the widths and
// indexes up to kColonne - 1, so the array's size must stay equal to kColonne.
const std::array<ColonnaEsportazione, 18> kColonneEsportazione{{
    {"n\xB0", 5},
    {"Call", 12},
    {"Locator", 8},
    {"Aslm", 6},
    {"Prov.", 5},
    {"Antenna", 16},
    {"Pwr", 6},
    {"Qso DX", 10},
    {"Qrb DX", 6},
    {"Qso", 5},
    {"QRB", 7},
    {"n\xB0 Err", 5},
    {"Qrb err", 6},
    {"Qrb Valido", 9},
    {"molt.", 6},
    {"Punteggio", 10},
    {"Premio", 15},
    {"Note", 15},
}};

namespace {

// Inches per centimetre: page margins are kept in inches, so 0.5 * kCm is half a centimetre.
constexpr double kCm = 1 / 2.54;

// A text inside a footer section, where "&" starts a field code: each "&" doubled prints as itself.
std::string testo_pie(std::string_view testo) {
    // So "R&D" becomes "R&&D", and an empty text gives an empty footer section.
    std::string s;
    for (char ch : testo) {
        s += ch;
        if (ch == '&')
            s += '&';
    }
    return s;
}

void allinea(Foglio& f, int c1, int c2, Allineamento a) {
    f.formatta_colonne(c1, c2, [a](Stile& s) { s.orizzontale = a; });
}

void tutti_bordi(Foglio& f, const Area& a, std::initializer_list<int> indici, Bordo tipo) {
    // Indices follow Foglio::bordo, so {7, 8, 9, 10, 11, 12} draws the outer frame and every
    // inside line of the range.
    for (int i : indici)
        f.bordo(a, i, tipo);
}

// The two empty rows above a repeated title block, and the lines that close and open the pages around it.
void separa_pagine(Foglio& f, int vuote) {
    // These are the two empty rows vuote and vuote + 1 across columns A to R; with vuote = 40 they
    // are rows 40 and 41.
    const Area righe{vuote, 1, vuote + 1, kColonne};
    // Diagonals, sides and inside lines are cleared, then a thin top and bottom are drawn, so the
    // two rows read as one band without a grid.
    tutti_bordi(f, righe, {5, 6, 7, 10, 11, 12}, Bordo::Nessuno);
    tutti_bordi(f, righe, {8, 9}, Bordo::Sottile);
    // Inserted rows inherit the styles of the row above, so the fill copied from the last station
    // row is removed here.
    f.formatta(righe, [](Stile& s) { s.sfondo.reset(); });
    // A thin bottom on the last row before the gap closes the previous page's table; the next two
    // lines frame the copied block's top (vuote + 2) and bottom (vuote + 5), rows 42 and 45 when
    // vuote = 40.
    f.bordo(Area{vuote - 1, 1, vuote - 1, kColonne}, 9, Bordo::Sottile);
    f.bordo(Area{vuote + 2, 1, vuote + 2, kColonne}, 8, Bordo::Sottile);
    f.bordo(Area{vuote + 5, 1, vuote + 5, kColonne}, 9, Bordo::Sottile);
}

// Six rows inserted at `vuote`, the title block copied two rows below and a page break above it.
void ripeti_da(Foglio& f, int vuote) {
    // Rows vuote to vuote + 5 become the new space: two empty rows, then four for the title block.
    f.inserisci_righe(vuote, 6);
    // This is a snapshot of the sheet after the insertion, because copia_righe reads its source
    // while writing this sheet.
    const Foglio blocco = f;
    f.copia_righe(blocco, 1, 4, vuote + 2);
    // The break above vuote + 2 starts the new printed page with the copied title block.
    f.interruzione(vuote + 2);
    separa_pagine(f, vuote);
}

} // namespace

std::string titolo_foglio(const ContestSettings& contest) {
    // The year is "20" plus the first two characters of data_inizio_contest, so a date starting
    // with "24" ends the title in "2024".
    return "Contest Field Day  " + contest.nome_contest_scelto + "  20" +
           left(contest.data_inizio_contest, 2);
}

void formatta_colonne(Foglio& f) {
    // Every cell of rows 1 to 200 gets its own style first, so the column formats below reach
    // these cells as well as the columns.
    f.formatta(area("A1:R200"), [](Stile& s) {
        s.carattere.punti = 8;
        s.carattere.nome = "Arial";
    });
    for (int c = 1; c <= kColonne; ++c)
        f.larghezza_colonna(c, kColonneEsportazione[c - 1].larghezza);
    using A = Allineamento;
    // Columns 6, 8 and 18 get no alignment here and keep the general one.
    allinea(f, 1, 1, A::Centro);
    allinea(f, 2, 3, A::Sinistra);
    allinea(f, 4, 4, A::Destra);
    allinea(f, 5, 5, A::Centro);
    allinea(f, 7, 7, A::Destra);
    allinea(f, 9, 10, A::Centro);
    allinea(f, 11, 11, A::Destra);
    allinea(f, 12, 12, A::Centro);
    allinea(f, 13, 14, A::Destra);
    allinea(f, 15, 15, A::Centro);
    allinea(f, 16, 16, A::Destra);
    allinea(f, 17, 17, A::Centro);
    f.altezza_riga(1, 30);
    f.altezza_riga(2, 18);
    f.altezza_riga(3, 18);
    for (auto [c1, c2] : {std::pair{4, 4}, {9, 11}, {13, 14}, {16, 16}})
        f.formatta_colonne(c1, c2, [](Stile& s) { s.formato_numero = "#,##0"; });
}

void imposta_caratteri(Foglio& f) {
    using A = Allineamento;
    // Rows 2 and 3 are each merged across A to R before styling, so the centring spans the whole
    // width.
    f.unisci(area("A2:R2"));
    f.formatta(area("A2:R2"), [](Stile& s) {
        s.carattere.punti = 10;
        s.carattere.grassetto = false;
        s.orizzontale = s.verticale = A::Centro;
        s.sfondo = kBianco;
        s.carattere.colore = kNero;
    });
    f.unisci(area("A3:R3"));
    f.formatta(area("A3:R3"), [](Stile& s) {
        s.carattere.punti = 10;
        s.orizzontale = s.verticale = A::Centro;
        s.sfondo = kBianco;
    });
    f.formatta(area("A4:R4"), [](Stile& s) {
        s.orizzontale = A::Centro;
        s.sfondo = kPesca;
        s.carattere.colore = kBlu;
    });
    const auto run = [](std::size_t inizio, std::size_t lunghezza, const char* nome, double punti,
                        ColoreRgb colore) {
        return Frammento{inizio, lunghezza, Carattere{nome, punti, false, false, colore}};
    };
    // The three runs of A3 cover characters 1 to 10, 11 to 12 and 13 to 32. A later scrivi to A3
    // clears them.
    f.frammenti(
        3, 1,
        {run(1, 10, "Arial", 10, kNero), run(11, 2, "Tahoma", 14, kBluRun), run(13, 20, "Arial", 10, kNero)});
}

void scrivi_intestazione_foglio(Foglio& f, const ContestSettings& contest, int classifica_non_valida) {
    f.scrivi(1, 1, titolo_foglio(contest));
    f.unisci(area("A1:R1"));
    f.formatta(area("A1:R1"), [](Stile& s) {
        s.carattere.grassetto = true;
        s.carattere.punti = 16;
        s.carattere.nome = "Arial";
        s.carattere.corsivo = true;
        s.orizzontale = s.verticale = Allineamento::Centro;
        s.sfondo = kGiallo;
        s.carattere.colore = kBlu;
    });
    tutti_bordi(f, area("A1:R4"), {7, 8, 9, 10, 11, 12}, Bordo::Sottile);
    // Only the value 1 marks the ranking as not valid; any other value keeps the normal title
    // colours.
    if (classifica_non_valida != 1)
        return;
    f.formatta(area("A1:R1"), [](Stile& s) {
        s.carattere.punti = 14;
        s.carattere.colore = kNero;
        s.sfondo = kGiallo;
    });
    f.formatta(area("A2:R2"), [](Stile& s) {
        s.sfondo = kNero;
        s.carattere.colore = kBianco;
    });
    f.formatta(area("A3:R3"), [](Stile& s) { s.sfondo = kRosso; });
}

int bordi_tabella(Foglio& f) {
    const int ultima = f.ultima_riga_colonna_a();
    // "A5:R<last>": with no station the last row is 4, and the range is rows 4 and 5, as a range given
    // upside down means.
    const Area tabella = area("A5:R" + std::to_string(ultima));
    tutti_bordi(f, tabella, {5, 6}, Bordo::Nessuno);
    tutti_bordi(f, tabella, {7, 8, 9, 10, 11}, Bordo::Sottile);
    // Station rows are separated by hairlines, lighter than the thin outer and column lines drawn
    // above.
    f.bordo(tabella, 12, Bordo::Capello);
    return ultima;
}

int ripeti_intestazione_pagine(Foglio& f, int ultima_riga_classifica, int numero_stazioni) {
    // More than 39 used rows means more than 35 stations below the four title rows, so a second
    // page begins with the gap at row 40.
    if (ultima_riga_classifica > 4 + kStazioniPerPagina)
        ripeti_da(f, 40);
    // The six rows of the first repetition are counted before the third-page test, whose limit of
    // 80 is in shifted rows.
    ultima_riga_classifica += 6;
    // A third page needs both more than 80 rows and more than 70 stations. Its gap then starts at
    // row 81, and the block lands on rows 83 to 86.
    if (ultima_riga_classifica > 80 && numero_stazioni > 2 * kStazioniPerPagina)
        ripeti_da(f, 81);
    return ultima_riga_classifica;
}

void imposta_pagina(Foglio& f, const ContestSettings& contest) {
    ImpostaPagina& p = f.pagina();
    const std::string& d = contest.data_inizio_contest;
    p.intestazione_sinistra.clear();
    p.intestazione_centro.clear();
    p.intestazione_destra.clear();
    // The date is assembled from character positions of data_inizio_contest, with the first two
    // characters as the year after "20". testo_pie keeps any "&" in it literal.
    p.pie_sinistra = testo_pie(" Data contest: " + mid(d, 5, 2) + "." + mid(d, 3, 2) + ".20" + left(d, 2));
    p.pie_centro = testo_pie(" Contest " + contest.nome_contest_scelto + " " + contest.anno_contest);
    // This text is not passed through testo_pie, because &P and &N must stay field codes for page
    // number and page count.
    p.pie_destra = "pag. &P di &N";
    // Margins are half a centimetre left and right, one at the top, none at the bottom and 0.8 cm
    // for header and footer.
    p.margine_sinistro = p.margine_destro = 0.5 * kCm;
    p.margine_alto = 1 * kCm;
    p.margine_basso = 0;
    p.margine_intestazione = p.margine_pie = 0.8 * kCm;
    p.stampa_intestazioni = false;
    p.stampa_griglia = false;
    p.centra_orizzontale = true;
    p.centra_verticale = false;
    p.orizzontale = true;
}

} // namespace volpe
