// Command-line driver of one pass over a program folder, for bench/compare and for profiling.
//
//   volpe_pass generate <program> <stations> <qsos> [received|ready] [seed] [fault share]
//                       [time|exchange|cross]
//       builds the contest tree in <program> and writes a generated contest into 01_Log_da_RICALCOLARE
//       (received, the default) or 03_Log_Ita_da_inserire (ready); a fault share (0 to 1, 0 unless given)
//       gives that share of the logs one fault each, of every kind in turn ("time": a time error each,
//       printed as "planted time <category> <station> <partner> <time logged> <partner's time> <km>";
//       "exchange": a wrong serial number, report or province in turn, printed as "planted <serial|report|
//       province> <category> <station> <partner> <value logged> <value the partner gave>"; "cross": every
//       fault the cross-check finds in turn, time, serial, report and province printed as above, and
//       "planted not-in-log <category> <station> <partner> <km>", "planted locator <category> <station>
//       <partner> <locator logged>", "planted call <category> <station> <call logged> <partner's call>",
//       "planted non-entrant <category> <station> <call> <locator>")
//   volpe_pass recompute <program>   step 2 over 01_Log_da_RICALCOLARE
//   volpe_pass rename <program>      step 3 over 02_Log_Ita_ricalcolati
//   volpe_pass intake <program>      step 4 over every log of 03_Log_Ita_da_inserire, turbo mode
//   volpe_pass file <program> <folder>   files every ".edi" log of <folder> into the category libraries,
//       the category and contest pools and the station list through the store writers, with none of the
//       Italian rules (144 MHz logs as 1A, the other bands as 2A): volume for `check` from logs the intake
//       would refuse
//   volpe_pass check <program>       step 5 over both categories as the road test runs it: every station
//       through "1°Vuoto" and "prossimo" and the whole chain, each doubt accepted, each time row and unique
//       call taken as valid, each not-in-log, report and province row booked (a booking refused, as a second
//       entry against one partner is, waived instead and printed as "waived <stage>"), a station left with
//       rows of no stage skipped; prints every row of each stage, then the times of a plain read of the two
//       libraries and the station list, of the snapshot, of the locator check of every station, and the peak
//       resident size; before that, the time check of every station over the snapshot: each listed row as
//       "time <category> <station> <partner> <QSO number> <km>", then its time against a plain read of the
//       pools and Ita_qsodoppi.qso; then the report check (reports compared, "RST + NUM" ticked) and the
//       province check of every station, printing each row listed (category, station, check, partner, QSO
//       number, km, the row) and their times against a plain read of the two pools, the declared duplicates
//       and the station list; a call book the program folder holds (whatever the case of its name) is used as
//       it is, and only a folder without one is given a book of the entrants
//   volpe_pass search <program> <call>   the partner search of every QSO of one station, printing the rows of
//       each; then the times of a plain read of the category pool and the contest pool, of the snapshot of
//       the search files, of that station's searches, of the partner search of every QSO of every station
//       (per QSO), and the peak resident size
//   volpe_pass score <program>       step 6 over both categories: each classification loaded, every station
//       scored with all four parts, the classification sorted and saved; prints each station's category,
//       call, multiplier, bonus km and total, then the count of stations scored
//   volpe_pass passes <program>      the five passes of the cross-check (time, report, province, unique
//       calls, not-in-log) over every station, the stores read and indexed once; prints each pass's rows and
//       time, then the plain read of every file they read, the ratio, the time per QSO and the peak resident
//       size
//   volpe_pass stats <program>       the statistics run: the figures the statistics window shows, then the
//                                    absent stations with their QSO counts
//   volpe_pass export <program>      step 7: both classifications as they stand become the workbook and the
//       PDF of "Tutti" in <program>, the built-in PDF writer standing as the printer; prints the names of the
//       files written. A run that writes no workbook prints every question the program asked ("asked:",
//       then "answered: No") and every message it showed ("message:"), then says on the error output
//       whether it stopped at a question answered No ("nothing was written") and exits 1
//   volpe_pass verify <program>      every store of the contest checked against its copies (both
//       classifications with their error lists): prints the first refusal, or that the stores agree; exits 1
//       on a refusal
//   volpe_pass delete <program> <category> <call>   deletes the station <call> of <category> (1A or 2A) from
//       every contest store as the band-classification window's menu does ("Cancella un log", the station's
//       row clicked, the three questions answered Yes); prints every message the program showed, then where
//       its log went back in 03_Log_Ita_da_inserire; exits 1 when the station was not deleted
//
// Every dialog is answered by AutoDialogs (OK, No to questions). Prints one line of counts; exits 1 when the
// pass did not run to its end. A step that ends the program shows its reason in a message box and may end
// with no text of its own: the reason printed after "the program ended:" (or "the pass did not complete:")
// is then the last message the step showed. Each command first takes the lock of the program folder and
// undoes a filing that did not end, as start-up does; a folder that another program holds is refused (exit 3)
// with the program's message, and a folder of the program that is a link or not a folder is named (exit 1)
// before anything is written.

#include "contest/call_column.h"
#include "five_passes.h"

#include "app/contest_tree.h"
#include "app/spreadsheet_environment.h"
#include "check/console/catena_controlli.h"
#include "check/console/error_checks.h"
#include "check/console/error_views.h"
#include "check/exchange/exchange_checks.h"
#include "check/exchange/fonte_scambi.h"
#include "check/exchange/province_check.h"
#include "check/exchange/report_check.h"
#include "check/locator/locator_checks.h"
#include "check/run/check_console.h"
#include "check/run/console_controls.h"
#include "check/run/console_fakes.h"
#include "check/run/station_driver.h"
#include "check/run/station_libraries.h"
#include "check/search/partner_search.h"
#include "check/search/qso_search.h"
#include "check/time/duration.h"
#include "check/time/time_check.h"
#include "check/unique/unique_calls_check.h"
#include "check/unique/unique_checks.h"
#include "check/unique/unique_messages.h"
#include "classification/cla_banda.h"
#include "classification/moltiplicatori.h"
#include "classification/ricerca_assenti.h"
#include "common/cp1252.h"
#include "common/errors.h"
#include "common/fs_util.h"
#include "common/line_file.h"
#include "common/text.h"
#include "contest/cartelle_programma.h"
#include "contest/classification_file.h"
#include "contest/classification_rows.h"
#include "contest/coerenza_archivi.h"
#include "contest/contest_paths.h"
#include "contest/contest_settings.h"
#include "contest/foreign_files.h"
#include "contest/program_lock.h"
#include "contest/ripristino_transazioni.h"
#include "contest/store_formats.h"
#include "contest/store_snapshot.h"
#include "export/elenco_stampanti.h"
#include "export/esportazione_classifiche.h"
#include "export/report/scrittore_file.h"
#include "prepare/recompute_pass.h"
#include "prepare/rename_pass.h"
#include "stats/country_classifier.h"
#include "stats/figure_statistiche.h"
#include "support/auto_dialogs.h"
#include "support/batch_intake.h"
#include "support/book_writer.h"
#include "support/contest_generator.h"
#include "support/temp_dir.h"

#include <QGuiApplication>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <sys/resource.h>

namespace fs = std::filesystem;
using namespace volpe;
using test::edi_names;

namespace {

double secondi_da(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// The report and province checks of every station of the station list, each row printed.
void controlli_scambi(const ContestPaths& paths, StoreSnapshot& snapshot) {
    using clock = std::chrono::steady_clock;
    auto t0 = clock::now();
    std::size_t byte = 0;
    for (const fs::path& f : {store_paths(paths, "1A").somma_qso, store_paths(paths, "2A").somma_qso,
                              store_paths(paths, "1A").qso_doppi, store_paths(paths, "1A").partecipanti_ita})
        byte += try_read_bytes(f).value_or("").size();
    const double lettura = secondi_da(t0);
    t0 = clock::now();
    FonteScambi fonte;
    fonte.aggiorna(snapshot);
    const double tabella = secondi_da(t0);
    std::size_t rapporto = 0, provincia = 0;
    double t_rapporto = 0, t_provincia = 0;
    const ProvinciaDi provincia_di = [&snapshot](std::string_view c) {
        return snapshot.partecipanti().provincia(c);
    };
    for (const std::string& p : snapshot.partecipanti().elenco().righe()) {
        const std::string call = rtrim(mid(p, 1, 12));
        const std::string cat = mid(p, 20, 2);
        t0 = clock::now();
        const RisultatoRapporto r = controllo_rapporto(fonte.tabella(), call, OpzioniRapporto{true, true});
        t_rapporto += secondi_da(t0);
        t0 = clock::now();
        const RisultatoProvincia e = controllo_provincia(fonte.tabella(), call, provincia_di);
        t_provincia += secondi_da(t0);
        for (const RigaErrRapporto& x : r.righe)
            std::cout << "row " << cat << " " << call << " report " << x.partner << " " << x.numero << " "
                      << x.km.text() << " :" << x.testo << "\n";
        for (const RigaErrProvincia& x : e.righe)
            std::cout << "row " << cat << " " << call << " province " << x.partner << " " << x.numero << " "
                      << x.km.text() << " :" << x.testo << "\n";
        rapporto += r.righe.size();
        provincia += e.righe.size();
    }
    std::cout << "report rows " << rapporto << ", province rows " << provincia << "; plain read of the pools "
              << lettura * 1e3 << " ms (" << byte << " bytes), QSO table " << tabella * 1e3
              << " ms, report check of every station " << t_rapporto * 1e3 << " ms ("
              << (lettura > 0 ? (tabella + t_rapporto) / lettura : 0) << "x the read), province check "
              << t_provincia * 1e3 << " ms (" << (lettura > 0 ? (tabella + t_provincia) / lettura : 0)
              << "x the read)\n";
}

int check(const ContestPaths& paths) {
    using clock = std::chrono::steady_clock;
    const StorePaths s1 = store_paths(paths, "1A");
    const StorePaths s2 = store_paths(paths, "2A");
    // The plain read the check is measured against.
    auto t0 = clock::now();
    std::size_t byte = 0;
    for (const fs::path& f : {s1.lib_banda, s2.lib_banda, s1.partecipanti_ita})
        byte += try_read_bytes(f).value_or("").size();
    const double lettura = secondi_da(t0);
    t0 = clock::now();
    auto tenuta = std::make_unique<StoreSnapshot>(paths);
    StoreSnapshot& snapshot = *tenuta;
    snapshot.aggiorna();
    const double istantanea = secondi_da(t0);
    // The locator check of every station, the snapshot built once.
    std::vector<std::pair<std::string, std::string>> stazioni;
    for (const std::string& p : snapshot.partecipanti().elenco().righe())
        stazioni.emplace_back(rtrim(mid(p, 1, 12)), mid(p, 20, 2));
    std::size_t qso = 0, dubbi = 0;
    t0 = clock::now();
    for (const auto& [call, cat] : stazioni) {
        const StationLibraries libs(snapshot, call);
        qso += libs.n_qso_esame();
        dubbi += controllo_locatori(libs, cat).dubbi.size();
    }
    const double controllo = secondi_da(t0);

    // The time check of every station, against a plain read of the two pools and the declared duplicates.
    t0 = clock::now();
    std::size_t byte_pool = 0;
    for (const fs::path& f : {s1.somma_qso, s2.somma_qso, s1.qso_doppi})
        byte_pool += try_read_bytes(f).value_or("").size();
    const double lettura_pool = secondi_da(t0);
    rusage uso_prima{};
    getrusage(RUSAGE_SELF, &uso_prima);
    std::size_t righe_orario = 0, qso_durata = 0;
    t0 = clock::now();
    for (const auto& [call, cat] : stazioni) {
        const ConfrontoOrari c = confronta_orari(snapshot, call, false);
        righe_orario += c.righe.size();
        for (const RigaErroreOrario& r : c.righe)
            std::cout << "time " << cat << " " << call << " " << r.partner << " " << r.ricevuto << " "
                      << r.km.text() << "\n";
        // The duration summary the check ends with (without its tempi.txt line).
        qso_durata += static_cast<std::size_t>(durata_contest(snapshot, cat, call).durata.n_qso);
    }
    const double orario = secondi_da(t0);
    rusage uso_dopo{};
    getrusage(RUSAGE_SELF, &uso_dopo);
    std::cout << "time check of every station " << orario * 1e3 << " ms, " << righe_orario << " rows, "
              << qso_durata << " QSOs timed (" << (lettura_pool > 0 ? orario / lettura_pool : 0)
              << "x a plain read of the pools, " << lettura_pool * 1e3 << " ms, " << byte_pool
              << " bytes), peak resident before " << uso_prima.ru_maxrss / 1024 << " MB, after "
              << uso_dopo.ru_maxrss / 1024 << " MB\n";

    // The console's road, with the console's own snapshot only (as the program holds it): the one above is
    // let go, so the peak resident size is the road's.
    tenuta.reset();
    ContestSettings impostazioni;
    carica_datacontest(paths.in_field_day(names::kDataContest), impostazioni);
    impostazioni.nome_contest_scelto = "BRUGHIERA";
    impostazioni.anno_contest = "2024";
    t0 = clock::now();
    rusage cpu_prima{};
    getrusage(RUSAGE_SELF, &cpu_prima);
    int controllate = 0;
    double strada = 0;
    // The load of each category and its first station, which reads and indexes the stores.
    double primi = 0;
    rusage uso{};
    // One console for both categories, as a committee opens it once and loads one category after the other;
    // it is let go before the checks that follow the road.
    {
        ReloadFlags ricarica;
        CategoryColours colori;
        test::AutoDialogs dialogs;
        dialogs.answer_questions("considerare valido", Answer::Yes);
        dialogs.answer_questions(std::string(msg_unici::kTitoloValutato), Answer::Yes);
        test::FakeConsoleHost host;
        test::CountingBeeper beeper;
        CheckConsole console(ConsoleContext{paths, impostazioni, "bench", ricarica, colori},
                             NoWindow::screen(), dialogs, host, beeper);
        Screen& schermo = NoWindow::screen();
        CatenaControlli catena(console, schermo, dialogs, beeper);
        StationDriver& driver = catena.stazione();
        LocatorChecks& locatori = catena.locatori();
        ErrorChecks& errori = catena.errori();
        UniqueChecks& unici = catena.unici();
        ExchangeChecks& scambi = catena.scambi();
        bool book_scritto = false;
        for (std::string_view cat : {"1A", "2A"}) {
            if (!percorso_classifica(paths, cat) || !fs::exists(*percorso_classifica(paths, cat)))
                continue;
            // The archives are loaded by the chain itself, as the console loads them: the station list and
            // the libraries the intake wrote, and a call book of the entrants (written before the first
            // category).
            if (!book_scritto)
                test::scrivi_book_partecipanti(paths);
            book_scritto = true;
            const auto inizio_carico = std::chrono::steady_clock::now();
            cat == "1A" ? console.Option1_Click() : console.Option2_Click();
            const int n = static_cast<int>(console.classifica().righe().size()) - 1;
            driver.primo_dacontrollare_Click();
            // A station with nothing to decide goes through the whole chain inside its click; the loop ends
            // when no further station is taken.
            std::string ultima;
            for (int giro = 0; giro < n; ++giro) {
                const std::string call = console.in_esame().call_in_esame();
                if (call.empty() || call == ultima)
                    break;
                ultima = call;
                const auto riga = [&](std::string_view fase, std::string_view testo) {
                    std::cout << fase << " " << cat << " " << call << " : " << testo << "\n";
                };
                // Each stage's rows in turn: doubts accepted, time rows and unique calls taken as valid,
                // not-in-log, report and province rows booked; anything else is skipped ("SALTA").
                for (int k = 0; k < 10000 && console.in_esame().in_corso(); ++k) {
                    if (!locatori.lista_dubbi().empty()) {
                        // The doubt as its row shows it after the station's own call.
                        riga("doubt", locatori.lista_dubbi().front().testo().substr(12));
                        console.comandi().click_pulsante(ctl::check::QSO_ok);
                    } else if (!errori.righe_orario().empty()) {
                        riga("time", errori.righe_orario().front().testo());
                        console.comandi().click_lista(ctl::check::Lista_err_orario, 0);
                        console.comandi().click_pulsante(ctl::check::convalida_qso_time);
                    } else if (!unici.call_unici().empty()) {
                        riga("unique", unici.call_unici().front().testo());
                        console.comandi().click_lista(ctl::check::Call_unici, 0);
                        console.comandi().click_pulsante(ctl::check::ok_call_unici);
                    } else if (!driver.lista_simili().empty()) {
                        const std::size_t righe = driver.lista_simili().size();
                        riga("not-in-log", testo_riga(driver.lista_simili().righe().front()));
                        console.comandi().click_lista(ctl::check::Lista_simili, 0);
                        console.comandi().click_pulsante(ctl::check::NO_in_log);
                        // A booking refused (the partner already has a "NOT in LOG" entry of this station)
                        // leaves its row: the operator takes the QSO as valid, as the refusal says.
                        if (driver.lista_simili().size() == righe) {
                            riga("waived not-in-log", testo_riga(driver.lista_simili().righe().front()));
                            console.comandi().click_lista(ctl::check::Lista_simili, 0);
                            console.comandi().click_pulsante(ctl::check::no_errore);
                        }
                    } else if (!errori.righe_rapporto().empty()) {
                        const std::size_t righe = errori.righe_rapporto().size();
                        riga("report", errori.righe_rapporto().front().testo);
                        console.comandi().click_lista(ctl::check::Lista_err_orario, 0);
                        console.comandi().click_pulsante(ctl::check::conf_err_RST);
                        if (errori.righe_rapporto().size() == righe) {
                            riga("waived report", errori.righe_rapporto().front().testo);
                            console.comandi().click_lista(ctl::check::Lista_err_orario, 0);
                            console.comandi().click_pulsante(ctl::check::convalida_qso_time);
                        }
                    } else if (!scambi.righe_provincia().empty()) {
                        const std::size_t righe = scambi.righe_provincia().size();
                        riga("province", scambi.righe_provincia().front().testo);
                        console.comandi().click_lista(ctl::check::Lista_err_prov, 0);
                        console.comandi().click_pulsante(ctl::check::conf_err_PRO);
                        if (scambi.righe_provincia().size() == righe) {
                            riga("waived province", scambi.righe_provincia().front().testo);
                            console.comandi().click_lista(ctl::check::Lista_err_prov, 0);
                            console.comandi().click_pulsante(ctl::check::convalida_qso_prov);
                        }
                    } else {
                        // Nothing left the operator can settle here: the station is skipped.
                        riga("skipped", "");
                        console.nasondi_Click();
                        console.ordina_Click();
                        break;
                    }
                }
                if (!console.in_esame().in_corso())
                    ++controllate;
                driver.prossimo_Click();
                if (giro == 0)
                    primi += secondi_da(inizio_carico);
            }
        }
        strada = secondi_da(t0);
        getrusage(RUSAGE_SELF, &uso);
    }
    const auto cpu = [](const rusage& u) {
        return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
               static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) * 1e-6;
    };
    const double strada_cpu = cpu(uso) - cpu(cpu_prima);
    std::cout << "stations " << stazioni.size() << ", QSOs " << qso << ", doubts " << dubbi
              << ", stations taken by the console " << controllate << "\n"
              << "plain read " << lettura * 1e3 << " ms (" << byte << " bytes), snapshot " << istantanea * 1e3
              << " ms, locator check of every station " << controllo * 1e3 << " ms ("
              << (qso ? controllo / static_cast<double>(qso) * 1e6 : 0) << " us per QSO, "
              << (lettura > 0 ? (istantanea + controllo) / lettura : 0) << "x the read), one station "
              << (stazioni.empty() ? 0 : controllo / static_cast<double>(stazioni.size()) * 1e3)
              << " ms, console road " << strada * 1e3 << " ms (processor time " << strada_cpu * 1e3
              << " ms; each category's load and first station " << primi * 1e3 << " ms), peak resident "
              << uso.ru_maxrss / 1024 << " MB\n";
    StoreSnapshot dopo(paths);
    dopo.aggiorna();
    controlli_scambi(paths, dopo);
    return 0;
}

// The partner search of every QSO of `call`, the snapshot of the search files in memory, measured against a
// plain read of the two pools.
int search(const ContestPaths& paths, const std::string& call) {
    using clock = std::chrono::steady_clock;
    // The station's category: the pool that holds its lines.
    std::string cat = "1A";
    StoreSnapshot snapshot(paths);
    auto t0 = clock::now();
    snapshot.aggiorna_ricerche(cat);
    if (snapshot.ricerche().pool_categoria().del_titolare(call).empty()) {
        cat = "2A";
        snapshot.aggiorna_ricerche(cat);
    }
    const double istantanea = secondi_da(t0);
    t0 = clock::now();
    std::size_t byte = 0, linee = 0;
    for (const fs::path& f : {store_paths(paths, cat).somma_qso, store_paths(paths, cat).somma_qso_tutti}) {
        const std::string b = try_read_bytes(f).value_or("");
        byte += b.size();
        linee += split_line_views(b).size();
    }
    const double lettura = secondi_da(t0);

    // One partner search: the row of the log under exam, its partner, the rows found.
    const auto cerca = [&](std::string_view riga, std::string_view esame) {
        std::string partner = partner_della_riga(riga);
        std::replace(partner.begin(), partner.end(), '_', '/');
        return ricerca_partner(snapshot.ricerche().pool_categoria(), snapshot.ricerche().pool_contest(),
                               esame, partner);
    };
    const PoolIndicizzato& pool = snapshot.ricerche().pool_categoria();
    std::vector<RisultatoPartner> esiti;
    t0 = clock::now();
    for (std::size_t k : pool.del_titolare(call))
        esiti.push_back(cerca(pool.righe()[k], call));
    const double una = secondi_da(t0);
    std::size_t i = 0;
    for (std::size_t k : pool.del_titolare(call)) {
        std::cout << call << " " << senza_coda(pool.righe()[k], 18) << "\n";
        for (const std::string& r : esiti[i++].righe)
            std::cout << "    " << r << "\n";
    }

    // Every QSO of every station of both categories.
    std::size_t qso = 0, righe = 0;
    double tutte = 0;
    for (std::string_view c : {"1A", "2A"}) {
        snapshot.aggiorna_ricerche(c);
        const PoolIndicizzato& p = snapshot.ricerche().pool_categoria();
        t0 = clock::now();
        for (std::string_view r : p.righe()) {
            righe += cerca(r, p.titolare_di(r)).righe.size();
            ++qso;
        }
        tutte += secondi_da(t0);
    }
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    std::cout << "station " << call << " (" << cat << "), QSOs " << esiti.size()
              << "; plain read of the two pools " << lettura * 1e3 << " ms (" << byte << " bytes, " << linee
              << " lines), snapshot " << istantanea * 1e3 << " ms, the station's searches " << una * 1e3
              << " ms (" << (lettura > 0 ? una / lettura : 0) << "x the read); every station: " << qso
              << " QSOs, " << righe << " rows, " << tutte * 1e3 << " ms ("
              << (qso ? tutte / static_cast<double>(qso) * 1e6 : 0) << " us per QSO); peak resident "
              << uso.ru_maxrss / 1024 << " MB\n";
    return 0;
}

int passes(const ContestPaths& paths) {
    using clock = std::chrono::steady_clock;
    const StorePaths s1 = store_paths(paths, "1A");
    const StorePaths s2 = store_paths(paths, "2A");
    const fs::path estere_file = paths.in_field_day(names::kEstBiblioteca);
    const std::vector<fs::path> files{s1.lib_banda, s2.lib_banda,        s1.somma_qso,        s2.somma_qso,
                                      s1.qso_doppi, s1.partecipanti_ita, s1.libreria_ita_est, estere_file};
    // The plain read: the fastest of three.
    double lettura = 1e9;
    std::size_t byte = 0;
    for (int k = 0; k < 3; ++k) {
        const auto t0 = clock::now();
        byte = 0;
        for (const fs::path& f : files)
            byte += try_read_bytes(f).value_or("").size();
        lettura = std::min(lettura, secondi_da(t0));
    }
    const auto t0 = clock::now();
    const CinquePassi passi(paths, estere_file);
    const double letti = secondi_da(t0);
    static constexpr const char* kNomi[CinquePassi::kPassi] = {"time", "report", "province", "unique",
                                                               "not-in-log"};
    std::size_t righe[CinquePassi::kPassi] = {};
    double tempi[CinquePassi::kPassi] = {};
    std::size_t qso = 0, stazioni = 0;
    for (const std::string& p : passi.snapshot().partecipanti().elenco().righe()) {
        ++stazioni;
        auto c0 = clock::now();
        qso += passi.stazione(p, [&](int k, std::size_t n) {
            if (k >= 0) {
                tempi[k] += secondi_da(c0);
                righe[k] += n;
            }
            c0 = clock::now();
        });
    }
    const double totale = secondi_da(t0);
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    std::cout << "stations " << stazioni << ", QSOs " << qso << "\n";
    for (int k = 0; k < 5; ++k)
        std::cout << kNomi[k] << ": " << righe[k] << " rows, " << tempi[k] * 1e3 << " ms\n";
    std::cout << "stores read and indexed " << letti * 1e3 << " ms; five passes " << totale * 1e3
              << " ms, plain read " << lettura * 1e3 << " ms (" << byte << " bytes), "
              << (lettura > 0 ? totale / lettura : 0) << "x the read, "
              << (qso ? totale / static_cast<double>(qso) * 1e6 : 0) << " us per QSO, peak resident "
              << uso.ru_maxrss / 1024 << " MB\n";
    return 0;
}

// The header value of `key` ("PCall=") in a log's lines, empty when absent.
std::string valore(const std::vector<std::string>& righe, std::string_view key) {
    for (const std::string& r : righe) {
        if (r.rfind("[QSORecords", 0) == 0)
            break;
        if (r.rfind(key, 0) == 0)
            return trim(r.substr(key.size()));
    }
    return {};
}

int archivia(const ContestPaths& paths, const fs::path& cartella) {
    crea_albero(paths);
    std::string lib_1a, lib_2a, pool_1a, pool_2a, pool_tutti;
    std::vector<std::string> partecipanti;
    int log = 0, qso = 0;
    for (const auto& e : fs::directory_iterator(cartella)) {
        if (!e.is_regular_file() || !ends_with_ci(e.path().filename().string(), ".edi"))
            continue;
        const std::vector<std::string> righe = split_lines(read_bytes(e.path()));
        const std::string call = upper_ascii(valore(righe, "PCall="));
        if (call.empty())
            continue;
        const std::string banda = valore(righe, "PBand=");
        const std::string cat = banda.find("144") != std::string::npos ? "1A" : "2A";
        std::string& lib = cat == "1A" ? lib_1a : lib_2a;
        std::string& pool = cat == "1A" ? pool_1a : pool_2a;
        const std::string proprio = fit(upper_ascii(valore(righe, "PWWLo=")), 6);
        bool dentro = false;
        for (const std::string& r : righe) {
            if (r.rfind("[QSORecords", 0) == 0) {
                dentro = true;
                continue;
            }
            if (r.rfind("[END", 0) == 0)
                break;
            if (!dentro)
                continue;
            std::vector<std::string> f;
            std::size_t a = 0;
            for (std::size_t b; (b = r.find(';', a)) != std::string::npos; a = b + 1)
                f.push_back(r.substr(a, b - a));
            f.push_back(r.substr(a));
            if (f.size() < 11)
                continue;
            scrivi_somma_qso(pool, r, proprio, call_in_colonna(call));
            pool += "\r\n";
            scrivi_somma_qso_tutti(pool_tutti, r, cat, proprio, call_in_colonna(call));
            pool_tutti += "\r\n";
            const std::string locatore = rtrim(upper_ascii(f[9]));
            if (scrivi_lib_banda(lib, call_in_colonna(call),
                                 QsoLibreria{f[2], locatore, val(f[10]), f[8].empty() ? "  " : f[8]})) {
                lib += "\r\n";
                ++qso;
            }
        }
        partecipanti.push_back(tracciato_partecipante(
            call_in_colonna(call), fit(upper_ascii(valore(righe, "PWWLo=")), 6), cat, "144", ""));
        ++log;
    }
    write_bytes_atomic(store_paths(paths, "1A").lib_banda, lib_1a);
    write_bytes_atomic(store_paths(paths, "2A").lib_banda, lib_2a);
    write_bytes_atomic(store_paths(paths, "1A").somma_qso, pool_1a);
    write_bytes_atomic(store_paths(paths, "2A").somma_qso, pool_2a);
    write_bytes_atomic(store_paths(paths, "1A").somma_qso_tutti, pool_tutti);
    write_lines_atomic(store_paths(paths, "1A").partecipanti_ita, partecipanti);
    std::cout << "filed " << log << " logs, " << qso << " library lines\n";
    return 0;
}

// Step 6 over both categories, as the operator runs it: load, the Down key over every station, save.
int score(const ContestPaths& paths) {
    using classification::Moltiplicatori;
    int scored = 0, failed = 0;
    for (std::string_view cat : {"1A", "2A"}) {
        const auto cla = percorso_classifica(paths, cat);
        if (!cla || !fs::exists(*cla))
            continue;
        test::AutoDialogs dialogs;
        dialogs.keep_prompts(true);
        dialogs.queue_file(cla->string());
        Moltiplicatori m(paths, {}, dialogs);
        if (m.Carica_class_Click() != Moltiplicatori::EsitoCarica::Caricata) {
            std::cerr << "the classification of " << cat << " did not load\n";
            return 1;
        }
        for (std::size_t i = 1; i < m.numero_voci(); ++i) {
            const auto e = m.listacall_Click(static_cast<int>(i), {});
            if (e.esito != Moltiplicatori::Esito::Calcolata) {
                ++failed;
                std::cout << cat << " " << rtrim(mid(m.voce(i), 1, 12)) << " not scored: "
                          << (dialogs.prompts().empty() ? std::string() : dialogs.prompts().back().text)
                          << "\n";
                continue;
            }
            ++scored;
            const auto& r = e.risultato;
            std::cout << cat << " " << r.call << " molt " << r.moltiplicatore << " bonus "
                      << num_plain(r.totale_aggiuntivo) << " total " << num_plain(r.totale) << "\n";
        }
        if (!m.Ordina_salva_cla_Click({}))
            return 1;
    }
    std::cout << "stations scored " << scored << ", not scored " << failed << "\n";
    return failed ? 1 : 0;
}

// A message of the program as a terminal shows it: UTF-8, each line of the box on a line of its own.
std::string come_testo(std::string_view messaggio) {
    std::string testo = cp1252_to_utf8(messaggio);
    std::replace(testo.begin(), testo.end(), '\r', '\n');
    return testo;
}

// The spreadsheet environment of the program folder, as the export uses it.
class Ambiente : public AmbienteFoglio {
public:
    explicit Ambiente(const fs::path& programma) : excel_(programma) {}
    bool cerca_istanze_excel() override { return excel_.cerca_istanze_excel(); }
    bool IsExcelRunning() override { return excel_.IsExcelRunning(); }
    int versione_excel_rilevata() override { return excel_.num_ver_exc(); }
    void imposta_predefiniti() override { excel_.imposta_predefiniti_esportazione(); }

private:
    SpreadsheetEnvironment excel_;
};

// Step 7 with the contest of `datacontest.dat`; the PDF needs a GUI application, run without a display.
// A run that makes no workbook prints what the program asked and said, and whether it stopped at a question
// answered No (then nothing was written).
int export_pass(const ContestPaths& paths, test::AutoDialogs& dialogs) {
    dialogs.keep_prompts(true);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char nome[] = "volpe_pass";
    char* argv[] = {nome, nullptr};
    QGuiApplication app(argc, argv);
    ContestSettings contest;
    contest.valori_iniziali(CalendarDate{2024, 1, 1});
    carica_datacontest(paths.in_field_day(names::kDataContest), contest);
    Ambiente ambiente(paths.programma());
    const StampantiFisse stampanti({"PDF"}, "PDF");
    ScrittoreFile scrittore;
    const SystemClock clock;
    EsportazioneClassifiche esportazione(paths, contest, "volpe_pass", ambiente, stampanti, scrittore, clock,
                                         NoWindow::screen(), dialogs);
    esportazione.Form_Load();
    esportazione.crea_cla_xls_01_Click();
    if (esportazione.file_excel())
        std::cout << "workbook " << esportazione.file_excel()->filename().string() << "\n";
    if (esportazione.file_pdf())
        std::cout << "PDF " << esportazione.file_pdf()->filename().string() << ", "
                  << esportazione.pagine_pdf() << " pages\n";
    if (esportazione.file_excel())
        return 0;
    const std::vector<test::Prompt>& prompts = dialogs.prompts();
    for (const test::Prompt& p : prompts) {
        if (p.kind == test::Prompt::Kind::Question)
            std::cout << "asked: " << come_testo(p.text)
                      << "\nanswered: " << (p.answer == Answer::Yes ? "Yes" : "No") << "\n";
        else if (p.kind == test::Prompt::Kind::Message)
            std::cout << "message: " << come_testo(p.text) << "\n";
    }
    // The export asks its questions before it writes anything.
    const bool declinata = !prompts.empty() && prompts.back().kind == test::Prompt::Kind::Question &&
                           prompts.back().answer != Answer::Yes;
    std::cerr << (declinata ? "the export was declined: nothing was written\n"
                            : "the export did not complete: no workbook was written\n");
    return 1;
}

// Every store of the contest checked against its copies, with the error lists of both categories.
int verify(const ContestPaths& paths) {
    ArchiviRichiesti tutti = ArchiviRichiesti::del_passo(Passo::Cancellazione, "1A");
    tutti.liste_errori[1] = Uso::Lettura;
    CoerenzaArchivi coerenza(paths);
    if (const auto r = coerenza.rifiuto(tutti)) {
        std::cout << come_testo(msg_archivi::rifiutato(*r, "")) << "\n";
        return 1;
    }
    std::cout << "the stores agree\n";
    return 0;
}

int usage() {
    std::cerr
        << "usage: volpe_pass generate <program> <stations> <qsos> [received|ready] [seed] [fault share]\n"
           "       volpe_pass recompute|rename|intake|check|passes|score|stats|export|verify <program>\n"
           "       volpe_pass file <program> <folder>\n"
           "       volpe_pass search <program> <call>\n"
           "       volpe_pass delete <program> <category> <call>\n";
    return 2;
}

// The station `call` of category `cat` deleted as the band-classification window's menu deletes it: the
// deletion armed, the station's row of the list clicked, each of the three questions answered Yes. Every
// message shown is printed, then the log put back in 03_Log_Ita_da_inserire.
int delete_station(const ContestPaths& paths, std::string_view cat, const std::string& call) {
    const auto cla = percorso_classifica(paths, cat);
    if (!cla)
        return usage();
    const auto contenuto = try_read_bytes(*cla);
    if (!contenuto) {
        std::cerr << "no classification " << cla->string() << "\n";
        return 1;
    }
    const std::vector<std::string> voci = voci_cla_banda(*contenuto);
    int indice = 0;
    for (std::size_t k = 1; k < voci.size() && indice == 0; ++k)
        if (call_di_riga_vista(voci[k]) == call)
            indice = static_cast<int>(k);
    if (indice == 0) {
        std::cerr << call << " is not in " << cla->filename().string() << "\n";
        return 1;
    }
    test::AutoDialogs dialogs;
    dialogs.keep_prompts(true);
    for (std::string_view titolo :
         {classification::msg_banda::kTitoloSeiSicuro, classification::msg_banda::kTitoloProcedo,
          classification::msg_banda::kTitoloCancello})
        dialogs.answer_questions(std::string(titolo), Answer::Yes);
    const auto prima = list_files(paths.da_inserire());
    classification::ClaBanda banda(paths, NoWindow::screen(), dialogs);
    bool armata = false;
    banda.Cancella_log_Click(armata);
    int log_cancellato = 0;
    banda.elenca(*contenuto, cla->stem().string());
    const bool cancellato = banda.visualizza_classifica_Click(indice, armata, log_cancellato, cla->string());
    for (const test::Prompt& p : dialogs.prompts())
        if (p.kind == test::Prompt::Kind::Message &&
            p.text != classification::msg_banda::kCancellazioneAbilitata)
            std::cout << "message: " << come_testo(p.text) << "\n";
    if (!cancellato) {
        std::cerr << call << " was not deleted\n";
        return 1;
    }
    std::cout << "deleted " << call << " (" << cat << ")\n";
    for (const fs::path& f : list_files(paths.da_inserire()))
        if (std::find(prima.begin(), prima.end(), f) == prima.end())
            std::cout << "log back in " << paths.da_inserire().filename().string() << ": "
                      << f.filename().string() << "\n";
    return 0;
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
    // Why the program ended: the text it ended with, else the last message it showed before.
    const auto motivo = [&dialogs](const std::string& testo) {
        return come_testo(testo.empty() ? dialogs.last_message() : testo);
    };
    try {
        if (what != "generate" && what != "recompute" && what != "rename" && what != "intake" &&
            what != "check" && what != "file" && what != "score" && what != "stats" && what != "search" &&
            what != "passes" && what != "export" && what != "delete" && what != "verify")
            return usage();
        if (what == "generate")
            fs::create_directories(paths.programma());
        // A folder of the program that is a link, or not a folder, is named as start-up names it: nothing is
        // written through it, the lock file included.
        if (const auto c = cartella_fuori_posto(paths)) {
            std::cout << come_testo(msg_cartelle::fuori_posto(*c)) << "\n";
            return 1;
        }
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
            if (argc > 8 && std::string(argv[8]) == "time")
                plan.faults = {test::LogFault::WrongTimeLogged};
            if (argc > 8 && std::string(argv[8]) == "exchange")
                plan.faults = {test::LogFault::WrongSerialLogged, test::LogFault::WrongReportLogged,
                               test::LogFault::WrongProvinceLogged};
            if (argc > 8 && std::string(argv[8]) == "cross")
                plan.faults = {test::LogFault::QsoNotInPartnerLog,  test::LogFault::WrongLocatorLogged,
                               test::LogFault::WrongCallLogged,     test::LogFault::NonEntrantWorked,
                               test::LogFault::WrongSerialLogged,   test::LogFault::WrongReportLogged,
                               test::LogFault::WrongProvinceLogged, test::LogFault::WrongTimeLogged};
            crea_albero(paths);
            crea_marcatore(paths);
            const test::ContestGenerator gen(plan);
            write_lines_atomic(paths.in_field_day(names::kDataContest), gen.datacontest_lines());
            gen.write(plan.stage == test::LogStage::Ready ? paths.da_inserire() : paths.da_ricalcolare());
            for (const test::GeneratedLog& l : gen.logs())
                if (l.fault == test::LogFault::WrongTimeLogged)
                    std::cout << "planted time " << l.categoria << " " << l.call << " " << l.check_call << " "
                              << l.check_value << " " << l.check_right << " " << l.check_km << "\n";
            for (const test::GeneratedLog& l : gen.logs()) {
                const char* tipo = l.fault == test::LogFault::WrongSerialLogged     ? "serial"
                                   : l.fault == test::LogFault::WrongReportLogged   ? "report"
                                   : l.fault == test::LogFault::WrongProvinceLogged ? "province"
                                                                                    : nullptr;
                if (tipo != nullptr)
                    std::cout << "planted " << tipo << " " << l.categoria << " " << l.call << " "
                              << l.check_call << " " << l.check_value << " " << l.check_right << "\n";
            }
            for (const test::GeneratedLog& l : gen.logs()) {
                const std::string inizio = " " + l.categoria + " " + l.call + " ";
                if (l.fault == test::LogFault::QsoNotInPartnerLog)
                    std::cout << "planted not-in-log" << inizio << l.check_call << " " << l.check_value
                              << "\n";
                if (l.fault == test::LogFault::WrongLocatorLogged)
                    std::cout << "planted locator" << inizio << l.check_call << " " << l.check_locator
                              << "\n";
                if (l.fault == test::LogFault::WrongCallLogged)
                    std::cout << "planted call" << inizio << l.check_call << " " << l.check_right << "\n";
                if (l.fault == test::LogFault::NonEntrantWorked)
                    std::cout << "planted non-entrant" << inizio << l.check_call << " " << l.check_locator
                              << "\n";
            }
            std::cout << "generated " << gen.logs().size() << " logs, " << gen.schedule().size() << " QSOs\n";
            return 0;
        }
        if (what == "check")
            return check(paths);
        if (what == "search")
            return argc < 4 ? usage() : search(paths, argv[3]);
        if (what == "delete")
            return argc < 5 ? usage() : delete_station(paths, argv[3], upper_ascii(argv[4]));
        if (what == "passes")
            return passes(paths);
        if (what == "verify")
            return verify(paths);
        if (what == "file")
            return argc < 4 ? usage() : archivia(paths, fs::absolute(argv[3]));
        if (what == "recompute") {
            const auto out = RecomputePass(paths, dialogs)
                                 .rinomina_Click(paths.da_ricalcolare(), edi_names(paths.da_ricalcolare()));
            std::cout << "recomputed " << out.recomputed.size() << " logs, moved " << out.moved.size()
                      << "\n";
            if (!out.completed)
                std::cerr << "the pass did not complete: " << come_testo(dialogs.last_message()) << "\n";
            return out.completed ? 0 : 1;
        }
        if (what == "intake") {
            const auto out = test::intake_folder(paths, dialogs);
            std::cout << "offered " << out.offered << " logs, filed " << out.filed << ", runs " << out.runs
                      << ", clicks " << out.clicks << "\n";
            if (out.program_ended)
                std::cerr << "the program ended: " << motivo(*out.program_ended) << "\n";
            return out.program_ended ? 1 : 0;
        }
        if (what == "stats")
            return stats_pass(paths, dialogs);
        if (what == "score")
            return score(paths);
        if (what == "export")
            return export_pass(paths, dialogs);
        if (what == "rename") {
            const auto out = RenamePass(paths, dialogs)
                                 .rinomina_Click(paths.ricalcolati(), edi_names(paths.ricalcolati()), 0, 0);
            std::cout << "copied " << out.copies.size() << " logs, " << out.problems.size()
                      << " problems; read " << out.letti << ": renamed " << out.rinominati << ", not valid "
                      << out.nonvalidi << ", duplicates " << out.doppi << "\n";
            if (out.end != RisultatoRinomina::End::Completed)
                std::cerr << "the pass did not complete: " << come_testo(dialogs.last_message()) << "\n";
            return out.end == RisultatoRinomina::End::Completed ? 0 : 1;
        }
    } catch (const EndProgram& e) {
        std::cerr << "the program ended: " << motivo(e.message()) << "\n";
        return 1;
    } catch (const std::exception& e) {
        std::cerr << "failed: " << e.what() << "\n";
        return 1;
    }
    return usage();
}
