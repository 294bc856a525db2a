// The console's progress bars during the time, report and province checks of a generated contest, read as
// the operator reads them: each bar shows while it moves, takes the number of pool rows as its maximum, moves
// forward, ends where the last row leaves it, and is hidden when the check is over.
#include "app/ui/window_bench.h"
#include "check/console/ui/volpe_brughi_01_check.h"
#include "check/run/console_controls.h"
#include "check/run/error_controls.h"
#include "common/line_file.h"
#include "contest/store_formats.h"
#include "support/contest_choice.h"
#include "support/contest_generator.h"
#include "support/generated_contest.h"
#include "support/person_driver.h"

#include <QEvent>
#include <QProgressBar>
#include <QtTest>

#include <map>
#include <string>
#include <vector>

namespace volpe {

namespace c = ctl::check;

namespace {

// One move of a bar as the operator saw it.
struct Mossa {
    int valore = 0;
    int massimo = 0;
};

// The check whose wait frame shows beside the bar: its title names it.
enum class Controllo { Orario, Rapporto, Province, Nessuno };

// The run of one bar through one check: the check named while it moves, its moves, and whether the bar went
// out of sight before the next run began.
struct Corsa {
    Controllo controllo = Controllo::Nessuno;
    std::vector<Mossa> mosse;
    bool nascosta_dopo = false;
};
using Corse = std::vector<Corsa>;

// Counts the times a bar is hidden.
class Sparizioni : public QObject {
public:
    int volte = 0;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Hide)
            ++volte;
        return QObject::eventFilter(o, e);
    }
};

Controllo controllo_in_corso(test::PersonDriver& d) {
    if (!d.visibile(c::Attendi_calcolo))
        return Controllo::Nessuno;
    if (d.visibile(c::Label_err_di_time))
        return Controllo::Orario;
    if (d.visibile(c::Label_err_di_rst))
        return Controllo::Rapporto;
    if (d.visibile(c::Label_err_di_prov))
        return Controllo::Province;
    return Controllo::Nessuno;
}

} // namespace

class ProgressWindowTest : public QObject {
    Q_OBJECT
private slots:
    void theBarsMoveThroughTheChecksOfAStation();
};

void ProgressWindowTest::theBarsMoveThroughTheChecksOfAStation() {
    // Every station with a serial number logged wrong: the partner's record differs from it.
    const test::ContestPlan plan = test::ready_plan(11, 10, 12, 1.0, {test::LogFault::WrongSerialLogged});
    const test::ContestGenerator gen(plan);
    test::WindowBench b;
    const ContestPaths& paths = b.stato.paths;
    QVERIFY(!test::file_generated_contest(paths, gen).program_ended.has_value());
    // The pools of both categories, one row per line: the bars' maximum.
    int righe = 0;
    for (const char* cat : {"1A", "2A"})
        if (const auto r = try_read_lines(store_paths(paths, cat).somma_qso))
            righe += static_cast<int>(r->size());
    QVERIFY(righe > 0);

    b.parti();
    // Whatever the checks ask is answered No (or Cancel): the bars are what this test reads.
    b.tollera_messaggi();
    test::choose_contest(b.stato.impostazioni, plan);
    QVERIFY(b.persona().menu("controlla_locatori"));
    auto* console = qobject_cast<Volpe_brughi_01_Check*>(b.app.frm_check());
    QVERIFY(console != nullptr && console->isVisible());
    ReferenceArchives archivi = console->motore().archivi().dati();
    archivi.archivio_caricato = 1;
    archivi.dati_caricati = 1;
    console->motore().archivi().sostituisci_dati(std::move(archivi));
    test::PersonDriver d = b.persona(console);

    // Each move of Bar1 and BarI, read off the window at the moment it happens, with the check whose wait
    // frame shows; a run starts when the bar goes back.
    std::map<std::string, Corse> corse;
    std::map<std::string, Sparizioni> sparizioni;
    std::map<std::string, int> ultima_sparizione;
    std::vector<QMetaObject::Connection> ascolti;
    for (std::string_view nome : {ctl::errori::Bar1, c::BarI}) {
        auto* barra = console->findChild<QProgressBar*>(QString::fromLatin1(nome.data(), nome.size()));
        QVERIFY(barra != nullptr);
        const std::string n(nome);
        barra->installEventFilter(&sparizioni[n]);
        ascolti.push_back(connect(barra, &QProgressBar::valueChanged, this, [&, n](int) {
            const QPair<int, int> letta = d.barra(n);
            Corse& cc = corse[n];
            const int nascosta = sparizioni[n].volte;
            if (cc.empty() || cc.back().mosse.back().valore > letta.first) {
                if (!cc.empty())
                    cc.back().nascosta_dopo = nascosta > ultima_sparizione[n];
                cc.push_back({controllo_in_corso(d), {}, false});
            }
            cc.back().mosse.push_back({letta.first, letta.second});
            ultima_sparizione[n] = nascosta;
        }));
    }

    QVERIFY(d.menu(c::no_control_time));
    QVERIFY(d.premi(c::Option1));
    QVERIFY(d.premi(c::primo_dacontrollare));
    for (const auto& a : ascolti)
        disconnect(a);

    // Bar1 runs through the time check, then through the report check (the province check does not run: the
    // report lists rows): every move within the pool's rows, forward, ending on the last row's value; the bar
    // is hidden at the end of each check.
    for (auto& [n, cc] : corse)
        if (!cc.empty())
            cc.back().nascosta_dopo = sparizioni[n].volte > ultima_sparizione[n];
    const Corse& barra1 = corse[std::string(ctl::errori::Bar1)];
    QCOMPARE(barra1.size(), std::size_t{2});
    QVERIFY(barra1[0].controllo == Controllo::Orario);
    QVERIFY(barra1[1].controllo == Controllo::Rapporto);
    for (const Corsa& corsa : barra1) {
        QVERIFY(!corsa.mosse.empty());
        for (std::size_t k = 0; k < corsa.mosse.size(); ++k) {
            QCOMPARE(corsa.mosse[k].massimo, righe);
            QVERIFY(corsa.mosse[k].valore >= 0 && corsa.mosse[k].valore < righe);
            if (k > 0)
                QVERIFY(corsa.mosse[k].valore > corsa.mosse[k - 1].valore);
        }
        QCOMPARE(corsa.mosse.back().valore, righe - 1);
        QVERIFY(corsa.nascosta_dopo);
    }
    // BarI moves only in the report check and shows the rows (1-based) of the partners' records that differ
    // from what the station logged; hidden when the check ends.
    const Corse& barra_i = corse[std::string(c::BarI)];
    QVERIFY(!barra_i.empty());
    for (const Corsa& corsa : barra_i) {
        QVERIFY(corsa.controllo == Controllo::Rapporto);
        for (const Mossa& m : corsa.mosse) {
            QCOMPARE(m.massimo, righe);
            QVERIFY(m.valore >= 1 && m.valore <= righe);
        }
    }
    QVERIFY(barra_i.back().nascosta_dopo);
    // Over: both hidden.
    QVERIFY(!d.visibile(ctl::errori::Bar1));
    QVERIFY(!d.visibile(c::BarI));
}

} // namespace volpe

QTEST_MAIN(volpe::ProgressWindowTest)
#include "progress_window_test.moc"
