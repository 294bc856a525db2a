// The report and province steps in the console window offscreen: "check n° ric." lists a wrong serial number
// and shows both logs with the QSO highlighted; "visualizza log" opens the frame; the report row waived, the
// province check lists a wrong province with the partner's filed log; the province row waived ends the
// station with the confirmation; "RST + NUM" ticked lists a wrong report too.
#include "app/ui/window_bench.h"
#include "check/console/ui/volpe_brughi_01_check.h"
#include "check/run/console_controls.h"
#include "check/run/error_list.h"
#include "common/line_file.h"
#include "common/text.h"
#include "contest/classification_file.h"
#include "contest/store_formats.h"
#include "support/contest_choice.h"
#include "support/person_driver.h"
#include "support/station_row.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

namespace volpe {

using test::WindowBench;

namespace {

std::string riga_cla(std::string_view call, int dichiarati) {
    return test::RigaStazione(call)
        .locatore("JN45AB")
        .provincia("VA")
        .qso("  2 ")
        .dichiarati(num_text(dichiarati))
        .finale(num_text(dichiarati))
        .percentuale(0);
}

// titolare, worked call, sent report and number, received report and number, received exchange, km
std::string record(std::string_view call, std::string_view inviato, std::string_view ricevuto,
                   std::string_view scambio, int km) {
    return "240601;1400;" + std::string(call) + ";1;" + std::string(inviato) + ";" + std::string(ricevuto) +
           ";" + std::string(scambio) + ";JN45AB;" + std::to_string(km) + ";;;;";
}

// QZ1AA received 009 from QZ2BB, which sent 57 001 (a wrong number, and a report QZ1AA logged as 59), and
// MI from QZ3CC (or the station `terzo`), whose province is CO and whose log is filed as `log_terzo`. The
// three are filed in 1A: the classification (QZ1AA first), the pools and the station list hold them.
struct ScambiBench : WindowBench {
    explicit ScambiBench(const std::string& terzo = "QZ3CC", const std::string& log_terzo = "1A-QZ3CC.edi") {
        QVERIFY(app.avvia());
        test::choose_contest(stato.impostazioni);
        test::write_crlf(*percorso_classifica(stato.paths, "1A"),
                         {std::string(intestazione_cla), riga_cla("QZ1AA", 12345), riga_cla("QZ2BB", 100),
                          riga_cla(terzo, 100)});
        std::vector<std::string> intestazione;
        for (int i = 1; i <= 6; ++i)
            intestazione.push_back("riga " + std::to_string(i));
        test::write_crlf(lista(), intestazione);
        const std::vector<std::pair<std::string, std::string>> qso = {
            {"QZ1AA", record("QZ2BB", "59;001", "59;009", "MI", 345)},
            {"QZ1AA", record(terzo, "59;002", "59;001", "MI", 200)},
            {"QZ2BB", record("QZ1AA", "57;001", "59;001", "VA", 345)},
            {terzo, record("QZ1AA", "59;001", "59;002", "VA", 200)},
        };
        std::vector<std::string> pool, tutti, slx;
        for (const auto& [titolare, rec] : qso) {
            pool.push_back(tracciato_somma_qso(rec, "JN45AB", fit(titolare, 12)));
            tutti.push_back(tracciato_somma_qso_tutti(rec, "1A", "JN45AB", fit(titolare, 12)));
            slx.push_back(tracciato_slx(fit(titolare, 12), rec));
        }
        const StorePaths sp = store_paths(stato.paths, "1A");
        test::write_crlf(sp.somma_qso, pool);
        test::write_crlf(sp.somma_qso_tutti, tutti);
        // The other stores filing writes with them (the libraries, which these checks do not read, empty).
        test::write_crlf(sp.slx, slx);
        for (const std::filesystem::path& f :
             {sp.qso_doppi, sp.lib_banda, sp.libreria_totale, sp.libreria_ita_est})
            test::write_crlf(f, {});
        test::write_crlf(store_paths(stato.paths, "1A").partecipanti_ita,
                         {tracciato_partecipante(fit("QZ1AA", 12), "JN45AB", "1A", "144", "VA"),
                          tracciato_partecipante(fit("QZ2BB", 12), "JN45AB", "1A", "144", "MI"),
                          tracciato_partecipante(fit(terzo, 12), "JN45AB", "1A", "144", "CO")});
        test::write_crlf(stato.paths.categoria("1A") / log_terzo,
                         {"[REG1TEST;1]", "TName=BRUGHIERA", "TDate=240601;240602", "PCall=" + terzo,
                          "PWWLo=JN45AB", "PExch=CO", "PAdr1="});
        console = qobject_cast<Volpe_brughi_01_Check*>(app.frm_check());
        ReferenceArchives archivi = console->motore().archivi().dati();
        archivi.archivio_caricato = 1;
        archivi.dati_caricati = 1;
        console->motore().archivi().sostituisci_dati(std::move(archivi));
    }
    std::filesystem::path lista() const { return stato.paths.categoria("1A") / "QZ1AA Lista errori.err"; }
    template <class W = QWidget> W* c(std::string_view nome) {
        return console->findChild<W*>(QString::fromLatin1(nome.data(), static_cast<int>(nome.size())));
    }
    // The classification loaded and QZ1AA in hand past its unique calls, its check in progress, as the chain
    // leaves it before the report check.
    void in_esame() {
        app.mostra(console);
        d = std::make_unique<test::PersonDriver>(console);
        QVERIFY(d->premi(ctl::check::Option1));
        StazioneInEsame& st = console->stazione().run().stazione;
        const std::string riga = console->motore().classifica().righe()[1];
        st.scegli_riga(1, riga);
        st.prendi(riga, riga);
        st.termina_unici();
        console->stazione().snapshot().aggiorna();
    }
    // The chain's step to the report check, as the unique-call stage takes it when nothing is left to review.
    void al_controllo_rapporto() {
        console->esegui([this] { console->stazione().check_N_ric_Click(); });
    }
    // QZ1AA in hand, its report row waived: the province check lists its QSO with `terzo`, and "visualizza
    // log" shows the partner's log, which must be the one `terzo` filed (PCall=`terzo`, PExch=CO) at its
    // province line.
    void mostra_log_del_terzo(const std::string& terzo) {
        in_esame();
        al_controllo_rapporto();
        dialogs.verify();
        test::PersonDriver& p = *d;
        QVERIFY(p.premi(ctl::check::convalida_qso_time));
        dialogs.verify();
        QCOMPARE(
            p.voci(ctl::check::Lista_err_prov),
            QStringList{QString::fromStdString("002 QZ1AA        MI  |  CO " + fit(terzo, 10) + " 200")});
        QCOMPARE(p.riga_scelta(ctl::check::Lista_err_prov), 0);

        QVERIFY(p.premi(ctl::check::vis_log));
        QVERIFY(p.visibile(ctl::check::Frame_Log_errori_tempo));
        QCOMPARE(p.testo(ctl::check::Label17), QString::fromStdString(" log del corrisp. :" + terzo));
        const QStringList corrispondente = p.voci(ctl::check::List_log_corrispondente);
        QCOMPARE(corrispondente.size(), 7);
        QCOMPARE(corrispondente[3], QString::fromStdString("PCall=" + terzo));
        QCOMPARE(p.riga_scelta(ctl::check::List_log_corrispondente), 5);
        QCOMPARE(corrispondente[5], QStringLiteral("PExch=CO"));
    }
    std::unique_ptr<test::PersonDriver> d;
    Volpe_brughi_01_Check* console = nullptr;
};

} // namespace

class ExchangeWindowTest : public QObject {
    Q_OBJECT
private slots:
    void reportRowThenProvinceRowToTheConfirmation();
    void rstNumTickedListsTheReport();
    void bothRowsBookedAndTheClassificationSaved();
    void theProvinceRowOfAShortPortableCallShowsItsFiledLog();
    void theProvinceRowShowsThePartnersLogInItsOwnCategory();
};

void ExchangeWindowTest::reportRowThenProvinceRowToTheConfirmation() {
    ScambiBench b;
    b.in_esame();
    b.al_controllo_rapporto();
    b.dialogs.verify();
    test::PersonDriver& p = *b.d;

    auto* orario = b.c<QListWidget>(ctl::check::Lista_err_orario);
    QCOMPARE(orario->count(), 1);
    QCOMPARE(orario->item(0)->text(), QStringLiteral("001 QZ1AA    009 :    001 QZ2BB      345"));
    QCOMPARE(orario->currentRow(), 0);
    // The row is shown at once: the station's log with its first QSO, the partner's with the QSO.
    auto* esame = b.c<QListWidget>(ctl::check::List_log_call_esame);
    auto* corrisp = b.c<QListWidget>(ctl::check::List_log_corrispondente);
    QCOMPARE(esame->count(), 2);
    QCOMPARE(esame->currentRow(), 0);
    QCOMPARE(corrisp->count(), 1);
    QCOMPARE(corrisp->currentRow(), 0);
    QVERIFY(p.raggiungibile(ctl::check::conf_err_RST));

    QVERIFY(p.premi(ctl::check::vis_log));
    QVERIFY(p.visibile(ctl::check::Frame_Log_errori_tempo));
    QVERIFY(p.fuori_vista().isEmpty());

    // The report row waived: the province check lists QZ3CC and shows its filed log at its PExch line.
    QVERIFY(p.premi(ctl::check::convalida_qso_time));
    b.dialogs.verify();
    QCOMPARE(orario->count(), 0);
    auto* province = b.c<QListWidget>(ctl::check::Lista_err_prov);
    QVERIFY(province->isVisible());
    QCOMPARE(province->count(), 1);
    QCOMPARE(province->item(0)->text(), QStringLiteral("002 QZ1AA        MI  |  CO QZ3CC      200"));
    QCOMPARE(corrisp->count(), 7);
    QCOMPARE(corrisp->currentRow(), 5);
    QCOMPARE(corrisp->currentItem()->text(), QStringLiteral("PExch=CO"));
    QVERIFY(p.raggiungibile(ctl::check::conf_err_PRO));
    QVERIFY(p.fuori_vista().isEmpty());
    QVERIFY(!std::filesystem::exists(b.stato.paths.in_field_day("tempi.txt")));

    // The province row waived: nothing booked, the confirmation closes the list with the score block.
    QVERIFY(p.premi(ctl::check::convalida_qso_prov));
    b.dialogs.verify();
    QCOMPARE(province->count(), 0);
    const auto righe = read_lines(b.lista());
    const auto blocco = blocco_punteggio_finale(12345, 12345);
    QCOMPARE(righe.size(), std::size_t{6} + blocco.size());
    QCOMPARE(righe[7], blocco[1]);
}

void ExchangeWindowTest::rstNumTickedListsTheReport() {
    ScambiBench b;
    b.in_esame();
    // The locator frame, as the station's start shows it: "RST + NUM" ticked there before the report check.
    b.console->schermo().visible(ctl::check::Frame_Controllo_locatori, true);
    QVERIFY(b.d->spunta(ctl::check::Check_RST_NUM, true));
    b.al_controllo_rapporto();
    b.dialogs.verify();
    QCOMPARE(b.d->voci(ctl::check::Lista_err_orario),
             QStringList{QStringLiteral("001 QZ1AA 59 009 : 57 001 QZ2BB      345")});
}

void ExchangeWindowTest::bothRowsBookedAndTheClassificationSaved() {
    ScambiBench b;
    b.in_esame();
    b.al_controllo_rapporto();
    b.dialogs.verify();
    test::PersonDriver& p = *b.d;
    QVERIFY(p.premi(ctl::check::conf_err_RST));
    b.dialogs.verify();
    // The last report row booked: the province check lists QZ3CC; its row booked ends the station.
    auto* province = b.c<QListWidget>(ctl::check::Lista_err_prov);
    QCOMPARE(province->count(), 1);
    QCOMPARE(province->currentRow(), 0);
    QVERIFY(p.premi(ctl::check::conf_err_PRO));
    b.dialogs.verify();
    QCOMPARE(province->count(), 0);
    const auto lista = read_lines(b.lista());
    QVERIFY(lista.size() >= std::size_t{8});
    QCOMPARE(QString::fromLatin1(lista[6].substr(7, 12)), QStringLiteral("QZ2BB       "));
    QCOMPARE(QString::fromLatin1(lista[7].substr(7, 12)), QStringLiteral("QZ3CC       "));
    // The confirmation saved and sorted the classification: the station's row holds its two errors and the
    // 545 km they took.
    QVERIFY(!p.raggiungibile(ctl::check::ordina));
    const auto salvata = read_lines(*percorso_classifica(b.stato.paths, "1A"));
    QCOMPARE(salvata.size(), std::size_t{4});
    QCOMPARE(QString::fromLatin1(salvata[1].substr(0, 12)), QStringLiteral("QZ1AA       "));
    QCOMPARE(QString::fromLatin1(salvata[1].substr(91, 13)), QStringLiteral(" 2    545    "));
}

// IW9U/P's log is filed as 1A-IW9U.edi: the province row with IW9U/P shows it (a log under the suffix's
// name, 1A-P.edi, is never the partner's).
void ExchangeWindowTest::theProvinceRowOfAShortPortableCallShowsItsFiledLog() {
    ScambiBench b("IW9U/P", "1A-IW9U.edi");
    test::write_crlf(b.stato.paths.categoria("1A") / "1A-P.edi", {"[REG1TEST;1]", "PCall=QZ9P"});
    b.mostra_log_del_terzo("IW9U/P");
}

// IW9U/6 is filed in 1A as 1A-IW9U.edi and IW9U/P in 2A as 2A-IW9U.edi: the province row with IW9U/6 shows
// IW9U/6's log, the one whose province the row compares, never IW9U/P's.
void ExchangeWindowTest::theProvinceRowShowsThePartnersLogInItsOwnCategory() {
    ScambiBench b("IW9U/6", "1A-IW9U.edi");
    const std::filesystem::path lista = store_paths(b.stato.paths, "2A").partecipanti_ita;
    std::vector<std::string> partecipanti = read_lines(lista);
    partecipanti.push_back(tracciato_partecipante(fit("IW9U/P", 12), "JN45AB", "2A", "144", "MI"));
    test::write_crlf(lista, partecipanti);
    test::write_crlf(b.stato.paths.categoria("2A") / "2A-IW9U.edi",
                     {"[REG1TEST;1]", "TName=BRUGHIERA", "TDate=240601;240602", "PCall=IW9U/P",
                      "PWWLo=JN45AB", "PExch=MI", "PAdr1="});
    // The stores of 2A filing writes with the log (IW9U/P's QSOs are none of these checks').
    const StorePaths sp = store_paths(b.stato.paths, "2A");
    for (const std::filesystem::path& f : {sp.somma_qso, sp.slx, sp.lib_banda})
        test::write_crlf(f, {});
    b.mostra_log_del_terzo("IW9U/6");
}

} // namespace volpe

QTEST_MAIN(volpe::ExchangeWindowTest)
#include "exchange_window_test.moc"
