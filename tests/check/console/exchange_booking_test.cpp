// Booking the rows of the report and province checks: a row whose serial number has five characters, and a
// province row with an empty exchange, both move the columns of their text; the entry takes the partner and
// the km of the QSO from the row the check kept.
#include "check/console/errors_fixture.h"
#include "check/exchange/exchange_checks.h"
#include "check/run/error_list.h"
#include "check/search/qso_search.h"
#include "common/line_file.h"
#include "contest/error_list_entry.h"

#include "support/run_dato.h"
#include <gtest/gtest.h>

namespace volpe::test {
namespace {

using namespace ctl::check;

using PrenotazioneFixture = ConScambi<ErrorsFixture>;

std::string pool_line(std::string_view titolare, std::string_view call, std::string_view inviato,
                      std::string_view ricevuto, std::string_view scambio, int km) {
    return tracciato_somma_qso("240601;1400;" + std::string(call) + ";1;" + std::string(inviato) + ";" +
                                   std::string(ricevuto) + ";" + std::string(scambio) + ";JN45AB;" +
                                   std::to_string(km) + ";;;;",
                               "JN45AB", fit(titolare, 12));
}

// QZ1ABC taken in hand at its report stage, with "RST + NUM" ticked, and its report check run.
void controlla_rapporti(PrenotazioneFixture& f) {
    f.in_esame("QZ1ABC");
    f.driver->run().stazione.termina_unici();
    f.scambi.Check_RST_NUM_Click(true);
    f.dialogs.forget();
    f.dialogs.set_failure_handler([](const std::string&) {});
    StationRun r = f.run();
    f.scambi.cek_rst_Click(r);
}

// QZ1ABC received 345 where QZ2XY/P sent the five characters 12345, and an empty exchange from QZ3ZZ (CO);
// the report check has listed its row.
void cinque_cifre(PrenotazioneFixture& f) {
    write_crlf(store_paths(f.paths, "1A").somma_qso,
               {pool_line("QZ1ABC", "QZ2XY/P", "59;001", "59;345", "MI", 1234),
                pool_line("QZ1ABC", "QZ3ZZ", "59;002", "59;002", "", 567),
                pool_line("QZ2XY/P", "QZ1ABC", "59;12345", "59;001", "VA", 1234),
                pool_line("QZ3ZZ", "QZ1ABC", "59;002", "59;002", "VA", 567)});
    write_crlf(store_paths(f.paths, "1A").somma_qso_tutti, {});
    write_crlf(store_paths(f.paths, "1A").partecipanti_ita,
               {tracciato_partecipante(fit("QZ2XY/P", 12), "JN45AA", "2A", "144", "MI"),
                tracciato_partecipante(fit("QZ3ZZ", 12), "JN45AA", "1A", "144", "CO")});
    controlla_rapporti(f);
}

// The numbers the search by exchanged numbers shows beside the logs are the row's values: a serial of five
// characters moves the text's columns, not the numbers.
TEST(ExchangeBookings, TheSearchByNumbersShowsTheRowsNumbersOfAFiveDigitSerial) {
    PrenotazioneFixture f;
    cinque_cifre(f);
    ASSERT_EQ(f.controlli->righe_rapporto().size(), 1u);
    f.console->comandi().seleziona(Lista_err_orario, 0);
    f.ricerche.imposta_call_da_cercare("QZ2XY/P");
    f.ricerche.cerca_qso_rst_Click();
    EXPECT_EQ(f.screen.caption_of(ha_ricevuto), "345");
    EXPECT_EQ(f.screen.caption_of(ha_trasmesso), "345");
}

TEST(ExchangeBookings, AFiveDigitSerialAndAnEmptyExchangeBookTheRightPartnerAndKm) {
    PrenotazioneFixture f;
    cinque_cifre(f);
    ASSERT_EQ(f.controlli->righe_rapporto().size(), 1u);
    EXPECT_EQ(f.controlli->righe_rapporto()[0].testo, "001 QZ1ABC 59 345 : 59 12345 QZ2XY/P    1234");
    f.console->comandi().seleziona(Lista_err_orario, 0);
    f.controlli->conf_err_RST_Click(test::dato(f.run()));
    ASSERT_EQ(f.scambi.righe_provincia().size(), 1u) << "the province check follows the last booking";
    EXPECT_EQ(f.scambi.righe_provincia()[0].testo, "002 QZ1ABC         |  CO QZ3ZZ      567");
    f.console->comandi().seleziona(Lista_err_prov, 0);
    f.controlli->conf_err_PRO_Click(test::dato(f.run()));
    const auto lista = read_lines(f.lista("QZ1ABC"));
    std::vector<std::string> voci;
    for (const std::string& l : lista)
        if (l.find("errore num ric.") != std::string::npos || l.find("errore Prov.ric") != std::string::npos)
            voci.push_back(l);
    ASSERT_EQ(voci.size(), 2u);
    EXPECT_EQ(rtrim(mid(voci[0], 8, 12)), "QZ2XY/P");
    EXPECT_EQ(rtrim(mid(voci[0], 69)), "1234");
    EXPECT_EQ(rtrim(mid(voci[1], 8, 12)), "QZ3ZZ");
    EXPECT_EQ(rtrim(mid(voci[1], 69)), "567");
}

// With "RST + NUM" ticked a report that differs under equal serial numbers is booked with both values whole:
// the entry names the reports that differ, not a serial error between two equal numbers ("018 018"). A
// serial that differs keeps the entry of the three digits. The km stand where the score step reads them.
TEST(ExchangeBookings, AReportErrorIsBookedWithBothValuesWhole) {
    struct Caso {
        const char* ricevuto;
        const char* inviato;
        const char* valori; // columns 45-68
    };
    for (const Caso& c : {Caso{"559;018", "579;018", "559018      579018     -"},
                          Caso{"59;018", "57;018", "59 018      57 018     -"},
                          Caso{"559;018", "559;021", "018         021        -"}}) {
        PrenotazioneFixture f;
        write_crlf(store_paths(f.paths, "1A").somma_qso,
                   {pool_line("QZ1ABC", "QZ2XY", "59;001", c.ricevuto, "MI", 1042),
                    pool_line("QZ2XY", "QZ1ABC", c.inviato, "59;001", "MI", 1042)});
        write_crlf(store_paths(f.paths, "1A").somma_qso_tutti, {});
        write_crlf(store_paths(f.paths, "1A").partecipanti_ita,
                   {tracciato_partecipante(fit("QZ2XY", 12), "JN45AA", "1A", "144", "MI")});
        controlla_rapporti(f);
        ASSERT_EQ(f.controlli->righe_rapporto().size(), 1u) << c.inviato;
        f.console->comandi().seleziona(Lista_err_orario, 0);
        f.controlli->conf_err_RST_Click(test::dato(f.run()));
        std::vector<std::string> voci;
        for (const std::string& l : read_lines(f.lista("QZ1ABC")))
            if (tipo_di_voce(l) == tipo_errore::kNumRic)
                voci.push_back(l);
        ASSERT_EQ(voci.size(), 1u) << c.inviato;
        EXPECT_EQ(mid(voci[0], 45, 24), c.valori);
        EXPECT_EQ(rtrim(partner_di_voce(voci[0])), "QZ2XY");
        EXPECT_EQ(km_di_voce(voci[0]), "1042");
    }
}

} // namespace
} // namespace volpe::test
