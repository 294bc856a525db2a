// Command-line driver of one pass over a program folder, for bench/compare and for profiling.
//
//   volpe_pass generate <program> <stations> <qsos> [received|ready] [seed] [fault share]
//       builds the contest tree in <program> and writes a generated contest into 01_Log_da_RICALCOLARE
//       (received, the default) or 03_Log_Ita_da_inserire (ready); a fault share (0 to 1, 0 unless given)
//       gives that share of the logs one fault each, of every kind in turn
//   volpe_pass recompute <program>   step 2 over 01_Log_da_RICALCOLARE
//   volpe_pass rename <program>      step 3 over 02_Log_Ita_ricalcolati
//   volpe_pass intake <program>      step 4 over every log of 03_Log_Ita_da_inserire, turbo mode
//   volpe_pass stats <program>       the statistics run: the figures the statistics window shows, then the
//                                    absent stations with their QSO counts
//
// Every dialog is answered by AutoDialogs (OK, No to questions). Prints one line of counts; exits 1 when the
// pass did not run to its end. Each command first takes the lock of the program folder and undoes a filing
// that did not end, as start-up does; a folder that another program holds is refused (exit 3) with the
// program's message.

#include "app/contest_tree.h"
#include "classification/absent_stations.h"
#include "common/errors.h"
#include "common/fs_util.h"
#include "common/line_file.h"
#include "contest/contest_paths.h"
#include "contest/program_lock.h"
#include "intake/filing_journal.h"
#include "prepare/recompute_pass.h"
#include "prepare/rename_pass.h"
#include "stats/country_classifier.h"
#include "stats/statistics_run.h"
#include "support/auto_dialogs.h"
#include "support/batch_intake.h"
#include "support/contest_generator.h"
#include "support/temp_dir.h"

#include <cstdlib>
#include <iostream>
#include <string>

namespace fs = std::filesystem;
using namespace volpe;
using test::edi_names;

namespace {

int usage() {
    std::cerr
        << "usage: volpe_pass generate <program> <stations> <qsos> [received|ready] [seed] [fault share]\n"
           "       volpe_pass recompute|rename|intake|stats <program>\n";
    return 2;
}

std::string figura(const std::optional<long long>& n) {
    return n ? std::to_string(*n) : std::string("-");
}

// The figures of the statistics window, then the absent stations.
int stats_pass(const ContestPaths& paths, Dialogs& dialogs) {
    const auto f = stats::calcola_statistiche(paths, dialogs);
    std::cout << "Qso Validi " << figura(f.qso_totale) << "\nQso italia caricati " << figura(f.voci_caricate)
              << "\nQso totali compreso qso doppi " << figura(f.righe_libreria) << "\nDX " << figura(f.dx)
              << "\nQrb Tot. " << figura(f.qrb) << "\n";
    if (f.esito != stats::EsitoStatistica::Completa)
        return 1;
    std::cout << "ON air Totali " << f.on_air << "\nCountry " << f.griglie.paesi_attivi << "\nField "
              << f.campi << "\nSquares " << f.quadrati << "\nLocator " << f.locatori << "\n";
    static constexpr const char* kClassi[] = {" > 1100", "901-1100", " 701-900", "501-700",
                                              "301-500", "101-300",  "< 100"};
    for (std::size_t i = 0; i < stats::kClassiDistanza; ++i)
        std::cout << kClassi[i] << " " << f.classi[i] << "\n";
    for (std::size_t i = 0; i < stats::kAreeItalia.size(); ++i)
        std::cout << stats::kAreeItalia[i] << " " << f.griglie.italia[i] << "\n";
    std::cout << "Totale " << f.griglie.italia.back() << "\n";
    static constexpr const char* kTotali[] = {"Tot. Estero", "Tot. Italia", "Totali", "Portatili(*)"};
    for (std::size_t i = 0; i < 4; ++i)
        std::cout << kTotali[i] << " " << f.griglie.estero[i] << "\n";
    for (std::size_t i = 0; i < stats::kPaesiEsteri.size(); ++i)
        std::cout << stats::kPaesiEsteri[i] << " " << f.griglie.estero[5 + i] << "\n";
    std::cout << "altri " << f.griglie.estero.back() << "\n";
    if (f.tempi)
        for (const auto& riga : *f.tempi)
            std::cout << riga << "\n";
    const auto assenti = classification::verifica_assenti(paths, dialogs);
    if (!assenti)
        return 1;
    std::cout << "qso " << assenti->qso_ita << "\ncall T " << assenti->call_totali << "\nlog "
              << assenti->call_con_log << "\nno log " << assenti->call_assenti << " " << assenti->perc_assenti
              << " (log " << assenti->perc_con_log << ")\n";
    for (const auto& riga : assenti->assenti)
        std::cout << riga << "\n";
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3)
        return usage();
    const std::string what = argv[1];
    const ContestPaths paths{fs::absolute(argv[2])};
    test::AutoDialogs dialogs;
    try {
        if (what != "generate" && what != "recompute" && what != "rename" && what != "intake" &&
            what != "stats")
            return usage();
        if (what == "generate")
            fs::create_directories(paths.programma());
        const ProgramLock::Presa presa = ProgramLock::acquire(paths);
        if (presa.esito == ProgramLock::Esito::InUso) {
            std::cout << msg_blocco::kInUso << "\n";
            return 3;
        }
        if (presa.esito == ProgramLock::Esito::Errore) {
            std::cerr << "cannot lock " << presa.causa << "\n";
            return 1;
        }
        if (!ripristina_e_avvisa(paths, dialogs)) {
            std::cerr << "a filing that did not end could not be undone\n";
            return 1;
        }
        if (what == "generate") {
            if (argc < 5)
                return usage();
            test::ContestPlan plan;
            plan.stations = std::atoi(argv[3]);
            plan.qsos_per_log = std::atoi(argv[4]);
            plan.stage = argc > 5 && std::string(argv[5]) == "ready" ? test::LogStage::Ready
                                                                     : test::LogStage::Received;
            if (argc > 6)
                plan.seed = std::strtoull(argv[6], nullptr, 10);
            if (argc > 7)
                plan.fault_share = std::atof(argv[7]);
            crea_albero(paths);
            crea_marcatore(paths);
            const test::ContestGenerator gen(plan);
            write_lines_atomic(paths.in_field_day(names::kDataContest), gen.datacontest_lines());
            gen.write(plan.stage == test::LogStage::Ready ? paths.da_inserire() : paths.da_ricalcolare());
            std::cout << "generated " << gen.logs().size() << " logs, " << gen.schedule().size() << " QSOs\n";
            return 0;
        }
        if (what == "recompute") {
            const auto out = RecomputePass(paths, dialogs)
                                 .rinomina_Click(paths.da_ricalcolare(), edi_names(paths.da_ricalcolare()));
            std::cout << "recomputed " << out.recomputed.size() << " logs, moved " << out.moved.size()
                      << "\n";
            return out.completed ? 0 : 1;
        }
        if (what == "intake") {
            const auto out = test::intake_folder(paths, dialogs);
            std::cout << "offered " << out.offered << " logs, filed " << out.filed << ", runs " << out.runs
                      << ", clicks " << out.clicks << "\n";
            if (out.program_ended)
                std::cerr << "the program ended: " << *out.program_ended << "\n";
            return out.program_ended ? 1 : 0;
        }
        if (what == "stats")
            return stats_pass(paths, dialogs);
        if (what == "rename") {
            const auto out = RenamePass(paths, dialogs)
                                 .rinomina_Click(paths.ricalcolati(), edi_names(paths.ricalcolati()), 0, 0);
            std::cout << "copied " << out.rinominati << " logs, " << out.problems.size() << " problems\n";
            return out.end == RenameOutcome::End::Completed ? 0 : 1;
        }
    } catch (const EndProgram& e) {
        std::cerr << "the program ended: " << e.message() << "\n";
        return 1;
    } catch (const std::exception& e) {
        std::cerr << "failed: " << e.what() << "\n";
        return 1;
    }
    return usage();
}
