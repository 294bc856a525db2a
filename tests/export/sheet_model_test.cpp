// The sheet model: styles of columns and cells, edges, inserted and copied rows, the last row of column A.
#include "export/sheet_model.h"

#include <gtest/gtest.h>

namespace volpe {
namespace {

TEST(SheetModel, AColumnFormatReachesCellsFormattedBeforeAndCellsWrittenAfter) {
    Foglio f("x");
    f.formatta(area("A1:B2"), [](Stile& s) { s.carattere.punti = 10; });
    // The column format comes after a range format, so A2 shows both its own size 10 and the
    // number format; row 300, never touched, gets the column format too, and writing a value there
    // keeps it.
    f.formatta_colonne(1, 1, [](Stile& s) { s.formato_numero = "#,##0"; });
    EXPECT_EQ(f.stile(2, 1).formato_numero, "#,##0");
    EXPECT_EQ(f.stile(2, 1).carattere.punti, 10); // the cell keeps its own size
    EXPECT_EQ(f.stile(300, 1).formato_numero, "#,##0");
    f.scrivi(300, 1, 5.0);
    EXPECT_EQ(f.stile(300, 1).formato_numero, "#,##0");
    EXPECT_EQ(f.stile(2, 2).formato_numero, ""); // another column is untouched
}

TEST(SheetModel, EdgeIndicesSetTheOuterAndInnerEdgesOfARange) {
    Foglio f("x");
    const Area a = area("B2:C3");
    // In the spreadsheet automation numbering, 7 to 10 are the outer left, top, bottom and right
    // edges and 11 the inner vertical ones; 12, the inner horizontal edges, gets the hairline.
    for (int i : {7, 8, 9, 10, 11})
        f.bordo(a, i, Bordo::Sottile);
    f.bordo(a, 12, Bordo::Capello);
    EXPECT_EQ(f.stile(2, 2).bordi,
              (std::array{Bordo::Sottile, Bordo::Sottile, Bordo::Capello, Bordo::Sottile}));
    EXPECT_EQ(f.stile(3, 3).bordi,
              (std::array{Bordo::Sottile, Bordo::Capello, Bordo::Sottile, Bordo::Sottile}));
    EXPECT_EQ(f.stile(1, 2).bordi, (std::array<Bordo, 4>{})); // outside the range
}

TEST(SheetModel, InsertedRowsPushCellsHeightsMergesAndBreaksDownAndTakeTheStyleAbove) {
    Foglio f("x");
    f.scrivi(40, 1, 36.0);
    f.formatta(area("A39:B39"), [](Stile& s) { s.sfondo = 0x123456; });
    f.altezza_riga(40, 20);
    f.unisci(area("A41:R41"));
    f.interruzione(42);
    // Six rows inserted at 40 move the value and height of row 40 to 46, the merge of 41 to 47 and
    // the break at 42 to 48, and the new rows take row 39's style.
    f.inserisci_righe(40, 6);
    EXPECT_TRUE(f.vuota(40, 1));
    EXPECT_EQ(f.numero(46, 1), 36.0);
    EXPECT_EQ(f.altezza(46), 20.0);
    EXPECT_EQ(f.unioni().back(), area("A47:R47"));
    EXPECT_TRUE(f.interruzioni().contains(48));
    EXPECT_EQ(f.stile(43, 2).sfondo, 0x123456u);
}

TEST(SheetModel, CopiedRowsReplaceTheTargetRowsWithValuesStylesMergesAndHeights) {
    Foglio da("a"), a("b");
    da.scrivi(1, 1, std::string("titolo"));
    da.unisci(area("A1:R1"));
    da.altezza_riga(1, 30);
    da.formatta(area("A2:A2"), [](Stile& s) { s.carattere.grassetto = true; });
    a.scrivi(11, 3, std::string("vecchio"));
    // Rows 1 and 2 of da replace rows 10 and 11 of a whole: C11's old text goes, A2's bold lands
    // on A11, and row 1's merge and height move to row 10.
    a.copia_righe(da, 1, 2, 10);
    EXPECT_EQ(a.testo(10, 1), "titolo");
    EXPECT_TRUE(a.vuota(11, 3));
    EXPECT_TRUE(a.stile(11, 1).carattere.grassetto);
    EXPECT_EQ(a.unioni(), std::vector<Area>{area("A10:R10")});
    EXPECT_EQ(a.altezza(10), 30.0);
}

TEST(SheetModel, LastRowOfColumnAIsOneForAnEmptyColumnAndIgnoresStylesAndOtherColumns) {
    Foglio f("x");
    EXPECT_EQ(f.ultima_riga_colonna_a(), 1);
    f.formatta(area("A1:A200"), [](Stile& s) { s.carattere.punti = 8; });
    f.scrivi(90, 2, 1.0);
    EXPECT_EQ(f.ultima_riga_colonna_a(), 1);
    f.scrivi(7, 1, std::string("x"));
    f.scrivi(9, 1, std::string("")); // an empty text empties the cell
    EXPECT_EQ(f.ultima_riga_colonna_a(), 7);
}

TEST(SheetModel, ColourValuesOfTheAutomationLayoutBecomeRgb) {
    // The value is read as 0xBBGGRR: 65535 is 0x00FFFF, which reversed gives 0xFFFF00; a negative
    // value counts only its low three bytes, so -65536, that is 0xFFFF0000, gives 0x0000FF.
    EXPECT_EQ(rgb_da_excel(65535), 0xFFFF00u);     // yellow
    EXPECT_EQ(rgb_da_excel(16711680), 0x0000FFu);  // blue
    EXPECT_EQ(rgb_da_excel(-16776961), 0xFF0000u); // red with the high byte set
    EXPECT_EQ(rgb_da_excel(-65536), 0x0000FFu);    // blue with the high byte set
    EXPECT_EQ(rgb_da_excel(11851260), 0xFCD5B4u);  // peach
}

} // namespace
} // namespace volpe
