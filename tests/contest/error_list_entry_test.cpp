// An entry of the error list: every type byte for byte, the writer laying each field at its column and the
// readers taking it back.

#include "contest/error_list_entry.h"

#include <gtest/gtest.h>

namespace volpe {
namespace {

// One case per entry type: ordinale is the list number passed to the writer and atteso the whole
// line expected for voce.
struct CasoVoce {
    const char* nome;
    int ordinale;
    VoceErrore voce;
    std::string atteso;
};

class EntryLayout : public ::testing::TestWithParam<CasoVoce> {};

TEST_P(EntryLayout, ByteForByte) {
    const CasoVoce& c = GetParam();
    EXPECT_EQ(tracciato_errore(c.ordinale, c.voce), c.atteso);
}

// The lines pin each column. In these cases the ordinal 100 shows as "10", and the corrected call
// QZ5EEE/P12345 is cut to QZ5EEE/P123 before its dash. The serials 59045 and 59046 show as 045 and
// 046, while 559018 and "59 345" stay whole. The not-in-log entry shows 000 in the qso column.
INSTANTIATE_TEST_SUITE_P(
    EveryType, EntryLayout,
    ::testing::Values(CasoVoce{"time", 7, voce_time("QZ2BB", "012", "1200", "0001", "*719", Km(1234)),
                               "  7    QZ2BB       012    errore time       1200        0001  *719-1234"},
                      CasoVoce{"numric", 12, voce_num_ric("QZ3CC", "045", "59045", "59046", Km(56)),
                               "  12   QZ3CC       045    errore num ric.   045         046        -56  "},
                      CasoVoce{"prov", 100, voce_prov_ric("QZ4DD", "1234", "MI", "TO", Km(300)),
                               "  10   QZ4DD       1234   errore Prov.ric   MI          TO         -300 "},
                      CasoVoce{"call", 3, voce_call("QZ5EE", "007", "QZ5EEE/P12345", Km(87)),
                               "  3    QZ5EE       007    errore call       QZ5EE       QZ5EEE/P123-87  "},
                      CasoVoce{"locator", 4, voce_locator("QZ6FF", "008", "JN45AB", "JN45AC", Km(5)),
                               "  4    QZ6FF       008    errore locator    JN45AB      JN45AC     -5   "},
                      CasoVoce{"unico", 5, voce_unico("QZ7GG", "009"),
                               "  5    QZ7GG       009    call   unico      QZ7GG                   0"},
                      CasoVoce{"notinlog", 6, voce_not_in_log("QZ8HH       ", "123 "),
                               "  6    QZ8HH       000    NOT in LOG                               -123 "},
                      // A serial number shorter than its 3 columns keeps the 8 blanks after it: its "-"
                      // moves left with it.
                      CasoVoce{"shortnumric", 8, voce_num_ric("QZ3CC", "045", "7", "8", Km(56)),
                               "  8    QZ3CC       045    errore num ric.   7           8        -  56  "},
                      // The same serial number under another report: both values whole.
                      CasoVoce{"reportnumric", 1,
                               voce_num_ric("IK1KRJ/P", "018", "559018", "579018", Km(1042)),
                               "  1    IK1KRJ/P    018    errore num ric.   559018      579018     -1042"},
                      CasoVoce{"longnumric", 2, voce_num_ric("QZ3CC", "001", "59 345", "59 12345", Km(56)),
                               "  2    QZ3CC       001    errore num ric.   59 345      59 12345   -56  "}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(EntryLayout, TheTimeEntryClosesAtColumn67AndItsKmStartAt68) {
    // The time entry's "-" falls in column 67 and its km start at 68; every other entry's "-" stands at 68
    // and its km from 69. The km are read back whole from either.
    const std::string tempo = tracciato_errore(1, voce_time("QZ2BB", "012", "1200", "0001", "*50", Km(235)));
    // substr(56) starts at index 56 (column 57): with the km 235 the dash sits at index 66 (column
    // 67), one column left of every other type.
    EXPECT_EQ(tempo.substr(56), "0001  *50 -235 ");
    EXPECT_EQ(km_di_voce(tempo), "235 ");
    for (const VoceErrore& v :
         {voce_num_ric("QZ2BB", "012", "59001", "59002", Km(567)),
          voce_locator("QZ2BB", "012", "JN45AB", "JN45AC", Km(567)),
          voce_prov_ric("QZ2BB", "012", "MI", "TO", Km(567)), voce_call("QZ2BB", "012", "QZ2BC", Km(567))}) {
        // Index 67 is column 68, where the other types put their dash before the km.
        EXPECT_EQ(tracciato_errore(1, v).substr(67, 4), "-567") << tracciato_errore(1, v);
        // km_di_voce reads four characters from the km's first column whichever position the dash
        // takes, so "567 " keeps its trailing blank.
        EXPECT_EQ(km_di_voce(tracciato_errore(1, v)), "567 ");
    }
}

TEST(ErrorListEntry, ReadersTakeBackWhatTheWriterWrote) {
    const VoceErrore v{"IK2AAA", "12", std::string(tipo_errore::kUnico), "IK2AAA", "", "0"};
    // A "call unico" entry built field by field must give the same line as the type's own writer
    // would.
    const std::string riga = tracciato_errore(7, v);
    EXPECT_EQ(riga, "  7    IK2AAA      12     call   unico      IK2AAA                  0");
    // Each reader returns its field at full width with padding: the number is right-aligned in
    // three columns, the partner fills twelve and the qso number three.
    EXPECT_EQ(numero_di_voce(riga), "  7");
    EXPECT_EQ(partner_di_voce(riga), "IK2AAA      ");
    EXPECT_EQ(numero_qso_di_voce(riga), "12 ");
    EXPECT_EQ(tipo_di_voce(riga), tipo_errore::kUnico);
    EXPECT_EQ(tipo_di_voce(riga, 12), "call   unico");
    EXPECT_EQ(km_di_voce(riga), "0");
    // A six-digit km field written as 123456 is read back as its first four characters, "1234".
    EXPECT_EQ(km_di_voce(tracciato_errore(1, VoceErrore{"IK2AAA", "3", "", "", "", campo_km(Km(123456))})),
              "1234");
}

TEST(ErrorListEntry, ShortLineGivesShortFields) {
    // On a cut line a reader returns what is there, and an empty string for a field that starts
    // past the end.
    EXPECT_EQ(partner_di_voce("  1    IK2"), "IK2");
    EXPECT_EQ(km_di_voce("  1    IK2"), "");
}

} // namespace
} // namespace volpe
