// A station's error list as a whole: each kind of line written and read back into the same fields, the
// header's two forms byte for byte, the list the intake filed read into its parts and written again line for
// line, and the readers of odd lines.

#include "contest/error_list_file.h"

#include "common/line_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace volpe {
namespace {

// The views point into righe, which must outlive the vector returned.
std::vector<std::string_view> viste(const std::vector<std::string>& righe) {
    return {righe.begin(), righe.end()};
}

// a is taken by value, so the caller's vector is left unchanged.
std::vector<std::string> con(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// ---------------------------------------------------------------------------------------------------------
// The header.

struct CasoIntestazione {
    const char* nome;
    IntestazioneListaErrori intestazione;
};

class HeaderRoundTrip : public ::testing::TestWithParam<CasoIntestazione> {};

// Catches a field written at a column its reader does not take, or a label that swallows its neighbour.
TEST_P(HeaderRoundTrip, WrittenThenReadGivesTheSameFields) {
    // Writing a header and reading it back must give equal fields, and writing the read header
    // again must give the same lines.
    const IntestazioneListaErrori& h = GetParam().intestazione;
    const std::vector<std::string> righe = h.righe();
    ASSERT_EQ(righe.size(), kRigheIntestazioneLista);
    const std::optional<IntestazioneListaErrori> letta = IntestazioneListaErrori::leggi(viste(righe));
    ASSERT_TRUE(letta);
    EXPECT_EQ(*letta, h);
    EXPECT_EQ(letta->righe(), righe);
}

INSTANTIATE_TEST_SUITE_P(
    BothForms, HeaderRoundTrip,
    ::testing::Values(
        CasoIntestazione{"Intake", IntestazioneListaErrori::dell_inserimento("BRUGHIERA", "2020", "IQ2XX",
                                                                             "JN45OL", " 1092  ", "1A")},
        CasoIntestazione{"IntakePortable",
                         IntestazioneListaErrori::dell_inserimento("BRUGHIERA", "2020", "QX2ABC/P", "JN45OL",
                                                                   " 1234  ", "2A")},
        CasoIntestazione{"Recreated", IntestazioneListaErrori::ricreata("BRUGHIERA", "2024", "QZ1AA/P",
                                                                        "JN45AB", 12345, "1A")},
        // A claimed score as text of another width, and a locator cut short: each field still ends at the
        // next label.
        CasoIntestazione{"OddWidths", IntestazioneListaErrori::dell_inserimento("X", "1999", "I1ABCDEFGHIJ",
                                                                                "JN45", "1000", "2A")},
        CasoIntestazione{
            "TwelveCharacterCall",
            IntestazioneListaErrori::ricreata("BRUGHIERA", "2024", "IZ1ABCDEF/P1", "JN45AB", 0, "2A")}),
    [](const auto& info) { return std::string(info.param.nome); });

// The intake's lines themselves are pinned by the intake's tests; here, that the two forms differ only where
// each writes its own.
TEST(ErrorListHeader, IntakeFormWritesTheCallAsAFileNameDoes) {
    // The intake form writes "/" as "_" and keeps the call's padding. It leaves the note empty and
    // writes the band as " 144 Mhz". intestazione_lista_errori builds the same lines.
    const auto h = IntestazioneListaErrori::dell_inserimento("BRUGHIERA", "2020", "QX2ABC/P    ", "JN45OL",
                                                             " 1234  ", "2A");
    EXPECT_EQ(h.call, "QX2ABC_P    ");
    EXPECT_EQ(h.nota, "");
    EXPECT_EQ(h.banda, " 144 Mhz");
    EXPECT_EQ(intestazione_lista_errori("BRUGHIERA", "2020", "QX2ABC/P    ", "JN45OL", " 1234  ", "2A"),
              h.righe());
}

TEST(ErrorListHeader, RecreatedFormKeepsTheCallAsTheCheckHoldsIt) {
    // The recreated form keeps "/" in the call, adds a line saying the original report was
    // deleted, and writes the claimed score from a number with the band as "144M".
    const auto h = IntestazioneListaErrori::ricreata("BRUGHIERA", "2024", "QZ1AA/P", "JN45AB", 12345, "1A");
    EXPECT_EQ(h.righe(), (std::vector<std::string>{
                             std::string(77, '='),
                             "         Lista errori contest BRUGHIERA   2024",
                             "  ---->   il report degli errori originale \xE8 stato cancellato   <----- ",
                             " Call: QZ1AA/P     Loc. JN45AB     Declared: 12345   Banda 144M  Cat.1A",
                             std::string(77, '-'),
                             "  n     Call     n\xB0 qso   Tipo errore       errore     corretto   err qrb",
                         }));
}

TEST(ErrorListHeader, ClaimedScoreFieldIsSevenColumns) {
    // Seven columns: a leading blank, then the number left-aligned and padded; a longer number is
    // cut to its first six digits.
    EXPECT_EQ(campo_dichiarati(1234), " 1234  ");
    EXPECT_EQ(campo_dichiarati(0), " 0     ");
    EXPECT_EQ(campo_dichiarati(1234567890), " 123456");
}

struct CasoNonIntestazione {
    const char* nome;
    std::size_t riga;
    std::string testo; // replaces line `riga` (0-based)
};

class NotAHeader : public ::testing::TestWithParam<CasoNonIntestazione> {};

// Catches a header accepted with a rule, the station line or the titles changed.
TEST_P(NotAHeader, IsNotRead) {
    // The list starts from a valid recreated header, so the single replaced line is the only
    // reason for refusal.
    std::vector<std::string> righe =
        IntestazioneListaErrori::ricreata("B", "2024", "QZ1AA", "JN45AB", 1, "1A").righe();
    righe[GetParam().riga] = GetParam().testo;
    EXPECT_FALSE(IntestazioneListaErrori::leggi(viste(righe)));
}

// Refused: a first rule of 76 '=' or of 77 '-', a station line without its leading " Call:", a
// second rule of 78 dashes, and a title line cut short.
INSTANTIATE_TEST_SUITE_P(Cases, NotAHeader,
                         ::testing::Values(CasoNonIntestazione{"ShortRule", 0, std::string(76, '=')},
                                           CasoNonIntestazione{"RuleOfDashesFirst", 0, std::string(77, '-')},
                                           CasoNonIntestazione{"NoCallLabel", 3, "Call: QZ1AA"},
                                           CasoNonIntestazione{"LongSecondRule", 4, std::string(78, '-')},
                                           CasoNonIntestazione{"NoTitles", 5, "  n    Call"}),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST(ErrorListHeader, FewerThanSixLinesAreNoHeader) {
    const std::vector<std::string> righe =
        IntestazioneListaErrori::ricreata("B", "1", "Q", "J", 1, "1A").righe();
    // The first five lines of a valid header are not a header.
    EXPECT_FALSE(IntestazioneListaErrori::leggi(viste({righe.begin(), righe.begin() + 5})));
}

// ---------------------------------------------------------------------------------------------------------
// The undeclared duplicates.

struct CasoDoppio {
    std::string call;
    double km;
};

class DuplicateLineRoundTrip : public ::testing::TestWithParam<CasoDoppio> {};

// Each duplicate line must be recognised as one and read back with the same call and km.
TEST_P(DuplicateLineRoundTrip, WrittenThenReadGivesTheSameFields) {
    const std::string riga = tracciato_doppio_non_dichiarato(GetParam().call, GetParam().km);
    EXPECT_TRUE(riga_doppio_non_dichiarato(riga));
    const std::optional<DoppioNonDichiarato> letto = leggi_doppio_non_dichiarato(riga);
    ASSERT_TRUE(letto);
    EXPECT_EQ(*letto, (DoppioNonDichiarato{GetParam().call, GetParam().km}));
}

INSTANTIATE_TEST_SUITE_P(Cases, DuplicateLineRoundTrip,
                         ::testing::Values(CasoDoppio{"IK2AAA", 476}, CasoDoppio{"IZ1ABCDEF/P1", 0},
                                           CasoDoppio{"I4C", 12345}, CasoDoppio{"QZ2BB", 0.5}));

// Catches a field moved off the entry columns it lies over.
TEST(DuplicateLine, LiesOverTheEntryColumns) {
    const std::string riga = tracciato_doppio_non_dichiarato("IK2AAA", 476);
    // 26 blanks, the marker, 4 blanks, the call in twelve columns, 11 blanks and "- 476". This
    // puts the call where an entry's recorded call stands and the km where an entry's km stands,
    // so the entry readers below take them unchanged.
    EXPECT_EQ(riga, std::string(26, ' ') + "douple no decl" + std::string(4, ' ') + "IK2AAA      " +
                        std::string(11, ' ') + "- 476");
    EXPECT_EQ(tipo_di_voce(riga, kMarcaDoppioNonDichiarato.size()), kMarcaDoppioNonDichiarato);
    EXPECT_EQ(campo(riga, colonne_errore::kRegistrato), "IK2AAA      ");
    EXPECT_EQ(campo(riga, colonne_errore::kKm), " 476");
}

TEST(DuplicateLine, ACallPastTwelveCharactersIsCut) {
    // A fifteen-character call keeps only its first twelve characters.
    const auto letto = leggi_doppio_non_dichiarato(tracciato_doppio_non_dichiarato("IK2AAABCDEFGHIJ", 7));
    ASSERT_TRUE(letto);
    EXPECT_EQ(letto->call, "IK2AAABCDEFG");
}

TEST(DuplicateLine, AnEntryIsNoDuplicate) {
    // A well-formed entry is neither recognised nor read as a duplicate, and an empty line is not
    // read.
    const std::string voce = tracciato_errore(1, voce_unico("QZ2BB", "003"));
    EXPECT_FALSE(riga_doppio_non_dichiarato(voce));
    EXPECT_FALSE(leggi_doppio_non_dichiarato(voce));
    EXPECT_FALSE(leggi_doppio_non_dichiarato(""));
}

// ---------------------------------------------------------------------------------------------------------
// The score block.

class ScoreBlockRoundTrip : public ::testing::TestWithParam<BloccoPunteggio> {};

TEST_P(ScoreBlockRoundTrip, WrittenThenReadGivesTheSameNumbers) {
    const BloccoPunteggio& b = GetParam();
    // The block is written from the claimed and the final score. The km lost are read back as
    // their difference: 12345 and 12000 give 345, and 100 and 120 give -20.
    const std::vector<std::string> righe = blocco_punteggio_finale(b.dichiarati, b.finale);
    ASSERT_EQ(righe.size(), kRigheBloccoPunteggio);
    const std::optional<BloccoPunteggio> letto = leggi_blocco_punteggio(viste(righe), 0);
    ASSERT_TRUE(letto);
    EXPECT_EQ(*letto, b);
}

INSTANTIATE_TEST_SUITE_P(Cases, ScoreBlockRoundTrip,
                         ::testing::Values(BloccoPunteggio{345, 12345, 12000}, BloccoPunteggio{0, 500, 500},
                                           BloccoPunteggio{0, 0, 0}, BloccoPunteggio{0.5, 10.5, 10},
                                           // A final score above the claimed one: the km lost are negative.
                                           BloccoPunteggio{-20, 100, 120}));

// Catches the labels or the numbers moved off columns 45 and 68.
TEST(ScoreBlock, LabelsAtColumn45NumbersFrom68) {
    // Five lines: rules at 0 and 3, the km lost as "- 345" after 66 blanks, then the valid points
    // and the final score under labels that start after 44 blanks.
    const std::vector<std::string> b = blocco_punteggio_finale(12345, 12000);
    for (std::size_t k : {0u, 3u})
        EXPECT_EQ(b[k], std::string(44, ' ') + std::string(33, '-'));
    EXPECT_EQ(b[1], std::string(66, ' ') + "- 345 ");
    EXPECT_EQ(b[2], std::string(44, ' ') + "Punti qrb validi       " + " 12345 ");
    EXPECT_EQ(b[4], std::string(44, ' ') + "FINAL SCORE            " + " 12000 ");
}

// A block is read only where it closes the list, and a short line where a label should stand is no block
// (nor a failure).
TEST(ScoreBlock, ReadOnlyWhereItClosesTheList) {
    const std::vector<std::string> b = blocco_punteggio_finale(100, 90);
    // A block followed by one more line, a read started one line in, and a block whose label is
    // cut short are all refused without a failure.
    EXPECT_FALSE(leggi_blocco_punteggio(viste(con(b, {""})), 0));
    EXPECT_FALSE(leggi_blocco_punteggio(viste(b), 1));
    std::vector<std::string> corto = b;
    corto[2] = "  Punti";
    EXPECT_FALSE(leggi_blocco_punteggio(viste(corto), 0));
}

// ---------------------------------------------------------------------------------------------------------
// The list in its parts.

TEST(ErrorListParts, EachPartWhereItsWriterPutsIt) {
    // Six header lines, two duplicates and the line that closes them, two entries, then the block.
    const std::vector<std::string> intestazione =
        IntestazioneListaErrori::dell_inserimento("BRUGHIERA", "2020", "IQ2XX", "JN45OL", " 1092  ", "1A")
            .righe();
    const std::vector<std::string> doppi = {tracciato_doppio_non_dichiarato("IK2AAA", 156),
                                            tracciato_doppio_non_dichiarato("IW1BBB", 111),
                                            std::string(kRigaDopoDoppi)};
    const std::vector<std::string> voci = {tracciato_errore(1, voce_unico("QZ2BB", "003")),
                                           tracciato_errore(2, voce_call("QZ3CC", "004", "QZ3CD", Km(10)))};
    const std::vector<std::string> lista =
        con(con(con(intestazione, doppi), voci), blocco_punteggio_finale(1000, 990));
    const std::optional<PartiListaErrori> p = parti_lista_errori(viste(lista));
    ASSERT_TRUE(p);
    EXPECT_EQ(p->intestazione.call, "IQ2XX");
    // fine_doppi 8 is the index of the closing line after the duplicates at 6 and 7. The entries
    // run from 9 up to 11, and the block's 10 is 1000 minus 990.
    EXPECT_EQ(p->fine_doppi, 8u);
    EXPECT_EQ(p->inizio_voci, 9u);
    EXPECT_EQ(p->fine_voci, 11u);
    ASSERT_TRUE(p->blocco);
    EXPECT_EQ(*p->blocco, (BloccoPunteggio{10, 1000, 990}));
    // Each entry must carry the number of its place in the list, counting from 1.
    for (std::size_t k = p->inizio_voci; k < p->fine_voci; ++k)
        EXPECT_TRUE(voce_ben_formata(lista[k], static_cast<int>(k - p->inizio_voci + 1))) << k;
    // The cut-back keeps what the intake wrote, up to its last duplicate.
    EXPECT_EQ(lista_errori_tagliata(lista), con(intestazione, {doppi[0], doppi[1]}));
}

// With only the header, all three indices equal the header's line count, no block is found, the
// cut-back returns the list unchanged and an empty list has no parts.
TEST(ErrorListParts, AHeaderAloneHoldsNoEntryAndNoBlock) {
    const std::vector<std::string> lista =
        IntestazioneListaErrori::ricreata("B", "2024", "QZ1AA", "JN45AB", 1, "1A").righe();
    const std::optional<PartiListaErrori> p = parti_lista_errori(viste(lista));
    ASSERT_TRUE(p);
    EXPECT_EQ(p->fine_doppi, kRigheIntestazioneLista);
    EXPECT_EQ(p->inizio_voci, kRigheIntestazioneLista);
    EXPECT_EQ(p->fine_voci, kRigheIntestazioneLista);
    EXPECT_FALSE(p->blocco);
    EXPECT_EQ(lista_errori_tagliata(lista), lista);
    EXPECT_FALSE(parti_lista_errori({}));
}

// A block that does not close the list is read as entries (which the store check then refuses).
TEST(ErrorListParts, ABlockBeforeTheEndIsNoBlock) {
    const std::vector<std::string> intestazione =
        IntestazioneListaErrori::ricreata("B", "1", "Q", "J", 1, "1A").righe();
    // The block lies between the header and an entry, so it does not close the list.
    const std::vector<std::string> lista = con(con(intestazione, blocco_punteggio_finale(10, 10)),
                                               {tracciato_errore(1, voce_unico("QZ2BB", "003"))});
    const std::optional<PartiListaErrori> p = parti_lista_errori(viste(lista));
    ASSERT_TRUE(p);
    EXPECT_FALSE(p->blocco);
    // fine_voci reaches the list's end, so the block's lines are counted among the entries.
    EXPECT_EQ(p->fine_voci, lista.size());
}

// The list the intake filed (the golden file of the filing tests) read into its record and written again:
// the same bytes.
TEST(ErrorListParts, TheFiledListReadsBackAndIsWrittenAgainByteForByte) {
    // VOLPE_TEST_DATA_DIR gives the folder of the test data.
    const std::filesystem::path file =
        std::filesystem::path(VOLPE_TEST_DATA_DIR) / "intake" / "filing" / "lista_errori.err";
    const std::string byte = read_bytes(file);
    const std::vector<std::string_view> righe = split_line_views(byte);
    const std::optional<PartiListaErrori> p = parti_lista_errori(righe);
    ASSERT_TRUE(p);
    const IntestazioneListaErrori& h = p->intestazione;
    EXPECT_EQ(h.call, "IQ2XX");
    EXPECT_EQ(h.locatore, "JN45OL");
    EXPECT_EQ(h.dichiarati, " 1092  ");
    EXPECT_EQ(h.banda, " 144 Mhz");
    EXPECT_EQ(h.categoria, "1A");
    EXPECT_EQ(h, IntestazioneListaErrori::dell_inserimento("BRUGHIERA", "2020", "IQ2XX", "JN45OL", " 1092  ",
                                                           "1A"));
    // The whole file equals the header's lines joined by CRLF, so it holds the header alone and
    // the written header reproduces it byte for byte.
    EXPECT_EQ(join_crlf(h.righe()), byte);
}

// ---------------------------------------------------------------------------------------------------------
// The entries as the store check reads them.

TEST(ErrorListEntry, EveryTypeTheCheckWritesIsWellFormed) {
    const std::vector<VoceErrore> voci = {
        voce_num_ric("QZ3CC", "045", "59045", "59046", Km(56)),
        voce_prov_ric("QZ4DD", "1234", "MI", "TO", Km(300)),
        voce_time("QZ2BB", "012", "1200", "0001", "*719", Km(1234)),
        voce_call("QZ5EE", "007", "QZ5EEE/P", Km(87)),
        voce_locator("QZ6FF", "008", "JN45AB", "JN45AC", Km(5)),
        voce_unico("QZ7GG", "009"),
        voce_not_in_log("QZ8HH       ", "123 "),
    };
    // Every type the check writes must be a known type, well formed under its own number and
    // refused under the next one. The first four characters of its full km field must match
    // km_di_voce.
    for (std::size_t k = 0; k < voci.size(); ++k) {
        const std::string riga = tracciato_errore(static_cast<int>(k + 1), voci[k]);
        EXPECT_TRUE(tipo_di_voce_noto(riga)) << riga;
        EXPECT_TRUE(voce_ben_formata(riga, static_cast<int>(k + 1))) << riga;
        EXPECT_FALSE(voce_ben_formata(riga, static_cast<int>(k + 2))) << riga;
        EXPECT_EQ(campo_km_di_voce(riga).substr(0, 4), km_di_voce(riga)) << riga;
    }
    // For a five-digit km the full field keeps all of 12345, where km_di_voce would read only four
    // characters.
    EXPECT_EQ(
        campo_km_di_voce(tracciato_errore(1, voce_time("QZ2BB", "012", "1200", "0001", "*719", Km(12345)))),
        "12345");
}

TEST(ErrorListEntry, ALineOfAnotherShapeIsNoEntry) {
    // Each line here differs in one way from an entry: it is a duplicate line, an entry cut to 60
    // columns, or an entry with "+" written at index kKm.inizio - 1.
    EXPECT_FALSE(voce_ben_formata(tracciato_doppio_non_dichiarato("IK2AAA", 10), 1));
    EXPECT_FALSE(voce_ben_formata(tracciato_errore(1, voce_unico("QZ2BB", "003")).substr(0, 60), 1));
    std::string piu = tracciato_errore(1, voce_call("QZ5EE", "007", "QZ5EEE", Km(87)));
    piu.replace(colonne_errore::kKm.inizio - 1, 1, "+");
    EXPECT_FALSE(voce_ben_formata(piu, 1));
}

} // namespace
} // namespace volpe
