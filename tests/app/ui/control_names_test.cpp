// Control names: every constant of a window's namespace names a control of that window, every named control
// of the window is one of those constants, and a name a window lacks fails the test that uses it.
#include "window_bench.h"

#include "app/info_controls.h"
#include "app/mostra_log_controls.h"
#include "check/run/console_controls.h"
#include "check/run/error_controls.h"
#include "check/unique/unique_controls.h"
#include "classification/absent_controls.h"
#include "classification/multipliers_controls.h"
#include "common/ui/qt_screen.h"
#include "export/excel_controls.h"
#include "map/map_controls.h"
#include "prepare/restore_1km_controls.h"
#include "prepare/rin_file_controls.h"
#include "stats/stats_controls.h"
#include "support/fail_on_critical.h"

#include <QAbstractButton>
#include <QAction>
#include <QLineEdit>
#include <QSet>
#include <QtTest>

#include <string_view>
#include <vector>

namespace volpe {

using test::FailOnCritical;
using test::WindowBench;
using F = VolpeApplication::Finestra;

namespace {

struct Riga {
    F finestra;
    std::string nome;
    std::vector<std::string> controlli;
};

// A window's row from its namespace: the window's name and the list of its controls.
template <class Nomi> Riga riga(F finestra, std::string_view nome, const Nomi& controlli) {
    Riga r{finestra, std::string(nome), {}};
    for (std::string_view c : controlli)
        r.controlli.emplace_back(c);
    return r;
}

// A window whose names are in two namespaces (the console and the controls only the error checks drive, the
// statistics window and its map panel).
template <class Nomi, class Altri>
Riga riga(F finestra, std::string_view nome, const Nomi& controlli, const Altri& altri) {
    Riga r = riga(finestra, nome, controlli);
    for (std::string_view c : altri)
        r.controlli.emplace_back(c);
    return r;
}

template <class Nomi, class Altri, class Terzi>
Riga riga(F finestra, std::string_view nome, const Nomi& controlli, const Altri& altri, const Terzi& terzi) {
    Riga r = riga(finestra, nome, controlli, altri);
    for (std::string_view c : terzi)
        r.controlli.emplace_back(c);
    return r;
}

const std::vector<Riga>& righe() {
    static const std::vector<Riga> kRighe = {
        riga(F::Check, ctl::check::kFinestra, ctl::check::kTutti, ctl::errori::kTutti, ctl::check::kUnici),
        riga(F::RinFile, ctl::rin_file::kFinestra, ctl::rin_file::kTutti),
        riga(F::MostraLog, ctl::mostra_log::kFinestra, ctl::mostra_log::kTutti),
        riga(F::Moltiplicatori, ctl::moltiplicatori::kFinestra, ctl::moltiplicatori::kTutti),
        riga(F::Assenti, ctl::assenti::kFinestra, ctl::assenti::kTutti),
        riga(F::Statistica, ctl::statistica::kFinestra, ctl::statistica::kTutti, ctl::mappe::kTutti),
        riga(F::Excel, ctl::excel::kFinestra, ctl::excel::kTutti),
        riga(F::ClaBanda, ctl::cla_banda::kFinestra, ctl::cla_banda::kTutti),
        riga(F::Restore1km, ctl::restore_1km::kFinestra, ctl::restore_1km::kTutti),
        riga(F::Info, ctl::info::kFinestra, ctl::info::kTutti),
        riga(F::Archivio, ctl::archivio::kFinestra, ctl::archivio::kTutti),
    };
    return kRighe;
}

// The names the window's own controls (widgets and menu items) carry; Qt's inner widgets ("qt_...") are not
// controls.
QSet<QString> nomi_dei_controlli(const QWidget* finestra) {
    QSet<QString> nomi;
    for (const QObject* o : finestra->findChildren<QObject*>()) {
        const QString nome = o->objectName();
        const bool controllo = qobject_cast<const QWidget*>(o) || qobject_cast<const QAction*>(o);
        if (controllo && !nome.isEmpty() && !nome.startsWith(QLatin1String("qt_")))
            nomi.insert(nome);
    }
    return nomi;
}

} // namespace

class ControlNamesTest : public QObject {
    Q_OBJECT
private slots:
    void everyWindowHasExactlyTheControlsItsNamespaceNames() {
        // A constant without its control (a renamed or forgotten widget) and a control named outside the
        // namespace (a string written in place of a constant) both show here.
        QCOMPARE(righe().size(), VolpeApplication::kFinestre);
        for (const Riga& r : righe()) {
            WindowBench b;
            b.tollera_messaggi(); // a window's load may speak
            VolpeWindow* w = b.app.finestra(r.finestra);
            const QString finestra = QString::fromStdString(r.nome);
            QCOMPARE(w->objectName(), finestra);
            QSet<QString> attesi;
            for (const std::string& nome : r.controlli) {
                QVERIFY2(!attesi.contains(QString::fromStdString(nome)), nome.c_str()); // listed once
                attesi.insert(QString::fromStdString(nome));
                QVERIFY2(QtScreen::trova(w, nome) != nullptr, (r.nome + ": " + nome).c_str());
            }
            const QSet<QString> presenti = nomi_dei_controlli(w);
            QStringList fuori_elenco; // every control the namespace does not name, reported at once
            for (const QString& nome : presenti)
                if (!attesi.contains(nome))
                    fuori_elenco << nome;
            fuori_elenco.sort();
            QVERIFY2(fuori_elenco.isEmpty(),
                     qPrintable(finestra + ": " + fuori_elenco.join(QLatin1String(", "))));
            QCOMPARE(presenti.size(), attesi.size());
        }
    }

    void anUnknownNameFailsTheTest() {
#ifdef QT_NO_DEBUG
        // Through a window's own adapter, and through the services the application object uses on another
        // window: each call with a name the window lacks is reported, and the bench turns the report into a
        // test failure (caught here by a handler of this test instead).
        WindowBench b;
        b.tollera_messaggi();
        VolpeWindow* w = b.app.finestra(F::Restore1km);
        QStringList segnalati;
        {
            FailOnCritical cattura([&](const QString& m) { segnalati << m; });
            w->schermo().enabled("rinomina_x", false);
            w->schermo().text(ctl::restore_1km::kRinomina, "Ricalcola");
            b.app.finestra(F::Check)->imposta_visibile(QStringLiteral("Frame_Controllo_x"), false);
        }
        QCOMPARE(segnalati.size(), 2);
        QVERIFY(segnalati[0].contains(QLatin1String("Volpe_brughi_14_restore_1km")));
        QVERIFY(segnalati[0].contains(QLatin1String("rinomina_x")));
        QVERIFY(segnalati[1].contains(QLatin1String("Volpe_brughi_01_Check")));
        QVERIFY(segnalati[1].contains(QLatin1String("Frame_Controllo_x")));
#else
        QSKIP("in a debug build the adapter stops on an assertion at an unknown name");
#endif
    }

    void aKnownNameChangesTheControlAtOnce() {
        WindowBench b;
        b.tollera_messaggi();
        VolpeWindow* w = b.app.finestra(F::Restore1km);
        const QString nome = QString::fromLatin1(ctl::restore_1km::kRinomina);
        w->imposta_testo(nome, QStringLiteral("Ricalcola ora"));
        QCOMPARE(w->findChild<QAbstractButton*>(nome)->text(), QStringLiteral("Ricalcola ora"));
    }
};

} // namespace volpe

QTEST_MAIN(volpe::ControlNamesTest)
#include "control_names_test.moc"
