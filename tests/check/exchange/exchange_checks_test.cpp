// The report and province steps in the console: the two checks over the station in hand, the rows and the
// counts they show, the province view with both logs, the waiver, the chain to the confirmation, and the end
// of the program on a pool line that cannot be split.
#include "check/exchange/exchange_console_fixture.h"
#include "check/run/error_controls.h"
#include "common/errors.h"
#include "common/line_file.h"
#include "support/list_texts.h"

#include <gtest/gtest.h>

namespace volpe::test {
namespace {

using namespace ctl::check;

TEST(ExchangeChecks, AStationWithoutErrorsGoesOnToTheProvinceCheckAndNoFurther) {
    ScambiFixture f;
    // Its unique-call stage not ended: the confirmation is left to the operator.
    f.driver.run().stazione.prendi(riga_stazione("QZ1ABC", "500"), {});
    // QZ2XY sent 57 001, received as 59 001: a report difference, not compared while the box is unticked.
    f.stores(due_qso("001", "CO"), kLista);
    StationRun r = f.run();
    f.scambi.cek_rst_Click(r);
    EXPECT_TRUE(f.driver.lista_err_orario().rapporti().empty());
    EXPECT_TRUE(f.scambi.righe_provincia().empty());
    EXPECT_EQ(f.screen.visible_of(Lista_err_prov), true) << "the province check ran";
    EXPECT_TRUE(f.scambi.lista_err_prov_visibile()) << "what the searches and the views read";
    EXPECT_EQ(f.screen.enabled_of(aggiorna_punt_class), true);
    EXPECT_EQ(f.screen.background_of(aggiorna_punt_class), colours::kGreen);
    EXPECT_TRUE(f.driver.lista_err_orario().vista_numeri());
    EXPECT_TRUE(f.console->in_esame().rapporto_controllato());
    EXPECT_EQ(f.catena.conferme, 0) << "the operator confirms";
    // The report check's result, then the province check's (every received value here is equal or one apart,
    // so neither compared anything).
    std::vector<std::string> messaggi;
    for (const ControlChange& c : f.screen.changes())
        if (c.control == Messaggio && c.kind == ControlChange::Kind::Text && !c.text.empty())
            messaggi.push_back(c.text);
    EXPECT_EQ(messaggi, (std::vector<std::string>(2, " nessun qso \xE8 stato trovato nei log pervenuti")));
}

TEST(ExchangeChecks, RstNumTickedListsTheReportAndTheRowIsSelected) {
    ScambiFixture f;
    f.stores(due_qso("001", "CO"), kLista);
    f.scambi.Check_RST_NUM_Click(true);
    StationRun r = f.run();
    f.scambi.cek_rst_Click(r);
    ASSERT_EQ(f.driver.lista_err_orario().rapporti().size(), 1u);
    EXPECT_EQ(f.screen.items_of(Lista_err_orario),
              std::vector<std::string>{"001 QZ1ABC 59 001 : 57 001 QZ2XY      210"});
    EXPECT_EQ(testi(f.driver.lista_err_orario().rapporti()), f.screen.items_of(Lista_err_orario));
    EXPECT_EQ(f.screen.selection_of(Lista_err_orario), 0);
    EXPECT_EQ(f.screen.caption_of(ctl::errori::n_errori_time), "1");
    EXPECT_EQ(f.screen.background_of(kmerr), colours::kRed);
    EXPECT_EQ(f.screen.caption_of(Label11),
              "            rapporto ricevuto da:         RST Num. trasmesso da:       qrb");
    EXPECT_FALSE(f.screen.visible_of(Lista_err_prov).value_or(false)) << "no province check while rows wait";
    EXPECT_FALSE(f.scambi.lista_err_prov_visibile());
}

// Two QSOs with one partner, one per mode, one of them with a wrong province: the view shows the station's
// log at the QSO the row is about, whichever of the two it is, not at the first QSO with the partner.
TEST(ExchangeChecks, TheProvinceViewShowsTheQsoOfTheRowAmongTwoWithThePartner) {
    // A QSO of mode 1 (serial 002) or of mode 2 (599 003), as the station or the partner logged it.
    const auto qso = [](std::string titolare, std::string call, bool modo_2, std::string scambio,
                        std::string km) {
        Qso q{.titolare = std::move(titolare),
              .call = std::move(call),
              .scambio = std::move(scambio),
              .km = std::move(km)};
        q.modo = modo_2 ? "2" : "1";
        q.rst_inviato = q.rst_ricevuto = modo_2 ? "599" : "59";
        q.num_inviato = q.num_ricevuto = modo_2 ? "003" : "002";
        return q;
    };
    for (const bool sbagliato_il_secondo : {true, false}) {
        ScambiFixture f;
        Pool p;
        p.add(Qso{.titolare = "QZ1ABC", .call = "QZ2XY", .scambio = "MI", .km = "210"});
        p.add(qso("QZ1ABC", "QZ3ZZ/P", false, sbagliato_il_secondo ? "CO" : "MI", "345"));
        p.add(qso("QZ1ABC", "QZ3ZZ/P", true, sbagliato_il_secondo ? "MI" : "CO", "345"));
        p.add(Qso{.titolare = "QZ2XY", .call = "QZ1ABC"});
        p.add(qso("QZ3ZZ/P", "QZ1ABC", false, "MI", "100"));
        p.add(qso("QZ3ZZ/P", "QZ1ABC", true, "MI", "100"));
        f.stores(p, kLista);
        StationRun r = f.run();
        f.scambi.cek_rst_Click(r);
        ASSERT_EQ(f.scambi.righe_provincia().size(), 1u) << sbagliato_il_secondo;
        EXPECT_EQ(f.scambi.righe_provincia()[0].numero, sbagliato_il_secondo ? "003" : "002");
        EXPECT_EQ(f.screen.selection_of(Lista_err_prov), 0);
        const auto esame = f.screen.items_of(List_log_call_esame);
        ASSERT_EQ(esame.size(), 3u);
        const int attesa = sbagliato_il_secondo ? 2 : 1;
        EXPECT_EQ(f.screen.selection_of(List_log_call_esame), attesa) << sbagliato_il_secondo;
        EXPECT_NE(esame[static_cast<std::size_t>(attesa)].find(";MI;"), std::string::npos)
            << "the highlighted QSO is the one that logged the wrong province: "
            << esame[static_cast<std::size_t>(attesa)];
    }
}

// The report check offers the unique-call check again only while the unique-call stage still lists calls to
// decide, not because it listed some for this or an earlier station.
TEST(ExchangeChecks, UniciIsLitOnlyWhileUniqueCallsAreLeft) {
    for (const bool rimasti : {false, true}) {
        ScambiFixture f;
        f.stores(due_qso("001", "CO"), kLista);
        f.scambi.Check_RST_NUM_Click(true);
        if (rimasti)
            f.catena.unici = {"QZ7AA"};
        StationRun r = f.run();
        f.scambi.cek_rst_Click(r);
        ASSERT_EQ(f.driver.lista_err_orario().rapporti().size(), 1u);
        EXPECT_EQ(f.screen.enabled_of(unici) == true, rimasti) << rimasti;
        EXPECT_EQ(f.screen.background_of(unici) == colours::kGreen, rimasti) << rimasti;
    }
}

TEST(ExchangeChecks, AfterSaltaAnEmptyReportCheckConfirmsOnce) {
    for (const int mostra : {0, 1}) {
        ScambiFixture f;
        f.stores(due_qso("001", "CO"), kLista);
        if (mostra == 0)
            f.driver.run().stazione.prendi(riga_stazione("QZ1ABC", "500"),
                                           {}); // the unique-call stage not ended
        f.driver.run().stazione.salta();
        StationRun r = f.run();
        f.scambi.cek_rst_Click(r);
        EXPECT_EQ(f.catena.conferme, 1) << "mostra_aggiorna " << mostra;
    }
}

TEST(ExchangeChecks, AWrongProvinceIsListedAndShownWithBothLogs) {
    ScambiFixture f;
    f.stores(due_qso("001", "MI"), kLista);
    // The partner's log is filed in both category folders: the portable one is shown.
    write_crlf(f.paths.categoria("2A") / "2A-qz3zz.EDI",
               {"[REG1TEST;1]", "TName=BRUGHIERA", "TDate=240706;240707", "PCall=QZ3ZZ/P", "PWWLo=JN45AA",
                "PExch=CO", "PAdr1="});
    write_crlf(f.paths.categoria("1A") / "1A-QZ3ZZ.EDI", {"[REG1TEST;1]", "PCall=QZ3ZZ"});
    StationRun r = f.run();
    f.scambi.cek_rst_Click(r);
    ASSERT_EQ(f.scambi.righe_provincia().size(), 1u);
    const RigaErrProvincia& riga = f.scambi.righe_provincia()[0];
    EXPECT_EQ(riga.partner, "QZ3ZZ/P");
    EXPECT_EQ(riga.km, Km(345));
    EXPECT_EQ(f.screen.items_of(Lista_err_prov), std::vector<std::string>{riga.testo});
    EXPECT_EQ(f.screen.enabled_of(conf_err_PRO), true);
    EXPECT_EQ(f.screen.visible_of(convalida_qso_prov), true);
    EXPECT_EQ(f.screen.enabled_of(aggiorna_punt_class), false);
    // The first row is shown at once: the exam log with the QSO, the partner's filed log with its PExch.
    EXPECT_EQ(f.screen.selection_of(Lista_err_prov), 0);
    const auto esame = f.screen.items_of(List_log_call_esame);
    ASSERT_EQ(esame.size(), 2u);
    EXPECT_EQ(esame[1].substr(0, 7), "QZ1ABC ");
    EXPECT_EQ(f.screen.selection_of(List_log_call_esame), 1);
    const auto corrispondente = f.screen.items_of(List_log_corrispondente);
    ASSERT_EQ(corrispondente.size(), 7u);
    EXPECT_EQ(corrispondente[5], "PExch=CO");
    EXPECT_EQ(f.screen.selection_of(List_log_corrispondente), 5);
    EXPECT_EQ(f.screen.caption_of(ha_ricevuto), "MI");
    EXPECT_EQ(f.screen.caption_of(ha_trasmesso), "CO");
    EXPECT_EQ(f.screen.caption_of(kmerr), "345");
    EXPECT_EQ(f.ricerche.call_da_cercare(), "QZ3ZZ");
    EXPECT_EQ(f.screen.caption_of(cerca_qso_rst), " Cerca il qso fatto con QZ3ZZ");
    EXPECT_EQ(f.screen.caption_of(conf_err_PRO), "Conferma errore Provincia a:  QZ1ABC");
    EXPECT_EQ(f.catena.conferme, 0);
}

// A short portable partner's log is filed under its call, not under its suffix: the view shows it and
// searches for the call.
TEST(ExchangeChecks, AShortPortablePartnersLogIsFoundUnderItsCall) {
    for (const std::string partner : {"IW9U/P", "I3BD/2"}) {
        const std::string call = partner.substr(0, 4);
        ScambiFixture f;
        Pool p;
        p.add(Qso{.titolare = "QZ1ABC", .call = partner, .scambio = "MI"});
        p.add(Qso{.titolare = partner, .call = "QZ1ABC"});
        f.stores(p, {partecipante(partner, "CO", "2A")});
        write_crlf(f.paths.categoria("2A") / ("2A-" + call + ".edi"),
                   {"[REG1TEST;1]", "TName=BRUGHIERA", "TDate=240706;240707", "PCall=" + partner,
                    "PWWLo=JN45AA", "PExch=CO"});
        // What the suffix alone would name.
        write_crlf(f.paths.categoria("2A") / ("2A-" + partner.substr(5) + ".edi"), {"never shown"});
        StationRun r = f.run();
        f.scambi.Cek_pro_Click(r);
        ASSERT_EQ(f.scambi.righe_provincia().size(), 1u) << partner;
        const auto corrispondente = f.screen.items_of(List_log_corrispondente);
        ASSERT_EQ(corrispondente.size(), 6u) << partner;
        EXPECT_EQ(corrispondente[3], "PCall=" + partner);
        EXPECT_EQ(f.screen.selection_of(List_log_corrispondente), 5) << partner;
        EXPECT_EQ(f.ricerche.call_da_cercare(), call);
        EXPECT_EQ(f.screen.caption_of(cerca_qso_rst), " Cerca il qso fatto con " + call);
    }
}

TEST(ExchangeChecks, ThePartnersLogMissingOrNotAFileNameGivesTheFourLines) {
    struct Caso {
        std::string partner;
        std::string base;
    };
    for (const Caso& k : {Caso{"QZ3ZZ/P", "QZ3ZZ"}, Caso{"QZ3.Z/P", "QZ3.Z"}}) {
        ScambiFixture f;
        Pool p;
        p.add(Qso{.titolare = "QZ1ABC", .call = k.partner, .scambio = "MI"});
        p.add(Qso{.titolare = k.partner, .call = "QZ1ABC"});
        f.stores(p, {partecipante(k.partner, "CO")});
        // A file that the dotted call would name if it were taken as it is.
        write_crlf(f.paths.categoria("2A") / "2A-QZ3.Z.edi", {"never shown"});
        StationRun r = f.run();
        f.scambi.Cek_pro_Click(r);
        ASSERT_EQ(f.scambi.righe_provincia().size(), 1u) << k.partner;
        EXPECT_EQ(f.screen.items_of(List_log_corrispondente),
                  (std::vector<std::string>{"  LOG non VISUALIZZABILE in questa finestra", "",
                                            " il log di " + k.base + "  non \xE8 arrivato", ""}))
            << k.partner;
        EXPECT_EQ(f.screen.caption_of(ha_trasmesso), "CO") << "the captions are still set";
    }
}

TEST(ExchangeChecks, NoRowSelectedAsksForOne) {
    ScambiFixture f;
    f.stores(due_qso("001", "CO"), kLista);
    f.dialogs.expect_message("Devi selezionare il qso da visualizzare");
    f.viste.Lista_err_prov_Click();
    f.dialogs.verify();
}

TEST(ExchangeChecks, WaivingRowsReselectsTheFirstAndTheLastConfirms) {
    ScambiFixture f;
    Pool p = due_qso("001", "MI");
    p.add(Qso{.titolare = "QZ1ABC", .call = "QZ4KK", .scambio = "TO", .km = "400"});
    p.add(Qso{.titolare = "QZ4KK", .call = "QZ1ABC"});
    std::vector<std::string> lista = kLista;
    lista.push_back(partecipante("QZ4KK", "AT"));
    f.stores(p, lista);
    StationRun r = f.run();
    f.scambi.Cek_pro_Click(r);
    ASSERT_EQ(f.scambi.righe_provincia().size(), 2u);
    f.scambi.convalida_qso_prov_Click(r);
    ASSERT_EQ(f.scambi.righe_provincia().size(), 1u);
    EXPECT_EQ(f.scambi.righe_provincia()[0].partner, "QZ4KK");
    EXPECT_EQ(f.screen.selection_of(Lista_err_prov), 0) << "the first row left is shown";
    EXPECT_EQ(f.screen.caption_of(ctl::errori::n_errori_time), "1") << "the rows left are counted";
    EXPECT_EQ(f.catena.conferme, 0);
    f.scambi.convalida_qso_prov_Click(r);
    EXPECT_TRUE(f.scambi.righe_provincia().empty());
    EXPECT_TRUE(f.screen.items_of(Lista_err_prov).empty());
    EXPECT_EQ(f.catena.conferme, 1) << "the last row waived runs the confirmation";
    EXPECT_EQ(f.screen.enabled_of(cek_rst), false);
}

TEST(ExchangeChecks, WaivingWithNoRowSelectedRemovesNothing) {
    ScambiFixture f;
    f.stores(due_qso("001", "MI"), kLista);
    StationRun r = f.run();
    f.scambi.Cek_pro_Click(r);
    f.scambi.lista_provincia().scegli(-1);
    f.scambi.convalida_qso_prov_Click(r);
    EXPECT_EQ(f.scambi.righe_provincia().size(), 1u);
    EXPECT_EQ(f.screen.visible_of(Frame_Classifica_gene_banda), true);
    EXPECT_EQ(f.catena.conferme, 0);
}

TEST(ExchangeChecks, APoolLineThatCannotBeSplitEndsTheProgram) {
    ScambiFixture f;
    Pool p = due_qso("001", "CO");
    p.righe.push_back("240706;1403;QZ2XY;1;59   JN45AAQZ9ZZ       ");
    f.stores(p, kLista);
    StationRun r = f.run();
    EXPECT_THROW(f.scambi.cek_rst_Click(r), EndProgram);
    EXPECT_THROW(f.scambi.Cek_pro_Click(r), EndProgram);
}

TEST(ExchangeChecks, TheTableIsBuiltAgainOnlyWhenAPoolChanges) {
    ScambiFixture f;
    f.stores(due_qso("001", "CO"), kLista);
    StationRun r = f.run();
    f.scambi.cek_rst_Click(r);
    const int costruzioni = f.scambi.fonte().costruzioni();
    f.scambi.cek_rst_Click(r);
    f.scambi.Cek_pro_Click(r);
    EXPECT_EQ(f.scambi.fonte().costruzioni(), costruzioni) << "nothing changed, the table stands";
    write_crlf(store_paths(f.paths, "1A").somma_qso, due_qso("005", "CO").righe);
    f.scambi.cek_rst_Click(r);
    EXPECT_EQ(f.scambi.fonte().costruzioni(), costruzioni + 1);
    EXPECT_EQ(f.driver.lista_err_orario().rapporti().size(), 1u) << "the changed pool is compared";
}

} // namespace
} // namespace volpe::test
