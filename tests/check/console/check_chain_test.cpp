// The console's check chain built whole: the station list and the libraries are loaded by whichever check
// needs them first, even when the archive window loaded a call book before; a time error's view is over for
// every engine once the error is booked; a row of the time list has one click handler, the error views'.
#include "check/console/catena_controlli.h"
#include "check/console/errors_fixture.h"
#include "check/run/console_controls.h"
#include "check/run/console_fixture.h"
#include "check/run/station_messages.h"
#include "contest/store_formats.h"
#include "support/book_writer.h"

#include <gtest/gtest.h>

#include "support/run_dato.h"
#include <functional>
#include <stdexcept>

namespace volpe::test {
namespace {

using namespace ctl::check;

struct ChainFixture : ConsoleFixture {
    ChainFixture() {
        write_file(paths.in_programma("Volpe_brughi_book.bin"), record_book("QZ9ED", "JN33AA"));
        write_file(paths.in_programma("Volpe_book.bin"), record_book("QZ1AA", "JN45AB"));
        write_crlf(store_paths(paths, "1A").partecipanti_ita, {"QZ1AA       JN45AB 1A  144"});
        write_crlf(store_paths(paths, "1A").libreria_totale, {"QZ1AA       QZ2BB       JN55CD"});
    }
    CatenaControlli catena{*console, screen, dialogs, beeper};
};

struct CasoCaricamento {
    const char* nome;
    std::function<void(ChainFixture&)> azione;
};

class ArchivesAfterTheWindow : public ::testing::TestWithParam<CasoCaricamento> {};

TEST_P(ArchivesAfterTheWindow, TheFirstCheckThatNeedsThemLoadsStationListAndLibraries) {
    ChainFixture f;
    // "Visualizza Archivio Call" before any station: a call book in memory, nothing else.
    f.console->archivi().Vis_archivio_Click();
    ASSERT_TRUE(f.console->archivi().dati().archivio_caricato);
    ASSERT_TRUE(f.console->snapshot().partecipanti().elenco().empty());

    GetParam().azione(f);
    const ReferenceArchives& a = f.console->archivi().dati();
    EXPECT_TRUE(a.dati_caricati);
    EXPECT_EQ(f.console->snapshot().partecipanti().elenco().righe(),
              std::vector<std::string>{"QZ1AA       JN45AB 1A  144"});
    EXPECT_EQ(f.console->snapshot().libreria_totale().elenco().size(), 1u);
    // The book the window loaded stays.
    EXPECT_EQ(a.archivio_call.righe(), std::vector<std::string>{"QZ9ED       JN33AA"});
}

INSTANTIATE_TEST_SUITE_P(
    Callers, ArchivesAfterTheWindow,
    ::testing::Values(
        CasoCaricamento{"StationClick",
                        [](ChainFixture& f) {
                            f.scrivi_classifica(f.cla("1A"), {riga_stazione("QZ1AA", "500")});
                            write_crlf(f.paths.categoria("1A") / "QZ1AA Lista errori.err",
                                       std::vector<std::string>(6, "intestazione"));
                            f.console->Option1_Click();
                            f.dialogs.expect_yes_no_cancel(msg_stazione::domanda_inizio("QZ1AA"),
                                                           Answer::Yes);
                            // What the later stages say of this small contest is not the point here.
                            f.dialogs.set_failure_handler([](const std::string&) {});
                            f.console->comandi().click_lista(listacall_banda, 1);
                        }},
        CasoCaricamento{"CallBookLookUp", [](ChainFixture& f) { f.catena.locatori().Tutti_call_Click(); }},
        CasoCaricamento{"Database", [](ChainFixture& f) { f.catena.locatori().database_Click(); }},
        CasoCaricamento{"UniqueCallSimilarList",
                        [](ChainFixture& f) { f.catena.unici().riempi_lista_simili(); }}),
    [](const auto& info) { return std::string(info.param.nome); });

// QZ1AA taken for its check with the time check on: it logged QZ2BB at 12:00 (received serial `da_qz2bb`),
// QZ2BB logged it at 12:30 (received serial `da_qz1aa`), which makes one time row; what the later stages say
// is let pass. Both stations are filed in 1A, in JN45AB: the pools, the classification and the station list
// (QZ2BB's province `provincia_qz2bb`) hold them.
void prendi_con_un_errore_di_tempo(ChainFixture& f, const char* da_qz2bb, const char* da_qz1aa,
                                   std::string_view provincia_qz2bb = "MI") {
    scrivi_pool_1a(f.paths,
                   {{"QZ1AA", "QZ2BB", "1200", 250, da_qz2bb}, {"QZ2BB", "QZ1AA", "1230", 250, da_qz1aa}});
    write_crlf(store_paths(f.paths, "1A").partecipanti_ita,
               {tracciato_partecipante(fit("QZ1AA", 12), "JN45AB", "1A", "144", "MI"),
                tracciato_partecipante(fit("QZ2BB", 12), "JN45AB", "1A", "144", provincia_qz2bb)});
    f.scrivi_classifica(f.cla("1A"),
                        {riga_classifica("QZ1AA", 1, 12345), riga_classifica("QZ2BB", 1, 12345)});
    write_crlf(f.paths.categoria("1A") / "QZ1AA Lista errori.err", intestazione_intake("QZ1AA"));
    f.console->Option1_Click();
    f.dialogs.expect_yes_no_cancel(msg_stazione::domanda_inizio("QZ1AA"), Answer::Yes);
    f.dialogs.set_failure_handler([](const std::string&) {});
    f.console->comandi().click_lista(listacall_banda, 1);
}

// QZ1AA logged QZ2BB at 12:00, QZ2BB logged it at 12:30: one time error. The time row is viewed with both
// logs, then booked. The view is over for the error checks and for the views alike: the unique-call detail's
// log that follows offers the "Non \xE8 LUI ?" hint again, as it does outside a time view.
TEST(TimeView, OverForEveryViewOnceTheRowIsBooked) {
    ChainFixture f;
    f.console->check12_Click(); // other stations' errors are shown: the hint is offered
    prendi_con_un_errore_di_tempo(f, "003", "011");
    ASSERT_EQ(f.catena.errori().righe_orario().size(), 1u);

    f.console->comandi().click_lista(Lista_err_orario, 0);
    f.catena.viste().vis_log_Click();
    ASSERT_TRUE(f.catena.stazione().lista_err_orario().vista_errore_tempo());
    f.catena.errori().conf_err_time_Click(test::dato(f.catena.stazione().run()));
    ASSERT_TRUE(f.catena.errori().righe_orario().empty());

    f.catena.stazione().run().stazione.termina_unici();
    f.catena.viste().log_call_Click();
    EXPECT_EQ(f.screen.visible_of(Label_extra_info_not), true);
    EXPECT_EQ(f.screen.visible_of(vis), true);
}

// A row of the time list, clicked in the chain built whole, runs the error views' row click alone: it
// prepares the side-by-side view and arms the booking buttons, and leaves `qrb_error` as the station's start
// left it. No other engine may register a second click handler for the list.
TEST(TimeView, TheRowClickIsTheViewsAlone) {
    ChainFixture f;
    prendi_con_un_errore_di_tempo(f, "001", "001");
    ASSERT_EQ(f.catena.errori().righe_orario().size(), 1u);
    const auto qrb_prima = f.screen.caption_of(qrb_error);

    f.console->comandi().click_lista(Lista_err_orario, 0);
    EXPECT_EQ(f.screen.caption_of(Label16), " Log in esame : QZ1AA");
    EXPECT_EQ(f.screen.caption_of(Label17), " log del corrisp. :QZ2BB");
    EXPECT_EQ(f.screen.caption_of(kmerr), "250");
    for (std::string_view b : {vis_log, conf_err_time, convalida_qso_time})
        EXPECT_EQ(f.screen.enabled_of(b), true) << b;
    EXPECT_EQ(f.screen.enabled_of(conf_err_RST), false);
    EXPECT_EQ(f.screen.caption_of(qrb_error), qrb_prima);

    EXPECT_THROW(f.console->comandi().gestore_lista(Lista_err_orario, [] {}), std::logic_error);
}

// The starts of the stages act only on the station whose check is in progress, and the unique-call and
// not-in-log stage not after "SALTA" skipped it: refused, each says why and lists nothing.
struct CasoAvvio {
    const char* nome;
    std::function<void(ChainFixture&)> avvio;
    bool muto_dopo_salva = false; // the score confirmation, once made, says nothing when pressed again
};

class StageStart : public ::testing::TestWithParam<CasoAvvio> {};
class UniqueStageStart : public ::testing::TestWithParam<CasoAvvio> {};

// Every prompt not expected fails the test again, after a walk that let the later stages' prompts pass.
void severo(const std::string& m) {
    ADD_FAILURE() << m;
}

std::vector<std::string> lista_qz1aa(ChainFixture& f) {
    return read_lines(f.paths.categoria("1A") / "QZ1AA Lista errori.err");
}

TEST_P(StageStart, BeforeAStationIsTakenSaysSoAndListsNothing) {
    ChainFixture f;
    write_crlf(store_paths(f.paths, "1A").somma_qso, {riga_pool({"QZ1AA", "QZ2BB", "1200"})});
    f.scrivi_classifica(f.cla("1A"), {riga_classifica("QZ1AA", 1, 12345)});
    write_crlf(f.paths.categoria("1A") / "QZ1AA Lista errori.err", intestazione_intake("QZ1AA"));
    f.console->Option1_Click();
    const std::string classifica = slurp(f.cla("1A"));
    f.dialogs.expect_message(std::string(msg_stazione::kNessunControllo));
    GetParam().avvio(f);
    f.dialogs.verify();
    EXPECT_EQ(slurp(f.cla("1A")), classifica);
    EXPECT_EQ(lista_qz1aa(f), intestazione_intake("QZ1AA"));
    EXPECT_TRUE(f.catena.errori().righe_orario().empty());
    EXPECT_TRUE(f.catena.unici().call_unici().empty());
    EXPECT_TRUE(f.catena.stazione().lista_simili().empty());
}

TEST_P(StageStart, AfterTheSaveSaysSoAndListsNothing) {
    ChainFixture f;
    // QZ1AA's time error booked, its score confirmed and the classification saved.
    prendi_con_un_errore_di_tempo(f, "003", "011");
    f.console->comandi().click_lista(Lista_err_orario, 0);
    f.catena.errori().conf_err_time_Click(test::dato(f.catena.stazione().run()));
    f.catena.errori().aggiorna_punt_class_Click(test::dato(f.catena.stazione().run()));
    ASSERT_FALSE(f.console->in_esame().in_corso());
    const std::vector<std::string> lista = lista_qz1aa(f);
    ASSERT_NE(lista.back().find("FINAL SCORE"), std::string::npos);
    const std::string classifica = slurp(f.cla("1A"));
    f.dialogs.set_failure_handler(severo);
    if (!GetParam().muto_dopo_salva)
        f.dialogs.expect_message(std::string(msg_stazione::kNessunControllo));
    GetParam().avvio(f);
    f.dialogs.verify();
    EXPECT_EQ(lista_qz1aa(f), lista);
    EXPECT_EQ(slurp(f.cla("1A")), classifica);
    EXPECT_TRUE(f.catena.errori().righe_orario().empty());
    EXPECT_TRUE(f.catena.stazione().lista_simili().empty());
}

// The report and province checks go on after "SALTA"; the stage it skipped does not start again.
TEST_P(UniqueStageStart, AfterSaltaIsRefused) {
    ChainFixture f;
    prendi_con_un_errore_di_tempo(f, "003", "011");
    f.console->nasondi_Click();
    ASSERT_TRUE(f.console->in_esame().in_corso());
    const std::vector<std::string> lista = lista_qz1aa(f);
    f.dialogs.set_failure_handler(severo);
    f.dialogs.expect_message(std::string(msg_stazione::kUniciSaltati));
    GetParam().avvio(f);
    f.dialogs.verify();
    EXPECT_EQ(lista_qz1aa(f), lista);
    EXPECT_TRUE(f.catena.unici().call_unici().empty());
    EXPECT_TRUE(f.catena.stazione().lista_simili().empty());
}

// "SALTA" clears the time, doubt and locator lists: a booking button pressed then finds no row chosen and
// books nothing, though the row had been chosen before the skip.
TEST(Salta, TheRowsItClearsAreBookedNoMore) {
    ChainFixture f;
    prendi_con_un_errore_di_tempo(f, "003", "011");
    f.console->comandi().click_lista(Lista_err_orario, 0);
    const std::vector<std::string> lista = lista_qz1aa(f);
    f.console->nasondi_Click();
    f.catena.errori().conf_err_time_Click(test::dato(f.catena.stazione().run()));
    EXPECT_EQ(lista_qz1aa(f), lista);
    EXPECT_EQ(f.console->in_esame().n_errori_lista(), 0);
}

// A time pair still waiting when "SALTA" clears its list holds nothing back afterwards: the report check that
// follows runs as for a station with no time error and goes on to the province check, which lists the
// province QZ1AA received wrong.
TEST(Salta, ATimePairItClearedDoesNotSkipTheProvinceCheck) {
    ChainFixture f;
    prendi_con_un_errore_di_tempo(f, "001", "001", "TO");
    ASSERT_EQ(f.catena.errori().righe_orario().size(), 1u);
    f.console->nasondi_Click();
    f.catena.stazione().cek_rst_Click();
    EXPECT_TRUE(f.catena.errori().righe_rapporto().empty());
    ASSERT_EQ(f.catena.errori().righe_provincia().size(), 1u);
    EXPECT_EQ(f.catena.errori().righe_provincia()[0].partner, "QZ2BB");
    EXPECT_EQ(f.screen.items_of(Lista_err_prov).size(), 1u);
}

// The typed-call search armed for the previous station: once another station is taken, a press of the search
// button (which any key in the call box enables again) searches nothing, rather than the old station's call.
TEST(TypedCallSearch, ANewStationLetsGoOfTheCallArmedBefore) {
    ChainFixture f;
    f.catena.ricerche().arma_log_calldacercare("QZ9OLD");
    ASSERT_TRUE(f.catena.ricerche().call_armato());
    prendi_con_un_errore_di_tempo(f, "003", "011");
    EXPECT_FALSE(f.catena.ricerche().call_armato());
    const std::size_t prima = f.catena.ricerche().log_call_esame().righe().size();
    const std::vector<std::string> corrispondente = f.catena.ricerche().log_corrispondente();
    f.catena.ricerche().Text2_KeyPress('q', "");
    f.catena.ricerche().log_calldacercare_Click();
    EXPECT_EQ(f.catena.ricerche().log_call_esame().righe().size(), prima);
    EXPECT_EQ(f.catena.ricerche().log_corrispondente(), corrispondente);
}

const CasoAvvio kUnici{"UniqueCalls", [](ChainFixture& f) { f.catena.stazione().unici_Click(); }};
const CasoAvvio kNotInLog{
    "NotInLog", [](ChainFixture& f) { f.catena.notlog().premi_not(test::dato(f.catena.stazione().run())); }};

INSTANTIATE_TEST_SUITE_P(
    Starts, StageStart,
    ::testing::Values(CasoAvvio{"Time", [](ChainFixture& f) { f.catena.stazione().control_time_Click(); }},
                      CasoAvvio{"ReportCheck", [](ChainFixture& f) { f.catena.stazione().cek_rst_Click(); }},
                      CasoAvvio{"ProvinceCheck",
                                [](ChainFixture& f) { f.catena.stazione().Cek_pro_Click(); }},
                      CasoAvvio{"ScoreConfirmation",
                                [](ChainFixture& f) {
                                    f.catena.errori().aggiorna_punt_class_Click(
                                        test::dato(f.catena.stazione().run()));
                                },
                                true},
                      kUnici, kNotInLog),
    [](const auto& info) { return std::string(info.param.nome); });

INSTANTIATE_TEST_SUITE_P(Starts, UniqueStageStart, ::testing::Values(kUnici, kNotInLog),
                         [](const auto& info) { return std::string(info.param.nome); });

} // namespace
} // namespace volpe::test
