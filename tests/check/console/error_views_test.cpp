// The side-by-side views: a report row shown with both logs (the partner's matching line highlighted, the
// numbers from the row kept by the check), the QSO numbers past the station's log, the messages of a QSO
// that does not match, the foreign duplicates' hint, the partner's log missing or in another category, a
// time row, the summary row, the button that opens the view and the unique-call detail's log.
#include "check/console/error_view_messages.h"
#include "check/exchange/exchange_console_fixture.h"
#include "common/line_file.h"
#include "common/text.h"
#include "contest/contest_paths.h"
#include "support/list_texts.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace volpe::test {
namespace {

using namespace ctl::check;
namespace m = msg_viste;

std::size_t righe_messaggio(const std::string& testo) {
    return static_cast<std::size_t>(std::count(testo.begin(), testo.end(), '\r')) + 1;
}

// QZ1ABC logged three QSOs; its second, with QZ2XY, holds the number 009 where QZ2XY sent 005. QZ2XY logged
// QZ1ABC twice, in both modes, each time sending 005 (the later line is the QSO compared); what QZ2XY
// received from QZ1ABC is `numero_ricevuto`.
Pool rapporto_errato(const std::string& numero_ricevuto) {
    Pool p;
    p.add(
        Qso{.titolare = "QZ1ABC", .call = "QZ5AA", .num_inviato = "001", .num_ricevuto = "001", .km = "150"});
    p.add(
        Qso{.titolare = "QZ1ABC", .call = "QZ2XY", .num_inviato = "002", .num_ricevuto = "009", .km = "210"});
    p.add(
        Qso{.titolare = "QZ1ABC", .call = "QZ6BB", .num_inviato = "003", .num_ricevuto = "001", .km = "99"});
    p.add(Qso{.titolare = "QZ5AA", .call = "QZ1ABC", .num_inviato = "001", .num_ricevuto = "001"});
    p.add(
        Qso{.titolare = "QZ2XY", .call = "QZ1ABC", .modo = "2", .num_inviato = "005", .num_ricevuto = "002"});
    p.add(Qso{.titolare = "QZ2XY", .call = "QZ1ABC", .num_inviato = "005", .num_ricevuto = numero_ricevuto});
    p.add(Qso{.titolare = "QZ6BB", .call = "QZ1ABC", .num_inviato = "001", .num_ricevuto = "003"});
    return p;
}

TEST(ErrorViews, AReportRowShowsBothLogsWithTheMatchingLinesHighlighted) {
    ScambiFixture f;
    f.stores(rapporto_errato("002"), kLista);
    StationRun r = f.run();
    f.scambi.cek_rst_Click(r);
    ASSERT_EQ(f.driver.lista_err_orario().rapporti().size(), 1u);
    EXPECT_EQ(f.screen.items_of(Lista_err_orario),
              std::vector<std::string>{"002 QZ1ABC    009 :    005 QZ2XY      210"});
    f.dialogs.verify();
    // The exam log: the station's three QSOs, the second (the number the partner received) selected.
    EXPECT_EQ(f.ricerche.log_call_esame().size(), 3u);
    EXPECT_EQ(f.screen.selection_of(List_log_call_esame), 1);
    // The partner's log from the contest pool: both its QSOs with the station hold 005, the later is taken.
    ASSERT_EQ(f.ricerche.log_corrispondente().size(), 2u);
    EXPECT_EQ(f.ricerche.log_corrispondente()[0].substr(0, 6), "QZ2XY ");
    EXPECT_EQ(f.screen.selection_of(List_log_corrispondente), 1);
    EXPECT_EQ(f.screen.caption_of(ha_ricevuto), "009");
    EXPECT_EQ(f.screen.caption_of(ha_trasmesso), "005");
    EXPECT_EQ(f.screen.caption_of(kmerr), "210");
    EXPECT_EQ(f.scambi.qrb_riga_errore(), "210");
    EXPECT_EQ(f.screen.caption_of(Label17), " log del corrisp. :QZ2XY");
    EXPECT_EQ(f.screen.caption_of(cerca_qso2), "Visualizza solo i qso di QZ1ABC nel log di QZ2XY");
    EXPECT_EQ(f.ricerche.call_da_cercare(), "QZ2XY");
    EXPECT_EQ(f.screen.enabled_of(conf_err_RST), true);
    EXPECT_EQ(f.screen.enabled_of(conf_err_time), false);
    EXPECT_EQ(f.screen.caption_of(ric_visualiz), "009");
}

TEST(ErrorViews, ANumberPastTheStationsLogIsToldAndTheQsoDoesNotMatch) {
    struct Caso {
        std::string numero; // what the partner received: 3 QSOs in the station's log
        bool oltre;
    };
    for (const Caso& k : {Caso{"", false}, Caso{"004", true}, Caso{"005", true}}) {
        ScambiFixture f;
        f.stores(rapporto_errato(k.numero), kLista);
        f.host.mostra_archivio(true);
        if (k.oltre)
            f.dialogs.expect_message(m::numero_oltre("QZ2XY", "QZ1ABC"));
        f.dialogs.expect_message(std::string(m::kNonCorrispondeRapporto));
        StationRun r = f.run();
        f.scambi.cek_rst_Click(r);
        f.dialogs.verify();
        EXPECT_EQ(f.screen.selection_of(List_log_call_esame).value_or(-1), -1) << k.numero;
        EXPECT_EQ(f.screen.visible_of(Frame_Log_errori_tempo), true) << "the view opens at once";
        EXPECT_FALSE(f.host.archivio_visibile) << "the archive window does not cover the view";
        const std::string n = k.numero.empty() ? "000" : k.numero;
        EXPECT_EQ(f.screen.text_of(Lbl_qso_err), m::qso_non_corrisponde("QZ1ABC", n, "QZ2XY"));
        EXPECT_EQ(f.ricerche.log_corrispondente().size(), 2u) << "the partner's log is still shown";
    }
    EXPECT_EQ(righe_messaggio(std::string(m::kNonCorrispondeRapporto)), 19u);
    EXPECT_EQ(righe_messaggio(m::non_corrisponde_tempo("QZ1ABC")), 14u);
    EXPECT_EQ(righe_messaggio(m::numero_oltre("QZ2XY", "QZ1ABC")), 5u);
}

TEST(ErrorViews, AForeignDuplicateWithTheNumberGivesTheHintAndTheSearch) {
    ScambiFixture f;
    f.stores(rapporto_errato("007"), kLista);
    write_crlf(f.paths.field_day() / "EST-DOPPI.QSO",
               {"QZ2XY       240706;1500;QZ1ABC;1;59;005;59;009;;JN45AB;210;;;;D", "QZ9XX       ;009;"});
    f.dialogs.expect_message(m::numero_oltre("QZ2XY", "QZ1ABC"));
    f.dialogs.expect_message(std::string(m::kNonCorrispondeRapporto));
    f.dialogs.expect_message(m::doppio_estero("QZ1ABC", "009", "QZ2XY"));
    StationRun r = f.run();
    f.scambi.cek_rst_Click(r);
    f.dialogs.verify();
    EXPECT_EQ(f.screen.visible_of(cerca_primo_qso), true);
    // The search by numbers ran: the exam log is the station's, its QSO with the partner selected.
    EXPECT_EQ(f.screen.selection_of(List_log_call_esame), 1);
}

TEST(ErrorViews, APartnerWithoutAnItalianLogIsLookedForInTheBandFile) {
    struct Caso {
        bool file;
        std::vector<std::string> attese;
    };
    for (const Caso& k :
         {Caso{false, {std::string(m::kNonVisualizzabileFinestra), "", m::log_non_arrivato("QZ2XY"), ""}},
          Caso{true,
               {std::string(m::kNonVisualizzabile), "", m::altra_categoria("QZ2XY"),
                std::string(m::kControlloManuale)}}}) {
        ScambiFixture f;
        Pool p = rapporto_errato("002");
        f.stores(p, kLista);
        // The contest pool without the partner's lines: it sent no Italian log.
        std::vector<std::string> tutti;
        for (const std::string& l : p.tutti)
            if (rtrim(right(l, 12)) != "QZ2XY")
                tutti.push_back(l);
        write_crlf(store_paths(f.paths, "1A").somma_qso_tutti, tutti);
        if (k.file)
            write_crlf(f.paths.field_day() / "est-144-.qso",
                       {"240706;1500;QZ9ZZ;1;59;001;59;001;;JN45AB;1;;;;JN45AAQZ7FOR       "});
        StationRun r = f.run();
        f.scambi.cek_rst_Click(r);
        EXPECT_EQ(f.ricerche.log_corrispondente(), k.attese) << k.file;
        EXPECT_EQ(f.screen.caption_of(Label_banda), "Banda 144");
    }
}

TEST(ErrorViews, ATimeRowIsReadByItsValuesAndAMismatchTold) {
    ScambiFixture f;
    f.stores(rapporto_errato("002"), kLista);
    f.driver.lista_err_orario().mostra_orari({orario_qz1abc("1415", "1403", 12)});
    f.host.mostra_archivio(true);
    f.dialogs.expect_message(m::non_corrisponde_tempo("QZ1ABC"));
    f.console->comandi().seleziona(Lista_err_orario, 0);
    f.dialogs.verify();
    EXPECT_FALSE(f.host.archivio_visibile) << "the archive window does not cover the view";
    EXPECT_EQ(f.screen.selection_of(List_log_call_esame), 2) << "the third QSO, which is not with QZ2XY";
    EXPECT_EQ(f.screen.caption_of(kmerr), "210");
    EXPECT_EQ(f.screen.enabled_of(conf_err_time), true);
    EXPECT_EQ(f.screen.enabled_of(conf_err_RST), false);
    EXPECT_EQ(f.screen.caption_of(ha_ricevuto), "");
}

TEST(ErrorViews, TheSummaryRowOnlyDisables) {
    ScambiFixture f;
    f.driver.lista_err_orario().mostra_riepilogo({std::string(m::kRiepilogo), " 09:30 - 13:45"});
    f.console->comandi().seleziona(Lista_err_orario, 0);
    for (std::string_view b : {convalida_qso_time, conf_err_time, vis_log})
        EXPECT_EQ(f.screen.enabled_of(b), false) << b;
    EXPECT_TRUE(f.screen.items_of(List_log_call_esame).empty());
    EXPECT_FALSE(f.screen.caption_of(Label16).has_value());
}

TEST(ErrorViews, TheViewButtonNeedsASelectedRow) {
    ScambiFixture f;
    f.dialogs.expect_message(std::string(m::kSelezionaUnQso));
    f.viste.vis_log_Click();
    f.dialogs.verify();
    EXPECT_NE(f.screen.visible_of(Frame_Log_errori_tempo), true);
    f.stores(rapporto_errato("002"), kLista);
    StationRun r = f.run();
    f.scambi.cek_rst_Click(r);
    f.host.mostra_archivio(true);
    f.viste.vis_log_Click();
    EXPECT_FALSE(f.host.archivio_visibile);
    EXPECT_EQ(f.screen.visible_of(Frame_Log_errori_tempo), true);
    EXPECT_EQ(f.screen.visible_of(Frame_Classifica_gene_banda), false);
    EXPECT_EQ(f.screen.visible_of(cerca_qso2), true);
    EXPECT_FALSE(f.driver.lista_err_orario().vista_errore_tempo());
}

TEST(ErrorViews, LogCallWithoutUniqueCallsOpensTheReportChecksStart) {
    ScambiFixture f;
    f.viste.log_call_Click();
    EXPECT_EQ(f.screen.visible_of(Frame_chk_rst), true);
    EXPECT_EQ(f.screen.visible_of(check_N_ric), true);
    EXPECT_EQ(f.screen.focused(), check_N_ric);
    EXPECT_EQ(f.screen.enabled_of(cek_rst), true);
    EXPECT_EQ(f.screen.visible_of(Frame_unici), false);
}

TEST(ErrorViews, LogCallShowsTheStationsLogAtTheUniqueCall) {
    ScambiFixture f;
    f.stores(rapporto_errato("002"), kLista);
    f.driver.snapshot().aggiorna_ricerche("1A");
    // The unique call QZ6BB chosen in the unique-call stage.
    f.catena.unici = {"QZ6BB"};
    f.catena.scelto = "QZ6BB";
    f.viste.log_call_Click();
    EXPECT_EQ(f.ricerche.log_call_esame().size(), 3u);
    EXPECT_EQ(f.screen.selection_of(List_log_call_esame), 2);
    EXPECT_EQ(f.screen.visible_of(Frame_Log_errori_tempo), true);
}

} // namespace
} // namespace volpe::test
