/*
 * Tests what the intake puts at the start of an error list and where it files it: the comparison
 * of declared and computed score, the header lines, the line of an undeclared duplicate with its
 * fixed columns, the claimed-distance field, and the paths and appending writers of the category
 * folder. One case runs `valida_log` on a built log, reads its list back with `parti_lista_errori`
 * and `leggi_doppio_non_dichiarato`, and then writes the same lines again from what was read.
 * Writer and readers therefore have to agree column for column.
 */
#include "intake/error_list_start.h"

#include "intake/validazione_log.h"
#include "support/edi_builder.h"
#include "support/scripted_dialogs.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace volpe {
namespace {

// One row of the comparison: the declared text and computed score in, and the expected shown
// declared field, signed difference, label (none when equal) and percentage out.
struct ScoreCase {
    const char* declared;
    double computed;
    const char* declared_text;
    const char* difference;
    std::optional<std::string> label;
    const char* percentage;
};

class DeclaredScore : public ::testing::TestWithParam<ScoreCase> {};

TEST_P(DeclaredScore, DifferenceAndPercentageAsShown) {
    const auto& c = GetParam();
    const auto r = confronta_punteggio(c.declared, c.computed);
    EXPECT_EQ(r.punti_dichiarati_testo, c.declared_text);
    EXPECT_EQ(r.differenza, c.difference);
    EXPECT_EQ(r.label64, c.label);
    EXPECT_EQ(r.percentuale, c.percentage);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DeclaredScore,
    ::testing::Values(ScoreCase{"1000", 960, " 1000  ", "+40", "Dichiarato in pi\xF9", "4.16 %"},
                      ScoreCase{"900", 960, " 900   ", "-60", "Dichiarato in meno", "-6.25 %"},
                      ScoreCase{"960", 960, " 960   ", "0", std::nullopt, "0 %"},
                      ScoreCase{"", 960, " 0     ", "-960", "Dichiarato in meno", "-100 %"},
                      // a single-precision value past seven digits prints in exponent form (1.28599E+07)
                      ScoreCase{"1234567890", 960, " 123456", "+1234566930", "Dichiarato in pi\xF9",
                                "1.285 %"},
                      // nothing computed: no division, a percentage of 0
                      ScoreCase{"500", 0, " 500   ", "+500", "Dichiarato in pi\xF9", "0 %"}));

TEST(ErrorListStart, HeaderLinesOfAPortableStation) {
    const auto lines =
        intestazione_lista_errori("BRUGHIERA", "2020", "QX2ABC/P    ", "JN45OL", " 1234  ", "2A");
    const std::vector<std::string> expected = {
        std::string(77, '='),
        "                  Error list contest   BRUGHIERA    year  2020",
        "",
        " Call: QX2ABC_P    Loc. JN45OL     Declared: 1234    Banda 144 Mhz  Cat.2A",
        std::string(77, '-'),
        "  n     Call     n\xB0 qso   Tipo errore       errore     corretto   err qrb",
    };
    EXPECT_EQ(lines, expected);
}

TEST(ErrorListStart, UndeclaredDuplicateLineColumns) {
    // Fixed columns: 26 spaces, then the 14-character tag at 26, 4 spaces, the call padded or cut
    // to 12 characters at 44, 11 spaces, and "- " with the distance from 67. A 15-character call
    // is cut to its first 12 characters.
    const std::string line = tracciato_doppio_non_dichiarato("IK2AAA", 476);
    EXPECT_EQ(line.substr(0, 26), std::string(26, ' '));
    EXPECT_EQ(line.substr(26, 14), "douple no decl");
    EXPECT_EQ(line.substr(40, 4), "    ");
    EXPECT_EQ(line.substr(44, 12), "IK2AAA      ");
    EXPECT_EQ(line.substr(56, 11), std::string(11, ' '));
    EXPECT_EQ(line.substr(67), "- 476");
    EXPECT_EQ(tracciato_doppio_non_dichiarato("IK2AAABCDEFGHIJ", 0).substr(44, 12), "IK2AAABCDEFG");
}

// The lines the intake starts a list with, for a log holding an undeclared duplicate, read into the list's
// record and written again from it: the same lines. Catches a writer of the intake and the readers of the
// check drifting apart.
TEST(ErrorListStart, AListWithAnUndeclaredDuplicateReadsBackIntoItsRecord) {
    test::EdiBuilder log;
    // IK2AAA is worked at 0800 and again at 0830 with no duplicate declared, which should give the
    // list exactly one undeclared-duplicate line.
    log.qsos({test::EdiQso{"", "0800", "IK2AAA", "1", "59", "", "59", "001", "MI", "JN55OL", "", ";;;"},
              test::EdiQso{"", "0815", "IW1BBB", "1", "59", "", "59", "012", "TO", "JN46OL", "", ";;;"},
              test::EdiQso{"", "0830", "IK2AAA", "1", "59", "", "59", "002", "MI", "JN55OL", "", ";;;"}});
    DatiValidazione d;
    d.call_log = fit(log.own_call(), 12);
    d.locatore_log = "JN45OL";
    d.categoria = log.own_category();
    d.qso_totali_testo = std::to_string(log.qso_count());
    d.punti_dichiarati = "300";
    d.nome_contest_scelto = "BRUGHIERA";
    d.anno_contest = "2020";
    test::ScriptedDialogs dialogs;
    const ValidazioneLog out = valida_log(log.lines(), d, dialogs);
    ASSERT_EQ(out.esito, EsitoValidazione::Valida);
    const std::vector<std::string>& lista = out.lista_errori;
    // The views point into `lista`, which must outlive `righe` and everything parsed from it.
    const std::vector<std::string_view> righe(lista.begin(), lista.end());

    const std::optional<PartiListaErrori> parti = parti_lista_errori(righe);
    ASSERT_TRUE(parti);
    const IntestazioneListaErrori& h = parti->intestazione;
    EXPECT_EQ(h.call, log.own_call());
    EXPECT_EQ(h.locatore, "JN45OL");
    EXPECT_EQ(h.dichiarati, " 300   ");
    EXPECT_EQ(h.banda, " 144 Mhz");
    EXPECT_EQ(h.categoria, log.own_category());
    // One line after the header holds the duplicate, and both entry bounds sit at the end of the
    // list: no error entries follow, and there is no block.
    EXPECT_EQ(parti->fine_doppi, kRigheIntestazioneLista + 1);
    EXPECT_EQ(parti->inizio_voci, lista.size());
    EXPECT_EQ(parti->fine_voci, lista.size());
    EXPECT_FALSE(parti->blocco);
    const std::optional<DoppioNonDichiarato> doppio =
        leggi_doppio_non_dichiarato(lista[kRigheIntestazioneLista]);
    ASSERT_TRUE(doppio);
    EXPECT_EQ(*doppio, (DoppioNonDichiarato{"IK2AAA", 156}));

    // The header rebuilt from the parsed record, the rewritten duplicate line and the closing line
    // together equal the whole list, so the list holds nothing more.
    std::vector<std::string> di_nuovo = h.righe();
    di_nuovo.push_back(tracciato_doppio_non_dichiarato(doppio->call, doppio->km));
    di_nuovo.emplace_back(kRigaDopoDoppi);
    EXPECT_EQ(di_nuovo, lista);
    // A cut-back keeps all of it but the line after the duplicates.
    EXPECT_EQ(lista_errori_tagliata(lista), std::vector<std::string>(lista.begin(), lista.end() - 1));
}

TEST(ErrorListStart, ClaimedDistanceField) {
    // Ten columns, left-aligned, with the first column left blank for non-negative values; a minus
    // sign takes that column, as in "-5        ".
    EXPECT_EQ(campo_qrb_di(15432), " 15432    ");
    EXPECT_EQ(campo_qrb_di(0), " 0        ");
    EXPECT_EQ(campo_qrb_di(-5), "-5        ");
}

TEST(ErrorListStart, FilesOfTheCategoryFolder) {
    test::TempDir dir;
    const ContestPaths paths(dir.path());
    // The call is trimmed and its "/" becomes "_" in "<call> Lista errori.err" under
    // Field_day/<category>; the control log there is "<category>control_log.txt".
    EXPECT_EQ(percorso_lista_errori(paths, "2A", " QX2ABC/P   "),
              dir.path() / "Field_day" / "2A" / "QX2ABC_P Lista errori.err");
    EXPECT_EQ(percorso_control_log(paths, "1A"), dir.path() / "Field_day" / "1A" / "1Acontrol_log.txt");
}

TEST(ErrorListStart, WritersAppendCrlfLines) {
    test::TempDir dir;
    const ContestPaths paths(dir.path());
    // The category folder is made first, and the writers are given only the category.
    std::filesystem::create_directories(paths.categoria("1A"));

    // Each control-log line pads the call to 12 characters, adds a space and then the fixed text.
    // The two calls append two CRLF lines, and the 5-character call is padded to the same width.
    scrivi_control_log(paths, "1A", tracciato_control_log("IQ2XX       "));
    scrivi_control_log(paths, "1A", tracciato_control_log("IQ3YY"));
    EXPECT_EQ(
        test::slurp(percorso_control_log(paths, "1A")),
        "IQ2XX        log privo del modo di emissione\r\nIQ3YY        log privo del modo di emissione\r\n");

    // Each line is written with CRLF, so an empty line becomes a bare CRLF; the call's trailing
    // spaces do not appear in the file name.
    scrivi_lista_errori(paths, "1A", "IQ2XX       ", {"a", ""});
    EXPECT_EQ(test::slurp(paths.categoria("1A") / "IQ2XX Lista errori.err"), "a\r\n\r\n");
}

} // namespace
} // namespace volpe
