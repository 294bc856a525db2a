// The station list and the call book as records: each field read from its columns, blanks kept, and a call
// found through the index exactly as a scan of the rows would find it.
#include "common/text.h"
#include "contest/call_book.h"
#include "contest/station_list.h"
#include "contest/store_formats.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace volpe {
namespace {

// colonna_call is the 12-column call field with its blanks, and call is the same field without its
// trailing blanks. call_e_locatore is the call column followed directly by the locator, and
// categoria_e_spazio keeps the blank after the category.
TEST(Partecipante, FieldsComeFromTheirColumns) {
    const Partecipante p(tracciato_partecipante("QZ2ABC/P", "JN45AB", "1A", "144M", "MI"));
    EXPECT_EQ(p.colonna_call(), "QZ2ABC/P    ");
    EXPECT_EQ(p.call(), "QZ2ABC/P");
    EXPECT_EQ(p.locatore(), "JN45AB");
    EXPECT_EQ(p.call_e_locatore(), "QZ2ABC/P    JN45AB");
    EXPECT_EQ(p.categoria(), "1A");
    EXPECT_EQ(p.categoria_e_spazio(), "1A ");
    EXPECT_EQ(p.banda(), "144M");
    EXPECT_EQ(p.provincia(), "MI");
}

// An 11-character line ends inside the call column, so both call fields return the whole line,
// inner blanks included. Every later field is empty rather than failing.
TEST(Partecipante, AShortLineGivesShortAndEmptyFields) {
    const Partecipante p("QZ2AB   JN4");
    EXPECT_EQ(p.colonna_call(), "QZ2AB   JN4");
    EXPECT_EQ(p.call(), "QZ2AB   JN4");
    EXPECT_EQ(p.locatore(), "");
    EXPECT_EQ(p.categoria(), "");
    EXPECT_EQ(p.provincia(), "");
}

// Rows whose calls differ by blanks around them: the index must answer as the scan it replaces.
const std::vector<std::string> kRighe = {
    "QZ2ABC      JN45AB 1A  144 MI",
    " QZ2ABC     JN45AC 1A  144 MI",
    "QZ5XYZ      JN55AA 2A  144 TO",
    "QZ2ABC      JN45AD 2A  144 MI",
    "",
};

// The scan keys a row by its first 12 columns with only trailing blanks removed. So "QZ2ABC" finds
// rows 0 and 3, " QZ2ABC" finds row 1 only, and "" finds the empty row 4. con_call must return the
// same indexes in the same order.
TEST(ElencoPartecipanti, ACallIsFoundAsTheScanOfTheRowsFindsIt) {
    const ElencoPartecipanti elenco(kRighe);
    ASSERT_EQ(elenco.size(), kRighe.size());
    for (const std::string call : {"QZ2ABC", " QZ2ABC", "QZ5XYZ", "QZ9NONE", ""}) {
        std::vector<std::size_t> scansione;
        for (std::size_t k = 0; k < kRighe.size(); ++k)
            if (rtrim(kRighe[k].substr(0, std::min<std::size_t>(12, kRighe[k].size()))) == call)
                scansione.push_back(k);
        EXPECT_EQ(elenco.con_call(call), scansione) << "call '" << call << "'";
    }
    // con_call_pulito also drops leading blanks, so row 1 joins rows 0 and 3.
    EXPECT_EQ(elenco.con_call_pulito("QZ2ABC"), (std::vector<std::size_t>{0, 1, 3}))
        << "blanks before the call count as none";
    EXPECT_EQ(elenco.righe(), kRighe);
}

TEST(ElencoBook, ACallIsFoundThroughTheIndexInFileOrder) {
    ElencoBook book{"QZ2ABC/P    JN45AA", "QZ2ABC      JN45AB", "QZ2ABC      JN45AC"};
    // A row added after construction is indexed too. Its bare call gives an empty locator.
    book.push_back("QZ2ABC");
    EXPECT_EQ(book[0].call(), "QZ2ABC/P");
    EXPECT_EQ(book[1].colonna_call(), "QZ2ABC      ");
    EXPECT_EQ(book[1].locatore(), "JN45AB");
    EXPECT_EQ(book[3].locatore(), "");
    EXPECT_EQ(book.con_call("QZ2ABC"), (std::vector<std::size_t>{1, 2, 3}));
    EXPECT_EQ(book.con_call("QZ2ABC/P"), (std::vector<std::size_t>{0}));
    // Lookup matches whole calls only: a prefix of a call finds nothing.
    EXPECT_TRUE(book.con_call("QZ2AB").empty());
}

TEST(LineaLibBanda, FieldsComeFromTheirColumnsAndAShortLineCutsThem) {
    const std::string riga = *tracciato_lib_banda("QZ2ABC", QsoLibreria{"QZ5XYZ/P", "JN45AB", 1234, "MI"});
    const LineaLibBanda l{riga};
    EXPECT_EQ(l.call(), "QZ2ABC      ");
    EXPECT_EQ(l.call_lavorato(), "QZ5XYZ/P    ");
    EXPECT_EQ(l.locatore(), "JN45AB");
    EXPECT_EQ(l.punti(), " 1234");
    EXPECT_EQ(l.scambio(), "MI");
    // da_punti counts from 0 within the points field " 1234". Starting at 2 and asking for 15
    // characters runs on past the field to the line's end, giving "234MI".
    EXPECT_EQ(l.da_punti(1, 4), "1234");
    EXPECT_EQ(l.da_punti(2, 15), "234MI");
    EXPECT_EQ(l.fino_allo_scambio(1), riga.substr(0, 36));
    EXPECT_EQ(l.fino_al_locatore(), riga.substr(0, 30));
    // A line that ends inside the locator: every later field is empty, none throws.
    const LineaLibBanda corta{std::string_view(riga).substr(0, 28)};
    // Cut at 28 characters, the line keeps only the first four characters of the locator.
    EXPECT_EQ(corta.locatore(), "JN45");
    EXPECT_EQ(corta.punti(), "");
    EXPECT_EQ(corta.da_punti(2, 15), "");
    EXPECT_EQ(corta.scambio(), "");
}

TEST(LineaLibreriaTotale, FieldsComeFromTheirColumns) {
    const std::string riga =
        *tracciato_libreria_totale("QZ2ABC", "2A", QsoLibreria{"QZ5XYZ/P", "JN45AB", 87, "MI"});
    const LineaLibreriaTotale l{riga};
    EXPECT_EQ(l.call(), "QZ2ABC      ");
    EXPECT_EQ(l.call_primi(10), "QZ2ABC    ");
    EXPECT_EQ(l.call_lavorato_primi(6), "QZ5XYZ");
    EXPECT_EQ(l.locatore(), "JN45AB");
    EXPECT_EQ(l.categoria(), "2A");
    EXPECT_EQ(l.categoria_e_spazio(), "2A ");
    // Starting at the fourth locator character, 6 characters give "5AB", the blank and the
    // category "2A". A line that ends before the locator gives an empty result.
    EXPECT_EQ(l.dal_quarto_del_locatore(6), "5AB 2A");
    EXPECT_EQ(LineaLibreriaTotale{"QZ2ABC"}.dal_quarto_del_locatore(6), "");
}

} // namespace
} // namespace volpe
