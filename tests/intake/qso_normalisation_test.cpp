/*
 * Tests normalizza_edi, which takes the lines of an EDI log, the file name and a dialog sink, and
 * returns an outcome (esito), the rebuilt lines (righe) and a line counter (contarighe_2). The
 * accepting tests show that header lines and the end line are copied as they are, while QSO
 * records are upper-cased, have their serials padded to three digits and drop blank exchanges.
 * Lines holding only blanks are dropped, and the kind of line end makes no difference. The
 * parameterised refusals build a log with EdiBuilder, change one thing relative to its
 * "[QSORecords" line, and expect the messages in order, an empty result and the counter at the
 * offending line.
 */
#include "intake/normalizzazione_edi.h"

#include "common/line_file.h"
#include "support/edi_builder.h"
#include "support/scripted_dialogs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace volpe {
namespace {

using test::EdiBuilder;
using test::EdiQso;
using test::ScriptedDialogs;

// An already normalised record with 14 separators, as the rebuild writes it; it serves as filler
// when a log must reach a given length.
const std::string kRecord = "200726;0800;IK2AAA;1;59;001;59;001;MI;JN45AB;12;;;;";

// Index of the "[QSORecords" line in a builder log.
std::size_t qso_records_line(const std::vector<std::string>& lines) {
    // The test is a prefix match, because rfind anchored at position 0 only looks at the start of
    // each line. A line that holds "QSORecords" without the bracket, or further into the line, is
    // not found.
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].rfind("[QSORecords", 0) == 0)
            return i;
    // Returns lines.size() when no line matches. Callers that index past this result rely on the
    // builder log always having that line.
    return lines.size();
}

TEST(Normalisation, RewritesRecordsAndKeepsHeaderAndEndLine) {
    // The records are written the way an operator might type them: lower-case calls and locators,
    // unpadded serials and an exchange made only of blanks.
    EdiBuilder log;
    log.qsos({EdiQso{"", "0800", "ik2aaa", "1", "59", "1", "59", "12", "mi", "jn55ol", "156", ";;;"},
              EdiQso{"", "0815", "iw1bbb", "1", "59", "02", "59", "7", "  ", "jn46ol", "111", ";;;"}});
    log.header(12, "RName=mario rossi");
    const auto lines = log.lines();

    ScriptedDialogs dialogs;
    const auto out = normalizza_edi(lines, "1A-IQ2XX.edi", dialogs);

    ASSERT_EQ(out.esito, EsitoNormalizzazione::Normalizzato);
    // The default builder log has 37 header lines, then the "[QSORecords" line at index 37, then
    // its records from index 38.
    std::vector<std::string> expected(lines.begin(), lines.begin() + 38); // 37 header lines + [QSORecords
    // Serials are padded to three digits ("1" becomes "001", "12" becomes "012"), and the call and
    // locator are upper-cased.
    expected.push_back("200726;0800;IK2AAA;1;59;001;59;012;MI;JN55OL;156;;;;");
    // The exchange of two blanks becomes empty, leaving ";;" between the received serial and the
    // locator; "02" and "7" become "002" and "007".
    expected.push_back("200726;0815;IW1BBB;1;59;002;59;007;;JN46OL;111;;;;");
    expected.push_back("[END; recalculated for Volpe][END; Rossi]");
    EXPECT_EQ(out.righe, expected);
    // Index 11 is where header(12, ...) put its line, and the lower case in it survives, unlike in
    // the records.
    EXPECT_EQ(out.righe[11], "RName=mario rossi"); // the header is copied as it is
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_FALSE(out.err_normalizzazione());
    EXPECT_FALSE(out.log_respinto());
}

// Lines that hold nothing but blanks (or a control character, as an end-of-file mark) carry nothing the
// operator wrote: in the QSO part and after the end line they go without a message.
TEST(Normalisation, DropsLinesThatHoldOnlyBlanks) {
    auto lines = EdiBuilder().lines();
    const std::size_t q = qso_records_line(lines);
    // Both lines go in right after the first record. The second insert at the same place puts the
    // five blanks ahead of the empty line.
    lines.insert(lines.begin() + static_cast<long>(q) + 2, "");
    lines.insert(lines.begin() + static_cast<long>(q) + 2, "     ");
    lines.push_back("");
    lines.push_back("   \t ");
    // A lone control byte after the end line, of the kind an editor leaves as an end-of-file mark.
    lines.push_back("\x1A");

    ScriptedDialogs dialogs;
    const auto out = normalizza_edi(lines, "1A-IQ2XX.edi", dialogs);

    ASSERT_EQ(out.esito, EsitoNormalizzazione::Normalizzato);
    // Every added line is gone, so the result is the builder's log line for line.
    EXPECT_EQ(out.righe, EdiBuilder().lines());
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST(Normalisation, ThirteenSeparatorsWithABlankPass) {
    auto lines = EdiBuilder().lines();
    const std::size_t q = qso_records_line(lines);
    // Only 13 separators, but a blank sits between the last two; the case named
    // ThirteenSeparatorsWithoutBlank below shows that 13 separators without a blank are refused.
    lines[q + 1] = "200726;0800;ik2aaa;1;59;001;59;001;MI;JN45AB;12;; ;";

    ScriptedDialogs dialogs;
    const auto out = normalizza_edi(lines, "1A-IQ2XX.edi", dialogs);

    ASSERT_EQ(out.esito, EsitoNormalizzazione::Normalizzato);
    // Only the call is upper-cased here; the blank field stays in place.
    EXPECT_EQ(out.righe[q + 1], "200726;0800;IK2AAA;1;59;001;59;001;MI;JN45AB;12;; ;");
}

TEST(Normalisation, EveryLineEndEndsALine) {
    const std::string crlf = EdiBuilder().bytes();
    std::string mixed;
    int k = 0;
    for (const auto& l : EdiBuilder().lines())
        mixed += l + (k++ % 3 == 0 ? "\r" : (k % 3 == 1 ? "\n" : "\r\n"));

    ScriptedDialogs dialogs;
    // The same log split from CRLF bytes and from a mix of line ends must rebuild to identical
    // lines. So split_lines must end a line at each ending without adding empty lines between
    // them.
    const auto a = normalizza_edi(split_lines(crlf), "1A-IQ2XX.edi", dialogs);
    const auto b = normalizza_edi(split_lines(mixed), "1A-IQ2XX.edi", dialogs);
    ASSERT_EQ(a.esito, EsitoNormalizzazione::Normalizzato);
    EXPECT_EQ(a.righe, b.righe);
    EXPECT_EQ(a.righe, EdiBuilder().lines());
}

TEST(Normalisation, EndLineKeepsItsCase) {
    EdiBuilder log;
    // The end line is mixed in case, and the rebuild must not upper-case it as it does records.
    log.end_line("[END; recalculated for Volpe][END; iq2xx]");
    ScriptedDialogs dialogs;
    const auto out = normalizza_edi(log.lines(), "1A-IQ2XX.edi", dialogs);
    ASSERT_EQ(out.esito, EsitoNormalizzazione::Normalizzato);
    EXPECT_EQ(out.righe.back(), "[END; recalculated for Volpe][END; iq2xx]");
}

// Refusals: the mutated log, the messages in order and the outcome.
struct Refusal {
    const char* name;
    std::function<std::vector<std::string>()> log;
    std::vector<std::string> messages;
    EsitoNormalizzazione esito;
    int contarighe_2;
};

// Index 1 is the first record. The builder's log has three records, at indexes 1 to 3 here, and
// its end line at 4.
std::vector<std::string> with_record(int index, const std::string& record) {
    auto lines = EdiBuilder().lines();
    lines[qso_records_line(lines) + static_cast<std::size_t>(index)] = record;
    return lines;
}

// The ordinal comes with its leading blank, as in " 2", because the refusal test expects the
// message text exactly as shown.
std::string wrong_count_message(const std::string& ordinal, const std::string& record) {
    return " il qso " + ordinal + " di 1A-IQ2XX.edi  non contiene i dati che servono. \r  " + record +
           "        \r probabilmente il log \xE8 stato corretto manualmente.          "
           "\r Controlla che ci siano 14 punti e virgola nel record (;)    "
           "\r l'inserimento \xE8 sospeso, correggi il log.";
}

std::string early_end_message(const std::string& ordinal, const std::string& line) {
    return " il qso " + ordinal +
           " di 1A-IQ2XX.edi  \xE8 una riga di fine log ([END) seguita da altre righe. \r  " + line +
           "        \r probabilmente il log \xE8 stato corretto manualmente.          "
           "\r Controlla che la riga [END sia l'ultima del log e che nessun qso la contenga    "
           "\r l'inserimento \xE8 sospeso, correggi il log.";
}

// A builder log ending with `end_line` whose last record's date was overwritten by "[EnD".
std::vector<std::string> last_record_overwritten_by_end(const std::string& end_line) {
    auto lines = EdiBuilder().end_line(end_line).lines();
    // The second-to-last line is the third record, and its first six characters give way to a
    // mixed-case "[EnD". The expected early-end message shows that the end line is recognised
    // whatever its case.
    lines[lines.size() - 2].replace(0, 6, "[EnD");
    return lines;
}

// The overwritten record, the third of the builder's log.
const std::string kOverwritten = [] {
    const auto lines = last_record_overwritten_by_end("[END; Rossi]");
    return lines[lines.size() - 2];
}();
// Fifteen separators, one more than the 14 the message asks for.
const std::string kFifteen = kRecord + ";";
const std::string kThirteenNoBlank = "200726;0800;IK2AAA;1;59;001;59;001;MI;JN45AB;12;;;";
// Nine separators and a blank where the tenth should be. Unlike "12 3", which has no separator and
// gets the wrong-count message, this line gets the unexpected-error message (number 5).
const std::string kNoSplit = "200726;0800;IK2AAA;1;59;001;59;001;MI;JN45AB 12";

class NormalisationRefusal : public ::testing::TestWithParam<Refusal> {};

TEST_P(NormalisationRefusal, ShowsItsMessagesAndLeavesTheLog) {
    const Refusal& r = GetParam();
    ScriptedDialogs dialogs;
    for (const auto& m : r.messages)
        dialogs.expect_message(m);

    const auto out = normalizza_edi(r.log(), "1A-IQ2XX.edi", dialogs);

    EXPECT_EQ(out.esito, r.esito);
    // Every refusal yields no rebuilt lines, so a caller cannot go on with half a log.
    EXPECT_TRUE(out.righe.empty());
    EXPECT_EQ(out.contarighe_2, r.contarighe_2);
    // Checks that every queued message was shown.
    dialogs.verify();
}

// Each case mutates a fresh builder log inside its own lambda, so no case sees another's changes.
const Refusal kRefusals[] = {
    {"EmptyLog",
     [] { return std::vector<std::string>{}; },
     {"problemi con il file edi , controlla !!!"},
     EsitoNormalizzazione::FileVuoto,
     0},
    {"NoQsoRecordsLine",
     [] {
         auto lines = EdiBuilder().lines();
         // Removes the "[QSORecords" line itself, leaving its records directly under the header.
         lines.erase(lines.begin() + static_cast<long>(qso_records_line(lines)));
         return lines;
     },
     {"Problemi con il file edi , manca la riga QSORecord, (qso dichiarati)!2!"},
     EsitoNormalizzazione::MancaRigaQsoRecord,
     0},
    {"NothingAfterQsoRecords",
     [] {
         auto lines = EdiBuilder().lines();
         // Keeps the header and the "[QSORecords" line, then adds a blank line. The blank is
         // dropped, so the log is reported as if its "[QSORecords" line were missing.
         lines.resize(qso_records_line(lines) + 1);
         lines.push_back("");
         return lines;
     },
     {"Problemi con il file edi , manca la riga QSORecord, (qso dichiarati)!2!"},
     EsitoNormalizzazione::MancaRigaQsoRecord,
     0},
    {"FifteenSeparators",
     [] { return with_record(2, kFifteen); },
     {wrong_count_message(" 2", kFifteen)},
     EsitoNormalizzazione::RecordErrato,
     2},
    {"ThirteenSeparatorsWithoutBlank",
     [] { return with_record(1, kThirteenNoBlank); },
     {wrong_count_message(" 1", kThirteenNoBlank)},
     EsitoNormalizzazione::RecordErrato,
     1},
    {"OrdinalCountsADroppedShortLine",
     [] {
         auto lines = with_record(3, kFifteen);
         // The added blank line lands before the first record. It is dropped without a message but
         // still counted, so the bad third record is reported as the fourth, with counter 4.
         lines.insert(lines.begin() + static_cast<long>(qso_records_line(lines)) + 1, "     ");
         return lines;
     },
     {wrong_count_message(" 4", kFifteen)},
     EsitoNormalizzazione::RecordErrato,
     4},
    // The rebuilt log would end at the overwritten record and lose the log's own end line, in either case.
    {"RecordOverwrittenByEndBeforeTheUpperCaseEndLine",
     [] { return last_record_overwritten_by_end("[END; recalculated for Volpe][END; Rossi]"); },
     {early_end_message(" 3", kOverwritten)},
     EsitoNormalizzazione::RecordErrato,
     3},
    {"RecordOverwrittenByEndBeforeTheMixedCaseEndLine",
     [] { return last_record_overwritten_by_end("[EnD; MiniLog 2.1]"); },
     {early_end_message(" 3", kOverwritten)},
     EsitoNormalizzazione::RecordErrato,
     3},
    // The header ends at its first line holding "QSORecords": one before the "[QSORecords" line would make
    // the rewrite lose the lines between them and the "[QSORecords" line itself. The early line is named by
    // its number in the file.
    {"HeaderLineHoldingQsoRecordsBeforeItsLine",
     [] {
         auto lines = EdiBuilder().lines();
         lines.insert(lines.begin() + static_cast<long>(qso_records_line(lines)),
                      {"; QSORecords follow", "", "note"});
         return lines;
     },
     {" la riga  38 di 1A-IQ2XX.edi  contiene 'QSORecords' prima della riga [QSORecords. \r"
      "  ; QSORecords follow        \r probabilmente il log \xE8 stato corretto manualmente.          "
      "\r Controlla che solo la riga [QSORecords;<qso>] contenga la parola QSORecords    "
      "\r l'inserimento \xE8 sospeso, correggi il log."},
     EsitoNormalizzazione::QsoRecordsAnticipato,
     38},
    // Without a "[QSORecords" line after it, the line holding "QSORecords" ends the header of a log that has
    // no QSO line.
    {"QsoRecordsLineWithoutItsBracket",
     [] {
         auto lines = EdiBuilder().lines();
         lines[qso_records_line(lines)] = "QSORecords;3";
         return lines;
     },
     {"Problemi con il file edi , manca la riga QSORecord, (qso dichiarati)!2!"},
     EsitoNormalizzazione::MancaRigaQsoRecord,
     0},
    {"TextAfterTheEndLine",
     [] {
         auto lines = EdiBuilder().lines();
         lines.push_back("");
         // The blank line before it would be dropped silently, but text after the end line is not.
         // The end line, fourth after the records line, is reported as a record followed by more
         // lines.
         lines.push_back("after the end");
         return lines;
     },
     {early_end_message(" 4", "[END; recalculated for Volpe][END; Rossi]")},
     EsitoNormalizzazione::RecordErrato,
     4},
    // A record with a wrong field before the early end line is told first, as the records are read.
    {"WrongRecordBeforeAnEarlyEndLine",
     [] {
         auto lines = last_record_overwritten_by_end("[END; Rossi]");
         // The first record now has 15 separators, so only its message appears and the overwritten
         // third record is never reached.
         lines[qso_records_line(lines) + 1] = kFifteen;
         return lines;
     },
     {wrong_count_message(" 1", kFifteen)},
     EsitoNormalizzazione::RecordErrato,
     1},
    {"ShortLineWithText",
     [] { return with_record(2, "12 3"); },
     {wrong_count_message(" 2", "12 3")},
     EsitoNormalizzazione::RecordErrato,
     2},
    {"RecordThatCannotBeSplit",
     [] { return with_record(2, kNoSplit); },
     {" errore imprevisto numero: 5 nella linea : 30Modulo 001     Contatta il fornitore del software"},
     EsitoNormalizzazione::ErroreImprevisto,
     2},
    {"LogTooLongForTheRebuild",
     [] {
         auto lines = EdiBuilder().lines();
         const std::size_t q = qso_records_line(lines);
         // The builder log has 42 lines, so adding kMaxRigheNormalizzate - 42 + 1 records makes
         // kMaxRigheNormalizzate + 1 lines. The end line is the one past the limit; its ordinal
         // after "[QSORecords" is kMaxRigheNormalizzate - 37, which is the expected counter.
         lines.insert(lines.begin() + static_cast<long>(q) + 1, kMaxRigheNormalizzate - lines.size() + 1,
                      kRecord);
         return lines;
     },
     {" errore imprevisto numero: 9 nella linea : 40Modulo 001     Contatta il fornitore del software"
      "\r file: 1A-IQ2XX.edi - troppe righe"},
     EsitoNormalizzazione::ErroreImprevisto,
     static_cast<int>(kMaxRigheNormalizzate) - 38 + 1},
};

// Cases are named by their name field, which gtest requires to be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(Cases, NormalisationRefusal, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Normalisation, LongestLogThatFitsIsRebuilt) {
    auto lines = EdiBuilder().lines();
    const std::size_t q = qso_records_line(lines);
    // One record fewer than the refusal above, giving exactly kMaxRigheNormalizzate lines, which
    // the rebuild still accepts.
    lines.insert(lines.begin() + static_cast<long>(q) + 1, kMaxRigheNormalizzate - lines.size(), kRecord);
    ScriptedDialogs dialogs;
    const auto out = normalizza_edi(lines, "1A-IQ2XX.edi", dialogs);
    EXPECT_EQ(out.esito, EsitoNormalizzazione::Normalizzato);
    EXPECT_EQ(out.righe.size(), kMaxRigheNormalizzate);
}

} // namespace
} // namespace volpe
