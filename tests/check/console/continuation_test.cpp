// The chain after the time check: the booking and the waiving of time rows with their continuations, the
// score confirmation with its block and backup copy, the skip and the reset of a station's score.
#include "check/console/error_checks.h"
#include "check/console/errors_fixture.h"
#include "check/exchange/exchange_checks.h"
#include "check/run/console_messages.h"
#include "check/run/error_controls.h"
#include "check/run/error_list.h"
#include "check/run/error_messages.h"
#include "check/run/station_messages.h"
#include "check/search/qso_search.h"
#include "support/crash_child.h"

#include "support/run_dato.h"
#include <gtest/gtest.h>

namespace volpe::test {
namespace {

using namespace ctl::check;

struct ChainFixture : ErrorsFixture {
    using ErrorsFixture::ErrorsFixture;

    // The classification of 1A with these rows, loaded; each station's list as the intake starts it.
    void classifica(const std::vector<std::string>& righe) {
        scrivi_classifica(cla("1A"), righe);
        for (const std::string& r : righe)
            write_crlf(lista(rtrim(r.substr(0, 12))), intestazione_intake(rtrim(r.substr(0, 12))));
        console->Option1_Click();
    }
    // A library line that makes the station's QSO with QZ2BB a locator doubt (the chain then waits).
    void con_dubbio(std::string_view call) {
        write_crlf(store_paths(paths, "1A").lib_banda,
                   {*tracciato_lib_banda(fit(call, 12), QsoLibreria{"QZ2BB", "JN45AB", 100, "MI"}),
                    *tracciato_lib_banda(fit("QZ3CC", 12), QsoLibreria{"QZ2BB", "JN45AC", 100, "MI"})});
    }
    // Starts station row `k` through the console's chain.
    void avvia(int k) {
        dialogs.expect_yes_no_cancel(msg_stazione::domanda_inizio(call_di_riga(
                                         console->classifica().righe()[static_cast<std::size_t>(k)])),
                                     Answer::Yes);
        console->comandi().click_lista(listacall_banda, k);
    }
    std::vector<std::string> righe_lista(std::string_view call) const { return read_lines(lista(call)); }
    std::vector<std::string> tempi() const {
        auto r = try_read_lines(paths.in_field_day("tempi.txt"));
        return r ? *r : std::vector<std::string>{};
    }
    void seleziona_orario(int k) { console->comandi().click_lista(Lista_err_orario, k); }
    // QZ1AA taken with one time row (QZ2BB, 30 minutes) and a locator doubt, its unique calls done, the time
    // row chosen: waiving it lists the duration summary.
    void ultima_riga_orario_dopo_gli_unici() {
        pool("1A", {{"QZ1AA", "QZ2BB", "1200"}, {"QZ2BB", "QZ1AA", "1230"}});
        con_dubbio("QZ1AA");
        classifica({riga_classifica("QZ1AA", 100, 12345)});
        avvia(1);
        driver->run().stazione.termina_unici();
        seleziona_orario(0);
    }
};

// Two time errors of QZ1AA: with QZ2BB (30 minutes) and with QZ4DD (45 minutes).
void due_errori(ChainFixture& f, int km = 250) {
    f.pool("1A", {{"QZ1AA", "QZ2BB", "1200", km, "003"},
                  {"QZ1AA", "QZ4DD", "1300", km, "004"},
                  {"QZ2BB", "QZ1AA", "1230", km, "011"},
                  {"QZ4DD", "QZ1AA", "1345", km, "012"}});
}

TEST(TimeBooking, PressWithNoRowSelectedWritesNothingAndSelectsTheFirstRow) {
    ChainFixture f;
    due_errori(f);
    f.classifica({riga_classifica("QZ1AA", 100, 12345)});
    f.avvia(1);
    ASSERT_EQ(f.controlli->righe_orario().size(), 2u);
    const auto prima = f.righe_lista("QZ1AA");
    f.controlli->conf_err_time_Click(test::dato(f.run()));
    EXPECT_EQ(f.righe_lista("QZ1AA"), prima);
    EXPECT_EQ(f.screen.selection_of(Lista_err_orario), 0);
}

TEST(TimeBooking, BookingTheSecondRowReselectsTheFirstAndDeductsItsKm) {
    ChainFixture f;
    due_errori(f);
    f.classifica({riga_classifica("QZ1AA", 100, 12345)});
    f.avvia(1);
    f.seleziona_orario(1);
    f.controlli->conf_err_time_Click(test::dato(f.run()));
    const auto righe = f.righe_lista("QZ1AA");
    ASSERT_EQ(righe.size(), 7u);
    EXPECT_EQ(righe[6], "  1    QZ4DD       012    errore time       1300        1345  *45 -250 ");
    ASSERT_EQ(f.controlli->righe_orario().size(), 1u);
    EXPECT_EQ(f.controlli->righe_orario()[0].partner, "QZ2BB");
    EXPECT_EQ(f.screen.selection_of(Lista_err_orario), 0);
    EXPECT_EQ(f.screen.caption_of(ctl::errori::n_errori_time), "1");
    EXPECT_EQ(f.screen.caption_of(QRB_ufficiale_finale), "12095");
    EXPECT_EQ(f.console->in_esame().evidenzia().substr(91, 13), " 1    250    ");
}

TEST(TimeBooking, LastRowBookedWithADoubtLeftShowsTheSummaryWithoutTheUniqueCalls) {
    ChainFixture f;
    f.pool("1A", {{"QZ1AA", "QZ2BB", "1200"}, {"QZ2BB", "QZ1AA", "1230"}});
    f.con_dubbio("QZ1AA");
    f.classifica({riga_classifica("QZ1AA", 100, 12345)});
    f.avvia(1);
    ASSERT_EQ(f.locatori->lista_dubbi().size(), 1u);
    f.seleziona_orario(0);
    f.controlli->conf_err_time_Click(test::dato(f.run()));
    EXPECT_EQ(f.controlli->riepilogo_durata(), 1);
    EXPECT_EQ(f.screen.items_of(Lista_err_orario).front(), " il tempo intercorso fra il primo qso e");
    // The summary's line waits for the score confirmation that closes the check.
    EXPECT_FALSE(f.console->in_esame().riga_tempi().empty());
    EXPECT_TRUE(f.tempi().empty());
    EXPECT_FALSE(f.driver->lista_err_orario().righe_in_sospeso());
    EXPECT_EQ(f.console->in_esame().saltato(), 0) << "the unique calls did not start";
    EXPECT_EQ(f.console->in_esame().in_corso(), 1);
}

TEST(TimeBooking, EightCharacterCallBooksTheWholeKm) {
    ChainFixture f;
    f.pool("1A", {{"QZ1ABC/P", "QZ2BB", "1200", 1234}, {"QZ2BB", "QZ1ABC/P", "1230", 1234}});
    f.con_dubbio("QZ1ABC/P");
    f.classifica({riga_classifica("QZ1ABC/P", 100, 12345)});
    f.avvia(1);
    f.seleziona_orario(0);
    f.controlli->conf_err_time_Click(test::dato(f.run()));
    const auto righe = f.righe_lista("QZ1ABC/P");
    ASSERT_EQ(righe.size(), 7u);
    EXPECT_EQ(righe[6].substr(66), "-1234");
    EXPECT_EQ(f.console->in_esame().km_persi(), Km(1234));
    EXPECT_EQ(f.screen.caption_of(QRB_ufficiale_finale), "11111");
}

TEST(TimeWaiver, LastRowWaivedBeforeTheUniqueCallsListsTheSummaryAndStartsThem) {
    ChainFixture f;
    f.pool("1A", {{"QZ1AA", "QZ2BB", "1200"}, {"QZ2BB", "QZ1AA", "1230"}});
    f.classifica({riga_classifica("QZ1AA", 100, 12345)});
    f.avvia(1);
    const auto prima = f.righe_lista("QZ1AA");
    f.seleziona_orario(0);
    // The unique-call stand-in ends the station as skipped and saves it.
    f.dialogs.expect_message(ScriptedDialogs::kAny);
    f.controlli->convalida_qso_time_Click(test::dato(f.run()));
    EXPECT_EQ(f.righe_lista("QZ1AA"), prima);
    EXPECT_TRUE(f.tempi().empty()) << "a skipped station is left to be checked: no duration line";
    EXPECT_EQ(f.console->in_esame().saltato(), 1) << "the unique calls started";
}

TEST(TimeWaiver, StationWithNoQsoLeftGetsAZeroSummaryItsLineAndTheWarning) {
    ChainFixture f;
    f.pool("1A", {{"QZ1AA", "QZ2BB", "1200"}, {"QZ2BB", "QZ1AA", "1230"}});
    f.con_dubbio("QZ1AA");
    f.classifica({riga_classifica("QZ1AA", 100, 12345)});
    f.avvia(1);
    // The station's QSOs are gone from the pool by the time its last row is waived.
    f.pool("1A", {{"QZ2BB", "QZ1AA", "1230"}});
    f.driver->snapshot().aggiorna();
    f.seleziona_orario(0);
    f.dialogs.expect_message(std::string(msg_errori::kDurataOpsss) + "\r" +
                             std::string(msg_errori::kDurataSenzaQso1) + "\r" +
                             std::string(msg_errori::kDurataSenzaQso2));
    f.controlli->convalida_qso_time_Click(test::dato(f.run()));
    EXPECT_EQ(f.console->in_esame().riga_tempi(), "1A  QZ1AA        0    Qso   0  ore   0  minuti");
    f.controlli->aggiorna_punt_class_Click(test::dato(f.run()));
    EXPECT_EQ(f.tempi(), std::vector<std::string>{"1A  QZ1AA        0    Qso   0  ore   0  minuti"});
}

TEST(TimeWaiver, WaivingOneOfThreeLeavesTwoWithTheFirstSelected) {
    ChainFixture f;
    f.pool("1A", {{"QZ1AA", "QZ2BB", "1200"},
                  {"QZ1AA", "QZ4DD", "1200"},
                  {"QZ1AA", "QZ5EE", "1200"},
                  {"QZ2BB", "QZ1AA", "1230"},
                  {"QZ4DD", "QZ1AA", "1230"},
                  {"QZ5EE", "QZ1AA", "1230"}});
    f.classifica({riga_classifica("QZ1AA", 100, 12345)});
    f.avvia(1);
    f.seleziona_orario(1);
    f.controlli->convalida_qso_time_Click(test::dato(f.run()));
    EXPECT_EQ(f.controlli->righe_orario().size(), 2u);
    EXPECT_EQ(f.screen.caption_of(ctl::errori::n_errori_time), "2");
    EXPECT_EQ(f.screen.selection_of(Lista_err_orario), 0);
    EXPECT_EQ(f.controlli->righe_orario()[1].partner, "QZ5EE");
}

TEST(TimeWaiver, LastRowWaivedAfterTheUniqueCallsListsTheSummary) {
    ChainFixture f;
    f.ultima_riga_orario_dopo_gli_unici();
    f.controlli->convalida_qso_time_Click(test::dato(f.run()));
    EXPECT_EQ(f.controlli->riepilogo_durata(), 1);
    EXPECT_FALSE(f.console->in_esame().riga_tempi().empty());
    EXPECT_TRUE(f.tempi().empty());
    EXPECT_EQ(f.console->in_esame().saltato(), 0);
}

// The station's tempi.txt line goes in with the score confirmation that closes its check, as one change with
// the classification and the score block: a line that cannot be written leaves every file as it was, the
// message names tempi.txt and the cause, and the confirmation made again writes the line once.
TEST(ScoreConfirmation, ADurationLineThatCannotBeWrittenChangesNothingAndIsToldWithItsFileAndCause) {
    ChainFixture f;
    f.ultima_riga_orario_dopo_gli_unici();
    f.controlli->convalida_qso_time_Click(test::dato(f.run()));
    const std::filesystem::path tempi = f.paths.in_field_day("tempi.txt");
    const auto lista = f.righe_lista("QZ1AA");
    const auto classifica = read_lines(f.cla("1A"));
    f.dialogs.expect_message(ScriptedDialogs::kAny);
    {
        const FailingOperation guasto(
            [&](FileOperation op, const std::filesystem::path& file) {
                return op == FileOperation::Write && file == tempi;
            },
            ENOSPC);
        f.controlli->aggiorna_punt_class_Click(test::dato(f.run()));
        EXPECT_TRUE(guasto.happened());
    }
    ASSERT_FALSE(f.dialogs.texts().empty());
    const std::string testo = f.dialogs.texts().back();
    EXPECT_NE(testo.find("file: " + tempi.string() + " - disco pieno"), std::string::npos) << testo;
    EXPECT_TRUE(f.tempi().empty());
    EXPECT_EQ(f.righe_lista("QZ1AA"), lista);
    EXPECT_EQ(read_lines(f.cla("1A")), classifica);

    f.controlli->aggiorna_punt_class_Click(test::dato(f.run()));
    EXPECT_EQ(f.tempi().size(), 1u);
    EXPECT_EQ(f.righe_lista("QZ1AA").back(), std::string(44, ' ') + "FINAL SCORE             12345 ");
}

// Every completed check of a station adds its own tempi.txt line, a re-check too (a station checked twice has
// two lines); a check dropped after its summary adds none, and neither does its next start. The line was once
// written by the summary and replaced by the next one: a dropped check left its line behind, and a second
// complete check left one line only.
TEST(ScoreConfirmation, EachCompletedCheckAddsItsDurationLineADroppedCheckNone) {
    ChainFixture f;
    f.pool("1A", {{"QZ1AA", "QZ2BB", "1200"}, {"QZ2BB", "QZ1AA", "1230"}});
    f.con_dubbio("QZ1AA");
    f.classifica({riga_classifica("QZ1AA", 100, 12345)});
    const std::string riga = tracciato_tempi("1A", "QZ1AA", 1, 0, 0);
    // The station taken (asked again whether to check it when its row says checked) up to its summary.
    auto fino_al_riepilogo = [&] {
        f.dialogs.expect_yes_no_cancel(msg_stazione::domanda_inizio("QZ1AA"), Answer::Yes);
        if (riga_gia_controllata(f.console->classifica().righe()[1])) {
            f.dialogs.expect_yes_no(std::string(msg_stazione::kGiaControllato), Answer::Yes);
            f.dialogs.expect_message(std::string(msg_stazione::kReportCancellato));
        }
        f.console->comandi().click_lista(listacall_banda, 1);
        f.seleziona_orario(0);
        f.controlli->convalida_qso_time_Click(test::dato(f.run()));
        ASSERT_EQ(f.controlli->riepilogo_durata(), 1);
    };

    fino_al_riepilogo();
    EXPECT_TRUE(f.tempi().empty()) << "the line waits for the confirmation";
    f.controlli->aggiorna_punt_class_Click(test::dato(f.run()));
    EXPECT_EQ(f.tempi(), std::vector<std::string>{riga});

    fino_al_riepilogo();
    f.dialogs.expect_yes_no(std::string(msg_stazione::kAbbandonaControllo1) + "QZ1AA" +
                                std::string(msg_stazione::kAbbandonaControllo2),
                            Answer::Yes);
    ASSERT_TRUE(f.driver->lascia_controllo_in_atto());
    EXPECT_EQ(f.tempi(), std::vector<std::string>{riga}) << "a dropped check adds no line";

    fino_al_riepilogo();
    f.controlli->aggiorna_punt_class_Click(test::dato(f.run()));
    f.dialogs.verify();
    EXPECT_EQ(f.tempi(), (std::vector<std::string>{riga, riga})) << "a completed re-check adds its own";
}

TEST(ScoreConfirmation, BlockBackupCopyAndSave) {
    ChainFixture f;
    due_errori(f, 345);
    f.classifica({riga_classifica("QZ1AA", 100, 12345), riga_classifica("QZ2BB", 50, 20000)});
    f.avvia(1);
    f.seleziona_orario(0);
    f.controlli->conf_err_time_Click(test::dato(f.run()));
    f.controlli->aggiorna_punt_class_Click(test::dato(f.run()));
    const auto righe = f.righe_lista("QZ1AA");
    ASSERT_EQ(righe.size(), 12u);
    EXPECT_EQ(std::vector<std::string>(righe.begin() + 7, righe.end()),
              blocco_punteggio_finale(12345, 12000));
    EXPECT_EQ(f.screen.caption_of(qrb_error), "345");
    const auto scorta = read_lines(f.cla("1A").string() + "_scorta");
    ASSERT_EQ(scorta.size(), 3u);
    EXPECT_EQ(scorta[0], std::string(intestazione_cla.substr(0, 122)));
    const auto salvata = read_lines(f.cla("1A"));
    ASSERT_EQ(salvata.size(), 3u);
    EXPECT_EQ(salvata[2].substr(0, 12), "QZ1AA       ");
    EXPECT_EQ(salvata[2].substr(91, 23), " 1    345     12000    ");
    EXPECT_EQ(f.console->classifica().da_salvare(), 0);
}

// The final score is kept as its text reads back: with a claim of 65536.1 km and 300 km lost, the final
// 65236.1 read back lies one step of the double below the claim's binade, and the km lost shown and closing
// the list are what the two scores' texts give, as they always were.
TEST(ScoreConfirmation, FractionalClaimShowsTheKmLostThatTheScoreTextsGive) {
    ChainFixture f;
    due_errori(f, 300);
    const std::string riga = RigaStazione("QZ1AA")
                                 .locatore("JN45AB")
                                 .provincia("MI")
                                 .qso(" 100")
                                 .calldx("QZ9ZZ")
                                 .dichiarati(" 65536.1")
                                 .finale(" 65536.1")
                                 .percentuale(0);
    f.classifica({riga});
    f.avvia(1);
    EXPECT_EQ(f.screen.caption_of(QRB_ufficioso), "65536.1");
    f.seleziona_orario(0);
    f.controlli->conf_err_time_Click(test::dato(f.run()));
    EXPECT_EQ(f.screen.caption_of(QRB_ufficiale_finale), "65236.1");
    f.controlli->aggiorna_punt_class_Click(test::dato(f.run()));
    const auto righe = f.righe_lista("QZ1AA");
    ASSERT_EQ(righe.size(), 12u);
    EXPECT_EQ(righe[8], std::string(66, ' ') + "- 300.000000000007 ");
    EXPECT_EQ(righe[9], std::string(44, ' ') + "Punti qrb validi        65536.1 ");
    EXPECT_EQ(righe[11], std::string(44, ' ') + "FINAL SCORE             65236.1 ");
    EXPECT_EQ(f.screen.caption_of(qrb_error), "300.000000000007");
    EXPECT_EQ(read_lines(f.cla("1A"))[1].substr(91, 23), " 1    300     65236.1  ");
}

// The not-in-log check of a station hides the probable call and the unique-call lists and renames the frame;
// the confirmation that ends the station brings them back for the next one, and puts away the province list
// and the archive window.
TEST(ScoreConfirmation, BringsBackWhatTheNotInLogCheckHid) {
    ChainFixture f;
    f.pool("1A", {{"QZ1AA", "QZ2BB", "1200"}, {"QZ2BB", "QZ1AA", "1230"}});
    f.con_dubbio("QZ1AA");
    f.classifica({riga_classifica("QZ1AA", 100, 12345)});
    f.avvia(1);
    const std::vector<std::string_view> nascosti = {
        List2_unici,     Call_unici,         lista_call_unici, num_unici,         indice_cal,
        cerca_probabile, Prob_call_corretto, Label1,           Label14,           Label18,
        Label13,         call_scorretto,     Label32,          messaggio_locatore};
    // What the station's not-in-log check and error views left.
    for (std::string_view c : nascosti)
        f.screen.visible(c, false);
    for (std::string_view c : {lista_notlog, Label_info_not, Lista_err_prov})
        f.screen.visible(c, true);
    f.screen.caption(Label22, " NOT in LOG");
    f.screen.background(messaggio_unici, colours::kYellow);
    f.host.mostra_archivio(true);

    f.controlli->aggiorna_punt_class_Click(test::dato(f.run()));
    for (std::string_view c : nascosti)
        EXPECT_EQ(f.screen.visible_of(c), true) << c;
    for (std::string_view c : {lista_notlog, Label_info_not, Lista_err_prov})
        EXPECT_EQ(f.screen.visible_of(c), false) << c;
    EXPECT_EQ(f.screen.caption_of(Label22), " UNICI / ERRATI");
    EXPECT_EQ(f.screen.background_of(messaggio_unici), Colour::button_face());
    EXPECT_EQ(f.screen.background_of(messaggio_locatore), colours::kLightRed);
    EXPECT_FALSE(f.host.archivio_visibile);
    EXPECT_FALSE(f.console->archivi().archivio_visibile());
}

TEST(ScoreConfirmation, NoErrorGivesABlockOfZero) {
    ChainFixture f;
    f.pool("1A", {{"QZ1AA", "QZ2BB", "1200"}, {"QZ2BB", "QZ1AA", "1230"}});
    f.con_dubbio("QZ1AA");
    f.classifica({riga_classifica("QZ1AA", 100, 12345)});
    f.avvia(1);
    f.controlli->aggiorna_punt_class_Click(test::dato(f.run()));
    const auto righe = f.righe_lista("QZ1AA");
    ASSERT_EQ(righe.size(), 11u);
    EXPECT_EQ(righe[7], std::string(66, ' ') + "- 0 ");
    EXPECT_EQ(righe[10], std::string(44, ' ') + "FINAL SCORE             12345 ");
}

TEST(ScoreConfirmation, AfterSkipEveryStationOnceBlanksAndOneBlock) {
    ChainFixture f;
    f.pool("1A", {{"QZ2BB", "QZ1AA", "1200"}, {"QZ1AA", "QZ2BB", "1230"}, {"QZ3CC", "QZ9ZZ", "1300"}});
    f.con_dubbio("QZ2BB");
    f.classifica({riga_classifica("QZ1AA", 100, 30000), riga_classifica("QZ2BB", 50, 20000),
                  riga_classifica("QZ3CC", 50, 10000)});
    f.avvia(2);
    f.seleziona_orario(0);
    f.controlli->conf_err_time_Click(test::dato(f.run()));
    f.console->nasondi_Click();
    // A skipped station's checks may confirm more than once in one press: the row goes back once, onto
    // the station's own, and one block is appended.
    f.driver->run().stazione.riga_ritrovata(3);
    f.dialogs.expect_message(std::string(msg_console::kPunteggioAzzerato));
    f.controlli->aggiorna_punt_class_Click(test::dato(f.run()));
    f.controlli->aggiorna_punt_class_Click(test::dato(f.run()));
    const auto salvata = read_lines(f.cla("1A"));
    ASSERT_EQ(salvata.size(), 4u);
    std::vector<std::string> call;
    for (std::size_t k = 1; k < salvata.size(); ++k)
        call.push_back(rtrim(salvata[k].substr(0, 12)));
    std::sort(call.begin(), call.end());
    EXPECT_EQ(call, (std::vector<std::string>{"QZ1AA", "QZ2BB", "QZ3CC"}));
    for (const std::string& r : salvata) {
        if (r.starts_with("QZ2BB")) {
            EXPECT_EQ(r.substr(89, 15), std::string(15, ' '));
        }
    }
    const auto righe = f.righe_lista("QZ2BB");
    EXPECT_EQ(std::count(righe.begin(), righe.end(), std::string(44, ' ') + std::string(33, '-')), 2);
}

TEST(ScoreReset, RowWithoutErrorsSavedAndListCutBack) {
    ChainFixture f;
    due_errori(f, 345);
    f.classifica({riga_classifica("QZ1AA", 100, 12345, "QZ4DD")});
    f.avvia(1);
    f.seleziona_orario(1);
    f.controlli->conf_err_time_Click(test::dato(f.run()));
    ASSERT_EQ(f.console->in_esame().evidenzia()[64], '*');
    f.dialogs.expect_yes_no(std::string(msg_errori::kAzzeraDomanda1) + "QZ1AA" +
                                std::string(msg_errori::kAzzeraDomanda2),
                            Answer::Yes);
    f.controlli->Azzera_punteggio_Click(test::dato(f.run()));
    const auto righe = f.righe_lista("QZ1AA");
    ASSERT_EQ(righe.size(), 11u);
    EXPECT_EQ(std::vector<std::string>(righe.begin(), righe.begin() + 6), intestazione_intake("QZ1AA"));
    EXPECT_EQ(righe[10], std::string(44, ' ') + "FINAL SCORE             12345 ");
    const auto salvata = read_lines(f.cla("1A"));
    ASSERT_EQ(salvata.size(), 2u);
    EXPECT_EQ(salvata[1][64], ' ');
    EXPECT_EQ(salvata[1].substr(91, 23), " 0    0       12345    ");
}

TEST(ScoreReset, AnsweredNoChangesNothing) {
    ChainFixture f;
    due_errori(f, 345);
    f.classifica({riga_classifica("QZ1AA", 100, 12345)});
    f.avvia(1);
    f.seleziona_orario(0);
    f.controlli->conf_err_time_Click(test::dato(f.run()));
    const auto prima = f.righe_lista("QZ1AA");
    f.dialogs.expect_yes_no(ScriptedDialogs::kAny, Answer::No);
    f.controlli->Azzera_punteggio_Click(test::dato(f.run()));
    EXPECT_EQ(f.righe_lista("QZ1AA"), prima);
    EXPECT_EQ(f.console->in_esame().n_errori_classifica(), 1);
}

RigaErrRapporto rapporto(std::string_view partner, std::string_view numero, double km) {
    RigaErrRapporto r;
    r.testo = std::string(numero) + " QZ1AA 59" + std::string(numero) + " : 59999 " + std::string(partner);
    r.numero = std::string(numero);
    r.ricevuto = "59" + std::string(numero);
    r.inviato = "59999";
    r.partner = std::string(partner);
    r.km = Km(km);
    return r;
}

// QZ1AA and QZ2BB worked each other, each declaring the province its partner logged: the province check
// lists nothing. QZ2BB declared JN45AC, where QZ3CC logged it too, while QZ1AA logged it in JN45AB: QZ3CC's
// library line makes that QSO a doubt (`con_dubbio`). The three are filed in 1A: the pool, the station list
// and the classification, loaded, hold them (QZ1AA first, with the most km).
void tre_stazioni_senza_errori_di_provincia(ChainFixture& f) {
    f.pool("1A", {{"QZ1AA", "QZ2BB", "1200"},
                  {"QZ2BB", "QZ1AA", "1200", 100, "001", false, "1", "JN45AC"},
                  {"QZ3CC", "QZ2BB", "1300"}});
    write_crlf(store_paths(f.paths, "1A").partecipanti_ita,
               {tracciato_partecipante(fit("QZ1AA", 12), "JN45AB", "1A", "144M", "MI"),
                tracciato_partecipante(fit("QZ2BB", 12), "JN45AC", "1A", "144M", "MI"),
                tracciato_partecipante(fit("QZ3CC", 12), "JN45AB", "1A", "144M", "MI")});
    f.con_dubbio("QZ1AA");
    std::string qz2bb = riga_classifica("QZ2BB", 100, 1000);
    scrivi_campo(qz2bb, colonne_cla::kLocatore, "JN45AC");
    f.classifica({riga_classifica("QZ1AA", 100, 12345), qz2bb, riga_classifica("QZ3CC", 100, 1000)});
}

TEST(ExchangeBooking, ReportRowsBookedThenProvinceCheckAndConfirmation) {
    ChainFixture f;
    tre_stazioni_senza_errori_di_provincia(f);
    f.avvia(1);
    // Its doubt decided and its unique-call stage over.
    f.console->comandi().svuota_lista(Lista_dubbi);
    f.driver->run().stazione.termina_unici();
    f.controlli->mostra_righe_rapporto({rapporto("QZ2BB", "011", 100), rapporto("QZ4DD", "012", 245)});
    f.console->comandi().click_lista(Lista_err_orario, 1);
    f.controlli->conf_err_RST_Click(test::dato(f.run()));
    auto righe = f.righe_lista("QZ1AA");
    ASSERT_EQ(righe.size(), 7u);
    EXPECT_EQ(righe[6], "  1    QZ4DD       012    errore num ric.   012         999        -245 ");
    EXPECT_EQ(f.screen.selection_of(Lista_err_orario), 0);
    // The same partner again is refused; its row stays.
    f.controlli->mostra_righe_rapporto({rapporto("QZ4DD", "013", 10), rapporto("QZ2BB", "011", 100)});
    f.console->comandi().click_lista(Lista_err_orario, 0);
    f.dialogs.expect_message(messaggio_rifiuto(primo_pezzo_rifiuto("QZ4DD")));
    f.controlli->conf_err_RST_Click(test::dato(f.run()));
    EXPECT_EQ(f.controlli->righe_rapporto().size(), 2u);
    // The last row booked: the province check finds nothing and the score confirmation follows.
    f.controlli->mostra_righe_rapporto({rapporto("QZ2BB", "011", 100)});
    f.console->comandi().click_lista(Lista_err_orario, 0);
    f.controlli->conf_err_RST_Click(test::dato(f.run()));
    righe = f.righe_lista("QZ1AA");
    ASSERT_EQ(righe.size(), 13u);
    EXPECT_EQ(righe[12], std::string(44, ' ') + "FINAL SCORE             12000 ");
    EXPECT_EQ(read_lines(f.cla("1A"))[1].substr(91, 13), " 2    345    ");
}

// The chain with the report and province checks, which hold the province rows.
using ChainWithExchange = ConScambi<ChainFixture>;

TEST(ExchangeBooking, ProvinceRowBookedWithTheProvinces) {
    ChainWithExchange f;
    f.pool("1A", {{"QZ1AA", "QZ2BB", "1200"}, {"QZ2BB", "QZ1AA", "1200"}});
    f.con_dubbio("QZ1AA");
    f.classifica({riga_classifica("QZ1AA", 100, 12345)});
    f.avvia(1);
    RigaErrProvincia r;
    r.testo = "riga";
    r.numero = "007";
    r.scambio = "MI";
    r.provincia = "TO";
    r.partner = "QZ2BB";
    r.km = Km(300);
    f.controlli->mostra_righe_provincia({r});
    f.console->comandi().click_lista(ctl::check::Lista_err_prov, 0);
    f.controlli->conf_err_PRO_Click(test::dato(f.run()));
    const auto righe = f.righe_lista("QZ1AA");
    ASSERT_EQ(righe.size(), 7u);
    EXPECT_EQ(righe[6], "  1    QZ2BB       007    errore Prov.ric   MI          TO         -300 ");
    EXPECT_TRUE(f.controlli->righe_provincia().empty());
    EXPECT_EQ(f.console->in_esame().km_persi(), Km(300));
}

// "SALTA" puts the doubts left out of reach: they no longer hold the station back, and a report check that
// lists nothing goes on to the province check before the confirmation (a count of doubts kept past "SALTA"
// once confirmed the station with no province check).
TEST(ExchangeBooking, AfterSaltaADoubtLeftDoesNotSkipTheProvinceCheck) {
    ChainWithExchange f;
    tre_stazioni_senza_errori_di_provincia(f);
    f.avvia(1);
    ASSERT_FALSE(f.locatori->lista_dubbi().empty());
    f.console->nasondi_Click();
    f.dialogs.expect_message(std::string(msg_console::kPunteggioAzzerato));
    f.screen.clear();
    f.driver->check_N_ric_Click();
    f.dialogs.verify();
    // The report check's result, then the province check's.
    std::vector<std::string> messaggi;
    for (const ControlChange& c : f.screen.changes())
        if (c.control == Messaggio && c.kind == ControlChange::Kind::Text && !c.text.empty())
            messaggi.push_back(c.text);
    EXPECT_EQ(messaggi.size(), 2u) << "the province check ran: " << testing::PrintToString(messaggi);
    EXPECT_TRUE(f.console->in_esame().punteggio_confermato());
}

} // namespace
} // namespace volpe::test
