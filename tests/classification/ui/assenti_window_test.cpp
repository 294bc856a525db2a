// The absent-stations window: the search fills its lists and counts, a click on an absent call rebuilds its
// log into the list and the 144 row of the grid, the save writes the two files, and the exits lead back to
// the statistics window.
#include "app/ui/window_bench.h"
#include "classification/absent_controls.h"
#include "classification/ricerca_assenti.h"
#include "classification/ui/volpe_brughi_07_assenti.h"
#include "common/text.h"
#include "contest/error_list_entry.h"
#include "contest/error_list_path.h"
#include "contest/store_formats.h"
#include "stats/stats_controls.h"
#include "support/filed_stores.h"
#include "support/person_driver.h"
#include "support/station_row.h"

#include "common/ui/qt_printer.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinterInfo>
#include <QPushButton>
#include <QtTest>

#include <filesystem>

namespace volpe {

namespace c = ctl::assenti;
namespace fs = std::filesystem;
using test::WindowBench;
using F = VolpeApplication::Finestra;

namespace {

// The print layer's fake: the lines printed go to the test's vector.
struct Stampa : Printer {
    explicit Stampa(std::vector<std::string>& righe) : righe_(righe) {}
    void orientation(Orientation) override {}
    void font(std::string_view, int) override {}
    void line(std::string_view testo) override { righe_.emplace_back(testo); }
    void new_page() override {}
    std::optional<std::filesystem::path> end() override { return std::nullopt; }
    std::vector<std::string>& righe_;
};

// One filed station of 1A, I1AAA, that worked each call of `assenti` once, sending it the serial given; none
// of those calls sent a log. I1AAA is checked: one error (10 km) in its list, its final km 900.
void un_titolare_e_assenti(const ContestPaths& p,
                           std::initializer_list<std::pair<const char*, const char*>> assenti) {
    test::StazioneArchiviata titolare("I1AAA");
    titolare.libreria = {{"I1AAA"}};
    for (const auto& [call, seriale] : assenti) {
        titolare.record.push_back("261214;0630;" + std::string(call) + ";1;59;001;59;" + seriale +
                                  ";;JN45AA;100;;;;");
        titolare.libreria.push_back({call});
    }
    titolare.riga =
        test::RigaStazione("I1AAA").locatore("JN45AA").dichiarati(" 910").esito(" 1    10").finale(" 900");
    test::ArchiviArchiviati archivi = test::archivi_di(p, {titolare});
    archivi[percorso_lista_errori(p, "1A", "I1AAA")].push_back(
        {tracciato_errore(1, voce_locator(assenti.begin()->first, "001", "JN45AA", "JN45AB", Km(10))), 0});
    test::scrivi_archivi(archivi);
}

} // namespace

class AssentiWindowTest : public QObject {
    Q_OBJECT
private slots:
    void withoutAPrinterThePrintOutIsAPdfInTheGivenFolder() {
        if (!QPrinterInfo::defaultPrinter().isNull())
            QSKIP("this machine has a printer");
        test::TempDir dir;
        test::write_file(dir / "log assente.pdf", "old");
        QtPrinter stampante(dir.path(), "log assente.pdf");
        stampante.font("courier New", 12);
        stampante.line("Log ricostruito di IQ9ABC/P");
        const auto pdf = stampante.end();
        QVERIFY(pdf.has_value());
        QCOMPARE(*pdf, dir / "log assente.pdf");
        QCOMPARE(test::slurp(*pdf).substr(0, 5), std::string("%PDF-"));
        QCOMPARE(test::entries(dir.path()), std::vector<std::string>{"log assente.pdf"}); // no temporary left
    }

    void searchRebuildSaveAndExit() {
        WindowBench b;
        QVERIFY(b.app.avvia());
        const ContestPaths& p = b.stato.paths;
        b.stato.impostazioni.nome_contest_scelto = "BRUGHIERA";
        un_titolare_e_assenti(p, {{"IQ9ABC/P", "057"}});

        QVERIFY(b.persona().menu("statistiche"));
        QVERIFY(b.persona(b.app.frm_statistica()).menu(ctl::statistica::kAssenti));
        QWidget* w = b.app.frm_assenti();
        test::PersonDriver d = b.persona(w);
        auto ctl = [&]<class W = QWidget>(const char* nome) {
            return w->findChild<W*>(QString::fromLatin1(nome));
        };
        QVERIFY(!ctl.operator()<QPushButton>(c::kStampa_log_assente)->isEnabled());

        QVERIFY(d.premi(c::kVerifica_assenti));
        auto* ordinati = ctl.operator()<QListWidget>(c::kLista_ord_assenti);
        QCOMPARE(ordinati->count(), 1);
        QCOMPARE(ordinati->item(0)->text(), QStringLiteral("  1    IQ9ABC/P    "));
        QCOMPARE(ctl.operator()<QListWidget>(c::kList_libreria)->count(), 2);
        QCOMPARE(ctl.operator()<QLineEdit>(c::kPerc_assenti)->text(), QStringLiteral("50,0%"));
        QCOMPARE(ctl.operator()<QLineEdit>(c::kCall_T)->text(), QStringLiteral("2"));
        // Each count and each percentage is read beside the words that name it.
        const std::pair<const char*, QString> nomi[] = {
            {c::kQsofraita, QStringLiteral("qso")}, {c::kCall_T, QStringLiteral("call T")},
            {c::kCall_log, QStringLiteral("log")},  {c::kPerc_log_inv, QStringLiteral("% log")},
            {c::kNo_log, QStringLiteral("no log")}, {c::kPerc_assenti, QStringLiteral("% no log")}};
        for (const auto& [casella, nome] : nomi)
            QCOMPARE(d.etichetta_di(casella), nome);
        QCOMPARE(d.testo(c::kPerc_log_inv), QStringLiteral("50,0%"));

        // The rebuild's length comes from the time of day, taken at its start and at its end.
        b.clock.set_times({{23, 59, 58, 0}, {0, 0, 1, 500}});
        QVERIFY(d.seleziona(c::kLista_ord_assenti, 0));
        QCOMPARE(ctl.operator()<QLabel>(c::kTempo)->text(), QStringLiteral("3"));
        QVERIFY(!ctl(c::kLabel_secondi)->isHidden());
        QCOMPARE(ctl.operator()<QLabel>(c::kLabel_call)->text(), QStringLiteral("IQ9ABC/P"));
        QCOMPARE(ctl.operator()<QLabel>(c::kGriglia[0][c::kColQso])->text(), QStringLiteral("1"));
        QCOMPARE(ctl.operator()<QLabel>(c::kGriglia[0][c::kColPunteggio])->text(), QStringLiteral("5700"));
        QCOMPARE(ctl.operator()<QLabel>(c::kGriglia[0][c::kColPosizione])->text(), QStringLiteral("1 su 1"));
        QCOMPARE(ctl.operator()<QListWidget>(c::kLog_assente)->count(), 1);
        QVERIFY(ctl.operator()<QPushButton>(c::kStampa_log_assente)->isEnabled());

        std::vector<std::string> stampate;
        qobject_cast<Volpe_brughi_07_assenti*>(w)->usa_stampante(std::make_unique<Stampa>(stampate));
        QVERIFY(d.premi(c::kStampa_log_assente));
        QCOMPARE(stampate.size(), std::size_t{6});
        QCOMPARE(stampate.at(0), std::string("Log ricostruito di IQ9ABC/P"));
        QVERIFY(fs::exists(p.in_programma("IQ9ABC_P log assente.txt")));
        QVERIFY(fs::exists(p.in_programma("log assente.prn")));

        w->close();
        QVERIFY(!w->isVisible());
        QVERIFY(b.app.frm_statistica()->isVisible());
    }

    // The arrow keys in the list of absent calls once moved the highlight while the call shown, its rebuilt
    // log and the log "Salva e Stampa" saved stayed those of the row clicked before: the row highlighted is
    // the station rebuilt, shown and saved, whether it was reached by a click or by the keys.
    void theArrowKeysRebuildTheHighlightedCall() {
        WindowBench b;
        QVERIFY(b.app.avvia());
        const ContestPaths& p = b.stato.paths;
        b.stato.impostazioni.nome_contest_scelto = "BRUGHIERA";
        // Three absent calls, each worked once by the one filed station, with serials 57, 23 and 9 sent.
        un_titolare_e_assenti(p, {{"IQ9ABC/P", "057"}, {"IZ1BBB", "023"}, {"IZ2CCC", "009"}});

        QVERIFY(b.persona().menu("statistiche"));
        QVERIFY(b.persona(b.app.frm_statistica()).menu(ctl::statistica::kAssenti));
        QWidget* w = b.app.frm_assenti();
        test::PersonDriver d = b.persona(w);
        std::vector<std::string> stampate;
        qobject_cast<Volpe_brughi_07_assenti*>(w)->usa_stampante(std::make_unique<Stampa>(stampate));
        QVERIFY(d.premi(c::kVerifica_assenti));
        QCOMPARE(d.voci(c::kLista_ord_assenti),
                 QStringList({QStringLiteral("  1    IQ9ABC/P    "), QStringLiteral("  1    IZ1BBB      "),
                              QStringLiteral("  1    IZ2CCC      ")}));

        // The row highlighted and what the window shows of the call rebuilt: its call, its one QSO and the
        // serial it sent.
        auto mostra = [&](int riga, const QString& call, const QString& seriale) {
            QCOMPARE(d.riga_scelta(c::kLista_ord_assenti), riga);
            QCOMPARE(d.testo(c::kLabel_call), call);
            const QStringList log = d.voci(c::kLog_assente);
            QCOMPARE(log.size(), 1);
            QVERIFY2(log.front().contains(call), qPrintable(log.front()));
            QCOMPARE(d.testo(c::kGriglia[0][c::kColProgressivo]), seriale);
        };
        QVERIFY(d.seleziona(c::kLista_ord_assenti, 0));
        mostra(0, QStringLiteral("IQ9ABC/P"), QStringLiteral("57"));
        QVERIFY(d.tasto(c::kLista_ord_assenti, Qt::Key_Down));
        mostra(1, QStringLiteral("IZ1BBB"), QStringLiteral("23"));
        QVERIFY(d.tasto(c::kLista_ord_assenti, Qt::Key_Down));
        mostra(2, QStringLiteral("IZ2CCC"), QStringLiteral("9"));
        QVERIFY(d.tasto(c::kLista_ord_assenti, Qt::Key_Up));
        mostra(1, QStringLiteral("IZ1BBB"), QStringLiteral("23"));

        // "Salva e Stampa" saves and prints the highlighted call's log, not the one clicked first.
        QVERIFY(d.premi(c::kStampa_log_assente));
        QCOMPARE(stampate.at(0), std::string("Log ricostruito di IZ1BBB"));
        QVERIFY(fs::exists(p.in_programma("IZ1BBB log assente.txt")));
        QVERIFY(!fs::exists(p.in_programma("IQ9ABC_P log assente.txt")));
        QVERIFY(test::slurp(p.in_programma("log assente.prn")).find("IZ1BBB") != std::string::npos);

        // The key Home goes back to the first call, as a click on it does.
        QVERIFY(d.tasto(c::kLista_ord_assenti, Qt::Key_Home));
        mostra(0, QStringLiteral("IQ9ABC/P"), QStringLiteral("57"));
    }
};

} // namespace volpe

QTEST_MAIN(volpe::AssentiWindowTest)
#include "assenti_window_test.moc"
