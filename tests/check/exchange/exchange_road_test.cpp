// The road of a generated contest through the report and province checks: the logs, some with a wrong
// serial number, report or province logged for one QSO, are filed by the intake; then both checks run on
// every station of both categories over the filed pools. Each planted fault is listed once, on the faulty
// station only (the checks look one way), with the partner, the values and the km of its QSO; a wrong report
// only with the reports compared; no other row.
#include "check/exchange/fonte_scambi.h"
#include "check/exchange/province_check.h"
#include "check/exchange/report_check.h"
#include "common/text.h"
#include "contest/contest_paths.h"
#include "contest/contest_settings.h"
#include "contest/store_formats.h"
#include "contest/store_snapshot.h"
#include "support/batch_intake.h"
#include "support/contest_generator.h"
#include "support/generated_contest.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

namespace volpe::test {
namespace {

// station, check, partner, value logged, value the partner gave
using Voce = std::tuple<std::string, std::string, std::string, std::string, std::string>;

TEST(ExchangeRoad, EveryPlantedFaultListedOnceOnTheFaultyStationOnly) {
    TempDir dir;
    ContestPaths paths(dir.path());
    ContestPlan plan =
        ready_plan(41, 40, 30, 0.45,
                   {LogFault::WrongSerialLogged, LogFault::WrongReportLogged, LogFault::WrongProvinceLogged});
    const ContestGenerator gen(plan);
    const BatchIntake b = file_generated_contest(paths, gen);
    ASSERT_FALSE(b.program_ended.has_value());
    ASSERT_EQ(b.filed, static_cast<int>(gen.logs().size()));

    std::set<Voce> attesi_rst, attesi_num;
    for (const GeneratedLog& l : gen.logs()) {
        switch (l.fault) {
        case LogFault::WrongSerialLogged:
            attesi_num.insert({l.call, "numero", l.check_call, "   " + l.check_value, "   " + l.check_right});
            break;
        case LogFault::WrongReportLogged:
            attesi_rst.insert({l.call, "rapporto", l.check_call, l.check_value, l.check_right});
            break;
        case LogFault::WrongProvinceLogged:
            attesi_num.insert({l.call, "provincia", l.check_call, l.check_value, l.check_right});
            break;
        default:
            break;
        }
    }
    ASSERT_GE(attesi_num.size(), 6u);
    ASSERT_GE(attesi_rst.size(), 3u);

    // The pools and the declared duplicates as the console holds them.
    StoreSnapshot snapshot(paths);
    FonteScambi fonte;
    fonte.aggiorna(snapshot);
    const TabellaScambi& tabella = fonte.tabella();
    const ProvinciaDi provincia_di = [&](std::string_view c) { return snapshot.partecipanti().provincia(c); };

    for (const bool rst_num : {false, true}) {
        std::set<Voce> trovati;
        std::size_t righe_trovate = 0;
        for (const std::string& p : snapshot.partecipanti().elenco().righe()) {
            const std::string call = rtrim(mid(p, 1, 12));
            const RisultatoRapporto r = controllo_rapporto(tabella, call, {rst_num, true});
            for (const RigaErrRapporto& x : r.righe) {
                const bool numero = right(x.ricevuto, 3) != right(x.inviato, 3);
                if (numero)
                    trovati.insert({call, "numero", x.partner, "   " + right(x.ricevuto, 3),
                                    "   " + right(x.inviato, 3)});
                else
                    trovati.insert(
                        {call, "rapporto", x.partner, rtrim(left(x.ricevuto, 3)), rtrim(left(x.inviato, 3))});
                EXPECT_EQ(x.km, Km(tabella.righe()[x.riga_esame].km));
                EXPECT_GT(x.km.value(), 0);
            }
            righe_trovate += r.righe.size();
            const RisultatoProvincia e = controllo_provincia(tabella, call, provincia_di);
            for (const RigaErrProvincia& x : e.righe)
                trovati.insert({call, "provincia", x.partner, x.scambio, x.provincia});
            righe_trovate += e.righe.size();
        }
        std::set<Voce> attesi = attesi_num;
        if (rst_num)
            attesi.insert(attesi_rst.begin(), attesi_rst.end());
        EXPECT_EQ(trovati, attesi) << "Check_RST_NUM " << rst_num;
        EXPECT_EQ(righe_trovate, attesi.size()) << "each fault listed once";
    }
}

} // namespace
} // namespace volpe::test
