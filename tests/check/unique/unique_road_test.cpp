// The unique-call check on a generated contest: the logs are filed by the intake with planted faults (a
// locator logged wrong, a call copied with one character wrong, a QSO with a non-entrant nobody else works),
// then every station is checked. A copied call is listed as absent with the real call proposed; a non-entrant
// is listed as absent with the unique-call mark suggested; nothing else is listed.
#include "app/contest_tree.h"
#include "check/console/check_options.h"
#include "check/console/reference_archives.h"
#include "check/console/station_libraries.h"
#include "check/console/store_snapshot.h"
#include "check/unique/unique_call_detail.h"
#include "check/unique/unique_calls_check.h"
#include "common/line_file.h"
#include "common/text.h"
#include "contest/contest_paths.h"
#include "contest/store_formats.h"
#include "support/auto_dialogs.h"
#include "support/batch_intake.h"
#include "support/contest_generator.h"
#include "support/edi_builder.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <map>

namespace volpe::test {
namespace {

struct Atteso {
    std::string call;     // as logged
    std::string proposto; // the probable call, empty for none
    int regola = 0;
};

TEST(UniqueRoad, EveryStationListsExactlyItsCopiedCallsAndNonEntrants) {
    TempDir dir;
    ContestPaths paths(dir.path());
    crea_albero(paths);
    crea_marcatore(paths);
    lock_program(paths);
    ContestPlan plan;
    plan.seed = 31;
    plan.stations = 40;
    plan.qsos_per_log = 30;
    plan.fault_share = 0.45;
    plan.stage = LogStage::Ready;
    plan.faults = {LogFault::WrongLocatorLogged, LogFault::WrongCallLogged, LogFault::NonEntrantWorked};
    const ContestGenerator gen(plan);
    write_lines_atomic(paths.in_field_day(names::kDataContest), gen.datacontest_lines());
    gen.write(paths.da_inserire());
    AutoDialogs intake_dialogs;
    const BatchIntake b = intake_folder(paths, intake_dialogs);
    ASSERT_FALSE(b.program_ended.has_value());

    std::map<std::string, Atteso> attesi;
    for (const GeneratedLog& l : gen.logs()) {
        if (l.expected != Outcome::Filed)
            continue;
        if (l.fault == LogFault::WrongCallLogged)
            attesi[l.call] = {l.check_call, l.check_right, 0};
        if (l.fault == LogFault::NonEntrantWorked)
            attesi[l.call] = {l.check_call, "", 6};
    }
    ASSERT_GT(attesi.size(), 6u);

    StoreSnapshot snapshot(paths);
    snapshot.aggiorna();
    ReferenceArchives archivi;
    archivi.partecipanti = read_lines(store_paths(paths, "1A").partecipanti_ita);
    archivi.libreria_totale = read_lines(store_paths(paths, "1A").libreria_totale);
    archivi.n_libreria_italiana = static_cast<long>(archivi.libreria_totale.size());
    const std::vector<std::string> estere;
    const IndiceUnici indice(snapshot, archivi, estere);
    CheckOptions opzioni;
    opzioni.imposta_valori_iniziali();
    const OpzioniUnici o{opzioni.Check5.valore,
                         opzioni.check6.valore,
                         opzioni.Call_logestero.valore,
                         opzioni.limite_presenze(),
                         0,
                         ""};

    std::map<std::string, Atteso> trovati;
    ASSERT_GT(archivi.partecipanti.size(), 20u);
    for (const std::string& p : archivi.partecipanti) {
        const std::string call = rtrim(mid(p, 1, 12));
        const StationLibraries libs(snapshot, call);
        const EsitoUnici e = controllo_unici(indice, libs, o);
        const std::vector<const RigaLibreria*> altre = altre_righe(libs);
        for (const VoceUnico& v : e.voci) {
            EXPECT_NE(v.testo.find(kMotivoAssente), std::string::npos) << call << ": " << v.testo;
            const FrameUnici f = dettaglio_unico(DatiUnici{altre, archivi, call}, v.testo);
            EXPECT_FALSE(trovati.count(call)) << call << " lists more than one QSO";
            trovati[call] = {f.call_selezionato, f.prob_call_corretto, f.regola == 6 ? 6 : 0};
        }
    }
    ASSERT_EQ(trovati.size(), attesi.size());
    for (const auto& [call, a] : attesi) {
        ASSERT_TRUE(trovati.count(call)) << call;
        const Atteso& t = trovati.at(call);
        EXPECT_EQ(t.call, a.call) << call;
        EXPECT_EQ(t.proposto, a.proposto) << call;
        EXPECT_EQ(t.regola, a.regola) << call;
    }
}

} // namespace
} // namespace volpe::test
