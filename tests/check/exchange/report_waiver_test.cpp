// The waiver of a report row through the time row's button (`convalida_qso_time`): the row goes, nothing is
// written to the error list, no duration line is written, and the last row goes on to the province check and
// the confirmation, once.
#include "check/console/errors_fixture.h"
#include "check/exchange/exchange_checks.h"
#include "check/run/error_list.h"
#include "check/search/qso_search.h"
#include "common/line_file.h"

#include <gtest/gtest.h>

#include "support/run_dato.h"
#include <algorithm>

namespace volpe::test {
namespace {

using namespace ctl::check;

using WaiverFixture = ConScambi<ErrorsFixture>;

std::size_t blocchi(const std::vector<std::string>& lista) {
    const auto blocco = blocco_punteggio_finale(12345, 12345);
    std::size_t n = 0;
    for (const std::string& r : lista)
        n += r == blocco[1] ? 1 : 0;
    return n;
}

TEST(ReportWaiver, TheLastReportRowWaivedGoesOnToTheProvinceCheckAndConfirmsOnce) {
    WaiverFixture f;
    // Two wrong serials received by QZ1ABC: QZ2XY and QZ3YY both sent 001.
    f.pool("1A", {{"QZ1ABC", "QZ2XY", "1403", 210, "009"},
                  {"QZ1ABC", "QZ3YY", "1410", 300, "007"},
                  {"QZ2XY", "QZ1ABC", "1403"},
                  {"QZ3YY", "QZ1ABC", "1410"}});
    write_crlf(store_paths(f.paths, "1A").partecipanti_ita,
               {tracciato_partecipante(fit("QZ2XY", 12), "JN45AA", "1A", "144", "MI"),
                tracciato_partecipante(fit("QZ3YY", 12), "JN45AA", "1A", "144", "MI")});
    f.in_esame("QZ1ABC");
    f.driver->run().stazione.termina_unici();
    const auto prima = read_lines(f.lista("QZ1ABC"));
    StationRun r = f.run();
    f.scambi.cek_rst_Click(r);
    ASSERT_EQ(f.controlli->righe_rapporto().size(), 2u);
    ASSERT_TRUE(f.driver->lista_err_orario().vista_numeri());

    f.console->comandi().seleziona(Lista_err_orario, 1);
    f.controlli->convalida_qso_time_Click(test::dato(f.run()));
    ASSERT_EQ(f.controlli->righe_rapporto().size(), 1u);
    EXPECT_EQ(f.controlli->righe_rapporto()[0].partner, "QZ2XY");
    EXPECT_EQ(f.screen.items_of(Lista_err_orario),
              std::vector<std::string>{f.controlli->righe_rapporto()[0].testo});
    EXPECT_EQ(f.screen.selection_of(Lista_err_orario), 0) << "the first row left is shown";
    EXPECT_EQ(read_lines(f.lista("QZ1ABC")), prima) << "a waiver writes nothing";
    EXPECT_NE(f.screen.visible_of(Lista_err_prov), true) << "no province check while a row waits";

    const std::size_t prima_del_giro = f.screen.changes().size();
    f.controlli->convalida_qso_time_Click(test::dato(f.run()));
    EXPECT_TRUE(f.controlli->righe_rapporto().empty());
    EXPECT_TRUE(f.screen.items_of(Lista_err_orario).empty());
    // The province check showed its list; the confirmation after it put the list away again.
    const auto& cambi = f.screen.changes();
    EXPECT_TRUE(std::any_of(cambi.begin() + static_cast<std::ptrdiff_t>(prima_del_giro), cambi.end(),
                            [](const ControlChange& c) {
                                return c.control == Lista_err_prov &&
                                       c.kind == ControlChange::Kind::Visible && c.flag;
                            }))
        << "the province check ran";
    EXPECT_EQ(f.screen.visible_of(Lista_err_prov), false);
    EXPECT_FALSE(std::filesystem::exists(f.paths.in_field_day("tempi.txt"))) << "no duration line";
    EXPECT_EQ(blocchi(read_lines(f.lista("QZ1ABC"))), 1u) << "the confirmation ran once";
}

} // namespace
} // namespace volpe::test
