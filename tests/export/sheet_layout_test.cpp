// The layout of a sheet: widths, alignments, number formats and heights of the columns and rows, the title
// block with its fonts, runs and colours, the station grid and the page set-up.
#include "export/sheet_layout.h"

#include <gtest/gtest.h>

#include <cmath>

namespace volpe {
namespace {

// Settings of the contest used by the title and page set-up tests; the name is a parameter so that
// the ampersand test can pass its own.
ContestSettings brughiera(std::string nome = "BRUGHIERA") {
    ContestSettings s;
    s.nome_contest_scelto = std::move(nome);
    s.anno_contest = "2024";
    s.data_inizio_contest = "240727";
    return s;
}

TEST(SheetLayout, ColumnsGetTheirWidthsAlignmentsAndNumberFormats) {
    Foglio f("1A-144");
    formatta_colonne(f);
    // One entry for each of the 18 columns A to R: width, horizontal alignment, and whether the
    // column carries the "#,##0" number format.
    const double larghezze[18] = {5, 12, 8, 6, 5, 16, 6, 10, 6, 5, 7, 5, 6, 9, 6, 10, 15, 15};
    using A = Allineamento;
    const A allineamenti[18] = {A::Centro, A::Sinistra, A::Sinistra, A::Destra, A::Centro, A::Generale,
                                A::Destra, A::Generale, A::Centro,   A::Centro, A::Destra, A::Centro,
                                A::Destra, A::Destra,   A::Centro,   A::Destra, A::Centro, A::Generale};
    const std::string numero = "#,##0";
    const bool con_formato[18] = {false, false, false, true, false, false, false, false, true,
                                  true,  true,  false, true, true,  false, true,  false, false};
    for (int c = 1; c <= 18; ++c) {
        SCOPED_TRACE(lettera_colonna(c));
        EXPECT_EQ(f.larghezza(c), larghezze[c - 1]);
        // Rows 1, 5, 200 and 201 are sampled so that a style set for whole columns shows on title
        // rows, station rows and rows far below alike.
        for (int r : {1, 5, 200, 201}) {
            EXPECT_EQ(f.stile(r, c).orizzontale, allineamenti[c - 1]);
            EXPECT_EQ(f.stile(r, c).formato_numero, con_formato[c - 1] ? numero : "");
            EXPECT_EQ(f.stile(r, c).carattere, (Carattere{"Arial", 8}));
        }
    }
    EXPECT_EQ(f.altezza(1), 30.0);
    EXPECT_EQ(f.altezza(2), 18.0);
    EXPECT_EQ(f.altezza(3), 18.0);
    // Row 4 gets no height of its own and keeps the sheet's default.
    EXPECT_EQ(f.altezza(4), std::nullopt);
}

TEST(SheetLayout, TitleBlockFontsMergesAndTheThreeRunsOfA3) {
    Foglio f("1A-144");
    formatta_colonne(f);
    f.scrivi(3, 1, std::string("Categoria 1A - Stazioni Fisse"));
    imposta_caratteri(f);
    scrivi_intestazione_foglio(f, brughiera(), 0);
    EXPECT_EQ(f.testo(1, 1), "Contest Field Day  BRUGHIERA  2024");
    const Stile& a1 = f.stile(1, 18);
    EXPECT_EQ(a1.carattere, (Carattere{"Arial", 16, true, true, kBlu}));
    EXPECT_EQ(a1.sfondo, 0xFFFF00u);
    EXPECT_EQ(a1.orizzontale, Allineamento::Centro);
    EXPECT_EQ(a1.verticale, Allineamento::Centro);
    EXPECT_EQ(f.stile(2, 1).carattere, (Carattere{"Arial", 10, false, false, kNero}));
    EXPECT_EQ(f.stile(2, 1).sfondo, kBianco);
    EXPECT_EQ(f.stile(3, 1).carattere.punti, 10);
    EXPECT_EQ(f.stile(4, 7).sfondo, 0xFCD5B4u);
    EXPECT_EQ(f.stile(4, 7).carattere.colore, 0x0000FFu);
    EXPECT_EQ(f.stile(4, 7).orizzontale, Allineamento::Centro);
    // The order is checked too: the merge of row 1 comes after those of rows 2 and 3.
    EXPECT_EQ(f.unioni(), (std::vector<Area>{area("A2:R2"), area("A3:R3"), area("A1:R1")}));
    // Row 3 holds "Categoria 1A - Stazioni Fisse": the first run covers the 10 characters of
    // "Categoria ", the second the 2 characters of "1A" from character 11 in blue Tahoma 14, and
    // the third starts at character 13.
    const auto& runs = f.frammenti(3, 1);
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0], (Frammento{1, 10, Carattere{"Arial", 10}}));
    EXPECT_EQ(runs[1], (Frammento{11, 2, Carattere{"Tahoma", 14, false, false, 0x0000FF}}));
    EXPECT_EQ(runs[2], (Frammento{13, 20, Carattere{"Arial", 10}}));
    // the grid of rows 1 to 4
    EXPECT_EQ(f.stile(1, 1).bordi,
              (std::array{Bordo::Sottile, Bordo::Sottile, Bordo::Sottile, Bordo::Sottile}));
    EXPECT_EQ(f.stile(4, 18).bordi[kDestro], Bordo::Sottile);
}

TEST(SheetLayout, StationGridIsThinOutsideAndBetweenColumnsHairlineBetweenRows) {
    Foglio f("1A-144");
    for (int r = 5; r <= 7; ++r)
        f.scrivi(r, 1, static_cast<double>(r - 4));
    // The value returned is the last written row of column A, 7 here, and the grid stops there, so
    // row 8 has no border.
    EXPECT_EQ(bordi_tabella(f), 7);
    // As the test's name has it, the first station row has its hairline on the edge below it and
    // the last station row on the edge above it, while every outer edge and every edge between
    // columns stays thin.
    EXPECT_EQ(f.stile(5, 1).bordi,
              (std::array{Bordo::Sottile, Bordo::Sottile, Bordo::Capello, Bordo::Sottile}));
    EXPECT_EQ(f.stile(7, 18).bordi,
              (std::array{Bordo::Sottile, Bordo::Capello, Bordo::Sottile, Bordo::Sottile}));
    EXPECT_EQ(f.stile(8, 1).bordi, (std::array<Bordo, 4>{}));
}

TEST(SheetLayout, WithNoStationTheGridTakesTheHeadingsAndTheRowBelow) {
    Foglio f("2A-144");
    f.scrivi(4, 1, std::string("n\xB0"));
    // With only the headings written in row 4 the function returns 4, yet the grid reaches row 5
    // too, so a category with no station still shows one bordered row under its headings.
    EXPECT_EQ(bordi_tabella(f), 4);
    EXPECT_EQ(f.stile(4, 1).bordi,
              (std::array{Bordo::Sottile, Bordo::Sottile, Bordo::Capello, Bordo::Sottile}));
    EXPECT_EQ(f.stile(5, 18).bordi,
              (std::array{Bordo::Sottile, Bordo::Capello, Bordo::Sottile, Bordo::Sottile}));
    EXPECT_EQ(f.stile(6, 1).bordi, (std::array<Bordo, 4>{}));
}

TEST(SheetLayout, PageSetUpOfA27July2024Contest) {
    Foglio f("Tutti");
    imposta_pagina(f, brughiera());
    const ImpostaPagina& p = f.pagina();
    // The start date 240727 is read as year, month, day and shown as 27.07.2024; the left and
    // centre footers begin with a space.
    EXPECT_EQ(p.pie_sinistra, " Data contest: 27.07.2024");
    EXPECT_EQ(p.pie_centro, " Contest BRUGHIERA 2024");
    // &P and &N are the page number and page count codes of spreadsheet headers and footers.
    EXPECT_EQ(p.pie_destra, "pag. &P di &N");
    EXPECT_EQ(p.intestazione_centro, "");
    EXPECT_TRUE(p.orizzontale);
    EXPECT_TRUE(p.centra_orizzontale);
    EXPECT_FALSE(p.centra_verticale);
    EXPECT_FALSE(p.stampa_griglia);
    // The margins are fractional values, compared within 1e-12; only the bottom margin is exactly
    // 0.
    EXPECT_NEAR(p.margine_sinistro, 0.196850393700787, 1e-12);
    EXPECT_NEAR(p.margine_destro, 0.196850393700787, 1e-12);
    EXPECT_NEAR(p.margine_alto, 0.393700787401575, 1e-12);
    EXPECT_EQ(p.margine_basso, 0);
    EXPECT_NEAR(p.margine_intestazione, 0.31496062992126, 1e-12);
    EXPECT_NEAR(p.margine_pie, 0.31496062992126, 1e-12);
}

TEST(SheetLayout, AnAmpersandInTheContestNamePrintsAsItself) {
    Foglio f("Tutti");
    imposta_pagina(f, brughiera("A&B"));
    // A single & would start a footer code, so the name's ampersand is doubled to print as itself.
    EXPECT_EQ(f.pagina().pie_centro, " Contest A&&B 2024");
}

} // namespace
} // namespace volpe
