// The check of the whole folder before any log is recomputed: each defect ends the program with its message
// and nothing is written.

#include "common/errors.h"
#include "common/line_file.h"
#include "contest/contest_paths.h"
#include "partner_locator_message.h"
#include "prepare/recompute_check.h"
#include "prepare/recompute_pass.h"
#include "support/contest_tree_test.h"
#include "support/edi_builder.h"
#include "support/scripted_dialogs.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <functional>

namespace volpe {
namespace {

using test::EdiBuilder;
using test::incoming;
using test::kPartnerTail;
using test::ScriptedDialogs;
using test::TempDir;
namespace fs = std::filesystem;

// Builds the separator fault text for one record: the log's full path, the QSO number, how many
// ";" were found against the 14 required, and the offending line. Tests append da_correggere to
// it, since the check ends such a message with that list.
std::string separator_message(const fs::path& log, int qso, int found, const std::string& line) {
    return " il log di " + log.string() + " \xE8 errato non \xE8 possibile elaborarlo\r   " +
           "\r in questo log mancano alcuni delimitatori dei campi dati (;)" +
           "\r controlla se ogni qso abbia 14 punti e virgola.\r  \r Nel qso " + std::to_string(qso) +
           " sotto elencato ci sono " + std::to_string(found) + " punti e virgola al posto di 14." +
           "\r Aggiungili e correggi manualmente il log.\r  \r il qso che crea problemi \xE8:\r  " + line +
           "\r \r Programma terminato";
}

// The list that closes the message: the log's name, then each line to correct.
std::string da_correggere(const fs::path& log, const std::vector<std::string>& righe) {
    // For QZ2ABC.edi with one entry, the result is "\r  \r Righe da correggere nel log
    // QZ2ABC.edi:" followed by "\r" and that entry. Only the file name is used here, while
    // separator_message uses the whole path.
    std::string out = "\r  \r Righe da correggere nel log " + log.filename().string() + ":";
    // Each entry already begins with a space, so joining with "\r" alone yields "\r riga 42 ...".
    for (const std::string& r : righe)
        out += "\r" + r;
    return out;
}

// The contest tree and the scripted dialogs come from ContestTreeTest; completed holds the outcome
// of the last run.
class RecomputeCheckTest : public test::ContestTreeTest {
protected:
    // Runs the check over `names` of 01_Log_da_RICALCOLARE; true when it ended the program.
    bool ends_program(const std::vector<std::string>& names) {
        RecomputeCheck check(dialogs);
        try {
            // completed is set only when the check returns. On EndProgram it keeps its earlier
            // value, which is false in a fresh fixture.
            completed = check.controlla_log_ricalcolo(paths.da_ricalcolare(), names).completed;
        } catch (const EndProgram&) {
            return true;
        }
        return false;
    }

    // Stays false until a run returns with the check completed, so a test can tell a run that
    // returned without completing from one that completed.
    bool completed = false;
};

// One defect case: edit damages the standard incoming log, and message gives the exact box text
// expected. When title is not empty, it is also checked against the last box shown.
struct Defect {
    const char* name;
    std::function<void(EdiBuilder&)> edit;
    // The expected message, given the log's path.
    std::function<std::string(const fs::path&)> message;
    std::string title = {};
};

// Lets gtest print a case by its name instead of its bytes.
void PrintTo(const Defect& d, std::ostream* os) {
    *os << d.name;
}

class RecomputeCheckDefect : public RecomputeCheckTest, public ::testing::WithParamInterface<Defect> {};

// Each defect must end the program, leave the recomputed folder empty and leave the source log
// where it was.
TEST_P(RecomputeCheckDefect, EndsTheProgramWithItsMessageAndWritesNothing) {
    EdiBuilder log = incoming();
    GetParam().edit(log);
    const fs::path path = log.write(paths.da_ricalcolare(), "QZ2ABC.edi");
    dialogs.expect_message(GetParam().message(path));
    EXPECT_TRUE(ends_program({"QZ2ABC.edi"}));
    // Only the locator cases set a title, so only they check it.
    if (!GetParam().title.empty()) {
        ASSERT_FALSE(dialogs.shown().empty());
        EXPECT_EQ(dialogs.shown().back().title, GetParam().title);
    }
    EXPECT_TRUE(test::entries(paths.ricalcolati()).empty());
    EXPECT_TRUE(fs::exists(path));
}

// A well-formed record: eleven fields with ten ";" between them, plus four trailing ones, give the
// 14 separators the check requires.
const std::string kRecord = "200726;0800;IK2AAA;1;59;001;59;001;MI;JN45AB;12;;;;";

std::function<void(EdiBuilder&)> add_record(std::string line) {
    return [line](EdiBuilder& b) { b.mutate([line](auto& l) { l.insert(l.end() - 1, line); }); };
}

// The -SUP message quotes the first five header lines as the log has them; line5 is the text of
// the fifth line.
std::string sup_message(const fs::path& p, const std::string& line5) {
    return " ATTENZIONE \r il log di \"" + p.filename().string() +
           "\" \xE8 stato scritto con un programma obsoleto," +
           "\r del quale si \xE8 a conoscenza dell' errore prodotto. " +
           "\r Il programma crea sulla terza riga un scritta supplementare che non deve esserci" +
           "\r esci ed elimina la terza riga con la scritta '-SUP' dell' intestazione\r  " +
           "\r riga 1    [REG1TEST;1]\r riga 2    TName=BRUGHIERA\r riga 3    -SUP\r riga 4    PCall=IQ2XX" +
           "\r riga 5    " + line5 + "\r  \r Elimina la riga 3, salva e ripeti procedura";
}

// Messages for a missing header key open with the log's file name; rest carries the missing key
// and the closing words.
std::string key_message(const fs::path& p, const std::string& rest) {
    return " Attenzione nel log di " + p.filename().string() + rest;
}

INSTANTIATE_TEST_SUITE_P(
    Defects, RecomputeCheckDefect,
    ::testing::Values(
        Defect{"SupThirdLine", [](EdiBuilder& b) { b.header(3, "-SUP"); },
               [](const fs::path& p) { return sup_message(p, "PWWLo=JN45OL"); }},
        Defect{"ThirteenSeparators", add_record("200726;0800;IK2AAA;1;59;001;59;001;MI;JN45AB;12;;;"),
               [](const fs::path& p) {
                   return separator_message(p, 4, 13, "200726;0800;IK2AAA;1;59;001;59;001;MI;JN45AB;12;;;") +
                          da_correggere(p, {" riga 42 (qso 4): 13 punti e virgola al posto di 14"});
               }},
        // A ":" or "." in place of a ";" is not corrected: the record is one ";" short, and refused.
        Defect{"ColonInPlaceOfASemicolon", add_record("200726;0800;IK2AAA;1;59;001;59:001;MI;JN45AB;12;;;;"),
               [](const fs::path& p) {
                   // The ":" between 59 and 001 is not counted as a separator, so this record also
                   // has 13.
                   return separator_message(p, 4, 13, "200726;0800;IK2AAA;1;59;001;59:001;MI;JN45AB;12;;;;") +
                          da_correggere(p, {" riga 42 (qso 4): 13 punti e virgola al posto di 14"});
               }},
        Defect{"PointInPlaceOfASemicolon", add_record("200726;0800;IK2AAA;1;59;001;59;001;MI.JN45AB;12;;;;"),
               [](const fs::path& p) {
                   return separator_message(p, 4, 13, "200726;0800;IK2AAA;1;59;001;59;001;MI.JN45AB;12;;;;") +
                          da_correggere(p, {" riga 42 (qso 4): 13 punti e virgola al posto di 14"});
               }},
        Defect{"FifteenSeparators", add_record(kRecord + ";"),
               [](const fs::path& p) {
                   return separator_message(p, 4, 15, kRecord + ";") +
                          da_correggere(p, {" riga 42 (qso 4): 15 punti e virgola al posto di 14"});
               }},
        Defect{"FreeTextAfterTheEndLine",
               [](EdiBuilder& b) { b.mutate([](auto& l) { l.push_back("73 de Mario"); }); },
               [](const fs::path& p) {
                   return separator_message(p, 4, 0, "73 de Mario") +
                          da_correggere(p, {" riga 43 (qso 4): 0 punti e virgola al posto di 14"});
               }},
        Defect{"PartnerLocatorOfFiveCharacters",
               add_record("200726;0800;IK2AAA;1;59;001;59;001;MI;JN45O;12;;;;"),
               [](const fs::path& p) {
                   // A five-character partner locator is reported with its QSO number and the
                   // log's name, then the shared tail, then its list entry.
                   return "Il locatore del QSO n\xB0 4 nel log di " + p.filename().string() +
                          "\r risulta essere \"JN45O\"   probabilmente \xE8 SBAGLIATO." + kPartnerTail +
                          da_correggere(p, {" riga 42 (qso 4): locatore \"JN45O\" errato"});
               },
               " LOCATORE ERRATO"},
        Defect{"PartnerLocatorBeyondX", add_record("200726;0800;IK2AAA;1;59;001;59;001;MI;jn45oy;12;;;;"),
               [](const fs::path& p) {
                   // The lowercase locator is shown upper-cased, as JN45OY.
                   return "Il locatore del QSO n\xB0 4 nel log di " + p.filename().string() +
                          "\r risulta essere \"JN45OY\"   probabilmente \xE8 SBAGLIATO." + kPartnerTail +
                          da_correggere(p, {" riga 42 (qso 4): locatore \"JN45OY\" errato"});
               },
               " LOCATORE ERRATO"},
        Defect{"OwnLocatorInvalid", [](EdiBuilder& b) { b.locatore("JN4"); },
               [](const fs::path&) {
                   // An own locator that is too short gives a message ending at its closing words,
                   // with no list after them.
                   return std::string(" Il Locatore di IQ2XX \xE8 errato JN4") +
                          "\r programma terminato - controlla log e ripeti procedura";
               }},
        // The key of the locator line is missing too: the list names it.
        Defect{"NoLocatorLineAtAll", [](EdiBuilder& b) { b.header(5, "PLoc=JN45OL"); },
               [](const fs::path& p) {
                   return std::string(" Il Locatore di IQ2XX \xE8 errato ") +
                          "\r programma terminato - controlla log e ripeti procedura" +
                          da_correggere(p, {" manca la riga numero 5  PWWLo="});
               }},
        Defect{
            "ItalianCallOutsideItaly", [](EdiBuilder& b) { b.locatore("JO20AA"); },
            [](const fs::path&) {
                // The call IQ2XX is taken as Italian while JO20AA lies outside the JN and JM
                // squares that the message names.
                return std::string(" A T T E N Z I O N E !!!!") +
                       "\r Il nominativo del log \xE8 italiano ma il locatore dichiarato NON \xE8 in "
                       "italia." +
                       "\r Il locatore dichiarato \xE8 : JO20AA   Gli squares italiani sono solo JN o JM." +
                       "\r  \r programma terminato controlla manualmente e riprova";
            }},
        Defect{"UpperCasePCallLine", [](EdiBuilder& b) { b.header(4, "PCALL=IQ2XX"); },
               [](const fs::path& p) {
                   return key_message(
                       p, " manca la riga numero 4  PCall=\r Nel log manca il nominativo del log. "
                          "Programma terminato \r Esci e correggi");
               }},
        Defect{"NoPWWLoKey", [](EdiBuilder& b) { b.header(5, "PWWLO=JN45OL"); },
               [](const fs::path& p) {
                   return key_message(
                       p, " manca la riga numero 5  PWWLo=\r Nel log manca il Locatore. Programma "
                          "terminato \r Esci e correggi");
               }},
        Defect{"NoPExch", [](EdiBuilder& b) { b.header(6, "PExc=MI"); },
               [](const fs::path& p) {
                   // Unlike the other missing keys, the PExch message has no line explaining what
                   // is missing.
                   return key_message(
                       p, " manca la riga numero 6  PExch=\r Programma terminato. Esci e correggi");
               }},
        Defect{"NoPSect", [](EdiBuilder& b) { b.header(9, "PSec=1A"); },
               [](const fs::path& p) {
                   return key_message(p, " manca la riga numero 9  PSect=\r Nel log manca la categoria di "
                                         "partecipazione. Programma terminato \r Esci e correggi");
               }},
        Defect{"NoPBand", [](EdiBuilder& b) { b.header(10, "PBnd=144"); },
               [](const fs::path& p) {
                   return key_message(p, " manca la riga numero 10  PBand=\r Nel log manca la Frequenza di "
                                         "partecipazione. Programma terminato \r Esci e correggi");
               }}),
    [](const ::testing::TestParamInfo<Defect>& info) { return std::string(info.param.name); });

// A case the check must accept: edit changes the standard log without making it faulty.
struct Passing {
    const char* name;
    std::function<void(EdiBuilder&)> edit;
};

void PrintTo(const Passing& p, std::ostream* os) {
    *os << p.name;
}

class RecomputeCheckPasses : public RecomputeCheckTest, public ::testing::WithParamInterface<Passing> {};

// A passing log returns from the check with completed set and no box shown.
TEST_P(RecomputeCheckPasses, ShowsNothingAndCompletes) {
    EdiBuilder log = incoming();
    GetParam().edit(log);
    log.write(paths.da_ricalcolare(), "QZ2ABC.edi");
    EXPECT_FALSE(ends_program({"QZ2ABC.edi"}));
    EXPECT_TRUE(completed);
    EXPECT_TRUE(dialogs.shown().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Passes, RecomputeCheckPasses,
    ::testing::Values(
        Passing{"ValidLog", [](EdiBuilder&) {}},
        Passing{"SupWithTrailingBlank", [](EdiBuilder& b) { b.header(3, "-SUP "); }},
        Passing{"SupWithEmptyFifthLine",
                [](EdiBuilder& b) { b.header(3, "-SUP").header(5, "").header(11, "PWWLo=JN45OL"); }},
        Passing{"ErrorRecordWithAnyLocator", add_record("200726;0800;IK2AAA;1;59;001;59;001;MI;ERROR;0;;;;")},
        Passing{"PartnerEqualsOwnInAnyCase",
                add_record("200726;0800;IK2AAA;1;59;001;59;001;MI; jn45ol ;0;;;;")},
        Passing{"OwnLocatorLongerThanSix", [](EdiBuilder& b) { b.locatore("JN45OL12"); }},
        Passing{"EndLineNotCounted", [](EdiBuilder& b) { b.end_line("[END]"); }},
        Passing{"TimeWithColonCountsOnlySeparators",
                add_record("200726;08:00;IK2AAA;1;59;001;59;001;MI;JN45AB;12;;;;")}),
    [](const ::testing::TestParamInfo<Passing>& info) { return std::string(info.param.name); });

// A received log with three faulty QSO lines (15 ";", a locator beyond X, 13 ";") and an empty line among its
// QSOs: the first fault ends the program with its own message, which also names the log and every line to
// correct, counted as an editor counts them, so that the log is mended once. The log after it is not read.
TEST_F(RecomputeCheckTest, TheMessageNamesTheLogAndEveryLineToCorrect) {
    const fs::path fixture = fs::path(VOLPE_TEST_DATA_DIR) / "prepare" / "IK2ABC.edi";
    fs::copy_file(fixture, paths.da_ricalcolare() / "IK2ABC.edi");
    incoming().locatore("XX").write(paths.da_ricalcolare(), "IZ9ZZZ.edi"); // never reached
    const fs::path log = paths.da_ricalcolare() / "IK2ABC.edi";
    // The box opens with the first fault, qso 2 with 15 ";", and its list carries all three faults
    // in file order.
    dialogs.expect_message(
        separator_message(log, 2, 15, "240727;1410;IK1BBB;1;59;002;59;022;TO;JN35TB;0;;;;;") +
        da_correggere(log, {" riga 41 (qso 2): 15 punti e virgola al posto di 14",
                            " riga 44 (qso 4): locatore \"JN45OY\" errato",
                            " riga 45 (qso 5): 13 punti e virgola al posto di 14"}));
    // IZ9ZZZ.edi comes after the faulty log in the list.
    EXPECT_TRUE(ends_program({"IK2ABC.edi", "IZ9ZZZ.edi"}));
    dialogs.verify();
    EXPECT_TRUE(test::entries(paths.ricalcolati()).empty());
    // The check writes nothing back, so the faulty log keeps its bytes.
    EXPECT_EQ(test::slurp(log), test::slurp(fixture));
}

// first is the expected opening of the box; list holds the expected entries, matched against the
// end of the text.
struct Difetti {
    const char* name;
    std::function<void(EdiBuilder&)> edit;
    std::string first; // how the message begins
    std::vector<std::string> list;
};

void PrintTo(const Difetti& d, std::ostream* os) {
    *os << d.name;
}

class RecomputeCheckList : public RecomputeCheckTest, public ::testing::WithParamInterface<Difetti> {};

// Faults of every kind in one log: the message is the first one's, the list names the others of the whole
// log (the own locator outside Italy, every header key missing after the first).
TEST_P(RecomputeCheckList, NamesEveryOtherFaultOfTheLog) {
    EdiBuilder log = incoming();
    GetParam().edit(log);
    const fs::path path = log.write(paths.da_ricalcolare(), "QZ2ABC.edi");
    // Any text is accepted here; the test inspects the single box afterwards.
    dialogs.expect_message(ScriptedDialogs::kAny);
    EXPECT_TRUE(ends_program({"QZ2ABC.edi"}));
    ASSERT_EQ(dialogs.shown().size(), 1u);
    const std::string& text = dialogs.shown().back().text;
    // rfind from position 0 finds the text only at its start, so this is a starts-with test.
    EXPECT_EQ(text.rfind(GetParam().first, 0), 0u) << text;
    const std::string list = da_correggere(path, GetParam().list);
    ASSERT_GE(text.size(), list.size());
    // The list must form the very end of the text, after the first fault's own message.
    EXPECT_EQ(text.substr(text.size() - list.size()), list);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, RecomputeCheckList,
    ::testing::Values(
        Difetti{"SeparatorsThenOutsideItaly",
                [](EdiBuilder& b) { b.locatore("JO20AA").mutate([](auto& l) { l[38] += ";"; }); },
                " il log di ",
                {" riga 39 (qso 1): 15 punti e virgola al posto di 14",
                 " Il locatore dichiarato JO20AA NON \xE8 in italia"}},
        Difetti{"LocatorThenMissingSection",
                [](EdiBuilder& b) {
                    // With PSect missing and a bad record both present, the message opens with the
                    // locator fault and the missing key goes into the list.
                    b.header(9, "PSec=1A");
                    add_record("200726;0800;IK2AAA;1;59;001;59;001;MI;JN45O;12;;;;")(b);
                },
                "Il locatore del QSO n\xB0 4",
                {" riga 42 (qso 4): locatore \"JN45O\" errato", " manca la riga numero 9  PSect="}},
        Difetti{"TwoKeysMissing",
                [](EdiBuilder& b) { b.header(9, "PSec=1A").header(10, "PBnd=144"); },
                " Attenzione nel log di QZ2ABC.edi manca la riga numero 9  PSect=",
                {" manca la riga numero 10  PBand="}},
        Difetti{"OwnLocatorWrongAfterASeparatorFault",
                [](EdiBuilder& b) { b.locatore("JN4").mutate([](auto& l) { l[38] += ";"; }); },
                " il log di ",
                {" riga 39 (qso 1): 15 punti e virgola al posto di 14",
                 " Il Locatore di IQ2XX \xE8 errato JN4"}}),
    [](const ::testing::TestParamInfo<Difetti>& info) { return std::string(info.param.name); });

// A log whose every QSO line is wrong: the list stops after twenty lines and says how many more there are.
TEST_F(RecomputeCheckTest, TheListOfALongLogIsCut) {
    EdiBuilder log = incoming();
    for (int k = 0; k < 25; ++k)
        add_record("200726;0800;IK2AAA;1;59;001;59;001;MI;JN45AB;12;;;")(log);
    const fs::path path = log.write(paths.da_ricalcolare(), "QZ2ABC.edi");
    dialogs.expect_message(ScriptedDialogs::kAny);
    EXPECT_TRUE(ends_program({"QZ2ABC.edi"}));
    const std::string& text = dialogs.shown().back().text;
    EXPECT_NE(text.find(" riga 61 (qso 23): 13 punti"), std::string::npos) << text;
    EXPECT_EQ(text.find(" riga 62 (qso 24)"), std::string::npos) << text;
    // Records 24 to 28 are the five left out of the list.
    const std::string coda = "\r ... e altre 5 righe";
    EXPECT_EQ(text.substr(text.size() - coda.size()), coda);
    // The list header still names the log.
    EXPECT_NE(text.find(path.filename().string() + ":"), std::string::npos);
}

TEST_F(RecomputeCheckTest, DefectInTheThirdLogEndsTheProgramAfterReadingTheFirstTwo) {
    incoming().write(paths.da_ricalcolare(), "a.edi");
    incoming().write(paths.da_ricalcolare(), "b.edi");
    // c.edi lacks the PSect key, and the expected box names c.edi, so a.edi and b.edi were read
    // and passed.
    incoming().header(9, "PSec=1A").write(paths.da_ricalcolare(), "c.edi");
    incoming().locatore("XX").write(paths.da_ricalcolare(), "d.edi"); // never reached
    dialogs.expect_message(
        " Attenzione nel log di c.edi manca la riga numero 9  PSect=\r Nel log manca la categoria "
        "di partecipazione. Programma terminato \r Esci e correggi");
    EXPECT_TRUE(ends_program({"a.edi", "b.edi", "c.edi", "d.edi"}));
}

TEST_F(RecomputeCheckTest, UnreadableLogIsReportedAndTheCheckDoesNotComplete) {
    incoming().write(paths.da_ricalcolare(), "a.edi");
    // gone.edi is never written, so reading it fails.
    const fs::path gone = paths.da_ricalcolare() / "gone.edi";
    // The check reports the read failure in a box naming the selected path, instead of ending the
    // program.
    dialogs.expect_message(" Errore imprevisto numero: 53 nella linea : 10 Modulo controllo log   call= I4CCC"
                           "  selezionato " +
                           gone.string());
    // ends_program gives false because nothing was thrown, and completed stays false because the
    // check returned without completing.
    EXPECT_FALSE(ends_program({"a.edi", "gone.edi"}));
    EXPECT_FALSE(completed);
}

// The caller's quiet work runs on every log that passed its check, on the lines of that log, and never on one
// that did not; the bytes of a log are handed over unless that work let them go.
TEST_F(RecomputeCheckTest, QuietWorkRunsOnEachPassedLogAndOnlyItsReleasedBytesGo) {
    // Two good logs that differ only in their call.
    const fs::path a = incoming().call("IQ2AAA").write(paths.da_ricalcolare(), "a.edi");
    const fs::path b = incoming().call("IQ2BBB").write(paths.da_ricalcolare(), "b.edi");
    const std::vector<std::string> names = {"a.edi", "b.edi"};
    std::vector<std::vector<std::string>> seen(names.size());
    std::vector<int> calls(names.size(), 0);
    RecomputeCheck check(dialogs);
    const RisultatoControlloRicalcolo result = check.controlla_log_ricalcolo(
        paths.da_ricalcolare(), names, [&](std::size_t i, const std::vector<std::string_view>& lines) {
            ++calls[i];
            seen[i].assign(lines.begin(), lines.end());
            return i == 0; // a.edi worked out, b.edi still needed
        });
    ASSERT_TRUE(result.completed);
    // The callback runs exactly once per log.
    EXPECT_EQ(calls, (std::vector<int>{1, 1}));
    EXPECT_EQ(seen[0], split_lines(read_bytes(a)));
    EXPECT_EQ(seen[1], split_lines(read_bytes(b)));
    ASSERT_EQ(result.logs.size(), 2u);
    // a.edi's bytes were released, so its slot is empty; b.edi's slot holds the file's full bytes.
    EXPECT_TRUE(result.logs[0].empty());
    EXPECT_EQ(result.logs[1], read_bytes(b));

    // A log with a defect ends the program: no quiet work is run on it.
    incoming().header(9, "PSec=1A").write(paths.da_ricalcolare(), "c.edi");
    // The box for c.edi's missing PSect key.
    dialogs.expect_message(ScriptedDialogs::kAny);
    std::vector<int> worked(3, 0);
    RecomputeCheck again(dialogs);
    EXPECT_THROW(again.controlla_log_ricalcolo(paths.da_ricalcolare(), {"a.edi", "b.edi", "c.edi"},
                                               [&](std::size_t i, const std::vector<std::string_view>&) {
                                                   ++worked[i];
                                                   return true;
                                               }),
                 EndProgram);
    // The defective log, third in names, is never handed to the callback.
    EXPECT_EQ(worked[2], 0);
}

TEST_F(RecomputeCheckTest, PassWritesNothingWhenTheCheckDidNotComplete) {
    incoming().write(paths.da_ricalcolare(), "a.edi");
    dialogs.expect_message(ScriptedDialogs::kAny); // the unexpected-failure box, and no " finito"
    RecomputePass pass(paths, dialogs);
    // gone.edi keeps the check from completing, so the pass stops without recomputing a.edi.
    const RisultatoRicalcolo outcome = pass.rinomina_Click(paths.da_ricalcolare(), {"a.edi", "gone.edi"});
    EXPECT_FALSE(outcome.completed);
    EXPECT_TRUE(outcome.recomputed.empty());
    // Nothing appears in the recomputed folder.
    EXPECT_TRUE(test::entries(paths.ricalcolati()).empty());
}

} // namespace
} // namespace volpe
