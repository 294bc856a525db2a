// The printed pages of a sheet: manual breaks, automatic breaks where the rows fill the page, the print area,
// and the room kept for the footer.
#include "export/export_fixture.h"
#include "export/pagination.h"
#include "export/sheet_layout.h"

#include <gtest/gtest.h>

namespace volpe::test {
namespace {

Foglio foglio_con(int righe) {
    ContestSettings s;
    s.nome_contest_scelto = "BRUGHIERA";
    s.anno_contest = "2024";
    s.data_inizio_contest = "240727";
    Foglio f("Tutti");
    imposta_pagina(f, s);
    for (int r = 1; r <= righe; ++r)
        f.scrivi(r, 1, static_cast<double>(r));
    return f;
}

TEST(Pagination, TheRowsStopAboveTheFooterOfAnA4LandscapePage) {
    const Foglio f = foglio_con(1);
    // 595.28 high, 1 cm on top, the footer 0.8 cm from the bottom edge with its line of text
    EXPECT_NEAR(altezza_utile(f.pagina()), 595.2756 - 28.3465 - 22.6772 - kAltezzaPie, 0.01);
    EXPECT_EQ(larghezza_pagina(f.pagina()), kLatoLungoA4);
}

TEST(Pagination, RowsFillAPageAndMoveOnWhereTheNextDoesNotFit) {
    const Foglio f = foglio_con(100);
    // 532 points hold 47 rows of 11.25
    EXPECT_EQ(impagina(f, 11.25), (std::vector<PaginaStampata>{{1, 47}, {48, 94}, {95, 100}}));
}

TEST(Pagination, ManualBreaksStartPagesAndThePrintAreaEndsTheLast) {
    Foglio f = foglio_con(100);
    f.interruzione(10);
    f.interruzione(1); // a break above the first row makes no empty page
    f.area_stampa(30);
    EXPECT_EQ(impagina(f, 11.25), (std::vector<PaginaStampata>{{1, 9}, {10, 30}}));
}

TEST(Pagination, TheSheetsOfTheExportFitTheirTitleBlocksAndAllColumnsOnAPage) {
    BancoEsportazione b;
    b.classifiche(classifica("I1A", 36), classifica("I2P", 5));
    b.esporta_fino_in_fondo();
    const CartellaLavoro& k = b.cartella();
    EXPECT_EQ(impagina(k.foglio("Tutti"), k.altezza_riga_standard),
              (std::vector<PaginaStampata>{{1, 41}, {42, 47}, {48, 56}}));
    double larghezza = 0;
    for (int c = 1; c <= kColonne; ++c)
        larghezza += larghezza_punti(*k.foglio("Tutti").larghezza(c));
    const ImpostaPagina& p = k.foglio("Tutti").pagina();
    EXPECT_LT(larghezza, larghezza_pagina(p) - (p.margine_sinistro + p.margine_destro) * 72);
    BancoEsportazione c;
    c.classifiche(classifica("I1A", 35), classifica("I2P", 1));
    c.esporta_fino_in_fondo();
    EXPECT_EQ(impagina(c.cartella().foglio("1A-144"), 11.25).size(), 1u);
}

} // namespace
} // namespace volpe::test
