/*
 * Drives one intake run per check through IntakeRunFixture: each test builds an EDI log with
 * EdiBuilder, writes it into the intake folder, scripts on ScriptedDialogs the open dialog and
 * every message the run is expected to show, runs, then reads the RunOutcome and the
 * RecordingScreen. Expectations must be scripted before run(), because the run takes them as it
 * prompts, and dialogs.verify() follows the run. One fixture object serves a whole test, so
 * several runs in one test share the temporary tree, the contest settings and the dialogs. Only
 * the screen is cleared at the start of each run, by run_with.
 */
#include "intake_run_fixture.h"

#include "common/line_file.h"
#include "intake/header_values.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <tuple>

namespace volpe {
namespace {

namespace fs = std::filesystem;
using test::EdiBuilder;
using test::EdiQso;
using test::IntakeRunFixture;
using test::ScriptedDialogs;

// A fresh fixture is built for each TEST_F, so every test starts from a new temporary tree and the
// contest "BRUGHIERA" set to 200726 for both days.
class IntakeRun_ : public ::testing::Test, public IntakeRunFixture {};

// ---------------------------------------------------------------------------------------------------------
// A log that passes every check.

TEST_F(IntakeRun_, AValidLogIsReadyToFileWithTheValuesTheFilingNeeds) {
    // A default EdiBuilder log passes every check; each value expected below is that of the
    // default log.
    EdiBuilder log;
    const fs::path file = put(log);
    // The open dialog is scripted after the log is written so that the dialog can return the real
    // path.
    choose(file);
    const test::RunOutcome out = run();
    dialogs.verify();

    // ASSERT, not EXPECT, because out.log is dereferenced just below.
    ASSERT_EQ(out.fine, FineIntake::ProntoPerInserimento);
    ASSERT_TRUE(out.log);
    const LogValidato& l = *out.log;
    EXPECT_EQ(l.percorso_scelto, file);
    EXPECT_EQ(l.nome_file, "1A-IQ2XX.edi");
    EXPECT_EQ(l.categoria, "1A");
    EXPECT_EQ(l.descr_categoria, " Stazioni Fisse ");
    EXPECT_EQ(l.data_inizio_file, "200726");
    // Header fields come back padded to fixed widths: the call to 12, the province to 5, the power
    // to 5 (centred), the antenna to 20, the height to 8, the QSO count to 5, the longest call to
    // 10 and its distance to 5.
    EXPECT_EQ(l.intestazione.call_log, "IQ2XX       ");
    EXPECT_EQ(l.intestazione.campo_locatore, "JN45OL");
    EXPECT_EQ(l.intestazione.campo_provincia, "MI   ");
    EXPECT_EQ(l.intestazione.campo_potenza, " 100 ");
    EXPECT_EQ(l.intestazione.campo_antenna, "9 el. Yagi          ");
    EXPECT_EQ(l.intestazione.campo_asl, "150     ");
    EXPECT_EQ(l.intestazione.campo_qso, "3    ");
    EXPECT_EQ(l.intestazione.campo_calldx, "IK2AAA    ");
    EXPECT_EQ(l.intestazione.campo_qrbdx, "12   ");
    EXPECT_EQ(l.qso_totali_log, 3);
    EXPECT_EQ(l.qso_validi_log, 3);
    EXPECT_EQ(l.qso_non_validi_dichiarati, 0);
    EXPECT_EQ(l.struttura.prima_riga_qso, 39);
    EXPECT_EQ(l.struttura.ultima_riga_qso, 41);
    EXPECT_EQ(l.struttura.num_righe_qso, 2);
    ASSERT_EQ(l.record_qso().size(), 3u);
    EXPECT_EQ(l.record_qso()[0], log.lines()[38]);
    EXPECT_EQ(l.validazione.totale_km, log.total_km());
    // Row 2 of the table is the log's second QSO, worked with IW1BBB.
    EXPECT_EQ(l.validazione.tabella.riga(2).qso_call_tab, "IW1BBB");
    // The error list is built in memory only: nothing is written before the filing.
    EXPECT_EQ(l.validazione.lista_errori.size(), 6u);
    // The error list would be named after the call, in the category's folder.
    EXPECT_FALSE(fs::exists(paths.categoria("1A") / "IQ2XX Lista errori.err"));

    // The window: the filing is offered, the boxes hold the header.
    const test::RecordingScreen& s = out.screen;
    // Marcafile and Marcatura together offer the filing; a new run withdraws them first, as a
    // later test checks.
    EXPECT_EQ(s.visible_of("Marcafile"), true);
    EXPECT_EQ(s.enabled_of("Marcatura"), true);
    EXPECT_EQ(s.text_of("Callusato"), "IQ2XX");
    EXPECT_EQ(s.text_of("locusato"), "JN45OL");
    EXPECT_EQ(s.text_of("codscambiato"), "MI");
    EXPECT_EQ(s.text_of("categoria"), "1A");
    EXPECT_EQ(s.text_of("frequenza"), "144 MHz");
    // The band shows in two forms: the frequenza box with its unit, the Banda box as a band code.
    EXPECT_EQ(s.text_of("Banda"), "144M");
    EXPECT_EQ(s.text_of("codicecategoria"), "1A");
    EXPECT_EQ(s.text_of("descrizione"), " Stazioni Fisse ");
    EXPECT_EQ(s.text_of("Nomedelfile"), file.string());
    EXPECT_EQ(s.text_of("ultimo_call"), "1A-IQ2XX.edi");
    // The QRB box shows the validated total distance as a whole number.
    EXPECT_EQ(s.text_of("QRB"), std::to_string(log.total_km()));
    EXPECT_EQ(s.text_of("squares"), "3");
    EXPECT_EQ(s.text_of("moltwwl"), "1");
    EXPECT_EQ(s.text_of("calldx"), "IK2AAA");
    EXPECT_EQ(s.text_of("qrbdx"), "12");
    EXPECT_EQ(s.text_of("doppi"), "0");
    // The light green load button marks a log that is ready to file.
    EXPECT_EQ(s.background_of("caricaedi"), colours::kLightGreen);

    // The log is rewritten in its normalised form and nothing is left beside it.
    EXPECT_EQ(test::entries(paths.da_inserire()), std::vector<std::string>{"1A-IQ2XX.edi"});
}

TEST_F(IntakeRun_, TheLogIsNormalisedInPlaceThroughARename) {
    EdiBuilder log;
    log.mutate([](auto& l) { l[38] = "200726;0800;ik2aaa;1;59;1;59;1;mi;jn45ab;12;;;;"; });
    const fs::path file = put(log);
    choose(file);
    const test::RunOutcome out = run();
    ASSERT_EQ(out.fine, FineIntake::ProntoPerInserimento);
    // Read again under the same path: the normalised text replaced the original under its own
    // name, upper-cased and with three-digit serials.
    const auto lines = read_lines(file);
    EXPECT_EQ(lines[38], "200726;0800;IK2AAA;1;59;001;59;001;MI;JN45AB;12;;;;");
    EXPECT_EQ(test::entries(paths.da_inserire()), std::vector<std::string>{"1A-IQ2XX.edi"});
}

// Lines may end with CR LF, LF or a lone CR, and a byte-order mark may stand before the first line (a mark of
// the encoding, which the normalised log no longer carries); the read is the same.
TEST_F(IntakeRun_, EveryKindOfLineEndAndAByteOrderMarkReadTheSameLog) {
    // Two starts times three line ends give six runs on one fixture.
    for (const std::string inizio : {"", "\xEF\xBB\xBF"})
        for (const std::string eol : {"\r\n", "\n", "\r"}) {
            // Names the line end and the mark in any failure, since all six runs share one test.
            SCOPED_TRACE((eol == "\r\n" ? "CRLF"
                          : eol == "\n" ? "LF"
                                        : "CR") +
                         std::string(inizio.empty() ? "" : " after a byte-order mark"));
            EdiBuilder log;
            std::string bytes = inizio;
            for (const auto& l : log.lines())
                bytes += l + eol;
            // Written with write_file rather than put, so the chosen line end and the mark are the
            // bytes on disk.
            const fs::path file = paths.da_inserire() / log.file_name();
            test::write_file(file, bytes);
            choose(file);
            const test::RunOutcome out = run();
            dialogs.verify();
            EXPECT_EQ(out.fine, FineIntake::ProntoPerInserimento);
            // The first line reads back as the header tag alone, so the rewritten log carries no
            // mark.
            EXPECT_EQ(read_lines(file).front(), "[REG1TEST;1]");
            // Removed so that each iteration finds only its own log in the intake folder.
            fs::remove(file);
        }
}

TEST_F(IntakeRun_, ATabulationInTheHeaderIsReportedAndTheLogGoesOn) {
    EdiBuilder log;
    log.header(20, "RHBBS=mail\tmore");
    const fs::path file = put(log);
    choose(file);
    dialogs.expect_message("Log_manipolato, Tabulazioni  nelle righe");
    const test::RunOutcome out = run();
    dialogs.verify();
    ASSERT_EQ(out.fine, FineIntake::ProntoPerInserimento);
    // The BBS box shows only the text before the tab.
    EXPECT_EQ(out.screen.text_of("BBS"), "mail");
}

// ---------------------------------------------------------------------------------------------------------
// Header values that are shown, kept or only reported.

struct ValoreCaso {
    // The case's name; it also becomes the test's name, so it must be a valid identifier.
    const char* nome;
    // The one-based header line that testo replaces.
    int riga;
    std::string testo;
    // The messages the run must show, in order; empty when the value is taken without a message.
    std::vector<std::string> messaggi;
    // Checks run on the outcome after the run reached ProntoPerInserimento.
    std::function<void(const test::RunOutcome&)> verifica;
};

// Lets gtest print a case by its name instead of dumping its bytes.
void PrintTo(const ValoreCaso& c, std::ostream* os) {
    *os << c.nome;
}

// Line 28 without its ";": reported, and the log goes on.
const std::string kQsoValidiManipolati =
    " Attenzione, il log verr\xE0 inserito ugualmente ma \r questo log \xE8 "
    "stato manipolato\r cancellando dei dati alla riga 28 ( qso validi) ";

// Built once on first call and kept for the whole program, since ValuesIn reads it when the suite
// is instantiated.
const std::vector<ValoreCaso>& valori() {
    static const std::vector<ValoreCaso> k = {
        {"ContestDaysWithFourDigitYears",
         3,
         "TDate=20200726;20200726",
         {},
         [](const test::RunOutcome& o) {
             // Four-digit years are shown as typed.
             EXPECT_EQ(o.screen.text_of("datainizio"), "20200726");
             EXPECT_EQ(o.screen.text_of("Datafine"), "20200726");
         }},
        {"CallWithDashBecomesSlash",
         4,
         "PCall=iq2xx-p",
         {},
         [](const test::RunOutcome& o) { EXPECT_EQ(o.log->intestazione.call_log, "IQ2XX/P     "); }},
        {"LongCallKeepsTwelveCharacters",
         4,
         "PCall=IQ2XXABCDEFGHI",
         {},
         [](const test::RunOutcome& o) { EXPECT_EQ(o.log->intestazione.call_log, "IQ2XXABCDEFG"); }},
        {"LowerCaseLocator",
         5,
         "PWWLo=jn45ol",
         {},
         [](const test::RunOutcome& o) { EXPECT_EQ(o.log->intestazione.locatore_log, "JN45OL"); }},
        {"LongLocatorJudgedOnSixCharacters",
         5,
         "PWWLo=JN45OL12",
         {},
         [](const test::RunOutcome& o) {
             // The whole locator is kept, while the field used for the checks is cut to its first
             // 6 characters.
             EXPECT_EQ(o.log->intestazione.locatore_log, "JN45OL12");
             EXPECT_EQ(o.log->intestazione.campo_locatore, "JN45OL");
         }},
        {"FixedWordBecomes1A",
         9,
         "PSect=Fisso",
         {},
         [](const test::RunOutcome& o) {
             EXPECT_EQ(o.log->categoria, "1A");
             EXPECT_EQ(o.log->struttura.riga(9), "PSect=1A");
             EXPECT_EQ(o.screen.text_of("categoria"), "1A");
         }},
        {"QrpIsDroppedFromTheCategory",
         9,
         "PSect=1a QRP",
         {},
         [](const test::RunOutcome& o) { EXPECT_EQ(o.log->categoria, "1A"); }},
        {"Band145CountsAs144",
         10,
         "PBand=145.5",
         {},
         [](const test::RunOutcome& o) {
             // 145.5 is shown as 144, and the line in the log is written with a decimal comma.
             EXPECT_EQ(o.screen.text_of("frequenza"), "144");
             EXPECT_EQ(o.log->struttura.riga(10), "PBand=145,5");
         }},
        {"PowerAbove500",
         24,
         "SPowe=1000",
         {},
         [](const test::RunOutcome& o) {
             // 1000 W is held as 500, both in the number and in the field.
             EXPECT_EQ(o.log->intestazione.potenza_watt, 500);
             EXPECT_EQ(o.log->intestazione.campo_potenza, " 500 ");
         }},
        {"PowerWithDecimalComma",
         24,
         "SPowe=25,5",
         {},
         [](const test::RunOutcome& o) {
             // The field and the log line use a decimal point, the box a decimal comma.
             EXPECT_EQ(o.log->intestazione.campo_potenza, " 25.5");
             EXPECT_EQ(o.screen.text_of("potenza"), "25,5");
             EXPECT_EQ(o.log->struttura.riga(24), "SPowe=25.5");
         }},
        {"NegativePower",
         24,
         "SPowe=-5",
         {},
         [](const test::RunOutcome& o) { EXPECT_EQ(o.log->intestazione.campo_potenza, "-5   "); }},
        {"HeightWithAUnitIsShownAsZero",
         27,
         "SAntH=10;150m",
         {},
         [](const test::RunOutcome& o) {
             // The box shows the two parts of "10;150m" joined by "  -  " with the first shown as
             // 0; the red background and the "0" field come with it.
             EXPECT_EQ(o.screen.text_of("asl"), "0  -  150m");
             EXPECT_EQ(o.screen.background_of("asl"), colours::kRed);
             EXPECT_EQ(o.log->intestazione.campo_asl, "0       ");
         }},
        {"EmptyHeights",
         27,
         "SAntH=",
         {},
         [](const test::RunOutcome& o) {
             EXPECT_EQ(o.screen.text_of("altezzadaterra"), " ");
             EXPECT_EQ(o.screen.text_of("asl"), "0  -   ");
         }},
        {"ValidQsoCountWithoutSeparatorIsOnlyReported",
         28,
         "CQSOs=3",
         {kQsoValidiManipolati},
         [](const test::RunOutcome& o) {
             // Without a ";" the whole value goes to qsovalidi and the box after it stays empty.
             EXPECT_EQ(o.screen.text_of("qsovalidi"), "3");
             EXPECT_EQ(o.screen.text_of("moltdiband"), "");
         }},
        // A "," typed for the ";": reported, and the count before it is the one the reconciliation takes.
        {"ValidQsoCountWithACommaIsOnlyReported",
         28,
         "CQSOs=3,1",
         {kQsoValidiManipolati},
         [](const test::RunOutcome& o) {
             // The value is shown and kept in the field whole, comma included.
             EXPECT_EQ(o.screen.text_of("qsovalidi"), "3,1");
             EXPECT_EQ(o.log->intestazione.campo_qso, "3,1  ");
         }},
        {"SquaresWithoutSeparatorsGiveEmptyParts",
         30,
         "CWWLs=5",
         {},
         [](const test::RunOutcome& o) {
             // Without ";" the square count fills squares and leaves both boxes after it empty.
             EXPECT_EQ(o.screen.text_of("squares"), "5");
             EXPECT_EQ(o.screen.text_of("bonuswwl"), "");
             EXPECT_EQ(o.screen.text_of("moltwwl"), "");
         }},
        {"LineHoldingOnlyItsKeyOnLine31IsReported",
         31,
         "CWWLB",
         {" errore inaspettato . probabili dati alterati riga 31 nell'intestazione. Log manipolato"},
         // The box stays as the log's choice left it: empty.
         [](const test::RunOutcome& o) { EXPECT_EQ(o.screen.text_of("Puntibonus"), ""); }},
        {"EmptyLongestQsoIsOnlyReported",
         37,
         "CODXC=",
         {" Attenzione, il log verr\xE0 inserito ugualmente ma \r questo log \xE8 stato manipolato \r"
          " cancellando i dati della riga 37 (dati del qso Dx)"},
         [](const test::RunOutcome& o) {
             // An empty longest QSO leaves the call field as 10 spaces but the distance field
             // empty, not padded.
             EXPECT_EQ(o.screen.text_of("calldx"), "");
             EXPECT_EQ(o.log->intestazione.campo_calldx, "          ");
             EXPECT_EQ(o.log->intestazione.campo_qrbdx, "");
         }},
        {"LongestQsoWithoutSeparatorsGivesEmptyParts",
         37,
         "CODXC=IK2AAA",
         {},
         [](const test::RunOutcome& o) {
             // Without ";" the whole value is the call, and the locator and distance boxes stay
             // empty.
             EXPECT_EQ(o.screen.text_of("calldx"), "IK2AAA");
             EXPECT_EQ(o.screen.text_of("locdx"), "");
             EXPECT_EQ(o.screen.text_of("qrbdx"), "");
         }},
        {"LongestQsoPieces",
         37,
         "CODXC=QX1ABC/P;JN45AB; 385",
         {},
         [](const test::RunOutcome& o) {
             // The distance " 385" loses its leading space in the box and is padded to 5 in the
             // field.
             EXPECT_EQ(o.screen.text_of("locdx"), "JN45AB");
             EXPECT_EQ(o.screen.text_of("qrbdx"), "385");
             EXPECT_EQ(o.log->intestazione.campo_calldx, "QX1ABC/P  ");
             EXPECT_EQ(o.log->intestazione.campo_qrbdx, "385  ");
         }},
    };
    return k;
}

// Each parameter gets a fresh fixture, so no case sees the files or settings of another.
class ValoriIntestazione_ : public ::testing::TestWithParam<ValoreCaso>, public IntakeRunFixture {};

TEST_P(ValoriIntestazione_, AreShownAndKept) {
    const ValoreCaso& c = GetParam();
    EdiBuilder log;
    // Replaces one header line of an otherwise valid log, so the case's value is the only
    // difference from the default.
    log.header(c.riga, c.testo);
    choose(put(log));
    for (const auto& m : c.messaggi)
        dialogs.expect_message(m);
    const test::RunOutcome out = run();
    dialogs.verify();
    // ASSERT because most checks dereference o.log, which only a log ready to file carries.
    ASSERT_EQ(out.fine, FineIntake::ProntoPerInserimento);
    c.verifica(out);
}

// The generated name is the case's nome, as gtest requires unique names made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Intake, ValoriIntestazione_, ::testing::ValuesIn(valori()),
                         [](const ::testing::TestParamInfo<ValoreCaso>& i) {
                             return std::string(i.param.nome);
                         });

// ---------------------------------------------------------------------------------------------------------
// Guards and contest days.

TEST_F(IntakeRun_, AnEmptyIntakeFolderClosesStep4WithoutADialog) {
    // Nothing is put in the intake folder, so the run stops at the empty-folder message without an
    // open dialog.
    dialogs.expect_message(" Attenzione, nella cartella del programma,\r (03_Log_Ita_da_inserire), NON ci "
                           "sono log da inserire.");
    const test::RunOutcome out = run();
    dialogs.verify();
    EXPECT_EQ(out.fine, FineIntake::Interrotto);
    EXPECT_EQ(out.motivo, Motivo::CartellaVuota);
    // Inserire_log is both disabled and checked, closing the step.
    EXPECT_EQ(out.screen.enabled_of("Inserire_log"), false);
    EXPECT_EQ(out.screen.checked_of("Inserire_log"), true);
}

// A log is put so the empty-folder guard does not fire first.
TEST_F(IntakeRun_, NoContestChosenStopsBeforeAnyDate) {
    put(EdiBuilder());
    impostazioni.nome_contest_scelto = "Scegli Nome Contest";
    impostazioni.date_assegnate = 0;
    // No date prompt or open dialog is scripted: the run stops at this message.
    dialogs.expect_message("Devi assegnare l' anno prima di inserire i log\r Da Men\xF9--> Prodedura di "
                           "controllo --> assegna anno");
    const test::RunOutcome out = run();
    dialogs.verify();
    EXPECT_EQ(out.motivo, Motivo::ContestNonScelto);
}

// The days typed at the intake's own prompt are held and written: the header and the QSO dates are then
// checked against the same days.
TEST_F(IntakeRun_, TypedContestDaysAreHeldAndWritten) {
    // The held days are 190728 but date_assegnate is 0, so the run asks for the days again.
    impostazioni.date_assegnate = 0;
    impostazioni.data_inizio_contest = impostazioni.data_fine_contest = "190728";
    impostazioni.data_inizio_digitata = impostazioni.data_fine_digitata = "190728";
    const fs::path file = put(EdiBuilder());
    dialogs.expect_input(" Scrivi la data di INIZIO contest ( AAMMGG )  ", "200726");
    // The last day is typed with two trailing characters; the assertions below show only "200726"
    // is held.
    dialogs.expect_input(" Scrivi la data di FINE contest ( AAMMGG )  ", "200726xx");
    choose(file);
    const test::RunOutcome out = run();
    dialogs.verify();
    EXPECT_EQ(out.fine, FineIntake::ProntoPerInserimento);
    EXPECT_EQ(impostazioni.date_assegnate, 1);
    EXPECT_EQ(impostazioni.data_inizio_contest, "200726");
    EXPECT_EQ(impostazioni.data_fine_contest, "200726");
    // datacontest.dat gets the two days joined on one line, then the contest's name.
    EXPECT_EQ(read_lines(paths.in_field_day("datacontest.dat")),
              (std::vector<std::string>{"200726200726", "BRUGHIERA"}));
}

TEST_F(IntakeRun_, AnEmptyFirstDayWritesNothing) {
    impostazioni.date_assegnate = 0;
    put(EdiBuilder());
    const std::string prima = test::slurp(paths.in_field_day("datacontest.dat"));
    // nullopt answers the prompt with nothing; the end-day prompt is then never shown.
    dialogs.expect_input(" Scrivi la data di INIZIO contest ( AAMMGG )  ", std::nullopt);
    dialogs.expect_message(" non \xE8 stata assegnata la data di inizio del contest ");
    const test::RunOutcome out = run();
    dialogs.verify();
    EXPECT_EQ(out.motivo, Motivo::GiorniNonValidi);
    // The file is compared byte for byte with its content before the run.
    EXPECT_EQ(test::slurp(paths.in_field_day("datacontest.dat")), prima);
    EXPECT_EQ(impostazioni.date_assegnate, 0);
}

// Days that are no dates, and days of a contest before 2018 (said once, with the reason, before any log is
// read), are neither held nor written.
TEST_F(IntakeRun_, TypedDaysThatAreNoDatesAreNeitherHeldNorWritten) {
    put(EdiBuilder());
    const std::string prima = test::slurp(paths.in_field_day("datacontest.dat"));
    // Each case: the typed first day, the typed last day, the one message the run shows.
    const std::tuple<const char*, const char*, std::string> casi[] = {
        {"21O704", "210704", " Data contest non valida "},
        {"170730", "170730", msg_contest::giorno_prima_del_2018("170730")},
    };
    for (const auto& [inizio, fine, messaggio] : casi) {
        // Reset on each pass so that every run asks for the days.
        impostazioni.date_assegnate = 0;
        dialogs.expect_input(" Scrivi la data di INIZIO contest ( AAMMGG )  ", inizio);
        dialogs.expect_input(" Scrivi la data di FINE contest ( AAMMGG )  ", fine);
        dialogs.expect_message(messaggio);
        const test::RunOutcome out = run();
        dialogs.verify();
        EXPECT_EQ(out.motivo, Motivo::GiorniNonValidi) << inizio;
        EXPECT_EQ(test::slurp(paths.in_field_day("datacontest.dat")), prima);
        EXPECT_EQ(impostazioni.date_assegnate, 0) << "the next run asks again";
        // The first day held since the fixture was built stays untouched.
        EXPECT_EQ(impostazioni.data_inizio_contest, "200726");
    }
}

TEST_F(IntakeRun_, CancellingTheDialogOnlyDisablesTheViewer) {
    put(EdiBuilder());
    // nullopt cancels the open dialog.
    dialogs.expect_open_file(std::nullopt);
    const test::RunOutcome out = run();
    dialogs.verify();
    EXPECT_EQ(out.fine, FineIntake::Interrotto);
    EXPECT_EQ(out.motivo, Motivo::DialogoAnnullato);
    EXPECT_EQ(out.screen.enabled_of("pulsante_Visualizzalog"), false);
}

TEST_F(IntakeRun_, TheDialogOffersTheLastChosenPathAndKeepsTheNewOne) {
    const fs::path file = put(EdiBuilder());
    // The last chosen path is offered to the dialog; after the run it holds the newly chosen
    // file's path.
    nuovo_nome_file = "2A-QX1ABC.EDI";
    choose(file);
    run();
    EXPECT_EQ(nuovo_nome_file, file.string());
}

TEST_F(IntakeRun_, AFileGoneBeforeItIsReadIsReported) {
    // A real log is put so the empty-folder guard does not fire; the chosen file was never
    // written.
    put(EdiBuilder());
    choose(paths.da_inserire() / "1A-IQ9ZZ.edi");
    dialogs.expect_message(" il file \xE8 gi\xE0 stato inserito oppure non esiste ");
    const test::RunOutcome out = run();
    dialogs.verify();
    EXPECT_EQ(out.motivo, Motivo::FileNonTrovato);
    // NessunLog: there was no file to leave, rename or move.
    EXPECT_EQ(out.posto, PostoLog::NessunLog);
}

TEST_F(IntakeRun_, AMissingContestFileIsAnUnexpectedErrorOfItsBlock) {
    const fs::path file = put(EdiBuilder());
    // The contest file is removed after the log is put and before the run, so the failure falls
    // while the log is read.
    fs::remove(paths.in_field_day("datacontest.dat"));
    choose(file);
    dialogs.expect_message("modulo 003 -  Il LOG ha dei problemi , impossibile effettuare l' inserimento ");
    dialogs.expect_message(
        " errore imprevisto numero: 53 nella linea : 100     Contatta il fornitore del software");
    const test::RunOutcome out = run();
    dialogs.verify();
    EXPECT_EQ(out.motivo, Motivo::ErroreImprevisto);
    // Intatto: the log stays where it was, unchanged in place.
    EXPECT_EQ(out.posto, PostoLog::Intatto);
}

// The name panel keeps the refused name whole for the correction; the boxes show at most 35 characters, and
// a refusal renames the log by its whole name.
TEST_F(IntakeRun_, ALongNameIsCutOnlyForDisplay) {
    // The name has 42 characters; the box keeps 35.
    const std::string nome = "1A-IQ2XXABCDEFGHIJKLMNOPQRSTUVWXYZ0123.edi";
    EdiBuilder log;
    // A header day of 190728 against the contest's 200726 makes the run refuse the log.
    log.header(3, "TDate=190728;190728");
    const fs::path file = put(log, nome);
    choose(file);
    dialogs.expect_message(test::ScriptedDialogs::kAny);
    const test::RunOutcome out = run();
    dialogs.verify();
    EXPECT_EQ(out.screen.text_of("ultimo_call"), nome.substr(0, 35));
    EXPECT_EQ(out.posto, PostoLog::Rinominato);
    // The rename appends "-_-data errata.edi" to the whole name, extension included.
    EXPECT_EQ(out.percorso_log, paths.da_inserire() / (nome + "-_-data errata.edi"));
    EXPECT_TRUE(fs::exists(out.percorso_log));
}

TEST_F(IntakeRun_, ARefusedNameOpensThePanelWithTheProposal) {
    // The "_2" makes the name refused; the proposal below is the plain name with an upper-case
    // extension.
    const fs::path file = put(EdiBuilder(), "2A-IQ2XX_2.edi");
    choose(file);
    dialogs.expect_message(test::ScriptedDialogs::kAny);
    const test::RunOutcome out = run();
    EXPECT_EQ(out.motivo, Motivo::NomeFileErrato);
    EXPECT_EQ(out.screen.visible_of("Frame_nomefile"), true);
    EXPECT_EQ(out.screen.caption_of("lbl_call_rinomina"), "2A-IQ2XX.EDI");
    EXPECT_EQ(out.screen.text_of("nome_file_scelto"), "2A-IQ2XX_2.edi");
    EXPECT_EQ(out.nome_file_rifiutato, "2A-IQ2XX_2.edi");
    // The boxes of the log in hand were emptied for this log, which did not fill them: no leftover text.
    EXPECT_EQ(out.screen.text_of("Callusato"), "");
    EXPECT_EQ(out.screen.text_of("categoria"), "");
}

TEST_F(IntakeRun_, APrefixRefusalBlanksTheExampleCaption) {
    // A name starting with "3A" is refused on its prefix without any message, since none is
    // scripted.
    choose(put(EdiBuilder(), "3A-IQ2XX.edi"));
    const test::RunOutcome out = run();
    dialogs.verify();
    EXPECT_EQ(out.screen.caption_of("Label70"), " ");
    // nullopt: the run never set a caption on lbl_call_rinomina.
    EXPECT_EQ(out.screen.caption_of("lbl_call_rinomina"), std::nullopt);
}

TEST_F(IntakeRun_, ACategoryOutOfAssignmentProposesFromTheNameAndTheOperators) {
    EdiBuilder log;
    log.categoria("3A").header(21, "MOpe1=IK2AAA");
    choose(put(log, "1A-IQ2XX.edi"));
    dialogs.expect_message(ScriptedDialogs::kAny).expect_message(ScriptedDialogs::kAny);
    const test::RunOutcome out = run();
    dialogs.verify();
    ASSERT_EQ(out.fine, FineIntake::CategoriaDaCorreggere);
    EXPECT_TRUE(out.blocco_inserimento);
    EXPECT_TRUE(out.categoria_da_assegnare);
    EXPECT_EQ(out.screen.text_of("newcate"), "2A");
    // The proposed category is shown in yellow and the load button is hidden until Aggiorna is
    // used.
    EXPECT_EQ(out.screen.background_of("newcate"), colours::kYellow);
    EXPECT_EQ(out.screen.visible_of("caricaedi"), false);
    EXPECT_EQ(out.screen.enabled_of("Aggiorna"), true);
    EXPECT_EQ(out.screen.background_of("codicecategoria"), colours::kRed);
}

TEST_F(IntakeRun_, ALogWithoutModeIsNotedInTheControlLog) {
    EdiBuilder log;
    // The second QSO (index 39) loses its mode field.
    log.mutate([](auto& l) { l[39] = "200726;0815;IW1BBB;;59;002;59;012;TO;JN35TC;107;;;;"; });
    choose(put(log));
    dialogs.expect_message(ScriptedDialogs::kAny)
        .expect_message(ScriptedDialogs::kAny)
        .expect_message(ScriptedDialogs::kAny);
    run();
    dialogs.verify();
    // The note goes to the category's control log, the call padded before the text.
    EXPECT_EQ(read_lines(paths.categoria("1A") / "1Acontrol_log.txt"),
              std::vector<std::string>{"IQ2XX        log privo del modo di emissione"});
}

// A log moved into a reject folder never replaces the copy an earlier refusal left there.
TEST_F(IntakeRun_, AMoveKeepsTheEarlierCopyOfTheSameName) {
    // A file already in the reject folder under the name the refusal will use.
    const fs::path vecchio = paths.x_da_ricontrollare() / "1A-IQ2XX.edi-bad_Title_.edi";
    test::write_file(vecchio, "earlier refusal");
    EdiBuilder log;
    log.header(37, "CODX=IK2AAA;JN45AB;12");
    choose(put(log));
    dialogs.expect_message(ScriptedDialogs::kAny).expect_message(ScriptedDialogs::kAny);
    const test::RunOutcome out = run();
    dialogs.verify();
    EXPECT_EQ(test::slurp(vecchio), "earlier refusal");
    // The new copy takes "(2)" before the extension and holds the log's bytes as written.
    EXPECT_EQ(out.percorso_log, paths.x_da_ricontrollare() / "1A-IQ2XX.edi-bad_Title_(2).edi");
    EXPECT_EQ(test::slurp(out.percorso_log), log.bytes());
}

TEST_F(IntakeRun_, ALogOfMoreThan1000LinesCannotBeCheckedForItsMarker) {
    EdiBuilder log;
    // 970 QSOs take the log past 1000 lines.
    log.standard_qsos(970);
    const fs::path file = put(log);
    choose(file);
    dialogs.expect_message("modulo 003 -  Il LOG ha dei problemi , impossibile effettuare l' inserimento ");
    dialogs.expect_message(
        " errore imprevisto numero: 9 nella linea : 370     Contatta il fornitore del software"
        "\r file: " +
        file.string() + " - troppe righe");
    const test::RunOutcome out = run();
    dialogs.verify();
    EXPECT_EQ(out.posto, PostoLog::Intatto);
}

// ---------------------------------------------------------------------------------------------------------
// The two ends of the program.

TEST_F(IntakeRun_, AnInvalidOwnLocatorEndsTheProgram) {
    EdiBuilder log;
    // An own locator starting with "ZZ" is judged wrong.
    log.locatore("ZZ45AB");
    const fs::path file = put(log);
    const std::string prima = test::slurp(file);
    choose(file);
    // No message is scripted: the end message is returned in the outcome instead of being shown.
    const test::RunOutcome out = run();
    dialogs.verify();
    EXPECT_EQ(out.fine, FineIntake::FineProgramma);
    EXPECT_EQ(out.messaggio_fine, " LOCATORE ERRATO     programma terminato - controlla log ");
    EXPECT_EQ(out.icona_fine, Icon::None);
    EXPECT_EQ(out.screen.background_of("locusato"), colours::kRed);
    // The log on disk is byte for byte as it was put.
    EXPECT_EQ(test::slurp(file), prima);
}

TEST_F(IntakeRun_, NoToTheItalianLocatorQuestionEndsTheProgram) {
    EdiBuilder log;
    // A locator the run asks to confirm through a yes/no/cancel prompt.
    log.locatore("JO60AB");
    const fs::path file = put(log);
    choose(file);
    dialogs.expect_yes_no_cancel(ScriptedDialogs::kAny, Answer::No);
    const test::RunOutcome out = run();
    dialogs.verify();
    EXPECT_EQ(out.fine, FineIntake::FineProgramma);
    EXPECT_EQ(out.messaggio_fine, " Programma terminato");
    EXPECT_EQ(out.icona_fine, Icon::Information);
    // Ending the program leaves the log in the intake folder.
    EXPECT_TRUE(fs::exists(file));
    ASSERT_FALSE(dialogs.shown().empty());
    // The last prompt shown is the confirmation, by its title.
    EXPECT_EQ(dialogs.shown().back().title, " Conferma Locatore ");
}

TEST_F(IntakeRun_, YesToTheItalianLocatorQuestionGoesOn) {
    EdiBuilder log;
    log.locatore("JO60AB");
    choose(put(log));
    dialogs.expect_yes_no_cancel(ScriptedDialogs::kAny, Answer::Yes);
    const test::RunOutcome out = run();
    dialogs.verify();
    EXPECT_EQ(out.fine, FineIntake::ProntoPerInserimento);
}

// ---------------------------------------------------------------------------------------------------------
// Every run starts from nothing: what one log left cannot reach the next.

TEST_F(IntakeRun_, ALogStoppedOnABadTimeDoesNotTouchTheNextLog) {
    EdiBuilder cattivo;
    cattivo.call("IQ3YY").mutate(
        [](auto& l) { l[39] = "200726;2400;IW1BBB;1;59;002;59;012;TO;JN35TC;107;;;;"; });
    choose(put(cattivo));
    dialogs.expect_message(" Orario non valido   ora: 2400  - correggi con '00'");
    dialogs.expect_message(" Introduzione log interrotta. Controlla manualmente il log");
    dialogs.expect_message(" il file \xE8 stato spostato nella directory 'X-Log da ricontrollare'");
    const test::RunOutcome primo = run();
    dialogs.verify();
    EXPECT_EQ(primo.fine, FineIntake::Respinto);
    // The moved name joins the category, the file's name, the QSO number and the bad time.
    EXPECT_TRUE(fs::exists(paths.x_da_ricontrollare() / "1A 1A-IQ3YY.edi-_-Qso 2 Bad time 2400    .edi"));

    // A second, valid log in the same fixture: it must carry none of the first run's error flags.
    EdiBuilder buono;
    const fs::path file = put(buono);
    choose(file);
    const test::RunOutcome secondo = run();
    dialogs.verify();
    ASSERT_EQ(secondo.fine, FineIntake::ProntoPerInserimento);
    EXPECT_FALSE(secondo.log->validazione.err_ora_qso);
    EXPECT_FALSE(secondo.log->validazione.log_respinto);
    EXPECT_TRUE(fs::exists(file));
    EXPECT_EQ(secondo.screen.visible_of("Marcafile"), true);
}

TEST_F(IntakeRun_, ANewRunWithdrawsTheFilingOfThePreviousLogAtOnce) {
    choose(put(EdiBuilder()));
    // The first run leaves the filing offered.
    ASSERT_EQ(run().fine, FineIntake::ProntoPerInserimento);

    // The second run is cancelled at its dialog, so only its opening changes are recorded.
    dialogs.expect_open_file(std::nullopt);
    const test::RunOutcome out = run();
    EXPECT_EQ(out.screen.visible_of("Marcafile"), false);
    EXPECT_EQ(out.screen.enabled_of("Marcatura"), false);
    EXPECT_FALSE(out.log.has_value());
    // The withdrawal is the run's first change, before any message or dialog.
    ASSERT_GE(out.screen.changes().size(), 2u);
    // Changes are recorded in order, so index 0 and 1 show the withdrawal came first.
    EXPECT_EQ(out.screen.changes()[0].control, "Marcafile");
    EXPECT_EQ(out.screen.changes()[1].control, "Marcatura");
}

TEST_F(IntakeRun_, ARefusedRunLeavesTheWindowReadyForTheNextLog) {
    EdiBuilder log;
    log.header(36, "CToSc=");
    choose(put(log));
    dialogs.expect_message(ScriptedDialogs::kAny);
    const test::RunOutcome out = run();
    EXPECT_EQ(out.screen.visible_of("caricaedi"), true);
    // The load button is shown and takes the focus, with Info enabled.
    EXPECT_EQ(out.screen.focused(), "caricaedi");
    EXPECT_EQ(out.screen.enabled_of("Info"), true);
}

// ---------------------------------------------------------------------------------------------------------
// The window is up to date when a message opens: each message about a value opens over that value, shown in
// its warning colour (an engine that painted after asking would leave the box empty or in its old colour).

TEST_F(IntakeRun_, AMessageOpensOverTheValueItIsAbout) {
    struct Case {
        // Names the failing case through SCOPED_TRACE.
        const char* name;
        // Nullptr leaves the default log as it is.
        std::function<void(EdiBuilder&)> mutate;
        std::string file_name; // empty: the log's own
        int messages;          // shown by the refusal, the first one about the value
        const char* control;
        std::optional<std::string> text; // the box's text at the message (nullopt: not asserted)
        std::optional<Colour> colour;    // its background (nullopt: not asserted)
    };
    // The counts of messages per case are those of each refusal; only the first is about the
    // value.
    const Case cases[] = {
        {"CallWithoutDigit", [](EdiBuilder& b) { b.header(4, "PCall=IQXX"); }, "", 1, "Callusato", "IQXX",
         colours::kLightRed},
        {"NoDigitInTheName", nullptr, "1A-IQXX.edi", 1, "Nomedelfile", std::nullopt, colours::kLightRed},
        {"NoOwnLocator", [](EdiBuilder& b) { b.header(5, "PWWLo="); }, "", 3, "locusato", std::nullopt,
         colours::kRed},
        {"ProvinceNotACode", [](EdiBuilder& b) { b.header(6, "PExch=XX"); }, "", 1, "codscambiato", "XX",
         colours::kLightRed},
        {"ZeroQsosDeclared", [](EdiBuilder& b) { b.header(28, "CQSOs=0;1"); }, "", 1, "qsovalidi", "0",
         std::nullopt},
    };
    // All cases share one fixture, so each removes its file at the end.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EdiBuilder log;
        if (c.mutate)
            c.mutate(log);
        const fs::path file = put(log, c.file_name);
        choose(file);
        for (int k = 0; k < c.messages; ++k)
            dialogs.expect_message(ScriptedDialogs::kAny);
        const test::RunOutcome out = run();
        dialogs.verify();
        // Prompt 0 is the open dialog, prompt 1 the first message.
        ASSERT_GE(out.screen.prompts(), 2u); // the open dialog, then the message
        // The window as it stood when the first message opened.
        const test::RecordingScreen at_message = out.screen.at_prompt(1);
        if (c.colour) {
            EXPECT_EQ(at_message.background_of(c.control), *c.colour);
        }
        if (c.text) {
            EXPECT_EQ(at_message.text_of(c.control), *c.text);
        }
        // The file-name box must show the chosen path in full.
        if (std::string(c.control) == "Nomedelfile") {
            EXPECT_EQ(at_message.text_of(c.control), file.string());
        }
        // Removed so the next case's run finds only its own log.
        fs::remove(file);
    }
}

} // namespace
} // namespace volpe
