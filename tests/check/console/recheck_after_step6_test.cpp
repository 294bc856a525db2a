// A station checked again after step 6 scored its category, through the whole check chain on a contest filed
// by the intake: the console says once that step 6 must be run again for the station, at the take that cuts
// its row back, and not again at the confirmation that closes the check (it once said it at both). A station
// whose take did not say it (its first check) hears it at the confirmation, and each station checked again
// hears it of its own row.

#include "check/console/contest_con_difetti.h"
#include "check/run/console_messages.h"
#include "check/run/station_messages.h"
#include "common/line_file.h"
#include "common/text.h"
#include "contest/classification_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace volpe::test {
namespace {

namespace fs = std::filesystem;

// The classification of 1A as step 6 leaves it: every row with its multiplier and total.
void passo6(ContestConDifetti& f) {
    const fs::path cla = f.cla("1A");
    std::vector<std::string> righe = read_lines(cla);
    for (std::size_t k = 1; k < righe.size(); ++k)
        righe[k] = riga_con_totale(righe[k], "8", num_text(10000 - 100 * static_cast<int>(k)));
    write_crlf(cla, righe);
}

// `call` taken and checked to its confirmation, every stage with nothing to decide: the start question
// answered Yes, then, for a station already checked, Yes to checking it again. `avvisi` are the messages the
// check is to show, in order; any other prompt fails the test.
void controlla(ContestConDifetti& f, std::string_view call, bool gia_controllata,
               const std::vector<std::string>& avvisi) {
    f.dialogs.expect_yes_no_cancel(msg_stazione::domanda_inizio(call), Answer::Yes);
    if (gia_controllata)
        f.dialogs.expect_yes_no(std::string(msg_stazione::kGiaControllato), Answer::Yes);
    for (const std::string& a : avvisi)
        f.dialogs.expect_message(a);
    f.prendi(call);
    EXPECT_TRUE(f.console->in_esame().punteggio_confermato()) << call;
    EXPECT_TRUE(f.dialogs.all_consumed()) << call;
    f.dialogs.verify();
}

std::string report_cancellato() {
    return std::string(msg_stazione::kReportCancellato);
}

struct Ricontrollo {
    const char* nome;
    // The stations checked before step 6.
    std::vector<std::string> prima;
    // The stations checked after it, in turn (again, when they were checked before).
    std::vector<std::string> dopo;
};

void PrintTo(const Ricontrollo& r, std::ostream* os) {
    *os << r.nome;
}

class RecheckAfterStep6 : public ::testing::TestWithParam<Ricontrollo> {};

TEST_P(RecheckAfterStep6, SaysOnceThatStep6MustRunAgainForTheStation) {
    const Ricontrollo& caso = GetParam();
    ContestConDifetti f(Difetto::Rapporto);
    for (const std::string& call : caso.prima)
        controlla(f, call, false, {});
    passo6(f);
    for (const std::string& call : caso.dopo) {
        SCOPED_TRACE(call);
        const bool gia_controllata =
            std::find(caso.prima.begin(), caso.prima.end(), call) != caso.prima.end();
        const std::string avviso = msg_console::passo6_da_ripetere("1A", call);
        // Checked again: said at the take, after the report is cut back. Checked for the first time: said at
        // the confirmation, the first save of its row.
        controlla(f, call, gia_controllata,
                  gia_controllata ? std::vector<std::string>{report_cancellato(), avviso}
                                  : std::vector<std::string>{avviso});
        if (HasFailure())
            return;
        const auto k = f.console->classifica().riga_di_call(call);
        ASSERT_TRUE(k);
        EXPECT_FALSE(RigaClassifica{f.console->classifica().righe()[*k]}.con_totale());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RecheckAfterStep6,
    ::testing::Values(Ricontrollo{"OneStationCheckedAgain", {"IK4DDD"}, {"IK4DDD"}},
                      Ricontrollo{
                          "TwoStationsCheckedAgainInTurn", {"IK4DDD", "IK5EEE"}, {"IK4DDD", "IK5EEE"}},
                      Ricontrollo{"AFirstCheckThenACheckAgain", {"IK5EEE"}, {"IK4DDD", "IK5EEE"}}),
    [](const auto& info) { return std::string(info.param.nome); });

} // namespace
} // namespace volpe::test
