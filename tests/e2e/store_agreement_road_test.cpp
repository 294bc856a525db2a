// The stores as the program leaves them in each state a station can be in (filed, under check when the
// program is killed, checked, closed after "SALTA", reset to the declared score, its check dropped, taken
// again after its check, deleted, scored by step 6, a late log filed): every step that reads them runs, and
// nothing is refused. Then each store of each state damaged each way (bytes that are no text, emptied, cut at
// a line boundary, cut inside a line, a line dropped, a line changed): step 5, step 6, step 7, the
// statistics, the absent stations and the deletion each refuse it when they read it, naming the file, and
// no file changes.
#include "check/console/catena_controlli.h"
#include "check/run/check_console.h"
#include "check/run/console_controls.h"
#include "check/run/console_fakes.h"
#include "check/run/error_list.h"
#include "check/run/error_messages.h"
#include "check/run/station_messages.h"
#include "classification/log_deletion.h"
#include "classification/moltiplicatori.h"
#include "classification/ricerca_assenti.h"
#include "common/line_file.h"
#include "common/text.h"
#include "contest/classification_file.h"
#include "contest/coerenza_archivi.h"
#include "contest/contest_settings.h"
#include "contest/error_list_entry.h"
#include "contest/error_list_path.h"
#include "contest/store_formats.h"
#include "stats/figure_statistiche.h"
#include "support/auto_dialogs.h"
#include "support/crash_child.h"
#include "support/edi_builder.h"
#include "support/generated_contest.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace volpe::test {
namespace {

namespace fs = std::filesystem;
using namespace ctl::check;

// The check console's engine over a program folder, driven as an operator drives it: the questions of a
// check (start, a station checked before, a check dropped, the reset) answered Yes, every other No.
struct Console {
    explicit Console(const ContestPaths& p) : paths(p) {
        carica_datacontest(paths.in_field_day(names::kDataContest), impostazioni);
        for (std::string_view f :
             {std::string_view("Inizio il controllo"), std::string_view("gia stato controllato"),
              msg_stazione::kAbbandonaControllo1, msg_errori::kAzzeraDomanda1,
              std::string_view("considerare valido")})
            dialogs.answer_questions(std::string(f), Answer::Yes);
        dialogs.keep_prompts(true);
    }
    void carica(std::string_view cat) { cat == "1A" ? console.Option1_Click() : console.Option2_Click(); }
    // The station of classification row `k` taken with a click.
    bool prendi(int k) {
        console.comandi().click_lista(listacall_banda, k);
        return console.in_esame().in_corso();
    }
    // The first row of the stage whose turn it is settled (booked, or taken as valid where the stage books
    // nothing for it); false when no stage lists a row.
    bool settle() {
        LocatorChecks& locatori = catena.locatori();
        ErrorChecks& errori = catena.errori();
        UniqueChecks& unici = catena.unici();
        ExchangeChecks& scambi = catena.scambi();
        StationDriver& driver = catena.stazione();
        if (!locatori.lista_dubbi().empty()) {
            console.comandi().click_pulsante(QSO_ok);
        } else if (!errori.righe_orario().empty()) {
            console.comandi().click_lista(Lista_err_orario, 0);
            console.comandi().click_pulsante(convalida_qso_time);
        } else if (!unici.call_unici().empty()) {
            console.comandi().click_lista(Call_unici, 0);
            console.comandi().click_pulsante(ok_call_unici);
        } else if (!driver.lista_simili().empty()) {
            // A missing QSO booked; a booking refused (a second entry against one partner) waived.
            const std::size_t n = driver.lista_simili().size();
            console.comandi().click_lista(Lista_simili, 0);
            console.comandi().click_pulsante(NO_in_log);
            if (driver.lista_simili().size() == n) {
                console.comandi().click_lista(Lista_simili, 0);
                console.comandi().click_pulsante(no_errore);
            }
        } else if (!errori.righe_rapporto().empty()) {
            const std::size_t n = errori.righe_rapporto().size();
            console.comandi().click_lista(Lista_err_orario, 0);
            console.comandi().click_pulsante(conf_err_RST);
            if (errori.righe_rapporto().size() == n) {
                console.comandi().click_lista(Lista_err_orario, 0);
                console.comandi().click_pulsante(convalida_qso_time);
            }
        } else if (!scambi.righe_provincia().empty()) {
            const std::size_t n = scambi.righe_provincia().size();
            console.comandi().click_lista(Lista_err_prov, 0);
            console.comandi().click_pulsante(conf_err_PRO);
            if (scambi.righe_provincia().size() == n) {
                console.comandi().click_lista(Lista_err_prov, 0);
                console.comandi().click_pulsante(convalida_qso_prov);
            }
        } else {
            return false;
        }
        return true;
    }
    // Every row settled until the check of the station in hand ends; one left with nothing to settle is
    // closed with "SALTA" and the save.
    void completa() {
        for (int k = 0; k < 1000 && console.in_esame().in_corso(); ++k)
            if (!settle()) {
                salta();
                break;
            }
    }
    void salta() {
        console.nasondi_Click();
        console.ordina_Click();
    }
    // Every station of the category checked, from the first still to check.
    void controlla_tutte(std::string_view cat) {
        carica(cat);
        catena.stazione().primo_dacontrollare_Click();
        std::string ultima;
        for (std::size_t giro = 0; giro < console.classifica().righe().size(); ++giro) {
            const std::string call = console.in_esame().call_in_esame();
            if (call.empty() || call == ultima)
                break;
            ultima = call;
            completa();
            catena.stazione().prossimo_Click();
        }
    }
    // The row of `call` in the classification in hand.
    int riga_di(std::string_view call) const {
        return static_cast<int>(console.classifica().riga_di_call(call).value_or(0));
    }

    const ContestPaths& paths;
    ContestSettings impostazioni;
    ReloadFlags ricarica;
    CategoryColours colori;
    AutoDialogs dialogs;
    FakeConsoleHost host;
    CountingBeeper beeper;
    CheckConsole console{ConsoleContext{paths, impostazioni, "test", ricarica, colori}, NoWindow::screen(),
                         dialogs, host, beeper};
    CatenaControlli catena{console, NoWindow::screen(), dialogs, beeper};
};

// Step 6 over one category: loaded, every station scored, saved.
void passo6(const ContestPaths& paths, std::string_view cat) {
    AutoDialogs d;
    d.queue_file(percorso_classifica(paths, cat)->string());
    classification::Moltiplicatori m(paths, {}, d);
    ASSERT_EQ(m.Carica_class_Click(), classification::Moltiplicatori::EsitoCarica::Caricata);
    for (std::size_t i = 1; i < m.numero_voci(); ++i)
        ASSERT_EQ(m.listacall_Click(static_cast<int>(i), {}).esito,
                  classification::Moltiplicatori::Esito::Calcolata)
            << m.voce(i);
    ASSERT_TRUE(m.Ordina_salva_cla_Click({}));
}

// The classification rows of a category, header left out.
std::vector<std::string> stazioni(const ContestPaths& paths, std::string_view cat) {
    std::vector<std::string> r = split_lines(slurp(*percorso_classifica(paths, cat)));
    if (!r.empty())
        r.erase(r.begin());
    return r;
}

// The row of the station the deletion is asked to delete: the last of 1A before the stores were damaged.
std::string riga_da_cancellare;

// The contest every state starts from, filed once: faults the checks book among its logs, and declared and
// undeclared duplicates.
const fs::path& contest_archiviato() {
    static TempDir dir;
    static const bool fatto = [] {
        const ContestPaths paths(dir.path());
        const ContestGenerator gen(ready_plan(17, 16, 30, 0.9,
                                              {LogFault::WrongSerialLogged, LogFault::WrongCallLogged,
                                               LogFault::WrongProvinceLogged, LogFault::DeclaredDuplicate,
                                               LogFault::BookedDuplicate, LogFault::QsoNotInPartnerLog}));
        const BatchIntake filing = file_generated_contest(paths, gen);
        return !filing.program_ended.has_value() && filing.filed >= 10;
    }();
    EXPECT_TRUE(fatto);
    return dir.path();
}

// A copy of the filed contest, its lock taken as start-up takes it.
void copia_contest(const fs::path& verso) {
    fs::copy(contest_archiviato(), verso, fs::copy_options::recursive);
    lock_program(ContestPaths(verso));
}

// A station of 1A whose check stops with rows to settle (a station with none goes through its whole check
// inside the click that takes it): its call, found once on a copy of the contest.
const std::string& stazione_con_righe() {
    static const std::string call = [] {
        TempDir t;
        copia_contest(t / "p");
        const ContestPaths paths(t / "p");
        for (const std::string& r : stazioni(paths, "1A")) {
            const std::string c = call_di_riga(r);
            Console console(paths);
            console.carica("1A");
            if (console.prendi(console.riga_di(c)))
                return c;
        }
        return std::string();
    }();
    EXPECT_FALSE(call.empty());
    return call;
}

struct Stato {
    const char* nome;
    std::function<void(const ContestPaths&)> fai;
};

// The station with rows taken and one error booked against one of its partners, through the booking every
// stage makes: its check still in progress, what the next steps of each state start from.
void presa_con_una_prenotazione(Console& c, const std::string& call) {
    c.carica("1A");
    ASSERT_TRUE(c.prendi(c.riga_di(call)));
    const std::string partner = call_di_riga(stazioni(c.paths, "1A").at(c.riga_di(call) == 1 ? 1 : 0));
    Prenotazione p;
    p.partner = partner;
    p.messaggio_rifiuto = messaggio_rifiuto(primo_pezzo_rifiuto(partner));
    p.voce = voce_num_ric(partner, "003", "59003", "59004", Km(100));
    p.km = Km(100);
    StationRun run = c.catena.stazione().run();
    ASSERT_EQ(prenota_errore(run, p), EsitoPrenotazione::Scritta);
    ASSERT_TRUE(c.console.in_esame().in_corso());
}

const Stato kStati[] = {
    {"Filed", [](const ContestPaths&) {}},
    {"UnderCheckKilled",
     [](const ContestPaths& p) {
         // A check started and left as a kill leaves it: its entries written, its row not.
         Console c(p);
         presa_con_una_prenotazione(c, stazione_con_righe());
         const auto k = c.console.classifica().riga_di_call(stazione_con_righe());
         ASSERT_TRUE(k.has_value());
         EXPECT_FALSE(riga_gia_controllata(stazioni(p, "1A").at(*k - 1)));
     }},
    {"Checked", [](const ContestPaths& p) { Console(p).controlla_tutte("1A"); }},
    {"SkippedAndClosed",
     [](const ContestPaths& p) {
         Console c(p);
         presa_con_una_prenotazione(c, stazione_con_righe());
         c.salta();
     }},
    {"ResetToTheDeclaredScore",
     [](const ContestPaths& p) {
         Console c(p);
         presa_con_una_prenotazione(c, stazione_con_righe());
         StationRun r = c.catena.stazione().run();
         c.catena.errori().Azzera_punteggio_Click(r);
     }},
    {"CheckDropped",
     [](const ContestPaths& p) {
         const std::string& call = stazione_con_righe();
         Console c(p);
         presa_con_una_prenotazione(c, call);
         // Another row clicked: the check in progress is dropped (and that row's station taken).
         c.prendi(c.riga_di(call) == 1 ? 2 : 1);
     }},
    {"TakenAgainAfterItsCheckAndKilled",
     [](const ContestPaths& p) {
         Console(p).controlla_tutte("1A");
         Console c(p);
         c.carica("1A");
         ASSERT_TRUE(c.prendi(c.riga_di(stazione_con_righe())));
         // The row checked before is left to be checked as its list is cut back.
         for (const std::string& r : stazioni(p, "1A")) {
             if (call_di_riga(r) == stazione_con_righe()) {
                 EXPECT_FALSE(riga_gia_controllata(r)) << r;
             }
         }
         EXPECT_EQ(slurp(percorso_lista_errori(p, "1A", stazione_con_righe())).find("\r\n  1 "),
                   std::string::npos);
     }},
    {"Deleted",
     [](const ContestPaths& p) {
         AutoDialogs d;
         const std::vector<std::string> r = stazioni(p, "1A");
         ASSERT_TRUE(classification::cancella_log_da_classifica(p, r[1], "1A", d));
     }},
    {"ScoredByStep6",
     [](const ContestPaths& p) {
         Console(p).controlla_tutte("1A");
         passo6(p, "1A");
         passo6(p, "2A");
     }},
    {"LateLogFiled",
     [](const ContestPaths& p) {
         Console(p).controlla_tutte("1A");
         passo6(p, "1A");
         AutoDialogs d;
         const std::vector<std::string> r = stazioni(p, "1A");
         ASSERT_TRUE(classification::cancella_log_da_classifica(p, r[2], "1A", d));
         AutoDialogs intake;
         ASSERT_FALSE(intake_folder(p, intake).program_ended.has_value());
     }},
};

// ---------------------------------------------------------------------------------------------------------
// The steps that read the stores, each run as the operator runs it; whether it refused the stores (told with
// a message that names `file`), and whether it ran.

struct PassoCheLegge {
    const char* nome;
    // The stores it reads, by file: a damage of one of them must be refused.
    std::function<bool(const ContestPaths&, const fs::path&)> legge;
    // Runs the step; true when it refused the stores with a message naming `file` (or, for `file` empty, when
    // it refused nothing).
    std::function<bool(const ContestPaths&, const fs::path& file, std::string& messaggi)> rifiuta;
};

bool nomina(const std::vector<Prompt>& prompts, const fs::path& file, std::string& messaggi) {
    bool trovato = false;
    for (const Prompt& p : prompts) {
        messaggi += p.text + "\n";
        if (p.text.find(file.string()) != std::string::npos &&
            p.text.find(" Il file\r ") != std::string::npos)
            trovato = true;
    }
    return trovato;
}

bool qualche_rifiuto(const std::vector<Prompt>& prompts, std::string& messaggi) {
    bool trovato = false;
    for (const Prompt& p : prompts) {
        messaggi += p.text + "\n";
        if (p.text.starts_with(" Il file\r ") || p.text.starts_with(" Le liste errori"))
            trovato = true;
    }
    return trovato;
}

// The console named an error list that disagrees with its row: its station, and the others, can be checked.
bool lista_da_ricontrollare(const std::vector<Prompt>& prompts) {
    for (const Prompt& p : prompts)
        if (p.text.find("Controlla di nuovo la stazione") != std::string::npos ||
            p.text.starts_with(" Le liste errori"))
            return true;
    return false;
}

bool esito(const std::vector<Prompt>& prompts, const fs::path& file, std::string& messaggi) {
    return file.empty() ? !qualche_rifiuto(prompts, messaggi) : nomina(prompts, file, messaggi);
}

bool in(const ArchiviRichiesti& r, const ContestPaths& p, const fs::path& f) {
    const auto chiesto = [](Uso u) { return u != Uso::No; };
    for (int c = 0; c < 2; ++c) {
        const std::string_view cat = c == 0 ? "1A" : "2A";
        const StorePaths sp = store_paths(p, cat);
        if ((chiesto(r.classifica[c]) && f == *percorso_classifica(p, cat)) ||
            (chiesto(r.pool[c]) && f == sp.somma_qso) || (chiesto(r.slx[c]) && f == sp.slx) ||
            (chiesto(r.libreria[c]) && f == sp.lib_banda) ||
            (chiesto(r.liste_errori[c]) && f.parent_path() == p.categoria(cat) && f.extension() == ".err") ||
            (chiesto(r.log[c]) && f.parent_path() == p.categoria(cat) && f.extension() == ".edi"))
            return true;
    }
    const StorePaths sp = store_paths(p, "1A");
    return (chiesto(r.pool_contest) && f == sp.somma_qso_tutti) || (chiesto(r.doppi) && f == sp.qso_doppi) ||
           (chiesto(r.libreria_totale) && f == sp.libreria_totale) ||
           (chiesto(r.libreria_ita_est) && f == sp.libreria_ita_est) ||
           (chiesto(r.partecipanti) && f == sp.partecipanti_ita);
}

const PassoCheLegge kPassi[] = {
    {"Step5",
     [](const ContestPaths& p, const fs::path& f) {
         return in(ArchiviRichiesti::del_passo(Passo::Console, "1A"), p, f);
     },
     [](const ContestPaths& p, const fs::path& f, std::string& m) {
         Console c(p);
         c.carica("1A");
         // No station is taken from stores that disagree. (A station's error list is the console's to
         // rebuild: it is not among the stores it refuses.)
         const bool taken = c.prendi(1);
         return esito(c.dialogs.prompts(), f, m) &&
                (f.empty() || lista_da_ricontrollare(c.dialogs.prompts()) || !taken);
     }},
    {"Step6",
     [](const ContestPaths& p, const fs::path& f) {
         return in(ArchiviRichiesti::del_passo(Passo::Punteggio, "1A"), p, f);
     },
     [](const ContestPaths& p, const fs::path& f, std::string& m) {
         AutoDialogs d;
         d.keep_prompts(true);
         d.queue_file(percorso_classifica(p, "1A")->string());
         classification::Moltiplicatori molt(p, {}, d);
         const auto caricata = molt.Carica_class_Click();
         if (caricata == classification::Moltiplicatori::EsitoCarica::Caricata)
             for (std::size_t i = 1; i < molt.numero_voci(); ++i)
                 molt.listacall_Click(static_cast<int>(i), {});
         molt.ESCi_moltiplicatori_Click({});
         return esito(d.prompts(), f, m) &&
                (f.empty() == (caricata == classification::Moltiplicatori::EsitoCarica::Caricata));
     }},
    {"Step7",
     [](const ContestPaths& p, const fs::path& f) {
         return in(ArchiviRichiesti::del_passo(Passo::Esportazione), p, f);
     },
     [](const ContestPaths& p, const fs::path& f, std::string& m) {
         // The export's check of its stores (the workbook itself is written by the report layer).
         AutoDialogs d;
         d.keep_prompts(true);
         CoerenzaArchivi v(p);
         const bool concordi = archivi_coerenti(v, ArchiviRichiesti::del_passo(Passo::Esportazione), d, "");
         return esito(d.prompts(), f, m) && concordi == f.empty();
     }},
    {"Statistics",
     [](const ContestPaths& p, const fs::path& f) {
         return in(ArchiviRichiesti::del_passo(Passo::Statistiche), p, f);
     },
     [](const ContestPaths& p, const fs::path& f, std::string& m) {
         AutoDialogs d;
         d.keep_prompts(true);
         const auto figure = stats::calcola_statistiche(p, d);
         return esito(d.prompts(), f, m) &&
                (figure.esito == stats::EsitoStatistica::ArchiviRifiutati) == !f.empty();
     }},
    {"AbsentStations",
     [](const ContestPaths& p, const fs::path& f) {
         return in(ArchiviRichiesti::del_passo(Passo::Assenti), p, f);
     },
     [](const ContestPaths& p, const fs::path& f, std::string& m) {
         AutoDialogs d;
         d.keep_prompts(true);
         const auto r = classification::verifica_assenti(p, d);
         return esito(d.prompts(), f, m) && r.has_value() == f.empty();
     }},
    {"Deletion",
     [](const ContestPaths& p, const fs::path& f) {
         return in(ArchiviRichiesti::del_passo(Passo::Cancellazione, "1A"), p, f);
     },
     [](const ContestPaths& p, const fs::path& f, std::string& m) {
         // The last station of 1A deleted (a damage of its own lines would go with it: the damage is made
         // among the others').
         AutoDialogs d;
         d.keep_prompts(true);
         d.default_answer(Answer::Yes);
         const bool cancellato = classification::cancella_log_da_classifica(p, riga_da_cancellare, "1A", d);
         return esito(d.prompts(), f, m) && cancellato == f.empty();
     }},
};

class StateOfTheStores : public ::testing::TestWithParam<Stato> {};

TEST_P(StateOfTheStores, AgreesForEveryStepAndEachDamageIsRefusedByEveryStepThatReadsIt) {
    const Stato& stato = GetParam();
    TempDir base;
    const fs::path cartella = base / "programma";
    copia_contest(cartella);
    const ContestPaths paths(cartella);
    stato.fai(paths);
    if (::testing::Test::HasFatalFailure())
        return;

    riga_da_cancellare = stazioni(paths, "1A").back();
    // Sound: every step runs and refuses nothing.
    for (const PassoCheLegge& passo : kPassi) {
        TempDir t;
        fs::copy(cartella, t / "p", fs::copy_options::recursive);
        lock_program(ContestPaths(t / "p"));
        std::string messaggi;
        EXPECT_TRUE(passo.rifiuta(ContestPaths(t / "p"), {}, messaggi))
            << stato.nome << " " << passo.nome << "\n"
            << messaggi;
    }

    // Each store damaged each way.
    const StorePaths sp = store_paths(paths, "1A");
    const std::vector<std::string> righe_cla = stazioni(paths, "1A");
    const std::string seconda = call_di_riga(righe_cla.at(1));
    const std::vector<fs::path> archivi = {*percorso_classifica(paths, "1A"),
                                           sp.partecipanti_ita,
                                           sp.somma_qso,
                                           sp.slx,
                                           sp.somma_qso_tutti,
                                           sp.qso_doppi,
                                           sp.lib_banda,
                                           sp.libreria_totale,
                                           sp.libreria_ita_est,
                                           percorso_lista_errori(paths, "1A", seconda)};
    const std::vector<std::string> danni = {"BinaryBytes",    "Emptied",      "CutAtALineBoundary",
                                            "CutInsideALine", "ALineDropped", "ALineChanged"};
    for (const fs::path& archivio : archivi) {
        const std::vector<std::string> righe = split_lines(slurp(archivio));
        if (righe.size() < 3)
            continue;
        // A line of the second station of 1A (the deletion takes the last), or two thirds down.
        std::size_t k = righe.size() * 2 / 3;
        for (std::size_t i = 0; i < righe.size(); ++i)
            if (archivio.extension() != ".err" && righe[i].find(seconda + " ") != std::string::npos &&
                i > 0) {
                k = i;
                break;
            }
        // An error list: its header's line that names the station.
        if (archivio.extension() == ".err")
            k = 3;
        for (const std::string& danno : danni) {
            std::string byte;
            std::vector<std::string> r = righe;
            if (danno == "BinaryBytes") {
                for (int i = 0; i < 300; ++i) {
                    const char ch = static_cast<char>((i * 37 + 11) % 256);
                    byte += ch == '\r' || ch == '\n' ? '\0' : ch;
                }
            } else if (danno == "Emptied") {
            } else if (danno == "CutAtALineBoundary") {
                r.resize(k);
                byte = join_crlf(r);
            } else if (danno == "CutInsideALine") {
                const std::string meta = r[k].substr(0, r[k].size() / 2);
                r.resize(k);
                byte = join_crlf(r) + meta;
            } else if (danno == "ALineDropped") {
                r.erase(r.begin() + static_cast<std::ptrdiff_t>(k));
                byte = join_crlf(r);
            } else {
                // A digit of the line changed: one its copies vouch for. (An error list's digit is its last
                // entry's km or the score block's: a list that holds only the intake's lines has no figure
                // any step reads.)
                if (archivio.extension() == ".err") {
                    std::size_t ultima = 0;
                    for (std::size_t i = 6; i < r.size(); ++i)
                        if (r[i].find_first_of("0123456789", 44) != std::string::npos &&
                            r[i].find(kMarcaDoppioNonDichiarato) == std::string::npos)
                            ultima = i;
                    if (ultima == 0)
                        continue;
                    k = ultima;
                }
                std::string& l = r[k];
                const std::size_t da = archivio == *percorso_classifica(paths, "1A")
                                           ? colonne_cla::kLocatore.inizio
                                       : archivio.extension() == ".err" ? 44
                                                                        : 13;
                std::size_t i = l.find_first_of("0123456789", da);
                if (archivio == sp.partecipanti_ita)
                    i = colonne_partecipante::kLocatore.inizio + 2;
                ASSERT_NE(i, std::string::npos) << archivio << " " << l;
                l[i] = l[i] == '9' ? '1' : static_cast<char>(l[i] + 1);
                byte = join_crlf(r);
            }
            for (const PassoCheLegge& passo : kPassi) {
                TempDir t;
                fs::copy(cartella, t / "p", fs::copy_options::recursive);
                const ContestPaths p(t / "p");
                lock_program(p);
                const fs::path danneggiato = p.programma() / fs::relative(archivio, cartella);
                write_file(danneggiato, byte);
                const auto prima = tree_snapshot(p.programma());
                const bool legge = passo.legge(p, danneggiato);
                std::string messaggi;
                const bool ok = passo.rifiuta(p, legge ? danneggiato : fs::path(), messaggi);
                // A store the step does not read may still be named through a copy it does read: only a
                // refusal of a store it reads is required.
                if (legge) {
                    EXPECT_TRUE(ok) << stato.nome << " " << passo.nome << " " << danneggiato.filename() << " "
                                    << danno << "\n"
                                    << messaggi;
                }
                // The console lets the operator check again the station whose error list disagrees with its
                // row (a list damaged, or a row's figures changed): that check writes.
                const bool ricontrollo = passo.nome == std::string_view("Step5") &&
                                         (archivio.extension() == ".err" ||
                                          messaggi.find("Controlla di nuovo") != std::string::npos);
                if (legge && !ricontrollo) {
                    EXPECT_EQ(tree_snapshot(p.programma()), prima)
                        << stato.nome << " " << passo.nome << " " << danneggiato.filename() << " " << danno
                        << "\n"
                        << snapshot_differences(tree_snapshot(p.programma()), prima);
                }
            }
        }
    }
}

// One line of a station dropped or changed in a store, and the way out the refusal gives taken as the
// operator takes it: the station named is deleted ("Cancella un log" of the band classification) and its log
// filed again. Then every step reads the folder and refuses nothing, and every other station keeps its check:
// its row and its error list are as they were.
TEST(TheWayOut, DeletingAndFilingAgainTheStationNamedMendsTheFolderAndKeepsTheOtherChecks) {
    TempDir base;
    const fs::path controllato = base / "controllato";
    copia_contest(controllato);
    Console(ContestPaths(controllato)).controlla_tutte("1A");
    const ContestPaths cp(controllato);
    const StorePaths sp0 = store_paths(cp, "1A");
    const std::string seconda = call_di_riga(stazioni(cp, "1A").at(1));
    const std::vector<fs::path> archivi = {sp0.partecipanti_ita, sp0.somma_qso,       sp0.slx,
                                           sp0.somma_qso_tutti,  sp0.qso_doppi,       sp0.lib_banda,
                                           sp0.libreria_totale,  sp0.libreria_ita_est};
    for (const fs::path& archivio : archivi)
        for (const bool togli : {true, false}) {
            SCOPED_TRACE(archivio.filename().string() + (togli ? " ALineDropped" : " ALineChanged"));
            TempDir t;
            fs::copy(controllato, t / "p", fs::copy_options::recursive);
            const ContestPaths p(t / "p");
            lock_program(p);
            const fs::path danneggiato = p.programma() / fs::relative(archivio, controllato);
            std::vector<std::string> r = split_lines(slurp(danneggiato));
            std::size_t k = r.size();
            for (std::size_t i = 0; i < r.size() && k == r.size(); ++i)
                if (r[i].find(seconda + " ") != std::string::npos)
                    k = i;
            if (k == r.size())
                continue; // the second station has no line here (no declared duplicate)
            if (togli) {
                r.erase(r.begin() + static_cast<std::ptrdiff_t>(k));
            } else {
                const std::size_t i = archivio == sp0.partecipanti_ita
                                          ? colonne_partecipante::kLocatore.inizio + 2
                                          : r[k].find_first_of("0123456789", 13);
                r[k][i] = r[k][i] == '9' ? '1' : static_cast<char>(r[k][i] + 1);
            }
            write_file(danneggiato, join_crlf(r) + "\r\n");

            CoerenzaArchivi coerenza(p);
            const auto rifiuto = coerenza.rifiuto(ArchiviRichiesti::del_passo(volpe::Passo::Console, "1A"));
            ASSERT_TRUE(rifiuto.has_value());
            const std::string testo = msg_archivi::rifiutato(*rifiuto, "");
            ASSERT_EQ(rifiuto->rimedio, Rimedio::CancellaEReinserisci) << testo;
            ASSERT_EQ(rifiuto->categoria, "1A") << testo;
            const std::string call = rifiuto->call;
            // What every other station's check left, before the way out.
            std::map<std::string, std::string> righe_prima, liste_prima;
            for (const std::string& riga : stazioni(p, "1A"))
                if (call_di_riga(riga) != call) {
                    righe_prima[call_di_riga(riga)] = riga;
                    liste_prima[call_di_riga(riga)] =
                        slurp(percorso_lista_errori(p, "1A", call_di_riga(riga)));
                }

            // The way out: the station's log deleted from the band classification and filed again.
            std::string riga_stazione;
            for (const std::string& riga : stazioni(p, "1A"))
                if (call_di_riga(riga) == call)
                    riga_stazione = riga;
            ASSERT_FALSE(riga_stazione.empty()) << testo;
            AutoDialogs cancella;
            cancella.default_answer(Answer::Yes);
            cancella.keep_prompts(true);
            ASSERT_TRUE(classification::cancella_log_da_classifica(p, riga_stazione, "1A", cancella))
                << testo << "\n"
                << (cancella.prompts().empty() ? "" : cancella.prompts().back().text);
            AutoDialogs intake;
            const BatchIntake filing = intake_folder(p, intake);
            ASSERT_FALSE(filing.program_ended.has_value());
            ASSERT_EQ(filing.filed, 1) << testo;

            for (const PassoCheLegge& passo : kPassi) {
                if (std::string_view(passo.nome) == "Deletion")
                    continue;
                TempDir u;
                fs::copy(p.programma(), u / "q", fs::copy_options::recursive);
                lock_program(ContestPaths(u / "q"));
                std::string messaggi;
                EXPECT_TRUE(passo.rifiuta(ContestPaths(u / "q"), {}, messaggi)) << passo.nome << "\n"
                                                                                << messaggi;
            }
            for (const std::string& riga : stazioni(p, "1A")) {
                const std::string c = call_di_riga(riga);
                if (c == call)
                    continue;
                EXPECT_EQ(riga, righe_prima[c]) << c;
                EXPECT_EQ(slurp(percorso_lista_errori(p, "1A", c)), liste_prima[c]) << c;
            }
        }
}

// The console loads one category, then the other: the stores found in agreement at the first load and not
// changed since are not read again, but a store changed meanwhile is checked whole and named, and the other
// classification is still checked against the station list.
TEST(StoresAtTheOtherCategory, AStoreChangedSinceTheFirstLoadOrTheOtherClassificationIsNamed) {
    struct Caso {
        const char* nome;
        // The file changed after the first load (none: nothing changed), and the column from which a digit
        // of one of its lines is changed.
        std::function<fs::path(const ContestPaths&)> file;
        std::size_t colonna;
    };
    const Caso casi[] = {
        {"NothingChanged", [](const ContestPaths&) { return fs::path(); }, 0},
        {"ContestLibrary", [](const ContestPaths& p) { return store_paths(p, "1A").libreria_ita_est; }, 13},
        {"OtherCategoryPool", [](const ContestPaths& p) { return store_paths(p, "2A").somma_qso; }, 13},
        {"OtherClassification", [](const ContestPaths& p) { return *percorso_classifica(p, "2A"); },
         colonne_cla::kLocatore.inizio},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        TempDir t;
        copia_contest(t / "p");
        const ContestPaths p(t / "p");
        Console c(p);
        c.carica("1A");
        std::string messaggi;
        ASSERT_TRUE(esito(c.dialogs.prompts(), {}, messaggi)) << messaggi;
        const fs::path file = caso.file(p);
        if (!file.empty()) {
            std::vector<std::string> r = split_lines(slurp(file));
            ASSERT_GT(r.size(), 2u);
            std::string& l = r[r.size() / 2];
            const std::size_t i = l.find_first_of("0123456789", caso.colonna);
            ASSERT_NE(i, std::string::npos) << l;
            l[i] = l[i] == '9' ? '1' : static_cast<char>(l[i] + 1);
            write_file(file, join_crlf(r));
        }
        const auto prima = tree_snapshot(p.programma());
        c.carica("2A");
        messaggi.clear();
        EXPECT_TRUE(esito(c.dialogs.prompts(), file, messaggi)) << messaggi;
        EXPECT_EQ(c.prendi(1), file.empty());
        if (!file.empty()) {
            EXPECT_EQ(tree_snapshot(p.programma()), prima);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryState, StateOfTheStores, ::testing::ValuesIn(kStati),
                         [](const ::testing::TestParamInfo<Stato>& i) { return std::string(i.param.nome); });

} // namespace
} // namespace volpe::test
