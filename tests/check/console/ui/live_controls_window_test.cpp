// What the console shows and lets a person press, read as a person reads it: a question asked once for one
// gesture, a button shown and enabled only while it has something to act on, and no figure or colour left
// from a row, a stage or a station that is over.
#include "check/console/ui/volpe_brughi_01_check.h"
#include "check/console/ui/walk_bench.h"
#include "check/run/check_console.h"
#include "check/run/console_controls.h"
#include "check/run/station_messages.h"
#include "check/run/stazione_in_esame.h"
#include "check/unique/unique_controls.h"
#include "support/console_walk.h"

#include <QColor>
#include <QRegularExpression>
#include <QtTest>

#include <string>

namespace volpe {

namespace c = ctl::check;
using test::Banco;

class LiveControlsWindowTest : public QObject {
    Q_OBJECT
private slots:
    void aDoubleClickOnAStationAsksOnce_data();
    void aDoubleClickOnAStationAsksOnce();
    void betweenStationsNothingOfARowIsLive();
    void theStartQuestionShowsNoRowOfTheStationBefore();
    void aRowLetGoTakesItsVerdictsAndKm_data();
    void aRowLetGoTakesItsVerdictsAndKm();
    void theLogViewHidesTheWholeButtonRow_data();
    void theLogViewHidesTheWholeButtonRow();
    void theNotInLogNotesReadWhole();
};

// A station row double-clicked, as a person opens what a list holds: the start question is asked once,
// whatever the answer, and also when the second press of the double click comes while the question of the
// first stands open (on a screen the second press may be handed over before the question takes the
// window). Once that second press ran the station click again under the open question and asked it a
// second time, over the first: "No" to one brought the other.
void LiveControlsWindowTest::aDoubleClickOnAStationAsksOnce_data() {
    QTest::addColumn<Answer>("risposta");
    QTest::addColumn<bool>("presa");
    QTest::addColumn<bool>("sotto_la_domanda");
    for (bool sotto : {false, true}) {
        const char* dove = sotto ? ", second press under the question" : "";
        QTest::addRow("No%s", dove) << Answer::No << false << sotto;
        QTest::addRow("Cancel%s", dove) << Answer::Cancel << false << sotto;
        QTest::addRow("Yes%s", dove) << Answer::Yes << true << sotto;
    }
}

void LiveControlsWindowTest::aDoubleClickOnAStationAsksOnce() {
    QFETCH(Answer, risposta);
    QFETCH(bool, presa);
    QFETCH(bool, sotto_la_domanda);
    Banco b;
    b.dialogs.answer_questions(std::string(msg_stazione::kInizioControllo), risposta);
    QVERIFY(b.apri());
    test::PersonDriver& d = *b.d;
    QVERIFY(d.premi(c::Option1));
    bool seconda = false;
    if (sotto_la_domanda)
        b.dialogs.set_prompt_observer([&] {
            if (seconda)
                return;
            seconda = true;
            QVERIFY(d.seleziona(c::listacall_banda, 2));
        });
    QVERIFY(d.doppio_clic(c::listacall_banda, 2));
    QCOMPARE(seconda, sotto_la_domanda);
    QCOMPARE(b.domande(msg_stazione::kInizioControllo), 1);
    QCOMPARE(b.console->motore().in_esame().in_corso(), presa);
}

// Between two stations no row waits: "visualizza log", "convalida il qso", "conf. errore Time" and "Conf.
// errore RST" cannot be pressed, and the km box beside them is empty. Once "visualizza log" and "convalida il
// qso" stood live there with nothing to act on, and the box kept the km of the last row of the station before
// ("126").
void LiveControlsWindowTest::betweenStationsNothingOfARowIsLive() {
    Banco b;
    QVERIFY(b.apri());
    test::PersonDriver& d = *b.d;
    int salvate = 0, con_km = 0;
    test::ConsoleWalk giro(*b.console, d, b.planted);
    giro.on_stage = [&](const char* fase) {
        const std::string_view f(fase);
        if ((f == "time row" || f == "report row" || f == "province row") && d.visibile(c::kmerr) &&
            !d.testo(c::kmerr).trimmed().isEmpty())
            ++con_km;
        if (f != "station saved")
            return;
        ++salvate;
        for (std::string_view b : {c::vis_log, c::convalida_qso_time, c::conf_err_time, c::conf_err_RST})
            QVERIFY2(!d.raggiungibile(b), b.data());
        if (d.visibile(c::kmerr))
            QVERIFY2(d.testo(c::kmerr).trimmed().isEmpty(), qPrintable(d.testo(c::kmerr)));
    };
    giro.walk();
    QVERIFY(salvate > 0);
    // Rows with their km were in view before some stations were saved.
    QVERIFY(con_km > 0);
}

// Each station taken by a click on its row: under its start question the row under the classification names
// no station, and none in red. Once the row of the station before stayed there in the red of its errors.
void LiveControlsWindowTest::theStartQuestionShowsNoRowOfTheStationBefore() {
    Banco b;
    QVERIFY(b.apri());
    test::PersonDriver& d = *b.d;
    int domande = 0, rosse = 0;
    bool dopo_salvata = false;
    b.dialogs.answer_questions(std::string(msg_stazione::kInizioControllo), Answer::Yes);
    b.dialogs.set_prompt_observer([&] {
        if (!dopo_salvata || b.dialogs.prompts().empty())
            return;
        // The prompt now opening is recorded after this observer: the question is told by what it stands
        // over, the station list chosen.
        if (!d.visibile(c::evidenzia))
            return;
        ++domande;
        dopo_salvata = false;
        QVERIFY2(d.testo(c::evidenzia).trimmed().isEmpty(), qPrintable(d.testo(c::evidenzia)));
    });
    test::ConsoleWalk giro(*b.console, d, b.planted);
    giro.take_by_click = true;
    giro.on_stage = [&](const char* fase) {
        if (std::string_view(fase) != "station saved")
            return;
        dopo_salvata = true;
        if (d.visibile(c::evidenzia) && d.colore_testo(c::evidenzia).red() > 200 &&
            d.colore_testo(c::evidenzia).green() < 80)
            ++rosse;
    };
    giro.walk();
    QVERIFY(domande > 0);
    // Stations with errors were saved, their rows in red.
    QVERIFY(rosse > 0);
}

// A row of a list of rows to decide let go with Ctrl: no row is in view, so its verdicts cannot be pressed
// and the km box beside them is empty ("visualizza log" too goes with a time, report or province row); the
// row chosen again, its verdicts are back with its km. Once the verdicts stayed live over no row, pressing
// them did nothing and said nothing (a beep at most), and the box kept the row's km ("462").
void LiveControlsWindowTest::aRowLetGoTakesItsVerdictsAndKm_data() {
    QTest::addColumn<QString>("stadio");
    QTest::addColumn<QString>("lista");
    QTest::addColumn<QStringList>("verdetti");
    QTest::addColumn<QString>("km");
    QTest::addColumn<bool>("vista");
    const auto riga = [](const char* stadio, std::string_view lista,
                         std::initializer_list<std::string_view> verdetti, std::string_view km, bool vista) {
        QStringList v;
        for (std::string_view b : verdetti)
            v << QLatin1String(b.data());
        QTest::newRow(stadio) << QString::fromLatin1(stadio) << QString::fromLatin1(lista.data()) << v
                              << QString::fromLatin1(km.data(), static_cast<qsizetype>(km.size())) << vista;
    };
    riga("time row", c::Lista_err_orario, {c::conf_err_time, c::convalida_qso_time}, c::kmerr, true);
    riga("report row", c::Lista_err_orario, {c::conf_err_RST, c::convalida_qso_time}, c::kmerr, true);
    riga("province row", c::Lista_err_prov, {c::conf_err_PRO, c::convalida_qso_prov}, c::kmerr, true);
    riga("locator doubt", c::Lista_dubbi, {c::conferma_errore, c::errore_call, c::QSO_ok}, c::qrb_error,
         false);
    riga("unique call", c::Call_unici,
         {c::error_call_unici, c::Errore_locatore, c::marca_unico, c::ok_call_unici}, c::OM_UN_ok, false);
    // "NO error" may stand hidden beside a not-in-log row; the row shows no km of its own.
    riga("not-in-log row", c::Lista_simili, {c::NO_in_log, c::no_errore}, {}, false);
}

void LiveControlsWindowTest::aRowLetGoTakesItsVerdictsAndKm() {
    QFETCH(QString, stadio);
    QFETCH(QString, lista);
    QFETCH(QStringList, verdetti);
    QFETCH(QString, km);
    QFETCH(bool, vista);
    Banco b;
    QVERIFY(b.apri());
    test::PersonDriver& d = *b.d;
    const std::string l = lista.toStdString();
    const std::string box = km.toStdString();
    int lasciate = 0;
    test::ConsoleWalk giro(*b.console, d, b.planted);
    giro.on_stage = [&](const char* fase) {
        if (stadio != QLatin1String(fase) || d.riga_scelta(l) < 0)
            return;
        ++lasciate;
        // The verdicts a person can press over the row (the first is always among them).
        QStringList vivi;
        for (const QString& v : verdetti)
            if (d.visibile(v.toStdString()) || v == verdetti.front())
                vivi << v;
        for (const QString& v : vivi)
            QVERIFY2(d.raggiungibile(v.toStdString()), qPrintable(stadio + QStringLiteral(": ") + v));
        QVERIFY(d.seleziona(l, d.riga_scelta(l), Qt::ControlModifier));
        QCOMPARE(d.riga_scelta(l), -1);
        for (const QString& v : verdetti)
            QVERIFY2(!d.raggiungibile(v.toStdString()), qPrintable(stadio + QStringLiteral(": ") + v));
        if (vista)
            QVERIFY(!d.raggiungibile(c::vis_log));
        // The province rows show their km beside their logs, the box put away.
        const bool con_km = !box.empty() && d.visibile(box);
        if (con_km)
            QVERIFY2(d.testo(box).trimmed().isEmpty(), qPrintable(d.testo(box)));
        // Chosen again, as the walk goes on to decide it.
        QVERIFY(d.seleziona(l, 0));
        for (const QString& v : vivi)
            QVERIFY2(d.raggiungibile(v.toStdString()), qPrintable(stadio + QStringLiteral(": ") + v));
        if (vista)
            QVERIFY(d.raggiungibile(c::vis_log));
        if (con_km)
            QVERIFY(!d.testo(box).trimmed().isEmpty());
    };
    giro.walk();
    QVERIFY(lasciate > 0);
}

// "visualizza log" over a time, report or province row, and "visualizza  i log " over a not-in-log row, show
// the two logs in place of the classification, and the whole row of the classification's buttons goes with
// it, the stage buttons "check prov" and "time" among them; closed, or left by the row's verdict, the whole
// row is back. Once "time" alone stayed, a stray among hidden buttons, "check prov" stayed hidden after a
// booking made from the view, and over a not-in-log row both "time" and "check prov" stayed.
void LiveControlsWindowTest::theLogViewHidesTheWholeButtonRow_data() {
    QTest::addColumn<bool>("chiusa");
    QTest::newRow("closed with chiudi") << true;
    QTest::newRow("left by the verdict") << false;
}

void LiveControlsWindowTest::theLogViewHidesTheWholeButtonRow() {
    QFETCH(bool, chiusa);
    Banco b;
    QVERIFY(b.apri());
    test::PersonDriver& d = *b.d;
    static constexpr std::string_view kRiga[] = {
        c::elenco,     c::unici,           c::cek_rst, c::aggiorna_punt_class,
        c::torna_menu, c::Solo_Classifica, c::Cek_pro, c::control_time};
    const auto visti = [&] {
        QStringList v;
        for (std::string_view n : kRiga)
            if (d.visibile(n))
                v << QLatin1String(n.data());
        return v;
    };
    int viste = 0, viste_not_in_log = 0, salvate = 0;
    test::ConsoleWalk giro(*b.console, d, b.planted);
    giro.on_stage = [&](const char* fase) {
        const std::string_view f(fase);
        const QString dove = QString::fromLatin1(fase);
        if (f == "station saved") {
            ++salvate;
            QCOMPARE(visti().size(), static_cast<qsizetype>(std::size(kRiga)));
            return;
        }
        const bool not_in_log = f == "not-in-log row";
        const std::string_view vista = not_in_log ? c::vedi_log2 : c::vis_log;
        if ((f != "time row" && f != "report row" && f != "province row" && !not_in_log) ||
            !d.raggiungibile(vista))
            return;
        ++(not_in_log ? viste_not_in_log : viste);
        QVERIFY(d.premi(vista));
        QVERIFY(d.visibile(c::Frame_Log_errori_tempo));
        QVERIFY2(visti().isEmpty(), qPrintable(dove + QStringLiteral(": ") + visti().join(QLatin1Char(' '))));
        if (chiusa) {
            QVERIFY(d.premi(c::chiudi));
            QCOMPARE(visti().size(), static_cast<qsizetype>(std::size(kRiga)));
        }
    };
    giro.walk();
    QVERIFY(viste > 0);
    QVERIFY(viste_not_in_log > 0);
    QVERIFY(salvate > 0);
}

// The notes beside the not-in-log rows read whole, without scrolling sideways, and the partner's call in
// each stands apart from the words after it. Once a note ran past the right of its box, and an 8-character
// call ran into them ("Nel log di IW0BTG/Pnon risulta").
void LiveControlsWindowTest::theNotInLogNotesReadWhole() {
    Banco b(test::ready_plan(7, 24, 12, 0.5, {test::LogFault::QsoNotInPartnerLog}));
    QVERIFY(b.apri());
    test::PersonDriver& d = *b.d;
    int note = 0, lunghe = 0;
    const QRegularExpression testa(QStringLiteral("^Nel log di (\\S+) "));
    test::ConsoleWalk giro(*b.console, d, b.planted);
    giro.on_stage = [&](const char* fase) {
        if (std::string_view(fase) != "not-in-log row" || !d.visibile(c::lista_notlog))
            return;
        const QStringList voci = d.voci(c::lista_notlog);
        for (int k = 0; k < voci.size(); ++k) {
            ++note;
            QVERIFY2(d.voce_intera(c::lista_notlog, k), qPrintable(voci[k]));
            if (voci[k].startsWith(QStringLiteral("Nel log di "))) {
                const QRegularExpressionMatch m = testa.match(voci[k]);
                QVERIFY2(m.hasMatch(), qPrintable(voci[k]));
                lunghe += m.captured(1).size() >= 8 ? 1 : 0;
            }
        }
    };
    giro.walk();
    QVERIFY(note > 0);
    // A partner of 8 characters or more (a portable station's "/P") was among them.
    QVERIFY(lunghe > 0);
}

} // namespace volpe

QTEST_MAIN(volpe::LiveControlsWindowTest)
#include "live_controls_window_test.moc"
