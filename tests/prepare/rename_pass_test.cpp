// The rename pass: category decision, call clean-up, duplicate names and counters, the refusal of ".log" and
// ".txt" files, the line-end repair, the set-aside of bad first lines, copies that never overwrite, and the
// copy viewer.

#include "common/errors.h"
#include "common/line_file.h"
#include "contest/contest_paths.h"
#include "prepare/rename_pass.h"
#include "support/contest_tree_test.h"
#include "support/edi_builder.h"
#include "support/full_disk.h"
#include "support/scripted_dialogs.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace volpe {
namespace {

using test::EdiBuilder;
using test::ScriptedDialogs;
using test::TempDir;
namespace fs = std::filesystem;
using Names = std::vector<std::string>;

class RenamePassTest : public test::ContestTreeTest {
protected:
    fs::path folder() const { return paths.ricalcolati(); }
    fs::path write(const EdiBuilder& log, const std::string& name) const { return log.write(folder(), name); }
    RisultatoRinomina run(const Names& names, int log_files = 0, int txt_files = 0) {
        RenamePass pass(paths, dialogs);
        return pass.rinomina_Click(folder(), names, log_files, txt_files);
    }
};

struct CategoryCase {
    const char* name;
    std::string psect;
    std::string pband;
    std::string copy;
};
void PrintTo(const CategoryCase& c, std::ostream* os) {
    *os << c.name;
}

class CategoryDecision : public RenamePassTest, public ::testing::WithParamInterface<CategoryCase> {};

TEST_P(CategoryDecision, NamesTheCopy) {
    const auto& c = GetParam();
    write(EdiBuilder().call("QZ2ABC").categoria(c.psect).banda(c.pband), "x.edi");
    const RisultatoRinomina outcome = run({"x.edi"});
    ASSERT_EQ(outcome.end, RisultatoRinomina::End::Completed);
    EXPECT_EQ(outcome.copies, Names{c.copy});
    EXPECT_TRUE(fs::exists(paths.da_inserire() / c.copy));
    const bool problem = c.copy.starts_with("00");
    EXPECT_EQ(outcome.problems.size(), problem ? 1u : 0u);
    EXPECT_EQ(outcome.nonvalidi, problem ? 1 : 0);
    EXPECT_EQ(outcome.rinominati, problem ? 0 : 1);
    EXPECT_EQ(outcome.testo_banda, problem ? "" : " 144M");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CategoryDecision,
    ::testing::Values(CategoryCase{"Fixed", "1A", "144 MHz", "1A-QZ2ABC.edi"},
                      CategoryCase{"Portable", "2A", "144 MHz", "2A-QZ2ABC.edi"},
                      CategoryCase{"Fisso", "FISSO", "144 MHz", "1A-QZ2ABC.edi"},
                      CategoryCase{"Fissa", "fissa", "144", "1A-QZ2ABC.edi"},
                      CategoryCase{"Portatile", "PORTATILE", "144 MHz", "2A-QZ2ABC.edi"},
                      CategoryCase{"LowerCaseWithQrp", "1a QRP", "145.500 MHz", "1A-QZ2ABC.edi"},
                      CategoryCase{"Band146", "2A", "146", "2A-QZ2ABC.edi"},
                      CategoryCase{"BlanksAmongTheDigits", " 1A", "1 44 MHz", "1A-QZ2ABC.edi"},
                      CategoryCase{"NoCategory", "SINGLE", "144 MHz", "00-QZ2ABC_no_categoria.edi"},
                      CategoryCase{"OtherBand", "1A", "432 MHz", "00-QZ2ABC_no_frequenza.edi"},
                      CategoryCase{"BothWithoutNumber", "FISSO", "VHF", "00-QZ2ABC_categoria_errata.edi"},
                      CategoryCase{"SameNumberInBoth", "144", "144 MHz", "00-QZ2ABC_categoria_errata.edi"},
                      CategoryCase{"BandBeyondSixteenBits", "1A", "144000 MHz",
                                   "00-QZ2ABC_no_frequenza.edi"}),
    [](const ::testing::TestParamInfo<CategoryCase>& info) { return std::string(info.param.name); });

struct CallCase {
    const char* name;
    std::string call;
    std::string copy;
    bool listed;
    std::string listed_as = {}; // the name in the problem list, when it is not the copy's
};
void PrintTo(const CallCase& c, std::ostream* os) {
    *os << c.name;
}

class CallCleanUp : public RenamePassTest, public ::testing::WithParamInterface<CallCase> {};

TEST_P(CallCleanUp, NamesTheCopy) {
    const auto& c = GetParam();
    write(EdiBuilder().call(c.call), "x.edi");
    const RisultatoRinomina outcome = run({"x.edi"});
    ASSERT_EQ(outcome.end, RisultatoRinomina::End::Completed);
    EXPECT_EQ(outcome.copies, Names{c.copy});
    EXPECT_EQ(outcome.problems, c.listed ? Names{c.listed_as.empty() ? c.copy : c.listed_as} : Names{});
    EXPECT_EQ(outcome.nonvalidi, c.listed ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CallCleanUp,
    ::testing::Values(CallCase{"LettersAsWritten", "qz2abc", "1A-qz2abc.edi", false},
                      CallCase{"SuffixDropped", "QZ2ABC/P", "1A-QZ2ABC.edi", false},
                      CallCase{"PrefixDropped", "HB9/QZ2ABC", "1A-QZ2ABC.edi", false},
                      CallCase{"OneLetterPrefixKept", "I/QZ2ABC", "1A-I_QZ2ABC.edi", false},
                      CallCase{"PrefixKeptSuffixDropped", "9A/QZ2ABC/P", "1A-9A_QZ2ABC.edi", false},
                      // A "/digit" suffix is no call: it goes after a call of any length.
                      CallCase{"DigitSuffixDropped", "LZ3BD/2", "1A-LZ3BD.edi", false},
                      CallCase{"DigitSuffixOfAShortCallDropped", "QZ2A/2", "1A-QZ2A.edi", false},
                      // A short call with a suffix: the side after the last "_" is no call, the call is the
                      // side before it, whichever side the position alone would keep.
                      CallCase{"SuffixOfAFourCharacterCall", "IW9U/P", "1A-IW9U.edi", false},
                      CallCase{"LongSuffixOfAFourCharacterCall", "I1AB/MM", "1A-I1AB.edi", false},
                      CallCase{"SuffixOfAThreeCharacterCall", "I1A/P", "1A-I1A.edi", false},
                      CallCase{"PrefixOfAFourCharacterCall", "HB9/IW9U", "1A-IW9U.edi", false},
                      // An area ends in a digit: it is no call, before or after a short call.
                      CallCase{"AreaAfterAFourCharacterCall", "I3BD/IT9", "1A-I3BD.edi", false},
                      CallCase{"AreaBeforeAFourCharacterCall", "IT9/I3BD", "1A-I3BD.edi", false},
                      // A long part before the last "_" without a digit is no call: the call after it stays.
                      CallCase{"TwoPrefixesWithoutDigits", "OE/DL/QZ2ABC", "1A-QZ2ABC.edi", false},
                      // Two "/": the area goes wherever it stands, and the suffix after the call.
                      CallCase{"AreaCallAndSuffix", "IT9/IK2ABE/P", "1A-IK2ABE.edi", false},
                      CallCase{"CallAreaAndSuffix", "I4AB/IT9/P", "1A-I4AB.edi", false},
                      // No side of a "/" is a call: the name would name no station, so it is "00" and listed.
                      CallCase{"AreaAndSuffixOnly", "IT9/P", "00-IT9_P_no_call.edi", true,
                               "00-IT9_P no call.edi"},
                      CallCase{"TwoAreasAndASuffix", "IT9/IS0/P", "00-IT9_IS0_P_no_call.edi", true,
                               "00-IT9_IS0_P no call.edi"},
                      CallCase{"PrefixAndSuffixWithoutDigits", "HB/QRP", "00-HB_QRP_no_call.edi", true,
                               "00-HB_QRP no call.edi"},
                      CallCase{"BlanksRemovedAndUpperCased", "qz2 abc", "1A-QZ2ABC.edi", false},
                      CallCase{"TrailingBlank", "QZ2ABC ", "1A-QZ2ABC.edi", false},
                      CallCase{"CutAtTab", "QZ2ABC\tX", "1A-QZ2ABC.edi", false},
                      CallCase{"LongerThanTwelve", "QZ2ABCDEFGHIJ", "1A-Log_non_valido.edi", false},
                      CallCase{"ZeroZeroInTheCallIsListed", "QZ200A", "1A-QZ200A.edi", true}),
    [](const ::testing::TestParamInfo<CallCase>& info) { return std::string(info.param.name); });

TEST_F(RenamePassTest, SameCallAndCategoryAreMarkedAsDuplicates) {
    write(EdiBuilder().call("QZ2ABC"), "a.edi");
    write(EdiBuilder().call("QZ2ABC/P"), "b.edi");
    write(EdiBuilder().call("QZ2ABC").categoria("2A"), "c.edi");
    write(EdiBuilder().call("QZ2ABC"), "d.edi");
    const RisultatoRinomina outcome = run({"a.edi", "b.edi", "c.edi", "d.edi"});
    ASSERT_EQ(outcome.end, RisultatoRinomina::End::Completed);
    EXPECT_EQ(outcome.copies,
              (Names{"1A-QZ2ABC.edi", "00-1A-QZ2ABC-_1", "2A-QZ2ABC.edi", "00-1A-QZ2ABC-_2"}));
    EXPECT_EQ(outcome.problems, (Names{"00-1A-QZ2ABC- 1", "00-1A-QZ2ABC- 2"}));
    EXPECT_EQ(outcome.doppi, 2);
    EXPECT_EQ(outcome.nonvalidi, 0);
    EXPECT_EQ(outcome.letti, 4);
    EXPECT_EQ(outcome.rinominati, 2);
    EXPECT_EQ(outcome.copied_sources, (Names{"a.edi", "b.edi", "c.edi", "d.edi"}));
}

TEST_F(RenamePassTest, CopyAlreadyInTheIntakeFolderIsNeverOverwritten) {
    test::write_file(paths.da_inserire() / "1A-QZ2ABC.edi", "old");
    test::write_file(paths.da_inserire() / "00-QZ2ABC.edi Call doppio 1", "older");
    const fs::path source = write(EdiBuilder().call("QZ2ABC"), "QZ2ABC.edi");
    const RisultatoRinomina outcome = run({"QZ2ABC.edi"});
    ASSERT_EQ(outcome.end, RisultatoRinomina::End::Completed);
    EXPECT_EQ(outcome.copies, Names{"00-QZ2ABC.edi Call doppio 2"});
    EXPECT_EQ(outcome.problems, Names{"00-QZ2ABC.edi Call doppio 2"});
    EXPECT_EQ(outcome.doppi, 1);
    EXPECT_EQ(outcome.rinominati, 0);
    EXPECT_EQ(test::slurp(paths.da_inserire() / "1A-QZ2ABC.edi"), "old");
    EXPECT_EQ(test::slurp(paths.da_inserire() / "00-QZ2ABC.edi Call doppio 1"), "older");
    EXPECT_EQ(test::slurp(paths.da_inserire() / "00-QZ2ABC.edi Call doppio 2"), test::slurp(source));
}

TEST_F(RenamePassTest, LogAndTextFilesRefuseThePassAndNothingIsTouched) {
    test::write_file(folder() / "a.edi", "[REG1TEST;1]\nPCall=QZ2ABC\n");
    test::write_file(folder() / "notes.txt", "x");
    dialogs.expect_message("  Ci sono dei file con estensione non conforme. Controlla i file\r"
                           "  prima della rinomina, oppure eliminali se non sono file del contest ");
    const RisultatoRinomina outcome = run({"a.edi"}, 0, 1);
    EXPECT_EQ(outcome.end, RisultatoRinomina::End::Refused);
    EXPECT_EQ(test::slurp(folder() / "a.edi"), "[REG1TEST;1]\nPCall=QZ2ABC\n");
    EXPECT_TRUE(test::entries(paths.da_inserire()).empty());
}

TEST_F(RenamePassTest, LineEndsAreRepairedWithoutLeavingAWorkFile) {
    const EdiBuilder log = EdiBuilder().call("QZ2ABC");
    std::string lf;
    std::string cr;
    for (const auto& line : log.lines()) {
        lf += line + "\n\n"; // empty lines are dropped
        cr += line + "\r";
    }
    lf.pop_back();
    lf.pop_back(); // the last line has no line end
    test::write_file(folder() / "lf.edi", lf);
    test::write_file(folder() / "cr.edi", cr);
    log.write(folder(), "crlf.edi");
    const RisultatoRinomina outcome = run({"cr.edi", "crlf.edi", "lf.edi"});
    ASSERT_EQ(outcome.end, RisultatoRinomina::End::Completed);
    for (const char* name : {"cr.edi", "crlf.edi", "lf.edi"})
        EXPECT_EQ(test::slurp(folder() / name), log.bytes()) << name;
    EXPECT_EQ(test::entries(folder()), (Names{"cr.edi", "crlf.edi", "lf.edi"}));
    EXPECT_EQ(test::slurp(paths.da_inserire() / "1A-QZ2ABC.edi"), log.bytes());
}

TEST_F(RenamePassTest, BadFirstLinesAreSetAsideAndNotCopied) {
    test::write_file(folder() / "lower.edi", "[reg1test;1]\r\nPCall=QZ2ABC\r\n");
    test::write_file(folder() / "blank.edi", "\r\n\r\n");
    test::write_file(folder() / "empty.edi", "");
    // A name the set-aside would take is already there: a free one is used.
    test::write_file(folder() / ("lower.edi" + std::string(kSetAsideSuffix)), "other");
    const RisultatoRinomina outcome = run({"blank.edi", "empty.edi", "lower.edi"});
    ASSERT_EQ(outcome.end, RisultatoRinomina::End::Completed);
    EXPECT_TRUE(outcome.copies.empty());
    EXPECT_EQ(outcome.nonvalidi, 3);
    // Every log that is not copied is listed: the set-aside ones under their new names, the empty one (no
    // header to name it by) under its own.
    EXPECT_EQ(outcome.problems,
              (Names{"blank.edi - prima riga non corretta o riga vuota.txt",
                     "lower.edi - prima riga non corretta o riga vuota(2).txt", "empty.edi"}));
    EXPECT_EQ(test::entries(folder()),
              (Names{"blank.edi - prima riga non corretta o riga vuota.txt", "empty.edi",
                     "lower.edi - prima riga non corretta o riga vuota(2).txt",
                     "lower.edi - prima riga non corretta o riga vuota.txt"}));
    EXPECT_EQ(test::slurp(folder() / "blank.edi - prima riga non corretta o riga vuota.txt"), "\r\n\r\n");
    EXPECT_EQ(test::slurp(folder() / "lower.edi - prima riga non corretta o riga vuota(2).txt"),
              "[reg1test;1]\r\nPCall=QZ2ABC\r\n");
}

// Only the first line counts: a marker split over two lines is no marker, a bare marker as first line is one.
TEST_F(RenamePassTest, TheMarkerMustStandOnTheFirstLine) {
    test::write_file(folder() / "split.edi", "[REG1\r\nTEST;1]\r\nPCall=QZ2ABC\r\n");
    test::write_file(folder() / "bare.edi", "[REG1TEST\r\nPCall=QZ2ABC\r\n");
    const RisultatoRinomina outcome = run({"bare.edi", "split.edi"});
    ASSERT_EQ(outcome.end, RisultatoRinomina::End::Completed);
    EXPECT_EQ(test::entries(folder()),
              (Names{"bare.edi", "split.edi - prima riga non corretta o riga vuota.txt"}));
}

TEST_F(RenamePassTest, InvalidFirstLineNamesTheCopyAfterTheFileIndex) {
    write(EdiBuilder().call("QZ1AAA"), "a.edi");
    write(EdiBuilder().call("QZ2BBB").header(1, "[REG1TEST;1] "), "b.edi");
    write(EdiBuilder().call("QZ2CCC").header(1, "[REG1TEST<br"), "c.edi");
    const RisultatoRinomina outcome = run({"a.edi", "b.edi", "c.edi"});
    ASSERT_EQ(outcome.end, RisultatoRinomina::End::Completed);
    EXPECT_EQ(outcome.copies, (Names{"1A-QZ1AAA.edi", "00-Log_non_valido_1.edi", "00-Log_non_valido_2.edi"}));
    EXPECT_EQ(outcome.problems, (Names{"00-Log non valido 1.edi", "00-Log non valido 2.edi"}));
    EXPECT_EQ(outcome.call_log, "Log non valido 2");
}

TEST_F(RenamePassTest, MissingSectionOrBandLineIsReportedAndNamedInvalid) {
    write(EdiBuilder().call("QZ2ABC").header(9, "PAdr3=x"), "a.edi");
    write(EdiBuilder().call("QZ2BBB").header(10, "PClub=x"), "b.edi");
    dialogs.expect_message(" Manca 'PSect' - Log errato  a.edi");
    dialogs.expect_message(" Manca 'PBand' - Log errato  b.edi");
    const RisultatoRinomina outcome = run({"a.edi", "b.edi"});
    ASSERT_EQ(outcome.end, RisultatoRinomina::End::Completed);
    EXPECT_EQ(outcome.copies, (Names{"00-Log_non_valido.edi", "00-00-Log_non_valido-_1"}));
}

TEST_F(RenamePassTest, ValuesOfOneLogAreNeverUsedForTheNext) {
    write(EdiBuilder().call("QZ1AAA"), "a.edi");
    // No PCall line: not named after the previous station.
    write(EdiBuilder().call("QZ2BBB").header(4, "PCalX=QZ2BBB"), "b.edi");
    // The band line comes before the section line: the previous log's section does not count.
    write(EdiBuilder().call("QZ2CCC").header(8, "PBand=144 MHz"), "c.edi");
    const RisultatoRinomina outcome = run({"a.edi", "b.edi", "c.edi"});
    ASSERT_EQ(outcome.end, RisultatoRinomina::End::Completed);
    EXPECT_EQ(outcome.copies,
              (Names{"1A-QZ1AAA.edi", "00-Log_non_valido.edi", "00-QZ2CCC_no_categoria.edi"}));
    EXPECT_EQ(outcome.doppi, 0);
}

TEST_F(RenamePassTest, CountersOfAMixedFolder) {
    write(EdiBuilder().call("QZ1AAA"), "a.edi");
    write(EdiBuilder().call("QZ1AAA"), "b.edi");                              // duplicate
    write(EdiBuilder().call("QZ2BBB").categoria("SINGLE"), "c.edi");          // problem
    test::write_file(folder() / "d.edi", "[reg1test;1]\r\n");                 // set aside
    test::write_file(folder() / "e.edi", "[REG1TEST;1]\r\nPCall=QZ3CCC\r\n"); // header too short: no name
    const RisultatoRinomina outcome = run({"a.edi", "b.edi", "c.edi", "d.edi", "e.edi"});
    ASSERT_EQ(outcome.end, RisultatoRinomina::End::Completed);
    // Each log counts once: a ready, b a duplicate, c, d and e listed as problems.
    EXPECT_EQ(outcome.letti, 5);
    EXPECT_EQ(outcome.rinominati, 1);
    EXPECT_EQ(outcome.doppi, 1);
    EXPECT_EQ(outcome.nonvalidi, 3); // the problem name, the set-aside log and the unnamed one
    EXPECT_EQ(outcome.problems, (Names{"d.edi - prima riga non corretta o riga vuota.txt", "00-1A-QZ1AAA- 1",
                                       "00-QZ2BBB no categoria.edi", "e.edi"}));
    EXPECT_EQ(outcome.copied_sources, (Names{"a.edi", "b.edi", "c.edi"}));
    EXPECT_EQ(outcome.call_log, "QZ2BBB no categoria");
    EXPECT_EQ(outcome.testo_banda, " 144M");
}

// A byte-order mark before the first line is a mark of the encoding: the log is named, copied without it and
// counted as renamed. A first line with a typo is set aside and listed. The three counters add up.
TEST_F(RenamePassTest, AByteOrderMarkIsNoContentAndEveryDivertedLogIsListed) {
    const EdiBuilder qz1 = EdiBuilder().call("QZ1AAA");
    const EdiBuilder qz2 = EdiBuilder().call("QZ2BBB");
    test::write_file(folder() / "bom.edi", std::string(kBomUtf8) + qz1.bytes());
    std::string lf(kBomUtf8);
    for (const auto& line : qz2.lines())
        lf += line + "\n";
    test::write_file(folder() / "bomlf.edi", lf);
    write(EdiBuilder().call("QZ3CCC").header(1, "[REGITEST;1]"), "typo.edi");
    test::write_file(folder() / "bomtypo.edi", std::string(kBomUtf8) + "[REGITEST;1]\r\nPCall=QZ4DDD\r\n");
    const RisultatoRinomina outcome = run({"bom.edi", "bomlf.edi", "bomtypo.edi", "typo.edi"});
    ASSERT_EQ(outcome.end, RisultatoRinomina::End::Completed);
    EXPECT_EQ(outcome.copies, (Names{"1A-QZ1AAA.edi", "1A-QZ2BBB.edi"}));
    EXPECT_EQ(test::slurp(paths.da_inserire() / "1A-QZ1AAA.edi"), qz1.bytes());
    EXPECT_EQ(test::slurp(paths.da_inserire() / "1A-QZ2BBB.edi"), qz2.bytes());
    EXPECT_EQ(outcome.problems, (Names{"bomtypo.edi - prima riga non corretta o riga vuota.txt",
                                       "typo.edi - prima riga non corretta o riga vuota.txt"}));
    EXPECT_EQ(outcome.letti, 4);
    EXPECT_EQ(outcome.rinominati, 2);
    EXPECT_EQ(outcome.nonvalidi, 2);
    EXPECT_EQ(outcome.doppi, 0);
}

TEST_F(RenamePassTest, LogThatVanishedStopsThePass) {
    write(EdiBuilder(), "a.edi");
    dialogs.expect_message(
        " errore imprevisto numero: 53 nella linea : 70     Contatta il fornitore del software");
    const RisultatoRinomina outcome = run({"a.edi", "gone.edi"});
    EXPECT_EQ(outcome.end, RisultatoRinomina::End::Stopped);
    EXPECT_TRUE(test::entries(paths.da_inserire()).empty());
}

TEST_F(RenamePassTest, MissingIntakeFolderStopsThePass) {
    write(EdiBuilder().call("QZ2ABC"), "a.edi");
    fs::remove_all(paths.da_inserire());
    dialogs.expect_message(" controlla il file  (a.edi)  che causa l'errore. il file non \xE8 corretto");
    const RisultatoRinomina outcome = run({"a.edi"});
    EXPECT_EQ(outcome.end, RisultatoRinomina::End::Stopped);
    EXPECT_TRUE(outcome.copied_sources.empty());
}

TEST_F(RenamePassTest, CopyViewerGivesTheNonEmptyLinesOfACopy) {
    test::write_file(paths.da_inserire() / "1A-QZ2ABC.edi", "[REG1TEST;1]\r\n\r\nPCall=QZ2ABC\nx\r");
    EXPECT_EQ(RenamePass::leggi_copia(paths, "1A-QZ2ABC.edi"), (Names{"[REG1TEST;1]", "PCall=QZ2ABC", "x"}));
    EXPECT_EQ(RenamePass::leggi_copia(paths, "gone.edi"), std::nullopt);
    test::write_file(tmp / "outside.edi", "x");
    EXPECT_EQ(RenamePass::leggi_copia(paths, "../outside.edi"), std::nullopt);
}

// A copy that fails half-way (the disk fills up) leaves no file under the copy's name in
// 03_Log_Ita_da_inserire, where step 4 would otherwise find an empty or cut log; the message names the copy
// and the cause, and the program ends.
TEST_F(RenamePassTest, ACopyFailingHalfWayLeavesNoFileUnderItsName) {
    EdiBuilder log;
    log.standard_qsos(400);
    write(log.call("IQ2XX"), "x.edi");
    const std::string bytes = test::slurp(folder() / "x.edi");
    dialogs.expect_message(
        " errore imprevisto riga 35  il programma verr\xE0 terminato. prendi nota del numero :75"
        "\r file: " +
        (paths.da_inserire() / "1A-IQ2XX.edi").string() + " - disco pieno");
    {
        const test::FullDisk full(bytes.size() / 2);
        EXPECT_THROW(run({"x.edi"}), EndProgram);
    }
    dialogs.verify();
    EXPECT_TRUE(test::entries(paths.da_inserire()).empty());
    EXPECT_EQ(test::slurp(folder() / "x.edi"), bytes);
}

} // namespace
} // namespace volpe
