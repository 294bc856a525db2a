// The road to its end on a generated contest with a jolly station and stations of the bonus province: the
// logs are filed by the intake (step 4), every station of both categories goes through the check console
// (step 5, with no error found), step 6 scores every station and saves each classification by descending
// total (the multipliers engine), and step 7 writes the workbook and the PDF. Read back, every filed station
// is once in its category sheet and once in "Tutti", in descending order of a total the test computes itself
// from the station's row and pool lines; both categories are complete with their prizes, and the PDF has the
// pages the model gives.

#include "check/console/catena_controlli.h"
#include "check/locator/locator_checks.h"
#include "check/run/check_console.h"
#include "check/run/console_controls.h"
#include "check/run/console_fakes.h"
#include "check/run/console_messages.h"
#include "check/run/station_driver.h"
#include "classification/moltiplicatori.h"
#include "classification/station_score.h"
#include "common/line_file.h"
#include "common/province_table.h"
#include "common/text.h"
#include "contest/classification_file.h"
#include "contest/contest_paths.h"
#include "contest/error_list_path.h"
#include "contest/store_formats.h"
#include "export/esportazione_classifiche.h"
#include "export/export_fixture.h"
#include "export/pagination.h"
#include "export/report/scrittore_file.h"
#include "export/xlsx_reader.h"
#include "support/auto_dialogs.h"
#include "support/batch_intake.h"
#include "support/checks_stand_in.h"
#include "support/contest_choice.h"
#include "support/contest_generator.h"
#include "support/generated_contest.h"
#include "support/temp_dir.h"

#include <QtTest>

#include <algorithm>
#include <cstdio>
#include <map>
#include <regex>
#include <set>

namespace volpe::test {

namespace fs = std::filesystem;

namespace {

// The later checks found nothing: the station is saved with its rebuilt row, checked.
struct NessunAltroErrore : test::ChecksStandIn {
    void unici_Click(StationRun& run) override {
        run.stazione.scelta_nuova();
        console->ordina_Click();
    }
};

std::vector<std::string> campi(std::string_view record) {
    std::vector<std::string> f;
    std::size_t a = 0;
    for (std::size_t b; (b = record.find(';', a)) != std::string_view::npos; a = b + 1)
        f.emplace_back(record.substr(a, b - a));
    f.emplace_back(record.substr(a));
    return f;
}

// The station's total as the rules say it: its valid km, plus the distance of every QSO with a station of
// the bonus province whose call has a "0" after its first character and of every QSO with the jolly station,
// times the distinct provinces worked (1 when none).
long totale_atteso(std::string_view riga, const std::vector<std::string>& pool,
                   const std::set<std::string>& sigle, std::string_view jolly) {
    const double valido = val(mid(riga, 106, 6));
    double bonus = 0;
    std::set<std::string> province;
    for (const std::string& q : pool) {
        const std::vector<std::string> f = campi(q);
        const std::string call = rtrim(f[2]);
        const std::string prov = trim(f[8]);
        const double km = val(f[10]);
        if (sigle.contains(prov))
            province.insert(prov);
        if (prov == "FR" && call.find('0', 1) != std::string::npos)
            bonus += km;
        if (call.find(jolly) != std::string::npos)
            bonus += km;
    }
    return static_cast<long>((valido + bonus) *
                             static_cast<double>(std::max<std::size_t>(province.size(), 1)));
}

// The later checks of a station taken again: none starts, so its check stays in progress.
struct ControlloInAtto : test::ChecksStandIn {
    void unici_Click(StationRun&) override {}
};

// The check console of step 5 with its station driver and locator stage, the call book taken as loaded,
// the later checks `checks`.
struct Console {
    Console(const ContestPaths& paths, ContestSettings& contest, Dialogs& dialogs,
            test::ChecksStandIn& checks)
        : console(ConsoleContext{paths, contest, "0.3.9", ricarica, colori}, NoWindow::screen(), dialogs,
                  host, beeper),
          driver(parti_driver(console), NoWindow::screen(), dialogs, checks, checks, rinvio_locatori, checks),
          locatori(parti_locatori(console), driver, NoWindow::screen(), dialogs) {
        ReferenceArchives archivi = console.archivi().dati();
        archivi.archivio_caricato = 1;
        archivi.dati_caricati = 1;
        console.archivi().sostituisci_dati(std::move(archivi));
        rinvio_locatori.checks = &locatori;
        checks.console = &console;
    }
    ReloadFlags ricarica;
    CategoryColours colori;
    FakeConsoleHost host;
    CountingBeeper beeper;
    test::LocatorStepLater rinvio_locatori;
    CheckConsole console;
    StationDriver driver;
    LocatorChecks locatori;
};

// Step 5 for one category: every station through "1°Vuoto" and "prossimo", the later checks finding nothing.
void controlla_tutte(const ContestPaths& paths, ContestSettings& contest, std::string_view cat) {
    AutoDialogs dialogs;
    dialogs.answer_questions("considerare valido", Answer::Yes);
    NessunAltroErrore checks;
    Console c(paths, contest, dialogs, checks);
    cat == "1A" ? c.console.Option1_Click() : c.console.Option2_Click();
    const int stazioni = static_cast<int>(c.console.classifica().righe().size()) - 1;
    c.driver.primo_dacontrollare_Click();
    for (int giro = 0; giro <= stazioni; ++giro) {
        for (int k = 0; k < 100 && !c.locatori.lista_dubbi().empty(); ++k)
            c.locatori.QSO_ok_Click();
        QCOMPARE(c.console.in_esame().in_corso(), false);
        c.driver.prossimo_Click();
    }
}

std::string esegui(const std::string& comando) {
    FILE* p = popen(comando.c_str(), "r");
    std::string out;
    char buf[4096];
    for (std::size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;)
        out.append(buf, n);
    pclose(p);
    return out;
}

} // namespace

class ExportRoadTest : public QObject {
    Q_OBJECT
private slots:
    void theRoadEndsInTheWorkbookAndThePdf() {
        TempDir dir;
        ContestPaths paths(dir.path());
        const classification::ImpostazioniPunteggio punteggio;
        ContestPlan plan;
        plan.seed = 41;
        plan.stations = 48;
        plan.qsos_per_log = 30;
        plan.stage = LogStage::Ready;
        plan.jolly_call = punteggio.call_jolly;
        plan.fr_stations = 4;
        const ContestGenerator gen(plan);

        // Step 4.
        const BatchIntake filing = file_generated_contest(paths, gen);
        QVERIFY(!filing.program_ended.has_value());
        std::map<std::string, std::string> filed; // call -> category
        for (const GeneratedLog& l : gen.logs())
            if (l.expected == Outcome::Filed)
                filed[l.call] = l.categoria;
        QCOMPARE(filing.filed, static_cast<int>(filed.size()));
        QVERIFY(filed.contains(punteggio.call_jolly));

        ContestSettings contest;
        choose_contest(contest, plan);

        // Step 5: every station through "1°Vuoto" and "prossimo".
        for (std::string_view cat : {"1A", "2A"}) {
            controlla_tutte(paths, contest, cat);
            if (QTest::currentTestFailed())
                return;
        }

        // Step 6: every station scored as the operator walks the list, each classification saved.
        const ProvinceTable tabella = [] {
            ProvinceTable t;
            t.elenco_province_click();
            return t;
        }();
        std::set<std::string> sigle;
        for (int i = 1; i <= 110; ++i)
            if (!tabella.code(i).empty())
                sigle.insert(tabella.code(i));
        std::map<std::string, long> totali;
        int fr = 0, jolly = 0;
        for (std::string_view cat : {"1A", "2A"}) {
            const fs::path file = *percorso_classifica(paths, cat);
            std::map<std::string, std::string> righe; // call -> its row before step 6
            for (const std::string& r : read_lines(file))
                righe[rtrim(mid(r, 1, 12))] = r;
            std::map<std::string, std::vector<std::string>> pool;
            for (const std::string& q : read_lines(store_paths(paths, cat).somma_qso))
                if (q.size() > 12)
                    pool[rtrim(q.substr(q.size() - 12))].push_back(q);
            AutoDialogs dialogs;
            dialogs.keep_prompts(true);
            dialogs.queue_file(file.string());
            classification::Moltiplicatori m(paths, punteggio, dialogs);
            QCOMPARE(m.Carica_class_Click(), classification::Moltiplicatori::EsitoCarica::Caricata);
            for (std::size_t i = 1; i < m.numero_voci(); ++i) {
                const auto e = m.listacall_Click(static_cast<int>(i), {});
                QCOMPARE(e.esito, classification::Moltiplicatori::Esito::Calcolata);
                const auto& r = e.risultato;
                totali[r.call] = totale_atteso(righe.at(r.call), pool[r.call], sigle, punteggio.call_jolly);
                QCOMPARE(static_cast<long>(r.totale), totali[r.call]);
                fr += r.call_fr;
                jolly += r.jolly;
            }
            QVERIFY(m.Ordina_salva_cla_Click({}));
        }
        QVERIFY(fr > 0);    // the bonus province met real QSOs
        QVERIFY(jolly > 0); // and so did the jolly station

        // Step 7.
        AmbienteFinto ambiente;
        StampantiFisse stampanti({"PDF"}, "PDF");
        ScrittoreFile scrittore;
        FixedClock clock({2024, 7, 8});
        AutoDialogs dialogs;
        dialogs.keep_prompts(true);
        EsportazioneClassifiche esportazione(paths, contest, "0.3.9", ambiente, stampanti, scrittore, clock,
                                             NoWindow::screen(), dialogs);
        esportazione.Form_Load();
        esportazione.crea_cla_xls_01_Click();
        QCOMPARE(dialogs.prompts().size(), std::size_t{1});
        QVERIFY(dialogs.prompts()[0].text.starts_with(" Procedura terminata correttamente."));

        const XlsxLetto x(dir / "BRUGHIERA  2024.xlsx");
        QCOMPARE(x.fogli(), (std::vector<std::string>{"Tutti", "1A-144", "2A-144"}));
        // Each sheet's stations in order, read down column B; "Tutti" holds the 1A block, then the 2A one.
        const auto stazioni_del_foglio = [&](int foglio) {
            std::vector<std::pair<std::string, long>> v;
            const std::string& xml = x.foglio(foglio);
            static const std::regex kCella("<c r=\"B(\\d+)\"");
            for (std::sregex_iterator it(xml.begin(), xml.end(), kCella), fine; it != fine; ++it) {
                const std::string riga = (*it)[1].str();
                if (x.cella(foglio, "A" + riga).tipo != "")
                    continue; // a title row
                const std::string call = rtrim(x.testo(foglio, "B" + riga));
                if (call.empty() || call == "Call")
                    continue;
                v.emplace_back(call, std::stol(x.cella(foglio, "P" + riga).valore));
            }
            return v;
        };
        std::vector<std::pair<std::string, long>> tutti_attesi;
        for (int foglio : {2, 3}) {
            const std::string cat = foglio == 2 ? "1A" : "2A";
            const auto v = stazioni_del_foglio(foglio);
            std::set<std::string> viste;
            for (std::size_t i = 0; i < v.size(); ++i) {
                QVERIFY2(viste.insert(v[i].first).second, v[i].first.c_str());
                QCOMPARE(filed.at(v[i].first), cat);
                QCOMPARE(v[i].second, totali.at(v[i].first));
                if (i > 0)
                    QVERIFY(v[i - 1].second >= v[i].second);
            }
            QCOMPARE(static_cast<long>(viste.size()),
                     static_cast<long>(std::count_if(filed.begin(), filed.end(),
                                                     [&](const auto& e) { return e.second == cat; })));
            QCOMPARE(x.testo(foglio, "A1"), std::string("Contest Field Day  BRUGHIERA  2024"));
            QCOMPARE(x.testo(foglio, "Q5"), std::string("1\xC2\xB0 premio"));
            QCOMPARE(x.testo(foglio, "Q6"), std::string("2\xC2\xB0 premio"));
            tutti_attesi.insert(tutti_attesi.end(), v.begin(), v.end());
        }
        QCOMPARE(stazioni_del_foglio(1), tutti_attesi);

        const fs::path pdf = dir / "Fiel day Brughieria 2024 .pdf";
        std::smatch m;
        const std::string info = esegui("pdfinfo '" + pdf.string() + "'");
        static const std::regex kPagine("Pages:\\s+(\\d+)");
        QVERIFY(std::regex_search(info, m, kPagine));
        const CartellaLavoro& k = esportazione.cartella();
        QCOMPARE(std::stoi(m[1]),
                 static_cast<int>(impagina(k.foglio("Tutti"), k.altezza_riga_standard).size()));
    }

    // After step 6, a station taken again in the console and its check dropped with no booking ("Exit",
    // "S\xEC" to abandon it): the classification keeps every other station's multiplier and total byte for
    // byte, the dropped station's row goes back to a row to check, without them, and the console says that
    // step 6 must be run again. Step 7 then names that station and asks: No writes nothing and leaves the
    // workbook of before; Yes writes the sheet with the others' scores and none for it. Step 7 once wrote a
    // sheet ranked by km with an empty "Punteggio" column and said it had succeeded.
    void aDropAfterStep6KeepsTheOtherTotalsAndStep7Asks() {
        TempDir dir;
        ContestPaths paths(dir.path());
        ContestPlan plan;
        plan.seed = 43;
        plan.stations = 16;
        plan.qsos_per_log = 20;
        plan.stage = LogStage::Ready;
        const ContestGenerator gen(plan);
        QVERIFY(!file_generated_contest(paths, gen).program_ended.has_value());
        ContestSettings contest;
        choose_contest(contest, plan);
        for (std::string_view cat : {"1A", "2A"}) {
            controlla_tutte(paths, contest, cat);
            if (QTest::currentTestFailed())
                return;
            AutoDialogs dialogs;
            dialogs.queue_file(percorso_classifica(paths, cat)->string());
            classification::Moltiplicatori m(paths, {}, dialogs);
            QCOMPARE(m.Carica_class_Click(), classification::Moltiplicatori::EsitoCarica::Caricata);
            for (std::size_t i = 1; i < m.numero_voci(); ++i)
                QCOMPARE(m.listacall_Click(static_cast<int>(i), {}).esito,
                         classification::Moltiplicatori::Esito::Calcolata);
            QVERIFY(m.Ordina_salva_cla_Click({}));
        }
        const fs::path cla = *percorso_classifica(paths, "1A");
        const std::vector<std::string> dopo_passo6 = read_lines(cla);
        QVERIFY(dopo_passo6.size() > 3);
        for (std::size_t k = 1; k < dopo_passo6.size(); ++k)
            QCOMPARE(dopo_passo6[k].size(), std::size_t{132});

        AmbienteFinto ambiente;
        StampantiFisse stampanti({"PDF"}, "PDF");
        ScrittoreFile scrittore;
        FixedClock clock({2024, 7, 8});
        const auto esporta = [&](AutoDialogs& dialogs) {
            EsportazioneClassifiche esportazione(paths, contest, "0.3.9", ambiente, stampanti, scrittore,
                                                 clock, NoWindow::screen(), dialogs);
            esportazione.Form_Load();
            esportazione.crea_cla_xls_01_Click();
        };
        const fs::path cartella_excel = dir / "BRUGHIERA  2024.xlsx";
        {
            AutoDialogs dialogs;
            dialogs.keep_prompts(true);
            esporta(dialogs);
            QCOMPARE(dialogs.prompts().size(), std::size_t{1});
            QVERIFY(dialogs.prompts()[0].text.starts_with(" Procedura terminata correttamente."));
        }
        const std::string excel_prima = read_bytes(cartella_excel);

        // Step 5 again: the second station taken, its check in progress, then dropped.
        const std::string lasciata = call_di_riga(dopo_passo6[2]);
        {
            AutoDialogs dialogs;
            dialogs.answer_questions("Inizio il controllo", Answer::Yes);
            dialogs.answer_questions("stato controllato", Answer::Yes);
            dialogs.answer_questions("Vuoi abbandonarlo", Answer::Yes);
            ControlloInAtto checks;
            Console c(paths, contest, dialogs, checks);
            c.console.Option1_Click();
            c.console.comandi().click_lista(ctl::check::listacall_banda, 2);
            QCOMPARE(c.console.in_esame().call_in_esame(), lasciata);
            QVERIFY(c.console.in_esame().in_corso());
            QVERIFY(c.driver.lascia_controllo_in_atto());
            QVERIFY(!c.console.in_esame().in_corso());
            QCOMPARE(dialogs.last_message(), msg_console::passo6_da_ripetere("1A", lasciata));
        }
        std::vector<std::string> attese = dopo_passo6;
        attese[0].resize(kLunghezzaRigaCla);
        attese[2] = riga_da_controllare(dopo_passo6[2]);
        QCOMPARE(read_lines(cla), attese);

        // Step 7: the station without its total is named; No leaves the workbook of before.
        const std::string domanda = msg_excel::senza_totale({{"1A", {lasciata}}});
        {
            AutoDialogs dialogs;
            dialogs.keep_prompts(true);
            esporta(dialogs);
            QCOMPARE(dialogs.prompts().size(), std::size_t{1});
            QCOMPARE(dialogs.prompts()[0].text, domanda);
            QCOMPARE(read_bytes(cartella_excel), excel_prima);
        }
        // Another station's error list cut short: the question comes first, and No leaves it unread and
        // untold; Yes names it and writes nothing.
        {
            const fs::path lista = percorso_lista_errori(paths, "1A", call_di_riga(dopo_passo6[3]));
            const std::vector<std::string> intera = read_lines(lista);
            std::vector<std::string> tagliata = intera;
            tagliata.pop_back();
            write_crlf(lista, tagliata);
            for (const Answer risposta : {Answer::No, Answer::Yes}) {
                AutoDialogs dialogs;
                dialogs.keep_prompts(true);
                dialogs.answer_questions("manca il punto 6", risposta);
                esporta(dialogs);
                QCOMPARE(dialogs.prompts()[0].text, domanda);
                QCOMPARE(dialogs.prompts().size(), std::size_t{risposta == Answer::Yes ? 2U : 1U});
                if (risposta == Answer::Yes) {
                    QVERIFY2(dialogs.prompts()[1].text.find(lista.filename().string()) != std::string::npos,
                             dialogs.prompts()[1].text.c_str());
                    QVERIFY(dialogs.prompts()[1].text.find(msg_excel::kNonEsportata) != std::string::npos);
                }
                QCOMPARE(read_bytes(cartella_excel), excel_prima);
            }
            write_crlf(lista, intera);
        }
        AutoDialogs dialogs;
        dialogs.keep_prompts(true);
        dialogs.answer_questions("manca il punto 6", Answer::Yes);
        esporta(dialogs);
        QCOMPARE(dialogs.prompts().size(), std::size_t{2});
        QCOMPARE(dialogs.prompts()[0].text, domanda);
        QVERIFY(dialogs.prompts()[1].text.starts_with(" Procedura terminata correttamente."));
        const XlsxLetto x(cartella_excel);
        for (std::size_t k = 1; k < attese.size(); ++k) {
            const std::string riga = std::to_string(k + 4);
            QCOMPARE(rtrim(x.testo(2, "B" + riga)), call_di_riga(attese[k]));
            if (k == 2)
                QCOMPARE(x.cella(2, "P" + riga).valore, std::string());
            else
                QCOMPARE(std::stol(x.cella(2, "P" + riga).valore),
                         static_cast<long>(totale_di_riga(attese[k])));
        }
    }
};

} // namespace volpe::test

QTEST_MAIN(volpe::test::ExportRoadTest)
#include "export_road_test.moc"
