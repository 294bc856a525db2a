// The maps on a generated contest: after the statistics run every layer draws without a message on each map,
// every filed station is in the station list, the field counts equal counts made here from the generator's
// schedule, and each station's click draws one mark and one line per QSO of its log.

#include "common/text.h"
#include "contest/contest_paths.h"
#include "map/map_layers.h"
#include "map/station_drawing.h"
#include "stats/figure_statistiche.h"
#include "support/auto_dialogs.h"
#include "support/batch_intake.h"
#include "support/contest_generator.h"
#include "support/generated_contest.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

namespace volpe::test {
namespace {

using namespace volpe::mappe;

// The grid column (rows KP, JP, IP, IO, JO, KO, IN, JN, KN, IM, JM, KM, total) of texts counted by field.
std::array<long, kRigheGriglia> conta_campi(const std::multiset<std::string>& testi) {
    const std::array<std::string, 12> righe = {"KP", "JP", "IP", "IO", "JO", "KO",
                                               "IN", "JN", "KN", "IM", "JM", "KM"};
    std::array<long, kRigheGriglia> g{};
    for (const std::string& t : testi)
        for (std::size_t i = 0; i < righe.size(); ++i)
            if (t.substr(0, 2) == righe[i]) {
                ++g[i];
                ++g[12];
            }
    return g;
}

TEST(MapsRoad, EveryLayerAndEveryStationDrawsOnTheGeneratedContest) {
    TempDir dir;
    const ContestPaths paths(dir.path());
    ContestPlan plan;
    plan.stations = 30;
    plan.qsos_per_log = 20;
    plan.stage = LogStage::Ready;
    plan.seed = 11;
    const ContestGenerator gen(plan);
    write_generated_contest(paths, gen);
    std::set<int> filed;
    for (const auto& log : gen.logs()) {
        if (log.station % 6 == 0) {
            std::filesystem::remove(paths.da_inserire() / log.file_name);
            continue;
        }
        filed.insert(log.station);
    }
    AutoDialogs dialogs;
    const BatchIntake b = intake_folder(paths, dialogs);
    ASSERT_FALSE(b.program_ended.has_value());
    ASSERT_EQ(b.filed, static_cast<int>(filed.size()));
    ASSERT_EQ(stats::calcola_statistiche(paths, dialogs).esito, stats::EsitoStatistica::Completa);

    // Counts made here: the distinct locators and squares worked in the filed logs, the filed stations' own
    // locators, and each filed station's QSOs.
    const auto& st = gen.stations();
    std::set<std::string> locatori, quadrati;
    std::map<std::string, std::size_t> qso_di; // call -> QSOs in its log
    std::set<std::string> attese;              // list entries: call (12) and category
    std::multiset<std::string> stazioni;
    for (int s : filed) {
        const Station& me = st[static_cast<std::size_t>(s)];
        attese.insert(fit(me.call, 12) + me.categoria);
        stazioni.insert(me.locator);
        qso_di[me.call] = 0;
    }
    for (const auto& q : gen.schedule())
        for (auto [titolare, partner] : {std::pair{q.a, q.b}, std::pair{q.b, q.a}}) {
            if (!filed.contains(titolare))
                continue;
            const std::string& loc = st[static_cast<std::size_t>(partner)].locator;
            locatori.insert(loc);
            quadrati.insert(loc.substr(0, 4));
            ++qso_di[st[static_cast<std::size_t>(titolare)].call];
        }

    ASSERT_EQ(attese.size(), filed.size());
    ASSERT_GT(locatori.size(), 10u);

    StatoMappa stato;
    for (Mappa m : {Mappa::Mappa1, Mappa::Mappa2, Mappa::Mappa3}) {
        OpzioniMostra o;
        o.mappa = m;
        o.tutti = true;
        auto e = esegui(paths, o, stato);
        EXPECT_FALSE(e.messaggio) << *e.messaggio;
        EXPECT_EQ(e.griglia, conta_campi({locatori.begin(), locatori.end()}));
        EXPECT_EQ(std::get_if<Cerchio>(&e.comandi.back())->raggio, 2);

        o.tutti = false;
        o.partecipanti = true;
        e = esegui(paths, o, stato);
        EXPECT_FALSE(e.messaggio) << *e.messaggio;
        EXPECT_EQ(e.griglia, conta_campi(stazioni));
        ASSERT_TRUE(e.lista_partecipanti);
        std::set<std::string> testi;
        for (const VocePartecipante& v : *e.lista_partecipanti)
            testi.insert(v.testo);
        EXPECT_EQ(testi, attese);
        const std::vector<VocePartecipante> voci = *e.lista_partecipanti;

        o.partecipanti = false;
        o.squares = o.field = true;
        e = esegui(paths, o, stato);
        EXPECT_FALSE(e.messaggio) << *e.messaggio;
        if (geometria12(m))
            EXPECT_EQ(e.griglia, conta_campi({quadrati.begin(), quadrati.end()}));
        else
            EXPECT_TRUE(e.comandi.empty());

        // Every station of the list: one mark and one line per QSO of its log, and its own two marks.
        for (const VocePartecipante& v : voci) {
            const std::string& voce = v.testo;
            const auto d = Lista_partecipanti_Click(
                paths, OpzioniStazione{v.call, v.categoria, false, false, false, m}, stato);
            EXPECT_FALSE(d.messaggio) << voce;
            std::size_t cerchi = 0, linee = 0;
            for (const auto& c : d.comandi) {
                cerchi += std::holds_alternative<Cerchio>(c);
                linee += std::holds_alternative<Linea>(c);
            }
            const std::size_t n = qso_di[v.call];
            EXPECT_GT(n, 0u) << voce;
            EXPECT_EQ(linee, n) << voce;
            EXPECT_EQ(cerchi, n + 2) << voce;
        }
    }
}

} // namespace
} // namespace volpe::test
