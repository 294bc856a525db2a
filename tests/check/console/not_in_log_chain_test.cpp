// The whole chain of the console on a generated contest filed by the batch intake, with the engines the
// console builds: every station of both categories is taken through "1°Vuoto" and "prossimo", through the
// locator, time, unique-call, not-in-log, report and province checks to the score confirmation and the save;
// a scripted operator books each planted fault on its side (a wrong locator, a wrong time, a miscopied call,
// a non-entrant marked unique, a QSO missing from the partner's log booked "NOT in log", a wrong serial
// number, a wrong province), waives the partner's mirror row of a wrong time, and fails on any other time or
// not-in-log row; one station is skipped with "SALTA" at its unique-call review. Afterwards each error list
// holds exactly its station's planted entries and each classification every station once, checked with the km
// of its bookings taken from its final score, the skipped one blank in columns 90-104.
#include "check/console/catena_controlli.h"
#include "check/console/error_checks.h"
#include "check/console/error_views.h"
#include "check/exchange/exchange_checks.h"
#include "check/locator/locator_checks.h"
#include "check/run/check_console.h"
#include "check/run/console_controls.h"
#include "check/run/console_fakes.h"
#include "check/run/station_driver.h"
#include "check/search/qso_search.h"
#include "common/line_file.h"
#include "common/text.h"
#include "contest/classification_file.h"
#include "contest/classification_rows.h"
#include "contest/contest_paths.h"
#include "contest/error_list_path.h"
#include "contest/record_qso.h"
#include "support/auto_dialogs.h"
#include "support/batch_intake.h"
#include "support/book_writer.h"
#include "support/contest_choice.h"
#include "support/contest_generator.h"
#include "support/generated_contest.h"
#include "support/recording_screen.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include "support/run_dato.h"
#include <cstdlib>
#include <map>
#include <set>

namespace volpe::test {
namespace {

namespace fs = std::filesystem;

// The minutes between a planted wrong time and the partner's time of the same QSO.
int minuti_tra(const GeneratedLog& l) {
    const auto minuti = [](const std::string& t) {
        return std::stoi(t.substr(0, 2)) * 60 + std::stoi(t.substr(2, 2));
    };
    return std::abs(minuti(l.check_value) - minuti(l.check_right));
}

TEST(NotInLogChain, EveryStationThroughTheWholeChainBooksExactlyItsPlantedFaults) {
    TempDir dir;
    ContestPaths paths(dir.path());
    ContestPlan plan;
    // The generator names its non-entrants one character apart; with this seed no two of them share a
    // locator, so none is proposed as the probable call of another.
    plan.seed = 41;
    plan.stations = 40;
    plan.qsos_per_log = 30;
    plan.stage = LogStage::Ready;
    plan.fault_share = 0.6;
    plan.faults = {LogFault::QsoNotInPartnerLog, LogFault::WrongLocatorLogged, LogFault::WrongCallLogged,
                   LogFault::NonEntrantWorked,   LogFault::WrongSerialLogged,  LogFault::WrongProvinceLogged,
                   LogFault::WrongTimeLogged};
    const ContestGenerator gen(plan);
    const BatchIntake b = file_generated_contest(paths, gen);
    ASSERT_FALSE(b.program_ended.has_value());
    ASSERT_EQ(b.filed, static_cast<int>(gen.logs().size()));

    // Per station: the partner and the km of its planted not-in-log QSO; and every entry the planted faults
    // book (station, type, partner, corrected value).
    std::map<std::string, std::pair<std::string, std::string>> attesi;
    std::map<std::string, std::string> locatore_di;
    for (const Station& st : gen.stations())
        locatore_di[st.call] = st.locator;
    using Voce = std::tuple<std::string, std::string, std::string, std::string>;
    std::set<Voce> voci_attese;
    for (const GeneratedLog& l : gen.logs()) {
        if (l.fault == LogFault::QsoNotInPartnerLog) {
            attesi[l.call] = {l.check_call, l.check_value};
            voci_attese.insert({l.call, "NOT in LOG", l.check_call, "-"});
        }
        if (l.fault == LogFault::WrongLocatorLogged)
            voci_attese.insert(
                {l.call, "errore locator", l.check_call, locatore_di.at(l.check_call) + "     -"});
        if (l.fault == LogFault::WrongCallLogged)
            voci_attese.insert({l.call, "errore call", l.check_call, left(fit(l.check_right, 12), 11) + "-"});
        if (l.fault == LogFault::NonEntrantWorked)
            voci_attese.insert({l.call, "call   unico", l.check_call, ""});
        if (l.fault == LogFault::WrongSerialLogged)
            voci_attese.insert(
                {l.call, "errore num ric.", l.check_call, right(l.check_right, 3) + "        -"});
        if (l.fault == LogFault::WrongProvinceLogged)
            voci_attese.insert(
                {l.call, "errore Prov.ric", l.check_call, fit(l.check_right, 2) + "         -"});
        if (l.fault == LogFault::WrongTimeLogged)
            voci_attese.insert({l.call, "errore time", l.check_call,
                                l.check_right + "  " + fit("*" + std::to_string(minuti_tra(l)), 4) + "-"});
    }
    ASSERT_GE(attesi.size(), 3u);
    // The wrong times planted: by station, and by partner for the mirror rows.
    std::map<std::string, const GeneratedLog*> ora_sbagliata;
    std::multimap<std::string, const GeneratedLog*> ora_sbagliata_del_partner;
    for (const GeneratedLog& l : gen.logs())
        if (l.fault == LogFault::WrongTimeLogged) {
            ora_sbagliata[l.call] = &l;
            ora_sbagliata_del_partner.emplace(l.check_call, &l);
        }
    ASSERT_GE(ora_sbagliata.size(), 3u);
    std::set<std::string> ore_prenotate;
    int speculari = 0;
    // A partner that miscopied the call in one of two QSOs of a pair leaves the station's QSO matched with
    // the partner's other one: the station's row for it (station, partner, the QSO's time) is waived.
    std::set<std::tuple<std::string, std::string, std::string>> call_sbagliata;
    int di_call_sbagliata = 0;
    for (const GeneratedLog& l : gen.logs())
        if (l.fault == LogFault::WrongCallLogged)
            for (const std::string& riga : l.lines) {
                const auto c = campi_record_qso(riga);
                if (c && rtrim(c->campo[2]) == l.check_call)
                    call_sbagliata.insert({l.check_right, l.call, c->campo[1]});
            }
    // The first station with a non-entrant is skipped ("SALTA") at its unique-call review: nothing is booked
    // for it and it is saved unchecked.
    std::string saltata;
    for (const GeneratedLog& l : gen.logs())
        if (l.fault == LogFault::NonEntrantWorked && saltata.empty()) {
            saltata = l.call;
            voci_attese.erase({l.call, "call   unico", l.check_call, ""});
        }
    ASSERT_FALSE(saltata.empty());

    ContestSettings impostazioni;
    choose_contest(impostazioni, plan);
    std::map<std::string, std::string> prenotati; // station: the row booked
    std::vector<std::string> inattese;
    std::set<std::string> visitate;
    int stazioni_totali = 0;
    for (std::string_view cat : {"1A", "2A"}) {
        ReloadFlags ricarica;
        CategoryColours colori;
        AutoDialogs dialogs;
        dialogs.answer_questions("considerare valido", Answer::Yes);
        dialogs.keep_prompts(true);
        FakeConsoleHost host;
        CountingBeeper beeper;
        Screen& screen = NoWindow::screen();
        CheckConsole console(ConsoleContext{paths, impostazioni, "0.3.9", ricarica, colori}, screen, dialogs,
                             host, beeper);
        // The chain loads the station list, the libraries and the call book itself, as the console does.
        test::scrivi_book_partecipanti(paths);
        CatenaControlli catena(console, screen, dialogs, beeper);
        StationDriver& driver = catena.stazione();
        LocatorChecks& locatori = catena.locatori();
        UniqueChecks& unici = catena.unici();
        ErrorChecks& errori = catena.errori();
        ExchangeChecks& scambi = catena.scambi();
        NotInLogChecks& notlog = catena.notlog();

        cat == "1A" ? console.Option1_Click() : console.Option2_Click();
        driver.primo_dacontrollare_Click();
        // The next station still to check, passing over the skipped one once it was taken (it stays to
        // check).
        const auto avanti = [&] {
            const auto& righe = console.classifica().righe();
            for (std::size_t k = 1; k < righe.size(); ++k)
                if (!riga_gia_controllata(righe[k]) &&
                    (rtrim(mid(righe[k], 1, 12)) != saltata || visitate.count(saltata) == 0)) {
                    console.comandi().seleziona(ctl::check::listacall_banda, static_cast<int>(k));
                    return;
                }
        };
        // Station after station until none is left to check.
        // A station with nothing to decide goes through the whole chain inside its click; one with rows waits
        // for the operator. The loop ends when no further station is taken.
        std::string ultima;
        for (int giro = 0; giro < 1000; ++giro) {
            const std::string call = console.in_esame().call_in_esame();
            if (call.empty() || call == ultima)
                break;
            ultima = call;
            ++stazioni_totali;
            EXPECT_TRUE(visitate.insert(call).second) << call << " taken twice";
            // A doubt is a planted wrong locator: booked with the locator proposed.
            for (int k = 0; k < 50 && !locatori.lista_dubbi().empty(); ++k)
                locatori.conferma_errore_Click(test::dato(driver.run()));
            // A time row is a planted wrong time: booked on the faulty side, waived on the partner's (its
            // mirror row); any other is a failure (and is waived).
            for (int k = 0; k < 100 && !errori.righe_orario().empty(); ++k) {
                const RigaErroreOrario r = errori.righe_orario().front();
                console.comandi().click_lista(ctl::check::Lista_err_orario, 0);
                const auto mia = ora_sbagliata.find(call);
                if (mia != ora_sbagliata.end() && r.partner == mia->second->check_call &&
                    r.ora_esame == mia->second->check_value && r.ora_partner == mia->second->check_right) {
                    EXPECT_TRUE(ore_prenotate.insert(call).second) << call << ": " << r.testo();
                    errori.conf_err_time_Click(test::dato(driver.run()));
                    continue;
                }
                bool speculare = false;
                const auto [da, a] = ora_sbagliata_del_partner.equal_range(call);
                for (auto m = da; m != a; ++m)
                    speculare =
                        speculare || (r.partner == m->second->call && r.ora_esame == m->second->check_right &&
                                      r.ora_partner == m->second->check_value);
                if (speculare)
                    ++speculari;
                else if (call_sbagliata.erase({call, r.partner, r.ora_esame}) == 1)
                    ++di_call_sbagliata;
                else
                    inattese.push_back(call + ": " + r.testo());
                errori.convalida_qso_time_Click(test::dato(driver.run()));
            }
            // A unique call is a planted miscopied call (booked with the call proposed) or a non-entrant
            // nobody else worked (marked as a unique call).
            if (call == saltata) {
                ASSERT_FALSE(unici.call_unici().empty());
                console.nasondi_Click();
                console.ordina_Click();
                ASSERT_EQ(console.in_esame().in_corso(), 0) << call;
                avanti();
                continue;
            }
            for (int k = 0; k < 50 && !unici.call_unici().empty(); ++k) {
                if (!unici.frame().prob_call_corretto.empty())
                    unici.error_call_unici_Click(test::dato(driver.run()));
                else
                    unici.marca_unico_Click(test::dato(driver.run()));
            }
            // The not-in-log rows: the planted one is booked, any other is a failure (and is waived).
            const auto it = attesi.find(call);
            for (int k = 0; k < 100 && !driver.lista_simili().empty(); ++k) {
                const std::string riga = testo_riga(driver.lista_simili().righe().front());
                console.comandi().click_lista(ctl::check::Lista_simili, 0);
                const bool piantata =
                    it != attesi.end() &&
                    riga == fit(it->second.first, 12) + fit(it->second.second, 4) + "  NOT in log";
                if (piantata) {
                    prenotati[call] = riga;
                    notlog.NO_in_log_Click(test::dato(driver.run()));
                } else {
                    inattese.push_back(call + ": " + riga);
                    notlog.no_errore_Click();
                }
            }
            // A report row is a planted wrong serial number, a province row a planted wrong province: each is
            // booked; then the score confirmation and the save end the station.
            for (int k = 0; k < 50 && !errori.righe_rapporto().empty(); ++k) {
                console.comandi().click_lista(ctl::check::Lista_err_orario, 0);
                errori.conf_err_RST_Click(test::dato(driver.run()));
            }
            for (int k = 0; k < 50 && !scambi.righe_provincia().empty(); ++k) {
                console.comandi().click_lista(ctl::check::Lista_err_prov, 0);
                errori.conf_err_PRO_Click(test::dato(driver.run()));
            }
            ASSERT_EQ(console.in_esame().in_corso(), 0) << call;
            avanti();
        }
    }
    EXPECT_EQ(stazioni_totali, static_cast<int>(gen.logs().size()));
    for (const GeneratedLog& l : gen.logs())
        EXPECT_TRUE(visitate.count(l.call)) << l.call << " never taken";
    EXPECT_TRUE(inattese.empty()) << inattese.front();
    EXPECT_EQ(prenotati.size(), attesi.size());
    EXPECT_EQ(ore_prenotate.size(), ora_sbagliata.size());
    EXPECT_EQ(speculari, static_cast<int>(ora_sbagliata.size()));

    // Each error list holds its station's planted entry and no other; each final score lost the planted km.
    std::set<Voce> voci_trovate;
    for (const GeneratedLog& l : gen.logs())
        for (const std::string& e : read_lines(percorso_lista_errori(paths, l.categoria, l.call))) {
            const std::string tipo = trim(mid(e, 27, 18));
            if (tipo == "errore locator" || tipo == "errore call" || tipo == "call   unico" ||
                tipo == "NOT in LOG" || tipo == "errore num ric." || tipo == "errore Prov.ric" ||
                tipo == "errore time")
                // The time entry's corrected value is 11 columns, its km from column 68.
                voci_trovate.insert(
                    {l.call, tipo, trim(mid(e, 8, 12)), trim(mid(e, 57, tipo == "errore time" ? 11 : 12))});
        }
    EXPECT_EQ(voci_trovate, voci_attese);
    for (const GeneratedLog& l : gen.logs()) {
        const auto righe = read_lines(percorso_lista_errori(paths, l.categoria, l.call));
        int not_in_log = 0;
        for (const std::string& r : righe)
            if (r.find("NOT in LOG") != std::string::npos) {
                ++not_in_log;
                EXPECT_EQ(rtrim(mid(r, 8, 12)), attesi[l.call].first) << l.call;
                EXPECT_EQ(trim(mid(r, 69)), attesi[l.call].second) << l.call;
            }
        EXPECT_EQ(not_in_log, attesi.count(l.call) ? 1 : 0) << l.call;
    }
    for (std::string_view cat : {"1A", "2A"}) {
        const auto righe = read_lines(*percorso_classifica(paths, cat));
        for (std::size_t k = 1; k < righe.size(); ++k) {
            const std::string& r = righe[k];
            const std::string call = rtrim(mid(r, 1, 12));
            if (call == saltata) {
                EXPECT_EQ(mid(r, 90, 15), std::string(15, ' ')) << r;
                continue;
            }
            EXPECT_TRUE(riga_gia_controllata(r)) << r;
            const double dichiarati = val(mid(r, 82, 8));
            const double finale = val(mid(r, 105, 10));
            // The km of the planted not-in-log QSO, and those of the call and locator errors booked.
            const auto it = attesi.find(call);
            double persi = it == attesi.end() ? 0 : val(it->second.second);
            for (const std::string& e : read_lines(percorso_lista_errori(paths, std::string(cat), call))) {
                const std::string tipo = trim(mid(e, 27, 18));
                if (tipo == "errore locator" || tipo == "errore call" || tipo == "errore num ric." ||
                    tipo == "errore Prov.ric" || tipo == "errore time")
                    persi += val(mid(e, tipo == "errore time" ? 68 : 69));
            }
            EXPECT_EQ(finale, dichiarati - persi) << r;
        }
    }
}

} // namespace
} // namespace volpe::test
