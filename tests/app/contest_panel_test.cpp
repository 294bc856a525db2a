/*
 * Drives the dialog that asks a contest's first and last day as six-character AAMMGG answers and
 * writes them to Field_day/datacontest.dat. Each test scripts the input boxes and messages in
 * ScriptedDialogs, in the order the panel must show them, and ProposalRecorder sits in between to
 * keep each proposed answer and title. The fixture starts from fixed initial settings and takes
 * the folder's lock first. Tests cover accepted, re-asked and refused answers, a year that is not
 * a number, and a failed write, checking both the file and the settings held afterwards.
 */
#include "app/contest_panel.h"
#include "contest/program_lock.h"
#include "support/crash_child.h"
#include "support/edi_builder.h"
#include "support/scripted_dialogs.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace volpe {
namespace {

using test::ScriptedDialogs;
using test::TempDir;

// Forwards to the script and keeps the text each input box proposed.
class ProposalRecorder : public Dialogs {
public:
    // Passes every dialog on to the inner script unchanged; only input boxes are recorded, and
    // they are recorded before the answer is taken.
    explicit ProposalRecorder(Dialogs& inner) : inner_(inner) {}
    Answer show(const MessageBox& box) override { return inner_.show(box); }
    std::optional<std::string> input(const InputBox& box) override {
        proposti.push_back(box.proposed);
        titoli.push_back(box.title);
        return inner_.input(box);
    }
    std::optional<std::string> open_file(const FileOpenBox& box) override { return inner_.open_file(box); }

    std::vector<std::string> proposti;
    std::vector<std::string> titoli;

private:
    Dialogs& inner_;
};

// The script expects each input box by this exact prompt, so any change of wording here or in the
// panel fails the tests.
const std::string kInizio = " Scrivi la data di INIZIO contest ( AAMMGG )  \r due cifre per l'anno \r"
                            " due cifre per il mese \r due cifre per il giorno ";
const std::string kFine = " Scrivi la data di FINE contest ( AAMMGG )  \r due cifre per l'anno \r"
                          " due cifre per il mese \r due cifre per il giorno ";
const std::string kDeviScrivere =
    " DEVI SCRIVERE UNA DATA. \r Oppure \r Accettare la data che \xE8 stata proposta.";

class ContestPanel : public ::testing::Test {
protected:
    void SetUp() override {
        impostazioni.valori_iniziali({2024, 5, 1});
        std::filesystem::create_directory(dir / "Field_day");
        test::lock_program(paths); // the panel writes only under the folder's lock
    }
    std::filesystem::path file() const { return dir / "Field_day/datacontest.dat"; }

    // Chooses the contest for the year first, as the panel does, then runs the questions; the
    // result tells whether the days were written, the year was not a number, or the write failed.
    EsitoGiorni conferma(const std::string& anno) {
        scegli_contest(impostazioni, anno);
        return chiedi_e_scrivi_giorni(impostazioni, anno, recorder, paths);
    }

    TempDir dir;
    ContestPaths paths{dir.path()};
    ContestSettings impostazioni;
    ScriptedDialogs dialogs;
    ProposalRecorder recorder{dialogs};
};

TEST_F(ContestPanel, AcceptingTheProposedDaysOf2018WritesAndHoldsThem) {
    dialogs.expect_input(kInizio, "180729").expect_input(kFine, "180729");
    EXPECT_EQ(conferma("2018"), EsitoGiorni::Scritti);
    EXPECT_EQ(recorder.proposti, (std::vector<std::string>{"180729", "180729"}));
    EXPECT_EQ(recorder.titoli, (std::vector<std::string>{"Data Contest", "Data Contest"}));
    // The file holds the start and end days joined on one line, then the contest name, each line
    // ended by CR LF.
    EXPECT_EQ(test::slurp(file()), "180729180729\r\nBRUGHIERA\r\n");
    EXPECT_EQ(impostazioni.nome_contest_scelto, "BRUGHIERA");
    EXPECT_EQ(impostazioni.anno_contest, "2018");
    EXPECT_EQ(impostazioni.data_inizio_contest, "180729");
    EXPECT_EQ(impostazioni.data_fine_contest, "180729");
    EXPECT_EQ(impostazioni.date_assegnate, 1);
}

TEST_F(ContestPanel, APlaceholderIsReaskedAndNeverWritten) {
    // A proposal with dashes is refused like any other invalid date and asked again; an end day
    // before the start day is refused as well, here 210724 after 210725.
    dialogs.expect_input(kInizio, "2107--")
        .expect_message("( 2107-- ) Data non valida")
        .expect_input(kInizio, "210725")
        .expect_input(kFine, "2107--")
        .expect_message("( 2107-- ) Data non valida")
        .expect_input(kFine, "210724")
        .expect_message("( 210724 ) Data non valida") // before the first day
        .expect_input(kFine, "210726");
    EXPECT_EQ(conferma("2021"), EsitoGiorni::Scritti);
    EXPECT_EQ(recorder.proposti[0], "2107--");
    EXPECT_EQ(recorder.proposti[1], "2107--") << "the same proposal is offered again";
    EXPECT_EQ(test::slurp(file()), "210725210726\r\nBRUGHIERA\r\n");
    EXPECT_EQ(impostazioni.data_inizio_contest, "210725");
    EXPECT_EQ(impostazioni.data_fine_contest, "210726");
}

TEST_F(ContestPanel, EmptyCancelledShortAndWrongAnswersAreAskedAgain) {
    // A cancelled box (nullopt) and an empty answer both get the must-write message. A
    // four-character answer is invalid, and letters are echoed upper-cased and cut to six,
    // abcdefgh as ABCDEF. 240231 fails as a day that does not exist, and a seven-character answer
    // is cut to 240728 and accepted.
    dialogs.expect_input(kInizio, std::nullopt)
        .expect_message(kDeviScrivere)
        .expect_input(kInizio, "")
        .expect_message(kDeviScrivere)
        .expect_input(kInizio, "2407")
        .expect_message("( 2407 ) Data non valida")
        .expect_input(kInizio, "abcdefgh")
        .expect_message("( ABCDEF ) Data non valida")
        .expect_input(kInizio, "240231")
        .expect_message("( 240231 ) Data non valida")
        .expect_input(kInizio, "2407289") // cut to six characters
        .expect_input(kFine, "240728");
    EXPECT_EQ(conferma("2024"), EsitoGiorni::Scritti);
    EXPECT_EQ(test::slurp(file()), "240728240728\r\nBRUGHIERA\r\n");
}

TEST_F(ContestPanel, NothingIsWrittenUntilBothDaysPass) {
    test::write_crlf(file(), {"180729180729", "BRUGHIERA"});
    impostazioni.data_inizio_contest = impostazioni.data_fine_contest = "180729";
    dialogs.expect_input(kInizio, "190728")
        .expect_input(kFine, "190727")
        .expect_message("( 190727 ) Data non valida");
    // When the script runs out, the handler checks that the file still has its old days and then
    // throws to leave the panel, which would otherwise keep asking after the refused end day.
    dialogs.set_failure_handler([&](const std::string&) {
        // The script ran out: the panel is still asking, the file keeps its old days.
        EXPECT_EQ(test::slurp(file()), "180729180729\r\nBRUGHIERA\r\n");
        throw std::runtime_error("stop");
    });
    EXPECT_THROW(conferma("2019"), std::runtime_error);
    // The held start day and date_assegnate stay as they were before the questions.
    EXPECT_EQ(impostazioni.data_inizio_contest, "180729");
    EXPECT_EQ(impostazioni.date_assegnate, 0);
}

TEST_F(ContestPanel, YearsWithoutARowProposeTheHeldDaysAndLateYearsDashes) {
    // 2027 has no row of its own, so the held days are proposed; for 2031 six dashes are proposed
    // instead.
    impostazioni.data_inizio_contest = "190728";
    impostazioni.data_fine_contest = "190729";
    dialogs.expect_input(kInizio, "270725").expect_input(kFine, "270725");
    EXPECT_EQ(conferma("2027"), EsitoGiorni::Scritti);
    EXPECT_EQ(recorder.proposti, (std::vector<std::string>{"190728", "190729"}));

    recorder.proposti.clear();
    dialogs.expect_input(kInizio, "310725").expect_input(kFine, "310725");
    EXPECT_EQ(conferma("2031"), EsitoGiorni::Scritti);
    EXPECT_EQ(recorder.proposti, (std::vector<std::string>{"------", "------"}));
}

// A contest before 2018 is said at once, where the year is chosen or the day typed, with the reason; the
// classifications of step 5 would otherwise be refused line by line much later.
TEST_F(ContestPanel, AYearBefore2018IsRefusedWithTheReason) {
    // 2018 is the first year admitted; earlier years show the reason and return false, and
    // all_consumed confirms that each expected message was shown.
    for (const char* anno : {"2018", "2024", "2030"})
        EXPECT_TRUE(anno_scelto_ammesso(anno, dialogs)) << anno;
    for (const char* anno : {"2017", "2000", "1999"}) {
        dialogs.expect_message(msg_contest::anno_prima_del_2018(anno));
        EXPECT_FALSE(anno_scelto_ammesso(anno, dialogs)) << anno;
    }
    EXPECT_TRUE(dialogs.all_consumed());
}

TEST_F(ContestPanel, ADayBefore2018IsAskedAgainWithTheReason) {
    // A start day in 2017 is refused at the prompt with its reason, then asked again.
    dialogs.expect_input(kInizio, "170730")
        .expect_message(msg_contest::giorno_prima_del_2018("170730"))
        .expect_input(kInizio, "180729")
        .expect_input(kFine, "180729");
    EXPECT_EQ(conferma("2018"), EsitoGiorni::Scritti);
    EXPECT_EQ(test::slurp(file()), "180729180729\r\nBRUGHIERA\r\n");
}

TEST_F(ContestPanel, AYearThatIsNotANumberAsksNothing) {
    // A year with a letter in it returns at once: no box is scripted, no file is made, and the
    // chosen contest stays set.
    EXPECT_EQ(conferma("20x1"), EsitoGiorni::AnnoNonNumerico);
    EXPECT_FALSE(std::filesystem::exists(file()));
    EXPECT_EQ(impostazioni.date_assegnate, 0);
    EXPECT_EQ(impostazioni.nome_contest_scelto, "BRUGHIERA");
}

// A write that fails is said, naming the file and the cause (it once ended the panel without a word, the days
// typed lost); the file and the days held stay as they were.
TEST_F(ContestPanel, AFailedWriteIsToldAndKeepsTheDaysHeldBefore) {
    test::write_crlf(file(), {"180729180729", "BRUGHIERA"});
    impostazioni.data_inizio_contest = impostazioni.data_fine_contest = "180729";
    dialogs.expect_input(kInizio, "190728")
        .expect_input(kFine, "190728")
        .expect_message(ScriptedDialogs::kAny);
    {
        // While the guard lives, every write outside paths.work() fails with ENOSPC, so the
        // contest file cannot be written; writes inside paths.work() still go through.
        const test::FailingOperation guasto(
            [&](FileOperation op, const std::filesystem::path& file) {
                return op == FileOperation::Write && file.parent_path() != paths.work();
            },
            ENOSPC);
        EXPECT_EQ(conferma("2019"), EsitoGiorni::ScritturaFallita);
    }
    const std::string testo = dialogs.texts().back();
    EXPECT_EQ(testo.rfind(" errore imprevisto numero: 75 nella linea : 7", 0), 0u) << testo;
    EXPECT_NE(testo.find("file: " + file().string() + " - disco pieno"), std::string::npos) << testo;
    EXPECT_EQ(test::slurp(file()), "180729180729\r\nBRUGHIERA\r\n");
    EXPECT_EQ(impostazioni.data_inizio_contest, "180729");
    EXPECT_EQ(impostazioni.date_assegnate, 0);
}

} // namespace
} // namespace volpe
