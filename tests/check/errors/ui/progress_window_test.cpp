// The console's progress bars during the time, report and province checks of a generated contest, read as
// the operator reads them: each bar shows while it moves, takes the number of pool rows as its maximum, moves
// forward, ends where the last row leaves it, and is hidden when the check is over.
#include "app/ui/window_bench.h"
#include "check/console/console_controls.h"
#include "check/console/ui/volpe_brughi_01_check.h"
#include "check/errors/error_controls.h"
#include "common/line_file.h"
#include "contest/store_formats.h"
#include "support/contest_choice.h"
#include "support/contest_generator.h"
#include "support/generated_contest.h"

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

// The runs of one bar: a run starts when the bar takes its maximum.
using Corse = std::vector<std::vector<Mossa>>;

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
    console->motore().archivi().archivio_caricato = 1;
    console->motore().archivi().dati_caricati = 1;
    test::PersonDriver d = b.persona(console);

    // Each move of Bar1 and BarI, read off the window at the moment it happens.
    std::map<std::string, Corse> corse;
    std::vector<QMetaObject::Connection> ascolti;
    for (std::string_view nome : {ctl::errori::Bar1, c::BarI}) {
        auto* barra = console->findChild<QProgressBar*>(QString::fromLatin1(nome.data(), nome.size()));
        QVERIFY(barra != nullptr);
        const std::string n(nome);
        ascolti.push_back(connect(barra, &QProgressBar::valueChanged, this, [&, n](int) {
            const QPair<int, int> letta = d.barra(n);
            Corse& cc = corse[n];
            if (cc.empty() || (!cc.back().empty() && cc.back().back().valore > letta.first))
                cc.emplace_back();
            cc.back().push_back({letta.first, letta.second});
        }));
    }

    QVERIFY(d.menu(c::no_control_time));
    QVERIFY(d.premi(c::Option1));
    QVERIFY(d.premi(c::primo_dacontrollare));
    for (const auto& a : ascolti)
        disconnect(a);

    // Bar1 runs through the time check and the report check (and the province check when the report has no
    // row): every move within the pool's rows, forward, ending on the last row's value.
    const Corse& barra1 = corse[std::string(ctl::errori::Bar1)];
    QVERIFY2(barra1.size() >= 2, "the time check and the report check");
    for (const auto& corsa : barra1) {
        QVERIFY(!corsa.empty());
        for (std::size_t k = 0; k < corsa.size(); ++k) {
            QCOMPARE(corsa[k].massimo, righe);
            QVERIFY(corsa[k].valore >= 0 && corsa[k].valore < righe);
            if (k > 0)
                QVERIFY(corsa[k].valore > corsa[k - 1].valore);
        }
        QCOMPARE(corsa.back().valore, righe - 1);
    }
    // BarI shows the rows of the partners' records that differ from what the station logged.
    const Corse& barra_i = corse[std::string(c::BarI)];
    QVERIFY(!barra_i.empty());
    for (const auto& corsa : barra_i)
        for (const Mossa& m : corsa) {
            QCOMPARE(m.massimo, righe);
            QVERIFY(m.valore >= 1 && m.valore <= righe);
        }
    // Over: both hidden.
    QVERIFY(!d.visibile(ctl::errori::Bar1));
    QVERIFY(!d.visibile(c::BarI));
}

} // namespace volpe

QTEST_MAIN(volpe::ProgressWindowTest)
#include "progress_window_test.moc"
