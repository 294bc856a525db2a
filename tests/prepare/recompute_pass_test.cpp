// The recompute pass: points rules in their order, character corrections, the end marker, appending, the
// program-ending locator failures with everything taken back, the country question and the follow-up list.

#include "common/errors.h"
#include "common/line_file.h"
#include "common/locator.h"
#include "contest/contest_paths.h"
#include "partner_locator_message.h"
#include "prepare/recompute_pass.h"
#include "support/contest_tree_test.h"
#include "support/edi_builder.h"
#include "support/scripted_dialogs.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace volpe {
namespace {

using test::EdiBuilder;
using test::incoming;
using test::kPartnerTail;
using test::ScriptedDialogs;
using test::TempDir;
namespace fs = std::filesystem;

// The builder's log with its QSO records replaced by `records`.
EdiBuilder with_records(EdiBuilder b, std::vector<std::string> records) {
    // Clears the builder's QSOs, then inserts `records` just before the last line, so they sit
    // between the records header and the end line; the lambda captures `records` by value.
    return b.qsos({}).mutate([records](auto& l) { l.insert(l.end() - 1, records.begin(), records.end()); });
}

// Fixture over the contest tree: `paths` names the folders, `dialogs` scripts the boxes the pass
// may show and keeps those it did show, and `tmp` is a scratch folder outside the contest folders.
class RecomputePassTest : public test::ContestTreeTest {
protected:
    // Each call builds a new RecomputePass over the folder of logs to recompute and returns its
    // outcome; an EndProgram thrown by the pass is not caught here, so tests expecting it build
    // the pass themselves.
    RisultatoRicalcolo run(const std::vector<std::string>& names) {
        RecomputePass pass(paths, dialogs);
        return pass.rinomina_Click(paths.da_ricalcolare(), names);
    }
    // Reads a recomputed copy, by name, from the recomputed folder as a list of lines.
    std::vector<std::string> output(const std::string& name) {
        return read_lines(paths.ricalcolati() / name);
    }
    // The records of a recomputed log: the lines after its QSORecords line, the end line excepted.
    std::vector<std::string> records(const std::string& name) {
        const auto lines = output(name);
        std::vector<std::string> out;
        bool in = false;
        // Stopping at i + 1 < size leaves out the last line, the end line; on an empty file 0 + 1
        // < 0 is false at once, so nothing underflows.
        for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
            // The line is pushed before the QSORecords test, so the header line itself is never
            // taken, only what follows it; a log without a QSORecords line gives an empty result.
            if (in)
                out.push_back(lines[i]);
            if (lines[i].find("QSORecords") != std::string::npos)
                in = true;
        }
        return out;
    }
};

// One points case: the test name, the own call and locator put in the header, one input record,
// and the record the pass is expected to write for it.
struct PointsCase {
    const char* name;
    std::string own_call;
    std::string own_locator;
    std::string record;
    std::string expected;
};

// Lets gtest print a case by its name rather than as raw bytes.
void PrintTo(const PointsCase& c, std::ostream* os) {
    *os << c.name;
}

class PointsRule : public RecomputePassTest, public ::testing::WithParamInterface<PointsCase> {};

// Each case writes a log with a single record, expects only the closing " finito" box, and
// compares the one recomputed record; the points are its eleventh field.
TEST_P(PointsRule, RewritesTheRecord) {
    const auto& c = GetParam();
    with_records(incoming().call(c.own_call).locatore(c.own_locator), {c.record})
        .write(paths.da_ricalcolare(), "log.edi");
    dialogs.expect_message(" finito");
    ASSERT_TRUE(run({"log.edi"}).completed);
    EXPECT_EQ(records("log.edi"), std::vector<std::string>{c.expected});
}

// The cases fix the order of the rules: ERROR in the exchange or the locator field gives 0, and
// with no D mark even when the own call was worked; the own call gives 0 plus a trailing D unless
// one is there; a declared D gives 0. For example JN45OL to JN45PL is expected as 7 points, and
// the same locator in any letter case as 1. The lambda makes each case's name the test's suffix.
INSTANTIATE_TEST_SUITE_P(
    InOrder, PointsRule,
    ::testing::Values(PointsCase{"Distance", "IQ2XX", "JN45OL",
                                 "200726;0800;IK2AAA;1;59;001;59;001;MI;JN45PL;99;;;;",
                                 "200726;0800;IK2AAA;1;59;001;59;001;MI;JN45PL;7;;;;"},
                      PointsCase{"DistanceAcrossItaly", "IQ2XX", "JN61FV",
                                 "200726;0800;IK2AAA;1;59;001;59;001;MI;JN45OL;0;;;;",
                                 "200726;0800;IK2AAA;1;59;001;59;001;MI;JN45OL;476;;;;"},
                      PointsCase{"DistanceOfNeighbourSubsquares", "QZ2ABC", "AA00AA",
                                 "200726;0800;QZ1AAA;1;59;001;59;001;MI;AA00AB;0;;;;",
                                 "200726;0800;QZ1AAA;1;59;001;59;001;MI;AA00AB;5;;;;"},
                      PointsCase{"SameLocatorInAnyCaseIsOnePoint", "IQ2XX", "jn45ol",
                                 "200726;0800;IK2AAA;1;59;001;59;001;MI;Jn45oL;99;;;;",
                                 "200726;0800;IK2AAA;1;59;001;59;001;MI;Jn45oL;1;;;;"},
                      // The same locator is one point before the partner's locator is judged: an own
                      // locator longer than six characters is not a QSO's, and an Italian station outside
                      // JN/JM is not asked to confirm its locator for such a QSO.
                      PointsCase{"SameLongLocatorIsOnePointWithoutTheQsoLocatorRule", "IQ2XX", "JN45OL12",
                                 "200726;0800;IK2AAA;1;59;001;59;001;MI;JN45OL12;99;;;;",
                                 "200726;0800;IK2AAA;1;59;001;59;001;MI;JN45OL12;1;;;;"},
                      PointsCase{"SameLocatorOutsideItalyIsOnePointWithoutTheCountryQuestion", "IQ2XX",
                                 "JO20AA", "200726;0800;IK2AAA;1;59;001;59;001;MI;JO20AA;99;;;;",
                                 "200726;0800;IK2AAA;1;59;001;59;001;MI;JO20AA;1;;;;"},
                      PointsCase{"ErrorIsZero", "IQ2XX", "JN45OL",
                                 "200726;0800;IK2AAA;1;59;001;59;001;MI;ERROR;99;;;;",
                                 "200726;0800;IK2AAA;1;59;001;59;001;MI;ERROR;0;;;;"},
                      PointsCase{"ErrorComesBeforeTheOwnCall", "IQ2XX", "JN45OL",
                                 "200726;0800;IQ2XX;1;59;001;59;001;ERROR;JN45PL;99;;;;",
                                 "200726;0800;IQ2XX;1;59;001;59;001;ERROR;JN45PL;0;;;;"},
                      PointsCase{"OwnCallWorkedIsZeroAndMarked", "QZ2ABC", "JN45OL",
                                 "200726;0800; qz2abc ;1;59;001;59;001;MI;JN45PL;99;;;;",
                                 "200726;0800; qz2abc ;1;59;001;59;001;MI;JN45PL;0;;;;D"},
                      // Another station: its call only holds the own call, or shares the base call under
                      // another suffix.
                      PointsCase{"WorkedCallHoldingTheOwnCallIsAnotherStation", "QZ2ABC", "JN45OL",
                                 "200726;0800;QZ2ABCD;1;59;001;59;001;MI;JN45PL;99;;;;",
                                 "200726;0800;QZ2ABCD;1;59;001;59;001;MI;JN45PL;7;;;;"},
                      PointsCase{"SameBaseCallWithAnotherSuffixIsAnotherStation", "IW9U/6", "JN45OL",
                                 "200726;0800;IW9U/P;1;59;001;59;001;MI;JN45PL;99;;;;",
                                 "200726;0800;IW9U/P;1;59;001;59;001;MI;JN45PL;7;;;;"},
                      PointsCase{"WorkedCallHoldingTheBaseCallIsAnotherStation", "IQ2XX/P", "JN45OL",
                                 "200726;0800;IQ2XXA;1;59;001;59;001;MI;JN45PL;99;;;;",
                                 "200726;0800;IQ2XXA;1;59;001;59;001;MI;JN45PL;7;;;;"},
                      PointsCase{"OwnCallAlreadyMarkedGetsNoSecondMark", "QZ2ABC", "JN45OL",
                                 "200726;0800;QZ2ABC;1;59;001;59;001;MI;JN45PL;99;;;;D",
                                 "200726;0800;QZ2ABC;1;59;001;59;001;MI;JN45PL;0;;;;D"},
                      PointsCase{"BaseCallBeforeTheSuffix", "IQ2XX/P", "JN45OL",
                                 "200726;0800;IQ2XX;1;59;001;59;001;MI;JN45PL;99;;;;",
                                 "200726;0800;IQ2XX;1;59;001;59;001;MI;JN45PL;0;;;;D"},
                      PointsCase{"BaseCallAfterThePrefix", "9A1/QZ2ABC", "JN45OL",
                                 "200726;0800;QZ2ABC;1;59;001;59;001;MI;JN45PL;99;;;;",
                                 "200726;0800;QZ2ABC;1;59;001;59;001;MI;JN45PL;0;;;;D"},
                      PointsCase{"ShortBaseCallIsNotUsed", "Q2A/P", "JN45OL",
                                 "200726;0800;QZ1PPP;1;59;001;59;001;MI;JN45PL;99;;;;",
                                 "200726;0800;QZ1PPP;1;59;001;59;001;MI;JN45PL;7;;;;"},
                      PointsCase{"DeclaredDuplicateIsZero", "IQ2XX", "JN45OL",
                                 "200726;0800;IK2AAA;1;59;001;59;001;MI;JN45PL;99;;;;D",
                                 "200726;0800;IK2AAA;1;59;001;59;001;MI;JN45PL;0;;;;D"},
                      PointsCase{"FieldsTrimmedButTheWorkedCallKeptAsRead", "IQ2XX", "JN45OL",
                                 "200726 ; 0800 ; IK2AAA ;1; 59 ;001;59;001; MI ; JN45PL ;99;N;;;",
                                 "200726;0800; IK2AAA ;1;59;001;59;001;MI;JN45PL;7;N;;;"}),
    [](const ::testing::TestParamInfo<PointsCase>& info) { return std::string(info.param.name); });

// The first record ends in D and gets 0, the second is ordinary and gets 7, the third works the
// own call QZ2ABC and gets 0 and D, the fourth gets 111 for JN46OL: the marks of the first and
// third leave the second and fourth untouched.
TEST_F(RecomputePassTest, MarksOfOneRecordDoNotCarryOverToTheNext) {
    with_records(incoming().call("QZ2ABC"), {"200726;0800;IK2AAA;1;59;001;59;001;MI;JN45PL;99;;;;D",
                                             "200726;0801;IK2BBB;1;59;002;59;001;MI;JN45PL;99;;;;",
                                             "200726;0802;QZ2ABC;1;59;003;59;001;MI;JN45PL;99;;;;",
                                             "200726;0803;IK2CCC;1;59;004;59;001;MI;JN46OL;99;;;;"})
        .write(paths.da_ricalcolare(), "log.edi");
    dialogs.expect_message(" finito");
    ASSERT_TRUE(run({"log.edi"}).completed);
    EXPECT_EQ(records("log.edi"), (std::vector<std::string>{
                                      "200726;0800;IK2AAA;1;59;001;59;001;MI;JN45PL;0;;;;D",
                                      "200726;0801;IK2BBB;1;59;002;59;001;MI;JN45PL;7;;;;",
                                      "200726;0802;QZ2ABC;1;59;003;59;001;MI;JN45PL;0;;;;D",
                                      "200726;0803;IK2CCC;1;59;004;59;001;MI;JN46OL;111;;;;",
                                  }));
}

// b.edi's record working QZ2ABC is expected at 7 points, not 0, so the QZ2ABC read from a.edi is
// not used as b.edi's own call.
TEST_F(RecomputePassTest, StateOfOneLogDoesNotCarryOverToTheNext) {
    // The second log has no PCall line: no record of it is taken for the first log's own call.
    with_records(incoming().call("QZ2ABC"), {"200726;0800;IK2AAA;1;59;001;59;001;MI;JN45PL;99;;;;"})
        .write(paths.da_ricalcolare(), "a.edi");
    // header(4, ...) sets the fourth line, so no PCall key stands there; header(13, ...) then puts
    // one on the thirteenth line.
    with_records(incoming().call("QZ2ABC").header(4, "PCalX=QZ2ABC"),
                 {"200726;0800;QZ2ABC;1;59;001;59;001;MI;JN45PL;99;;;;"})
        .header(13, "PCall=IQ9ZZ") // keeps the key present for the check
        .write(paths.da_ricalcolare(), "b.edi");
    dialogs.expect_message(" finito");
    ASSERT_TRUE(run({"a.edi", "b.edi"}).completed);
    EXPECT_EQ(records("b.edi"),
              std::vector<std::string>{"200726;0800;QZ2ABC;1;59;001;59;001;MI;JN45PL;7;;;;"});
}

// Four end shapes: a keeps the builder's own end line, b has text after "[END;" and a record after
// the end line, c has no end line, d has a bare "[END]"; in each the recalculation marker opens
// the last line written.
TEST_F(RecomputePassTest, EndMarkerStartsAtTheSeventhCharacterOfTheLastLine) {
    incoming().write(paths.da_ricalcolare(), "a.edi");
    // What follows the end line is not copied (a line there must still hold fourteen ";" for the check).
    incoming()
        .end_line("[END; written by X")
        .mutate([](auto& l) { l.push_back("200726;0800;IK2ZZZ;1;59;001;59;001;MI;JN45PL;9;;;;"); })
        .write(paths.da_ricalcolare(), "b.edi");
    // Dropping the last line removes the end line, so the log ends with its last record and the
    // marker is written on its own.
    incoming().mutate([](auto& l) { l.pop_back(); }).write(paths.da_ricalcolare(), "c.edi");
    // A "[END]" line is no record: the marker closes the log on its own.
    incoming().end_line("[END]").write(paths.da_ricalcolare(), "d.edi");
    dialogs.expect_message(" finito");
    const RisultatoRicalcolo outcome = run({"a.edi", "b.edi", "c.edi", "d.edi"});
    ASSERT_TRUE(outcome.completed);
    // Every log counts as recomputed, in the order given.
    EXPECT_EQ(outcome.recomputed, (std::vector<std::string>{"a.edi", "b.edi", "c.edi", "d.edi"}));
    EXPECT_EQ(output("a.edi").back(), "[END; recalculated for Volpe][END; Rossi]");
    EXPECT_EQ(output("b.edi").back(), "[END; recalculated for Volpe][END; written by X");
    EXPECT_EQ(output("c.edi").back(), "[END; recalculated for Volpe]");
    EXPECT_EQ(output("d.edi").back(), "[END; recalculated for Volpe]");
    // Three lines stand between QSORecords and the marker, none of them taken from the "[END]"
    // line.
    EXPECT_EQ(records("d.edi").size(), 3u);
    for (const char* name : {"a.edi", "b.edi", "c.edi", "d.edi"}) {
        const std::string bytes = test::slurp(paths.ricalcolati() / name);
        // Each copy ends with CRLF, whatever end shape its source had.
        ASSERT_TRUE(bytes.ends_with("\r\n"));
        const std::string last = output(name).back();
        // The marker text starts at index 6, right after the six characters "[END; ".
        EXPECT_EQ(last.find("recalculated for Volpe"), 6u) << name;
    }
}

// The fourth line is set to "PCall=IQ2 XX" and two empty lines are put in, one after the fifth
// line and one before the last two; the copy must equal the input without empty lines, but with
// its fourth line upper-cased and stripped of blanks.
TEST_F(RecomputePassTest, HeaderCopiedAsReadExceptTheFourthLineAndEmptyLinesDropped) {
    const EdiBuilder log = incoming().header(4, "PCall=IQ2 XX").mutate([](auto& l) {
        l.insert(l.begin() + 5, "");
        l.insert(l.end() - 2, "");
    });
    log.write(paths.da_ricalcolare(), "log.edi");
    dialogs.expect_message(" finito");
    ASSERT_TRUE(run({"log.edi"}).completed);
    const auto lines = output("log.edi");
    auto in = log.lines();
    // The expected lines are the input with every empty line removed, as the pass drops them.
    std::erase(in, std::string());
    ASSERT_EQ(lines.size(), in.size());
    // The first 38 lines are compared one by one; index 3 is the fourth line, the only one that
    // differs.
    for (std::size_t i = 0; i < 38; ++i)
        EXPECT_EQ(lines[i], i == 3 ? "PCALL=IQ2XX" : in[i]) << i;
}

// A byte-order mark before the first line is a mark of the encoding, not content: it is not written out.
TEST_F(RecomputePassTest, EveryKindOfLineEndAndAByteOrderMarkGiveTheSameRecomputedLog) {
    // The CRLF log written by the builder is the reference; the other four inputs differ only in
    // their line ends or a leading UTF-8 byte-order mark.
    const EdiBuilder log = incoming();
    std::string lf;
    std::string cr;
    for (const auto& line : log.lines()) {
        lf += line + "\n";
        cr += line + "\r";
    }
    log.write(paths.da_ricalcolare(), "crlf.edi");
    test::write_file(paths.da_ricalcolare() / "lf.edi", lf);
    test::write_file(paths.da_ricalcolare() / "cr.edi", cr);
    test::write_file(paths.da_ricalcolare() / "bom.edi", std::string(kBomUtf8) + log.bytes());
    test::write_file(paths.da_ricalcolare() / "bomlf.edi", std::string(kBomUtf8) + lf);
    dialogs.expect_message(" finito");
    ASSERT_TRUE(run({"bom.edi", "bomlf.edi", "cr.edi", "crlf.edi", "lf.edi"}).completed);
    // Every other output must equal the CRLF log's output byte for byte.
    const std::string expected = test::slurp(paths.ricalcolati() / "crlf.edi");
    for (const char* name : {"lf.edi", "cr.edi", "bom.edi", "bomlf.edi"})
        EXPECT_EQ(test::slurp(paths.ricalcolati() / name), expected) << name;
}

// A copy already in the recomputed folder is kept: the new log is written after its content, so
// "earlier" stays first and the log's first line "[REG1TEST;1]" follows.
TEST_F(RecomputePassTest, LogOfTheSameNameIsAppendedTo) {
    test::write_file(paths.ricalcolati() / "log.edi", "earlier\r\n");
    incoming().write(paths.da_ricalcolare(), "log.edi");
    dialogs.expect_message(" finito");
    ASSERT_TRUE(run({"log.edi"}).completed);
    const auto lines = output("log.edi");
    EXPECT_EQ(lines.front(), "earlier");
    EXPECT_EQ(lines[1], "[REG1TEST;1]");
}

// A ":" or "." where a ";" belongs is replaced by ";" and reported with the record's line counted
// from the QSORecords line, its 1-based position (find() + 1), and the record before and after;
// the corrected records then get 7 points each, and the empty line between them is not copied.
TEST_F(RecomputePassTest, ColonAndPointAreCorrectedWithTheirMessages) {
    const std::string colon = "200726;0800;IK2AAA;1;59;001;59;001;MI;JN45PL;99;;;;N:1";
    const std::string point = "200726;0801;IK2BBB;1;59;002;59;001;MI;JN45PL;99;.;;;";
    with_records(incoming(), {colon, "", point}).write(paths.da_ricalcolare(), "log.edi");
    dialogs.expect_message(" attenzione carattere non valido del qso alla riga 1\r del log di   log.edi\r   "
                           "\r C'\xE8 un due punti (:)  al posto del (;) punto e virgola"
                           "\r nella posizione del carattere numero " +
                           std::to_string(colon.find(':') + 1) +
                           "\r il programma corregge automaticamente l' errore.\r  "
                           "\r qso originale = " +
                           colon +
                           "\r  "
                           "\r qso corretto  = 200726;0800;IK2AAA;1;59;001;59;001;MI;JN45PL;99;;;;N;1");
    // The empty line still counts: the second record is three lines after the QSORecords line.
    dialogs.expect_message(" attenzione carattere non valido del qso alla riga 3\r del log di   log.edi\r "
                           "\r C'\xE8 un punto (.)  al posto del (;) punto e virgola "
                           "\r nella posizione del carattere numero " +
                           std::to_string(point.find('.') + 1) +
                           "\r il programma corregge automaticamente l' errore.\r  "
                           "\r qso  originale  = " +
                           point +
                           "\r  "
                           "\r qso  corretto   = 200726;0801;IK2BBB;1;59;002;59;001;MI;JN45PL;99;;;;;");
    // The closing box comes only after both correction boxes.
    dialogs.expect_message(" finito");
    ASSERT_TRUE(run({"log.edi"}).completed);
    EXPECT_EQ(records("log.edi"),
              (std::vector<std::string>{"200726;0800;IK2AAA;1;59;001;59;001;MI;JN45PL;7;;;;N;1",
                                        "200726;0801;IK2BBB;1;59;002;59;001;MI;JN45PL;7;;;;;"}));
}

// Logs a and b are handled before c; when c ends the program, both the append to a's earlier copy
// and b's new copy are undone, and every source stays.
TEST_F(RecomputePassTest, InvalidPartnerLocatorEndsTheProgramAndTakesBackEveryWrite) {
    // The check counts only ";": a time written 12:34 passes it, then becomes a fifteenth ";" that moves the
    // exchange into the locator field. The message names the log's line that holds the record.
    test::write_file(paths.ricalcolati() / "a.edi", "earlier\r\n");
    incoming().write(paths.da_ricalcolare(), "a.edi");
    incoming().write(paths.da_ricalcolare(), "b.edi");
    with_records(incoming(), {"200726;12:34;IK2AAA;1;59;001;59;001;MI;JN45PL;99;;;;"})
        .write(paths.da_ricalcolare(), "c.edi");
    // The box for the colon corrected in the time comes first and is accepted whatever its text.
    dialogs.expect_message(ScriptedDialogs::kAny);
    dialogs.expect_message(
        "Il locatore del QSO n\xB0 1 nel log di c.edi\r risulta essere 'MI '  probabilmente \xE8 "
        "SBAGLIATO." +
        kPartnerTail + "\r  \r Righe da correggere nel log c.edi:\r riga 39 (qso 1): locatore \"MI\" errato");
    // Built here rather than through run(), because rinomina_Click must throw EndProgram and so
    // returns no outcome.
    RecomputePass pass(paths, dialogs);
    EXPECT_THROW(pass.rinomina_Click(paths.da_ricalcolare(), {"a.edi", "b.edi", "c.edi"}), EndProgram);
    // The last box shown is the locator box, titled " LOCATORE ERRATO".
    EXPECT_EQ(dialogs.shown().back().title, " LOCATORE ERRATO");
    // Only the earlier a.edi remains in the recomputed folder, with its old bytes: nothing this
    // pass appended or created is left.
    EXPECT_EQ(test::entries(paths.ricalcolati()), std::vector<std::string>{"a.edi"});
    EXPECT_EQ(test::slurp(paths.ricalcolati() / "a.edi"), "earlier\r\n");
    // All three sources are still in place.
    EXPECT_EQ(test::entries(paths.da_ricalcolare()), (std::vector<std::string>{"a.edi", "b.edi", "c.edi"}));
}

// An Italian station outside JN/JM reaches the question only through a corrected record: the check saw the
// own locator in field 10, the pass sees the partner's.
EdiBuilder outside_italy() {
    // Once the "." in 08.00 becomes ";", JN45PL moves into the partner locator field and JO20AA
    // into the points field, which then takes the distance; the own locator JO20AA lies outside
    // JN/JM, which raises the country question.
    return with_records(incoming().locatore("JO20AA"),
                        {"200726;08.00;IK2AAA;1;59;001;59;001;JN45PL;JO20AA;9;;;;",
                         "200726;09.00;IK2BBB;1;59;002;59;001;JN45PL;JO20AA;9;;;;"});
}

// The yes/no text, naming the own locator JO20AA and offering to go on (SI) or to move the file
// and continue (NO).
const std::string kCountryQuestion =
    std::string(" A T T E N Z I O N E !!!!") +
    "\r Il nominativo del log \xE8 italiano ma il locatore dichiarato NON \xE8 in italia." +
    "\r Il locatore dichiarato \xE8 : JO20AA   Gli squares italiani sono solo JN o JM.\r  " +
    "\r Vuoi confermare questo locatore ?\r    \r SI= avanti         NO= sposta file e prosegui   ";

// Each record brings its correction box and then the question again: a Yes for the first record
// does not keep it from being asked for the second. Both records get the JO20AA to JN45PL
// distance.
TEST_F(RecomputePassTest, CountryQuestionAnsweredYesAsksAgainAtEachRecord) {
    outside_italy().write(paths.da_ricalcolare(), "log.edi");
    dialogs.expect_message(ScriptedDialogs::kAny)
        .expect_yes_no(kCountryQuestion, Answer::Yes)
        .expect_message(ScriptedDialogs::kAny)
        .expect_yes_no(kCountryQuestion, Answer::Yes)
        .expect_message(" finito");
    ASSERT_TRUE(run({"log.edi"}).completed);
    // qrb_between gives an optional; the test takes it as holding a value for these two locators.
    const int km = *qrb_between("JO20AA", "JN45PL");
    EXPECT_EQ(records("log.edi"),
              (std::vector<std::string>{
                  "200726;08;00;IK2AAA;1;59;001;59;001;JN45PL;" + std::to_string(km) + ";9;;;;",
                  "200726;09;00;IK2BBB;1;59;002;59;001;JN45PL;" + std::to_string(km) + ";9;;;;",
              }));
    // The second box shown, the first question, carries the title " Conferma Locatore ".
    EXPECT_EQ(dialogs.shown()[1].title, " Conferma Locatore ");
}

// Answering No moves a.edi to the reject folder and goes on with b.edi; the boxes come as
// correction, question, moved notice, " finito", then the warning that files were moved.
TEST_F(RecomputePassTest, CountryQuestionAnsweredNoMovesTheLogAndGoesOn) {
    outside_italy().write(paths.da_ricalcolare(), "a.edi");
    incoming().write(paths.da_ricalcolare(), "b.edi");
    // An earlier copy in the reject folder is never overwritten.
    test::write_file(paths.x_da_ricontrollare() / "a.edi - locatore errato.edi", "older");
    dialogs.expect_message(ScriptedDialogs::kAny)
        .expect_yes_no(kCountryQuestion, Answer::No)
        .expect_message("                                 ATTENZIONE                 "
                        "\r     Il file \xE8 stato spostato nella directory 'x-log da ricontrollare'"
                        "\r     \xE8 necessario uscire e correggere il log manualmente.   ")
        .expect_message(" finito")
        .expect_message(" Attenzione , sono stati spostati alcuni file perche non corretti\r"
                        " Controlla nella directory  'Log da ricontrollare' i file da correggere");
    // Read before the run, because the run takes a.edi out of the source folder.
    const std::string original = test::slurp(paths.da_ricalcolare() / "a.edi");
    const RisultatoRicalcolo outcome = run({"a.edi", "b.edi"});
    ASSERT_TRUE(outcome.completed);
    EXPECT_EQ(outcome.recomputed, std::vector<std::string>{"b.edi"});
    // a.edi is reported as moved, not recomputed, and gets no copy in the recomputed folder.
    EXPECT_EQ(outcome.moved, std::vector<std::string>{"a.edi"});
    EXPECT_EQ(test::entries(paths.da_ricalcolare()), std::vector<std::string>{"b.edi"});
    EXPECT_EQ(test::entries(paths.ricalcolati()), std::vector<std::string>{"b.edi"});
    EXPECT_EQ(test::slurp(paths.x_da_ricontrollare() / "a.edi - locatore errato.edi"), "older");
    // With "a.edi - locatore errato.edi" already taken, the moved log goes under the next free
    // name, ending "(2)", byte for byte as it was.
    EXPECT_EQ(test::slurp(paths.x_da_ricontrollare() / "a.edi - locatore errato(2).edi"), original);
}

// Puts a follow-up list in place while " finito" is shown, after the pass removed the one it found.
class ListWritingDialogs : public ScriptedDialogs {
public:
    // Holds the list's path and content; nothing is written before the " finito" box.
    ListWritingDialogs(fs::path list, std::string content)
        : list_(std::move(list)), content_(std::move(content)) {}
    // Writes the list just before handing the box on to the scripted dialogs, so the list exists
    // only once the pass has shown " finito", and anything the pass reads after that sees it.
    Answer show(const MessageBox& box) override {
        if (box.text == " finito")
            test::write_file(list_, content_);
        return ScriptedDialogs::show(box);
    }

private:
    fs::path list_;
    std::string content_;
};

// The list names a.edi, and besides it paths climbing out of the folder with "/" or "\", ".",
// "..", an empty line, a subfolder path and a missing file; only a.edi's copy is deleted and the
// files outside stay.
TEST_F(RecomputePassTest, FollowUpListDeletesOnlyBareNamesInsideTheRecomputedFolder) {
    incoming().write(paths.da_ricalcolare(), "a.edi");
    incoming().write(paths.da_ricalcolare(), "b.edi");
    test::write_file(tmp / "outside.edi", "x");
    test::write_file(paths.field_day() / "keep.edi", "x");
    // The list lives in the field-day folder under kFileNonCorretti, its lines ending in CRLF.
    ListWritingDialogs lists(paths.in_field_day(kFileNonCorretti),
                             "a.edi\r\n../outside.edi\r\n../Field_day/keep.edi\r\n.\r\n..\r\n\r\n"
                             "sub/x.edi\r\n..\\outside.edi\r\nmissing.edi\r\n");
    lists.expect_message(" finito");
    // After the list is acted on, the warning about moved files is shown.
    lists.expect_message(" Attenzione , sono stati spostati alcuni file perche non corretti\r"
                         " Controlla nella directory  'Log da ricontrollare' i file da correggere");
    // Built directly because this test needs the list-writing dialogs, not the fixture's.
    RecomputePass pass(paths, lists);
    const RisultatoRicalcolo outcome = pass.rinomina_Click(paths.da_ricalcolare(), {"a.edi", "b.edi"});
    ASSERT_TRUE(outcome.completed);
    EXPECT_EQ(test::entries(paths.ricalcolati()), std::vector<std::string>{"b.edi"});
    // Its recomputed copy is gone, so its source is no longer one to delete on leaving.
    EXPECT_EQ(outcome.recomputed, std::vector<std::string>{"b.edi"});
    EXPECT_TRUE(fs::exists(tmp / "outside.edi"));
    EXPECT_TRUE(fs::exists(paths.field_day() / "keep.edi"));
}

// A list present before the pass starts is deleted without being acted on: a.edi keeps its copy,
// though the list names it.
TEST_F(RecomputePassTest, ListLeftFromBeforeThePassIsRemovedUnread) {
    incoming().write(paths.da_ricalcolare(), "a.edi");
    test::write_file(paths.in_field_day(kFileNonCorretti), "a.edi\r\n");
    dialogs.expect_message(" finito");
    ASSERT_TRUE(run({"a.edi"}).completed);
    EXPECT_TRUE(fs::exists(paths.ricalcolati() / "a.edi"));
    EXPECT_FALSE(fs::exists(paths.in_field_day(kFileNonCorretti)));
}

// a.edi and c.edi are ordinary; b.edi reaches the country question and, answered No, has to be
// moved.
TEST_F(RecomputePassTest, UnexpectedFailureStopsThePassAndLeavesNoFragment) {
    // The reject folder is missing, so sending the second log there fails: no message says that it was moved,
    // and the error names the log where it still is.
    incoming().write(paths.da_ricalcolare(), "a.edi");
    outside_italy().write(paths.da_ricalcolare(), "b.edi");
    incoming().write(paths.da_ricalcolare(), "c.edi");
    // Removing the reject folder makes the move of b.edi fail.
    fs::remove_all(paths.x_da_ricontrollare());
    // The error box gives error 76, the source path of b.edi and the missing reject folder; no "
    // finito" box follows.
    dialogs.expect_message(ScriptedDialogs::kAny)
        .expect_yes_no(kCountryQuestion, Answer::No)
        .expect_message(
            " Errore imprevisto numero: 76 nella linea : 40 Modulo ricalcolo log   call= 00modo IK2AAA"
            "  selezionato " +
            (paths.da_ricalcolare() / "b.edi").string() + "\r file: " + paths.x_da_ricontrollare().string() +
            " - file o cartella inesistente");
    const RisultatoRicalcolo outcome = run({"a.edi", "b.edi", "c.edi"});
    // The failure is reported through the outcome; the pass does not throw here.
    EXPECT_FALSE(outcome.completed);
    // Nothing of the failed pass is written, so a retry appends to no copy it left.
    EXPECT_TRUE(outcome.recomputed.empty());
    // a.edi was fine yet has no copy: the whole pass is taken back.
    EXPECT_TRUE(test::entries(paths.ricalcolati()).empty());
    // Every source is left in place.
    EXPECT_EQ(test::entries(paths.da_ricalcolare()), (std::vector<std::string>{"a.edi", "b.edi", "c.edi"}));
}

// Most logs are worked out before the operator sees anything; the boxes still come log by log in list order,
// and every log is written as if each had been worked out in turn.
TEST_F(RecomputePassTest, BoxesOfManyLogsComeInListOrder) {
    const std::string colon = "200726;0800;IK2AAA;1;59;001;59;001;MI;JN45PL;99;;;;N:1";
    std::vector<std::string> names;
    for (int n = 1; n <= 24; ++n) {
        // Names are zero-padded to two digits, n = 5 giving "log05.edi", so list order is also
        // name order.
        const std::string name = "log" + std::string(n < 10 ? "0" : "") + std::to_string(n) + ".edi";
        names.push_back(name);
        const bool corrected = n == 5 || n == 17;
        (corrected ? with_records(incoming(), {colon}) : incoming()).write(paths.da_ricalcolare(), name);
    }
    dialogs.expect_message(ScriptedDialogs::kAny)
        .expect_message(ScriptedDialogs::kAny)
        .expect_message(" finito");
    const RisultatoRicalcolo outcome = run(names);
    ASSERT_TRUE(outcome.completed);
    // All 24 logs count as recomputed, in the order given.
    EXPECT_EQ(outcome.recomputed, names);
    const std::vector<std::string> texts = dialogs.texts();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_NE(texts[0].find("del log di   log05.edi"), std::string::npos);
    EXPECT_NE(texts[1].find("del log di   log17.edi"), std::string::npos);
    const std::string one = test::slurp(paths.ricalcolati() / "log01.edi");
    for (const auto& name : names) {
        if (name != "log05.edi" && name != "log17.edi") {
            // Every uncorrected log comes from the same builder, so its copy must be
            // byte-identical to log01's.
            EXPECT_EQ(test::slurp(paths.ricalcolati() / name), one) << name;
        }
    }
    // The two corrected logs hold the same record, so their recomputed records must match.
    EXPECT_EQ(records("log17.edi"), records("log05.edi"));
}

// A log worked out ahead whose copy cannot be written: the failure names the call and mode of its last
// record, as when the log is worked out in turn.
TEST_F(RecomputePassTest, WriteFailureNamesTheLastRecordOfTheLog) {
    // a.edi and c.edi are plain; b.edi's last record works IK2BBB with 6 in its fourth field, the
    // mode the error names.
    incoming().write(paths.da_ricalcolare(), "a.edi");
    with_records(incoming(), {"200726;0800;IK2AAA;1;59;001;59;001;MI;JN45PL;99;;;;",
                              "200726;0801;IK2BBB;6;59;002;59;001;MI;JN45PL;99;;;;"})
        .write(paths.da_ricalcolare(), "b.edi");
    incoming().write(paths.da_ricalcolare(), "c.edi");
    // A directory named b.edi in the recomputed folder makes writing b's copy fail.
    fs::create_directory(paths.ricalcolati() / "b.edi"); // takes the place of its copy
    // Error 75 gives the call and mode of b.edi's last record, the source path, and the path that
    // is no regular file.
    dialogs.expect_message(
        " Errore imprevisto numero: 75 nella linea : 50 Modulo ricalcolo log   call= IK2BBB"
        "modo 6  selezionato " +
        (paths.da_ricalcolare() / "b.edi").string() + "\r file: " + (paths.ricalcolati() / "b.edi").string() +
        " - non \xE8 un file normale");
    const RisultatoRicalcolo outcome = run({"a.edi", "b.edi", "c.edi"});
    EXPECT_FALSE(outcome.completed);
    EXPECT_TRUE(outcome.recomputed.empty());
    // Only the directory is left: no copy of a.edi or c.edi remains.
    EXPECT_EQ(test::entries(paths.ricalcolati()), (std::vector<std::string>{"b.edi"}));
    EXPECT_TRUE(fs::is_directory(paths.ricalcolati() / "b.edi"));
}

// With no logs the pass still shows " finito" and completes, with nothing recomputed.
TEST_F(RecomputePassTest, EmptyFolderFinishes) {
    dialogs.expect_message(" finito");
    const RisultatoRicalcolo outcome = run({});
    EXPECT_TRUE(outcome.completed);
    EXPECT_TRUE(outcome.recomputed.empty());
}

} // namespace
} // namespace volpe
