// The band-classification window offscreen: filled by the console's "Solo Classifica", its menu arms the
// deletion, a row click asks three times (No or Cancel at any one changes nothing), the print-out goes to the
// print layer in the chosen orientation, and the exit gives the console back with its message and flags.
#include "app/ui/window_bench.h"
#include "check/console/ui/volpe_brughi_01_check.h"
#include "check/run/console_controls.h"
#include "classification/cla_banda.h"
#include "classification/score_lines.h"
#include "classification/ui/volpe_brughi_12_cla_banda.h"
#include "common/call_rule.h"
#include "common/ui/qt_dialogs.h"
#include "common/ui/qt_printer.h"
#include "contest/classification_file.h"
#include "contest/store_formats.h"
#include "support/box_as_read.h"
#include "support/filed_stores.h"
#include "support/recording_printer.h"
#include "support/temp_dir.h"

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <cstdio>
#include <filesystem>
#include <map>

namespace volpe {

namespace fs = std::filesystem;
namespace b12 = ctl::cla_banda;
using test::WindowBench;
using namespace classification;

namespace {

struct BandaBench : WindowBench {
    // The first station is QZ1AA (or `primo`), its log filed as `log_primo`.
    explicit BandaBench(const std::string& primo = "QZ1AA", const std::string& log_primo = "1A-QZ1AA.edi") {
        QVERIFY(app.avvia());
        const ContestPaths& p = stato.paths;
        stato.impostazioni.nome_contest_scelto = "BRUGHIERA";
        stato.impostazioni.anno_contest = "2024";
        stato.impostazioni.data_inizio_contest = "240601";
        stato.impostazioni.data_fine_contest = "240602";
        // Two stations of 1A that worked each other, every store as filing leaves it.
        test::StazioneArchiviata a(primo);
        a.record = {test::record_qso("QZ1BB")};
        a.libreria = {{"QZ1BB"}};
        a.riga = test::riga_cla(primo, 500);
        test::StazioneArchiviata b("QZ1BB");
        b.record = {test::record_qso(primo)};
        b.libreria = {{primo}};
        b.riga = test::riga_cla("QZ1BB", 700);
        test::archivia(p, {a, b});
        test::write_crlf(p.in_field_day("tempi.txt"), {"1A  " + fit(primo, 12) + " 10"});
        test::write_crlf(p.in_field_day("1A Stazioni Fisse 144M.cla_scorta"), {"x"});
        test::write_file(p.categoria("1A") / log_primo, "log");
        console = qobject_cast<Volpe_brughi_01_Check*>(app.frm_check());
        app.mostra(console);
        QVERIFY(persona(console).premi(ctl::check::Option1));
        QVERIFY(persona(console).premi(ctl::check::Solo_Classifica));
        banda = qobject_cast<Volpe_brughi_12_Cla_banda*>(app.frm_cla_banda());
    }
    template <class W = QWidget> W* c(std::string_view nome) {
        return console->findChild<W*>(QString::fromLatin1(nome.data(), static_cast<int>(nome.size())));
    }
    template <class W = QWidget> W* b(std::string_view nome) {
        return banda->findChild<W*>(QString::fromLatin1(nome.data(), static_cast<int>(nome.size())));
    }
    QListWidget* lista() { return b<QListWidget>(b12::visualizza_classifica); }
    void clicca(int riga) { QVERIFY(persona(banda).seleziona(b12::visualizza_classifica, riga)); }
    std::map<std::string, std::string> fotografia() {
        std::map<std::string, std::string> out;
        for (const auto& e : fs::recursive_directory_iterator(dir.path()))
            if (e.is_regular_file())
                out[e.path().string()] = test::slurp(e.path());
        return out;
    }
    Volpe_brughi_01_Check* console = nullptr;
    Volpe_brughi_12_Cla_banda* banda = nullptr;
};

} // namespace

class ClaBandaWindowTest : public QObject {
    Q_OBJECT
private slots:
    void confirmationsDeletionAndExit() {
        BandaBench t;
        QVERIFY(t.banda && t.banda->isVisible());
        QCOMPARE(t.lista()->count(), 3);
        const auto prima = t.fotografia();

        t.clicca(1); // not armed: nothing is asked
        t.dialogs.expect_message(std::string(msg_banda::kCancellazioneAbilitata));
        QVERIFY(t.persona(t.banda).menu(b12::Cancella_log));
        QVERIFY(t.console->motore().cancellazione_abilitata());

        // Each question names the station of the row clicked.
        t.dialogs.expect_yes_no_cancel(" ATTENZIONE sei sicuro di questa operazione ? \r Stazione : QZ1BB",
                                       Answer::Cancel);
        t.clicca(2);
        const std::string q1 = domanda_con_stazione(msg_banda::kSeiSicuro, "QZ1AA");
        const std::string q2 = domanda_con_stazione(msg_banda::kProcedo, "QZ1AA");
        const std::string q3 = domanda_con_stazione(msg_banda::kCancello, "QZ1AA");
        QCOMPARE(q3, std::string(" Cancello il LOG ?\r Stazione : QZ1AA"));
        t.dialogs.expect_yes_no_cancel(q1, Answer::Cancel);
        t.clicca(1);
        t.dialogs.expect_yes_no_cancel(q1, Answer::Yes).expect_yes_no(q2, Answer::No);
        t.clicca(1);
        t.dialogs.expect_yes_no_cancel(q1, Answer::Yes)
            .expect_yes_no(q2, Answer::Yes)
            .expect_yes_no(q3, Answer::No);
        t.clicca(1);
        QVERIFY(t.fotografia() == prima);

        t.dialogs.expect_yes_no_cancel(q1, Answer::Yes)
            .expect_yes_no(q2, Answer::Yes)
            .expect_yes_no(q3, Answer::Yes);
        t.clicca(1);
        t.dialogs.verify();
        QCOMPARE(t.lista()->count(), 2);
        QVERIFY(t.lista()->item(1)->text().startsWith(QStringLiteral("QZ1BB")));
        QVERIFY(t.lista()->item(1)->text().endsWith(QStringLiteral("   1")));
        QCOMPARE(t.stato.ricarica.log_cancellato, 1);
        QVERIFY(fs::exists(t.stato.paths.da_inserire() / "1A-QZ1AA.edi"));

        // The exit: the console comes back with its list emptied, the message once, both flags down.
        t.dialogs.expect_message(
            " \xE8 necessario rileggere la classifica aggiornata dopo una cancellazione");
        QVERIFY(t.persona(t.banda).premi(b12::esci_da_cla));
        t.dialogs.verify();
        QVERIFY(!t.banda->isVisible());
        QVERIFY(t.console->isVisible() && t.console->isEnabled());
        QCOMPARE(t.stato.ricarica.log_cancellato, 0);
        QVERIFY(!t.console->motore().cancellazione_abilitata());
        QCOMPARE(t.c<QListWidget>(ctl::check::listacall_banda)->count(), 0);
        // Nothing is counted beside the emptied list (it once still read "2 in classifica").
        test::PersonDriver console = t.persona(t.console);
        QCOMPARE(console.voci(ctl::check::listacall_banda), QStringList());
        QCOMPARE(console.testo(ctl::check::n_cla), QString());
    }

    // IW9U/P's log is filed as 1A-IW9U.edi: its deletion finds it there, with no message, and puts it back
    // for a new intake; a log under the suffix's name is no one's here and stays.
    void theLogOfAShortPortableCallIsFoundAndPutBack() {
        BandaBench t("IW9U/P", "1A-IW9U.edi");
        test::write_file(t.stato.paths.categoria("1A") / "1A-P.edi", "not IW9U/P's");
        QVERIFY(t.lista()->item(1)->text().startsWith(QStringLiteral("IW9U/P ")));
        t.dialogs.expect_message(std::string(msg_banda::kCancellazioneAbilitata));
        QVERIFY(t.persona(t.banda).menu(b12::Cancella_log));
        t.dialogs.expect_yes_no_cancel(domanda_con_stazione(msg_banda::kSeiSicuro, "IW9U/P"), Answer::Yes)
            .expect_yes_no(domanda_con_stazione(msg_banda::kProcedo, "IW9U/P"), Answer::Yes)
            .expect_yes_no(domanda_con_stazione(msg_banda::kCancello, "IW9U/P"), Answer::Yes);
        t.clicca(1);
        t.dialogs.verify();
        QCOMPARE(t.lista()->count(), 2);
        QVERIFY(t.lista()->item(1)->text().startsWith(QStringLiteral("QZ1BB")));
        QCOMPARE(test::slurp(t.stato.paths.da_inserire() / "1A-IW9U.edi"), std::string("log"));
        QVERIFY(!fs::exists(t.stato.paths.categoria("1A") / "1A-IW9U.edi"));
        QCOMPARE(test::slurp(t.stato.paths.categoria("1A") / "1A-P.edi"), std::string("not IW9U/P's"));
        QVERIFY(!fs::exists(t.stato.paths.categoria("1A") / "IW9U_P Lista errori.err"));
    }

    // A person reads each station's position apart from the multiplier its row ends with (79 and 1 once read
    // "791").
    void thePositionIsReadApartFromTheMultiplier() {
        BandaBench t;
        const QStringList voci = t.persona(t.banda).voci(b12::visualizza_classifica);
        QCOMPARE(voci.size(), 3);
        QVERIFY(voci[1].startsWith(QStringLiteral("QZ1AA")));
        QVERIFY(voci[1].endsWith(QStringLiteral(" 0.0  0    1")));
        QVERIFY(voci[2].endsWith(QStringLiteral(" 0.0  0    2")));
    }

    // The deletion's three questions as the operator reads them, each naming the station on a line of its
    // own: the second one's explanation, its title, is read whole in the box above " PROCEDO ?"; the others
    // keep their titles in the bar alone.
    void theDeletionsQuestionsAreReadWhole() {
        QtDialogs dialogs;
        const auto come_si_legge = [](std::string_view testo) { return QtDialogs::to_display(testo); };
        const std::string q1 = domanda_con_stazione(msg_banda::kSeiSicuro, "IW9U/P");
        const std::string q2 = domanda_con_stazione(msg_banda::kProcedo, "IW9U/P");
        const std::string q3 = domanda_con_stazione(msg_banda::kCancello, "IW9U/P");
        const QString stazione = QStringLiteral("\n Stazione : IW9U/P");
        Answer a = Answer::No;
        test::BoxAsRead box = test::read_box(
            [&] { a = dialogs.yes_no_cancel(q1, msg_banda::kTitoloSeiSicuro); }, QMessageBox::Yes);
        QCOMPARE(box.testo, come_si_legge(msg_banda::kSeiSicuro) + stazione);
        QCOMPARE(box.titolo, come_si_legge(msg_banda::kTitoloSeiSicuro));
        QCOMPARE(a, Answer::Yes);
        box = test::read_box([&] { a = dialogs.yes_no(q2, msg_banda::kTitoloProcedo); }, QMessageBox::No);
        QCOMPARE(box.testo, come_si_legge(msg_banda::kTitoloProcedo) + QStringLiteral("\n\n") +
                                come_si_legge(msg_banda::kProcedo) + stazione);
        QVERIFY(box.intero);
        QCOMPARE(box.titolo, come_si_legge(msg_banda::kTitoloProcedo));
        QCOMPARE(a, Answer::No);
        box = test::read_box([&] { a = dialogs.yes_no(q3, msg_banda::kTitoloCancello); }, QMessageBox::No);
        QCOMPARE(box.testo, come_si_legge(msg_banda::kCancello) + stazione);
    }

    // The title names the year of the contest in hand, whatever year the window was first opened in.
    void theTitleNamesTheContestsYear() {
        BandaBench t;
        QCOMPARE(t.persona(t.banda).testo(b12::kFinestra),
                 QStringLiteral("Volpe Brughiera 2024 - Classifica di banda"));
        QVERIFY(t.persona(t.banda).premi(b12::esci_da_cla));
        t.stato.impostazioni.anno_contest = "2025";
        QVERIFY(t.persona(t.console).premi(ctl::check::Solo_Classifica));
        QCOMPARE(t.persona(t.banda).testo(b12::kFinestra),
                 QStringLiteral("Volpe Brughiera 2025 - Classifica di banda"));
    }

    // Without a printer the document is a PDF whose pages take the orientation asked for.
    void landscapePdfWithoutAPrinter() {
        if (!QPrinterInfo::defaultPrinter().isNull())
            QSKIP("this machine has a printer");
        test::TempDir dir;
        for (Orientation o : {Orientation::Landscape, Orientation::Portrait}) {
            QtPrinter s(dir.path(), "classifica.pdf");
            s.orientation(o);
            s.font("courier New", 10);
            s.line("1    QZ1AA");
            QVERIFY(s.end().has_value());
            const std::string pdf = test::slurp(dir / "classifica.pdf");
            const std::size_t box = pdf.find("/MediaBox [0 0 ");
            QVERIFY(box != std::string::npos);
            double larghezza = 0, altezza = 0;
            QVERIFY(std::sscanf(pdf.c_str() + box, "/MediaBox [0 0 %lf %lf", &larghezza, &altezza) == 2);
            QCOMPARE(larghezza > altezza, o == Orientation::Landscape);
        }
    }

    // The PDF of 80 stations holds two sheets in both orientations: each page, heading, 40 rows and foot,
    // stays on its own sheet.
    void eachPageOnOneSheet() {
        if (!QPrinterInfo::defaultPrinter().isNull())
            QSKIP("this machine has a printer");
        test::TempDir dir;
        std::vector<std::string> righe = {std::string(intestazione_cla)};
        for (int k = 0; k < 80; ++k)
            righe.push_back(test::riga_cla("QZ1AA", 100));
        for (Orientation o : {Orientation::Landscape, Orientation::Portrait}) {
            QtPrinter s(dir.path(), "classifica.pdf");
            stampa_classifica(s, righe, {"BRUGHIERA", "2024", "1A Stazioni Fisse 144M.cla", {2024, 5, 1}, o});
            const std::string pdf = test::slurp(dir / "classifica.pdf");
            int fogli = 0;
            for (std::size_t p = 0; (p = pdf.find("/Type /Page", p)) != std::string::npos; ++p)
                if (pdf.compare(p, 12, "/Type /Pages") != 0)
                    ++fogli;
            QCOMPARE(fogli, 2);
        }
    }

    void printAndPlainExit() {
        BandaBench t;
        auto fake = std::make_unique<test::FintaStampante>();
        test::FintaStampante* stampante = fake.get();
        t.banda->usa_stampante(std::move(fake));
        QVERIFY(t.b<QRadioButton>(b12::orizzontale)->isChecked());
        QVERIFY(t.persona(t.banda).premi(b12::stampa_cla));
        QCOMPARE(stampante->orientamento_scelto, std::optional<Orientation>(Orientation::Landscape));
        QCOMPARE(stampante->pagine().size(), std::size_t{1});
        QCOMPARE(stampante->pagine()[0].back(), std::string("courier New 8|01/05/2024   pag.  1"));

        QVERIFY(t.persona(t.banda).premi(b12::verticale));
        QVERIFY(t.persona(t.banda).premi(b12::stampa_cla));
        QCOMPARE(stampante->orientamento_scelto, std::optional<Orientation>(Orientation::Portrait));

        // Leaving without a deletion says nothing; the chosen orientation stays for the next opening.
        QVERIFY(t.persona(t.banda).premi(b12::esci_da_cla));
        QVERIFY(t.console->isVisible());
        QCOMPARE(t.c<QListWidget>(ctl::check::listacall_banda)->count(), 3);
        QVERIFY(t.persona(t.console).premi(ctl::check::Solo_Classifica));
        QVERIFY(t.b<QRadioButton>(b12::verticale)->isChecked());
    }
};

} // namespace volpe

QTEST_MAIN(volpe::ClaBandaWindowTest)
#include "cla_banda_window_test.moc"
