// The unique-call check on a generated contest: the logs are filed by the intake with planted faults (a
// locator logged wrong, a call copied with one character wrong, a QSO with a non-entrant nobody else works),
// then every station is checked. A copied call is listed as absent with the real call proposed; a non-entrant
// is listed as absent with the unique-call mark suggested; nothing else is listed. Through the console, each
// station's doubts and unique calls are then booked as the frames suggest: every planted fault ends as its
// entry in the station's error list, and nothing else does.
#include "check/console/catena_controlli.h"
#include "check/locator/locator_checks.h"
#include "check/not_in_log/not_in_log_checks.h"
#include "check/run/check_console.h"
#include "check/run/check_options.h"
#include "check/run/console_fakes.h"
#include "check/run/reference_archives.h"
#include "check/run/station_driver.h"
#include "check/run/station_libraries.h"
#include "check/search/qso_search.h"
#include "check/unique/unique_call_detail.h"
#include "check/unique/unique_calls_check.h"
#include "check/unique/unique_checks.h"
#include "common/line_file.h"
#include "common/text.h"
#include "contest/classification_file.h"
#include "contest/contest_paths.h"
#include "contest/error_list_path.h"
#include "contest/store_formats.h"
#include "contest/store_snapshot.h"
#include "support/auto_dialogs.h"
#include "support/batch_intake.h"
#include "support/book_writer.h"
#include "support/checks_stand_in.h"
#include "support/contest_choice.h"
#include "support/contest_generator.h"
#include "support/edi_builder.h"
#include "support/generated_contest.h"
#include "support/list_texts.h"
#include "support/recording_screen.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include "support/run_dato.h"
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <vector>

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
    ContestPlan plan =
        ready_plan(31, 40, 30, 0.45,
                   {LogFault::WrongLocatorLogged, LogFault::WrongCallLogged, LogFault::NonEntrantWorked});
    const ContestGenerator gen(plan);
    const BatchIntake b = file_generated_contest(paths, gen);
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
    snapshot.libreria_totale().aggiorna();
    ReferenceArchives archivi;
    const IndiceUnici indice(snapshot, archivi, snapshot.libreria_totale().elenco());
    const CheckOptions opzioni;
    const OpzioniUnici o{opzioni.Check5().valore,
                         opzioni.check6().valore,
                         opzioni.Call_logestero().valore,
                         opzioni.limite_presenze(),
                         0,
                         ""};

    std::map<std::string, Atteso> trovati;
    ASSERT_GT(snapshot.partecipanti().elenco().size(), 20u);
    for (const std::string& p : snapshot.partecipanti().elenco().righe()) {
        const std::string call = rtrim(mid(p, 1, 12));
        const StationLibraries libs(snapshot, call);
        const RisultatoUnici e = controllo_unici(indice, libs, o);
        const AltreRighe altre = altre_righe(libs);
        for (const VoceUnico& v : e.voci) {
            EXPECT_EQ(v.motivo, kMotivoAssente) << call << ": " << v.testo();
            ElencoScelto<RigaSimile> simili;
            const DettaglioUnico d =
                dettaglio_unico(DatiUnici{altre, archivi, snapshot.libreria_totale().elenco(),
                                          snapshot.partecipanti().elenco(), call},
                                v.qso, simili);
            EXPECT_FALSE(trovati.count(call)) << call << " lists more than one QSO";
            trovati[call] = {d.verdetto.call_selezionato, d.frame.prob_call_corretto,
                             d.verdetto.regola == 6 ? 6 : 0};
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

// The planted faults of a contest like the one above, filed into a program folder.
struct Filed {
    Filed() : paths(dir.path()) {
        plan.seed = 37;
        plan.stations = 40;
        plan.qsos_per_log = 30;
        plan.fault_share = 0.45;
        plan.stage = LogStage::Ready;
        plan.faults = {LogFault::WrongLocatorLogged, LogFault::WrongCallLogged, LogFault::NonEntrantWorked};
        gen = std::make_unique<ContestGenerator>(plan);
        batch = file_generated_contest(paths, *gen);
    }
    TempDir dir;
    ContestPaths paths;
    ContestPlan plan;
    std::unique_ptr<ContestGenerator> gen;
    BatchIntake batch;
};

// The checks after the unique-call stage found nothing: the report check saves the station, checked.
struct SaveAtReportCheck : test::ChecksStandIn {
    void cek_rst_Click(StationRun& run) override {
        ++stazioni;
        run.stazione.scelta_nuova();
        console->ordina_Click();
    }
    int stazioni = 0;
};

// One check console with the chain up to the unique-call and not-in-log checks; the checks after them save
// the station (SaveAtReportCheck). Each doubt is taken as valid when asked.
struct CatenaUnici {
    CatenaUnici(const ContestPaths& cartella, const ContestSettings& contest)
        : paths(cartella), impostazioni(contest) {
        dialogs.answer_questions("considerare valido", Answer::Yes);
        rinvio.checks = &unici;
        rinvio_locatori.checks = &locatori;
        errori.console = &console;
    }

    // Every station of `cat` taken in turn ("1°Vuoto", then "prossimo"); `decidi` settles the station in
    // hand, whose check must then be over. The number of stations of the category.
    int ogni_stazione(std::string_view cat, const std::function<void(const std::string&)>& decidi) {
        cat == "1A" ? console.Option1_Click() : console.Option2_Click();
        const int n = static_cast<int>(console.classifica().righe().size()) - 1;
        driver.primo_dacontrollare_Click();
        for (int giro = 0; giro <= n; ++giro) {
            if (console.in_esame().in_corso())
                decidi(console.in_esame().call_in_esame());
            EXPECT_EQ(console.in_esame().in_corso(), 0) << console.in_esame().call_in_esame();
            if (console.in_esame().in_corso())
                break;
            driver.prossimo_Click();
        }
        return n;
    }

    ContestPaths paths;
    ContestSettings impostazioni;
    ReloadFlags ricarica;
    CategoryColours colori;
    RecordingScreen screen;
    AutoDialogs dialogs;
    FakeConsoleHost host;
    CountingBeeper beeper;
    CheckConsole console{ConsoleContext{paths, impostazioni, "0.3.9", ricarica, colori}, screen, dialogs,
                         host, beeper};
    SaveAtReportCheck errori;
    UniqueStepLater rinvio;
    LocatorStepLater rinvio_locatori;
    StationDriver driver{parti_driver(console), screen, dialogs, errori, rinvio, rinvio_locatori, errori};
    LocatorChecks locatori{parti_locatori(console), driver, screen, dialogs};
    ProvinceStandIn province;
    QsoSearch ricerche{parti_ricerche(console), driver, province, screen, dialogs, beeper};
    NotInLogChecks notlog{parti_notlog(console), driver, ricerche, screen, dialogs};
    UniqueChecks unici{parti_unici(console), driver, screen, dialogs, notlog, ricerche};
};

// station, entry type, partner, corrected value (trimmed)
using Voce = std::tuple<std::string, std::string, std::string, std::string>;

TEST(UniqueRoad, EveryPlantedFaultIsBookedAsTheFramesSuggestAndNothingElse) {
    Filed c;
    ASSERT_FALSE(c.batch.program_ended.has_value());
    std::map<std::string, std::string> locatore_di;
    for (const Station& st : c.gen->stations())
        locatore_di[st.call] = st.locator;
    std::set<Voce> attese;
    for (const GeneratedLog& l : c.gen->logs()) {
        if (l.expected != Outcome::Filed)
            continue;
        if (l.fault == LogFault::WrongLocatorLogged)
            attese.insert({l.call, "errore locator", l.check_call, locatore_di.at(l.check_call) + "     -"});
        if (l.fault == LogFault::WrongCallLogged)
            attese.insert({l.call, "errore call", l.check_call, left(fit(l.check_right, 12), 11) + "-"});
        if (l.fault == LogFault::NonEntrantWorked)
            attese.insert({l.call, "call   unico", l.check_call, ""});
    }
    ASSERT_GT(attese.size(), 10u);

    ContestSettings impostazioni;
    choose_contest(impostazioni, c.plan);
    std::set<Voce> trovate;
    int stazioni = 0;
    for (std::string_view cat : {"1A", "2A"}) {
        CatenaUnici catena(c.paths, impostazioni);
        UniqueChecks& unici = catena.unici;
        stazioni += catena.ogni_stazione(cat, [&](const std::string& call) {
            for (int k = 0; k < 50 && !catena.locatori.lista_dubbi().empty(); ++k)
                catena.locatori.conferma_errore_Click(test::dato(catena.driver.run()));
            for (int k = 0; k < 50 && !unici.call_unici().empty(); ++k) {
                if (!unici.frame().prob_call_corretto.empty())
                    unici.error_call_unici_Click(test::dato(catena.driver.run()));
                else
                    unici.marca_unico_Click(test::dato(catena.driver.run()));
            }
            EXPECT_TRUE(catena.driver.lista_simili().empty()) << call << ": no not-in-log row";
            for (int k = 0; k < 50 && !catena.driver.lista_simili().empty(); ++k)
                catena.notlog.no_errore_Click();
        });
        for (const std::string& riga : read_lines(*percorso_classifica(c.paths, cat))) {
            const std::string call = rtrim(mid(riga, 1, 12));
            const auto lista = try_read_lines(percorso_lista_errori(c.paths, cat, call));
            if (!lista)
                continue;
            for (const std::string& e : *lista) {
                const std::string tipo = trim(mid(e, 27, 18));
                if (tipo == "errore locator" || tipo == "errore call" || tipo == "call   unico")
                    trovate.insert({call, tipo, trim(mid(e, 8, 12)), trim(mid(e, 57, 12))});
            }
        }
    }
    EXPECT_EQ(stazioni, c.batch.filed);
    EXPECT_EQ(trovate, attese);
}

// The station worked by one entrant only, of the first planted non-entrant, made an entrant: its log (one
// QSO, with that entrant, as the entrant logged it) is filed. No other log holds its call, so only the
// station list keeps it out of that entrant's unique calls. The call, and the entrant that worked it.
std::pair<std::string, std::string> entrante_lavorato_da_uno(const Filed& c) {
    for (const GeneratedLog& l : c.gen->logs()) {
        if (l.fault != LogFault::NonEntrantWorked || l.expected != Outcome::Filed)
            continue;
        const Station& st = c.gen->stations()[static_cast<std::size_t>(l.station)];
        for (const std::string& riga : l.lines) {
            if (riga.find(";" + l.check_call + ";") == std::string::npos)
                continue;
            std::vector<std::string> f;
            std::size_t a = 0;
            for (std::size_t b; (b = riga.find(';', a)) != std::string::npos; a = b + 1)
                f.push_back(riga.substr(a, b - a));
            EdiQso q;
            q.data = f[0];
            q.ora = f[1];
            q.call = st.call;
            q.modo = f[3];
            q.rst_inviato = f[6];
            q.rst_ricevuto = f[4];
            q.num_ricevuto = f[5];
            q.scambio = st.province;
            q.locatore = st.locator;
            EdiBuilder log;
            log.call(l.check_call)
                .locatore(l.check_locator)
                .giorni(c.plan.first_day, c.plan.last_day)
                .qsos({q});
            log.write(c.paths.da_inserire());
            AutoDialogs dialogs;
            dialogs.answer_questions("Conferma Locatore", Answer::Yes);
            const BatchIntake b = intake_folder(c.paths, dialogs);
            EXPECT_EQ(b.filed, 1);
            return {l.check_call, l.call};
        }
    }
    ADD_FAILURE() << "no non-entrant was planted";
    return {};
}

// The call book as a committee may find it beside the program: good, cut short (a copy that did not end),
// empty, or absent. The book is optional: whatever its state, the station list and the libraries are loaded,
// and the unique-call rows of every station are the same. The good book holds calls that no log of the
// contest works, so the option it switches on ("NON visualizzare i call unici se sono nel DataBase.") hides
// no row and the comparison is about the station list and the libraries alone; the contest holds an entrant
// that one other entrant alone worked, which only the station list keeps out of the rows.
TEST(UniqueRoad, TheRowsAreTheSameWhateverTheCallBook) {
    enum class StatoBook { Buono, Troncato, Vuoto, Assente };
    struct Caso {
        const char* nome;
        StatoBook stato;
    };
    const Caso casi[] = {{"good", StatoBook::Buono},
                         {"cut short", StatoBook::Troncato},
                         {"empty", StatoBook::Vuoto},
                         {"missing", StatoBook::Assente}};
    // station, its unique-call rows in order
    using Righe = std::map<std::string, std::vector<std::string>>;
    std::optional<Righe> attese;
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        Filed c;
        ASSERT_FALSE(c.batch.program_ended.has_value());
        const auto [entrante, lavorato_da] = entrante_lavorato_da_uno(c);
        ASSERT_FALSE(entrante.empty());
        const std::filesystem::path file_book = c.paths.in_programma(names::kVolpeBook);
        std::vector<std::pair<std::string, std::string>> voci;
        for (int i = 0; i < 40; ++i)
            voci.emplace_back("DL" + std::to_string(i) + "ZZZ", "JO62AB");
        scrivi_book(file_book, voci);
        if (caso.stato == StatoBook::Troncato)
            std::filesystem::resize_file(file_book, std::filesystem::file_size(file_book) - 7);
        if (caso.stato == StatoBook::Vuoto)
            std::filesystem::resize_file(file_book, 0);
        if (caso.stato == StatoBook::Assente)
            std::filesystem::remove(file_book);

        ContestSettings impostazioni;
        choose_contest(impostazioni, c.plan);
        // One console for both categories, as a committee opens it once.
        CatenaUnici catena(c.paths, impostazioni);
        catena.dialogs.keep_prompts(true);
        UniqueChecks& unici = catena.unici;
        Righe righe;
        int stazioni = 0;
        for (std::string_view cat : {"1A", "2A"})
            stazioni += catena.ogni_stazione(cat, [&](const std::string& call) {
                for (int k = 0; k < 50 && !catena.locatori.lista_dubbi().empty(); ++k)
                    catena.locatori.QSO_ok_Click();
                righe[call] = testi(unici.call_unici().righe());
                for (int k = 0; k < 50 && !unici.call_unici().empty(); ++k)
                    unici.marca_unico_Click(test::dato(catena.driver.run()));
                for (int k = 0; k < 50 && !catena.driver.lista_simili().empty(); ++k)
                    catena.notlog.no_errore_Click();
            });
        EXPECT_EQ(stazioni, c.batch.filed + 1);
        EXPECT_EQ(catena.console.snapshot().partecipanti().elenco().size(),
                  static_cast<std::size_t>(c.batch.filed + 1));
        for (const std::string& r : righe[lavorato_da])
            EXPECT_EQ(r.find(entrante), std::string::npos) << lavorato_da << ": " << r;
        EXPECT_EQ(catena.console.opzioni().Check5().valore, caso.stato == StatoBook::Buono ? 1 : 0);

        // The book is named at most once in the whole run: a damaged one with its file and cause, a missing
        // one as missing.
        int nominato = 0, assente = 0, imprevisti = 0;
        for (const Prompt& p : catena.dialogs.prompts()) {
            nominato += p.text.find(file_book.string() + " - file non leggibile") != std::string::npos;
            assente += p.text == " ARCHIVIO ASSENTE ";
            imprevisti += p.text.find("errore imprevisto") != std::string::npos;
        }
        EXPECT_EQ(nominato, caso.stato == StatoBook::Troncato ? 1 : 0);
        EXPECT_EQ(imprevisti, caso.stato == StatoBook::Troncato ? 1 : 0);
        EXPECT_EQ(assente, caso.stato == StatoBook::Assente ? 1 : 0);

        if (!attese) {
            // The contest lists unique calls (copied calls and non-entrants) and not at every station.
            std::size_t con_righe = 0;
            for (const auto& [call, r] : righe)
                con_righe += r.empty() ? 0 : 1;
            ASSERT_GT(con_righe, 6u);
            ASSERT_LT(con_righe, righe.size());
            attese = righe;
        } else {
            EXPECT_EQ(righe, *attese);
        }
    }
}

// A log filed while the console is open, after the run has checked the other category: the log of a station
// that one entrant alone worked. The unique calls of that entrant are those of the station list as it now
// stands: the late entrant is not listed, as it would be by the list of the run's start.
TEST(UniqueRoad, ALogFiledDuringTheRunCountsInTheStationList) {
    Filed c;
    ASSERT_FALSE(c.batch.program_ended.has_value());
    std::string categoria; // of the entrant that worked the station (the first planted non-entrant's)
    for (const GeneratedLog& l : c.gen->logs())
        if (categoria.empty() && l.fault == LogFault::NonEntrantWorked && l.expected == Outcome::Filed)
            categoria = l.categoria;
    ASSERT_FALSE(categoria.empty());
    ContestSettings impostazioni;
    choose_contest(impostazioni, c.plan);
    CatenaUnici catena(c.paths, impostazioni);
    std::string in_esame;
    std::vector<std::string> righe; // its unique-call rows (none when its check ended without a question)
    const auto decidi = [&](const std::string& call) {
        for (int k = 0; k < 50 && !catena.locatori.lista_dubbi().empty(); ++k)
            catena.locatori.QSO_ok_Click();
        if (call == in_esame)
            righe = testi(catena.unici.call_unici().righe());
        for (int k = 0; k < 50 && !catena.unici.call_unici().empty(); ++k)
            catena.unici.marca_unico_Click(test::dato(catena.driver.run()));
        for (int k = 0; k < 50 && !catena.driver.lista_simili().empty(); ++k)
            catena.notlog.no_errore_Click();
    };
    ASSERT_GT(catena.ogni_stazione(categoria == "1A" ? "2A" : "1A", decidi), 0);
    const auto [entrante, lavorato_da] = entrante_lavorato_da_uno(c);
    ASSERT_FALSE(entrante.empty());
    in_esame = lavorato_da;
    catena.ogni_stazione(categoria, decidi);
    int controllato = 0;
    for (const std::string& riga : read_lines(*percorso_classifica(c.paths, categoria)))
        controllato += rtrim(mid(riga, 1, 12)) == lavorato_da && !riga_da_esaminare(riga);
    EXPECT_EQ(controllato, 1) << lavorato_da << " was checked";
    for (const std::string& r : righe)
        EXPECT_EQ(r.find(entrante), std::string::npos) << lavorato_da << ": " << r;
}

} // namespace
} // namespace volpe::test
