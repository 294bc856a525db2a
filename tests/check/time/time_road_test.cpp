// The road of a generated contest through the time check: the logs, some with one QSO's time moved 11 to
// 120 minutes (and the QSO before it exactly 10), are filed by the intake; then the check runs on every
// station of both categories. Every pair more than 10 minutes apart in the filed logs is listed, each
// planted error among them on both sides, and nothing else (the 10-minute pairs never); the faulty side
// books it, the partner waives it; every station ends with its tempi.txt line ready.
#include "app/contest_tree.h"
#include "check/console/catena_controlli.h"
#include "check/console/error_checks.h"
#include "check/locator/locator_checks.h"
#include "check/run/console_controls.h"
#include "check/run/console_fixture.h"
#include "check/run/error_list.h"
#include "check/run/station_driver.h"
#include "common/call_rule.h"
#include "common/line_file.h"
#include "common/text.h"
#include "contest/classification_file.h"
#include "contest/contest_paths.h"
#include "contest/record_qso.h"
#include "support/auto_dialogs.h"
#include "support/batch_intake.h"
#include "support/checks_stand_in.h"
#include "support/contest_generator.h"
#include "support/generated_contest.h"

#include <gtest/gtest.h>

#include "support/run_dato.h"
#include <algorithm>
#include <map>
#include <set>
#include <tuple>

namespace volpe::test {
namespace {

using namespace ctl::check;

// The unique-call check is not this test's: where the chain would start it, nothing happens.
struct SenzaUnici : UniqueStep {
    void unici_Click(StationRun&) override {}
    void riempi_lista_simili() override {}
    std::size_t n_unici_da_decidere() const override { return 0; }
    std::optional<std::string> call_unico_scelto() const override { return std::nullopt; }
};

// station, partner, station's time, partner's time
using Riga = std::tuple<std::string, std::string, std::string, std::string>;

TEST(TimeRoad, EveryPlantedErrorListedOnBothSidesBookedByTheFaultySide) {
    ConsoleFixture f;
    crea_albero(f.paths);
    crea_marcatore(f.paths);
    ContestPlan plan = ready_plan(23, 40, 30, 0.3, {LogFault::WrongTimeLogged});
    const ContestGenerator gen(plan);
    write_lines_atomic(f.paths.in_field_day(names::kDataContest), gen.datacontest_lines());
    gen.write(f.paths.da_inserire());
    AutoDialogs intake_dialogs;
    const BatchIntake b = intake_folder(f.paths, intake_dialogs);
    ASSERT_FALSE(b.program_ended.has_value());
    ASSERT_EQ(b.filed, static_cast<int>(gen.logs().size()));

    // The rows expected, from the filed logs: every QSO whose partner logged it (same mode) more than
    // 10 minutes away; the planted errors among them.
    std::map<std::tuple<std::string, std::string, std::string>, std::vector<std::string>> ore;
    for (const GeneratedLog& l : gen.logs()) {
        bool qso = false;
        for (const std::string& riga : l.lines) {
            if (riga.starts_with("[QSORecords")) {
                qso = true;
                continue;
            }
            if (!qso || riga.starts_with("[END"))
                continue;
            const auto c = campi_record_qso(riga);
            if (c)
                ore[{l.call, rtrim(c->campo[2]), trim(c->campo[3])}].push_back(c->campo[1]);
        }
    }
    const auto minuti = [](const std::string& t) {
        return std::stoi(t.substr(0, 2)) * 60 + std::stoi(t.substr(2, 2));
    };
    std::set<Riga> attese;
    for (const auto& [chiave, tempi] : ore) {
        const auto& [titolare, call, modo] = chiave;
        const auto partner = ore.find({call, titolare, modo});
        if (partner == ore.end())
            continue;
        for (const std::string& t : tempi)
            for (const std::string& t2 : partner->second) {
                int d = std::abs(minuti(t) - minuti(t2));
                if (d > 720)
                    d = 1440 - d;
                if (d > 10)
                    attese.insert({titolare, call, t, t2});
            }
    }
    std::map<std::string, const GeneratedLog*> difettosi;
    for (const GeneratedLog& l : gen.logs())
        if (l.fault == LogFault::WrongTimeLogged) {
            difettosi[l.call] = &l;
            const bool piantato = std::any_of(attese.begin(), attese.end(), [&](const Riga& r) {
                return std::get<0>(r) == l.call && std::get<1>(r) == l.check_call &&
                       std::get<2>(r) == l.check_value;
            });
            EXPECT_TRUE(piantato) << l.call;
        }
    ASSERT_GE(difettosi.size(), 8u);

    SenzaUnici unici;
    test::ErrorStepLater rinvio;
    test::LocatorStepLater rinvio_locatori;
    test::ChecksStandIn scambi;
    scambi.console = f.console.get();
    StationDriver driver(parti_driver(*f.console), f.screen, f.dialogs, rinvio, unici, rinvio_locatori,
                         scambi);
    LocatorChecks locatori(parti_locatori(*f.console), driver, f.screen, f.dialogs);
    rinvio_locatori.checks = &locatori;
    ErrorChecks controlli(parti_errori(*f.console), f.screen, f.dialogs, driver, nullptr);
    rinvio.checks = &controlli;
    std::set<Riga> trovate;
    int stazioni = 0;
    for (std::string_view cat : {"1A", "2A"}) {
        std::vector<std::string> righe;
        for (std::string& r : read_lines(f.cla(cat)))
            if (!r.empty())
                righe.push_back(std::move(r));
        f.console->classifica().prendi(f.cla(cat).string(), righe);
        for (std::size_t k = 1; k < righe.size(); ++k) {
            ++stazioni;
            StazioneInEsame& st = driver.run().stazione;
            // Its check in progress, as the driver's start leaves it.
            st.scegli_riga(static_cast<int>(k), righe[k]);
            st.prendi(righe[k], righe[k]);
            const StazioneInEsame& ie = f.console->in_esame();
            driver.snapshot().aggiorna();
            StationRun r = driver.run();
            const bool orari_controllati = controlli.control_time_Click(r);
            const std::string& call = ie.call_in_esame();
            ASSERT_TRUE(orari_controllati) << call;
            const auto it = difettosi.find(call);
            const std::size_t prima =
                read_lines(f.paths.categoria(cat) / (call_in_file_name(call) + " Lista errori.err")).size();
            int prenotate = 0;
            RigaErroreOrario prenotata;
            while (controlli.riepilogo_durata() == 0 && !controlli.righe_orario().empty()) {
                const RigaErroreOrario r = controlli.righe_orario().front();
                EXPECT_TRUE(trovate.insert({r.call_esame, r.partner, r.ora_esame, r.ora_partner}).second);
                f.console->comandi().click_lista(Lista_err_orario, 0);
                if (it != difettosi.end() && it->second->check_call == r.partner) {
                    EXPECT_EQ(r.ricevuto, right("000" + it->second->check_numero, 3));
                    EXPECT_EQ(r.km, Km(it->second->check_km));
                    prenotata = r;
                    controlli.conf_err_time_Click(test::dato(driver.run()));
                    ++prenotate;
                } else {
                    controlli.convalida_qso_time_Click(test::dato(driver.run()));
                }
            }
            const auto lista =
                read_lines(f.paths.categoria(cat) / (call_in_file_name(call) + " Lista errori.err"));
            ASSERT_EQ(lista.size(), prima + static_cast<std::size_t>(prenotate)) << call;
            if (prenotate == 1) {
                EXPECT_EQ(lista.back(),
                          tracciato_errore(1, voce_time(prenotata.partner, prenotata.ricevuto,
                                                        prenotata.ora_esame, prenotata.ora_partner,
                                                        left(prenotata.marca(), 4), prenotata.km)));
                EXPECT_EQ(prenotata.ora_esame, it->second->check_value);
                EXPECT_EQ(f.console->in_esame().evidenzia().substr(91, 13),
                          fit(" 1", 5) + fit(num_text(prenotata.km.value()), 8));
            } else {
                EXPECT_EQ(it, difettosi.end()) << call;
            }
            EXPECT_EQ(controlli.riepilogo_durata(), 1) << call;
            EXPECT_EQ(st.riga_tempi().substr(0, 16), std::string(cat) + "  " + fit(call, 12)) << call;
        }
    }
    EXPECT_EQ(trovate, attese);
    EXPECT_GE(stazioni, 8);
    // Each station's line waits for the score confirmation that closes its check.
    EXPECT_FALSE(std::filesystem::exists(f.paths.in_field_day("tempi.txt")));
}

} // namespace
} // namespace volpe::test
