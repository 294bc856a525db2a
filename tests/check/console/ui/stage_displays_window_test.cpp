// What the console shows from one stage of a check to the next and between stations, read as a person reads
// it on a laptop screen (1366 x 768): a disabled button that looks disabled, the doubt verdicts only beside a
// doubt, no verdict of a time row and no traffic light while no station is in hand, and no text left over
// from an earlier stage or station.
#include "check/console/ui/volpe_brughi_01_check.h"
#include "check/run/console_controls.h"
#include "check/run/station_messages.h"
#include "check/unique/unique_controls.h"
#include "common/line_file.h"
#include "common/text.h"
#include "support/auto_dialogs.h"
#include "support/console_on_contest.h"
#include "support/console_walk.h"
#include "support/generated_contest.h"
#include "support/person_driver.h"

#include <QColor>
#include <QtTest>

#include <string>

namespace volpe {

namespace c = ctl::check;

namespace {

// A contest with every fault the checks list, the operator's questions answered as the walk needs them.
struct Banco {
    Banco()
        : contest(test::ready_plan(23, 14, 15, 0.7,
                                   {test::LogFault::WrongProvinceLogged, test::LogFault::QsoNotInPartnerLog,
                                    test::LogFault::WrongCallLogged, test::LogFault::WrongTimeLogged,
                                    test::LogFault::WrongLocatorLogged, test::LogFault::WrongSerialLogged,
                                    test::LogFault::NonEntrantWorked})) {
        dialogs.answer_questions("considerare valido", Answer::Yes);
        dialogs.answer_questions("valido", Answer::Yes);
        dialogs.keep_prompts(true);
    }
    bool apri() {
        if (!contest.open(dialogs))
            return false;
        console = contest.console;
        d = std::make_unique<test::PersonDriver>(console);
        planted = test::planted_faults(contest.gen);
        // The time check is off when the console opens: the operator turns it on from its menu.
        return d->menu(c::no_control_time);
    }
    // The messages shown so far that contain `testo`.
    int messaggi(std::string_view testo) const {
        int n = 0;
        for (const test::Prompt& p : dialogs.prompts())
            n += p.kind == test::Prompt::Kind::Message && p.text.find(testo) != std::string::npos ? 1 : 0;
        return n;
    }
    test::AutoDialogs dialogs;
    test::ConsoleOnContest contest;
    Volpe_brughi_01_Check* console = nullptr;
    std::unique_ptr<test::PersonDriver> d;
    test::PlantedFaults planted;
};

} // namespace

class StageDisplaysWindowTest : public QObject {
    Q_OBJECT
private slots:
    void aDisabledColouredButtonLooksDisabledAndReads();
    void betweenStationsNoStationIsActedOn();
    void theLightIsOffBeforeAStationIsTaken();
    void noStageShowsTheTextsOfAnEarlierOne();
    void aStageShowsNothingOfTheStagesBefore_data();
    void aStageShowsNothingOfTheStagesBefore();
};

// A disabled button given a colour of its own looks disabled, as any disabled button does: "check n°", green
// while the report check runs and then disabled, keeps a faded green; "Error Locator", light grey and
// disabled while no doubt is listed, does not look live. The caption of each is the light grey of a disabled
// caption.
void StageDisplaysWindowTest::aDisabledColouredButtonLooksDisabledAndReads() {
    Banco b;
    QVERIFY(b.apri());
    test::PersonDriver& d = *b.d;
    int verdi = 0, grigi = 0;
    const auto spento = [&](std::string_view pulsante) {
        const QColor testo = d.colore_testo(pulsante);
        const QString nome = QLatin1String(pulsante.data()) + QLatin1Char(' ') + testo.name();
        QVERIFY2(std::max({testo.red(), testo.green(), testo.blue()}) -
                         std::min({testo.red(), testo.green(), testo.blue()}) <=
                     16,
                 qPrintable(nome));
        // A light grey, as every disabled caption: a darker one reads as live.
        QVERIFY2(testo.lightness() >= 160, qPrintable(nome));
    };
    test::ConsoleWalk giro(*b.console, d, b.planted);
    giro.on_stage = [&](const char* fase) {
        if (std::string_view(fase) == "report row" && d.visibile(c::cek_rst) &&
            !d.raggiungibile(c::cek_rst)) {
            ++verdi;
            const QColor sfondo = d.colore(c::cek_rst);
            QVERIFY2(sfondo.green() > sfondo.red() + 20 && sfondo.green() > sfondo.blue() + 20,
                     qPrintable(sfondo.name()));
            QVERIFY2(sfondo.hsvSaturation() < 128, qPrintable(sfondo.name()));
            spento(c::cek_rst);
        }
        if (d.visibile(c::Lista_dubbi) && d.voci(c::Lista_dubbi).isEmpty() &&
            d.visibile(c::conferma_errore)) {
            ++grigi;
            QVERIFY(!d.raggiungibile(c::conferma_errore));
            spento(c::conferma_errore);
        }
    };
    giro.walk();
    QVERIFY(verdi > 0);
    QVERIFY(grigi > 0);
}

// Between two stations "convalida il qso" and "check prov" say that no check is in progress, as "time" does:
// no duration is shown or written to tempi.txt, and the light stays off.
void StageDisplaysWindowTest::betweenStationsNoStationIsActedOn() {
    Banco b;
    QVERIFY(b.apri());
    test::PersonDriver& d = *b.d;
    const auto tempi = b.contest.paths().field_day() / "tempi.txt";
    int convalide = 0, province = 0;
    test::ConsoleWalk giro(*b.console, d, b.planted);
    giro.on_stage = [&](const char* fase) {
        if (std::string_view(fase) != "station saved")
            return;
        const std::optional<std::string> prima = try_read_bytes(tempi);
        const QStringList orari =
            d.visibile(c::Lista_err_orario) ? d.voci(c::Lista_err_orario) : QStringList();
        for (std::string_view pulsante : {c::convalida_qso_time, c::Cek_pro, c::control_time}) {
            if (!d.raggiungibile(pulsante)) {
                // "check prov" and "time" can always be pressed between stations.
                QVERIFY2(pulsante == c::convalida_qso_time, pulsante.data());
                continue;
            }
            const int nessuno = b.messaggi(msg_stazione::kNessunControllo);
            QVERIFY(d.premi(pulsante));
            QCOMPARE(b.messaggi(msg_stazione::kNessunControllo), nessuno + 1);
            convalide += pulsante == c::convalida_qso_time ? 1 : 0;
            province += pulsante == c::Cek_pro ? 1 : 0;
        }
        QCOMPARE(try_read_bytes(tempi), prima);
        if (d.visibile(c::Lista_err_orario))
            QCOMPARE(d.voci(c::Lista_err_orario), orari);
        QVERIFY(!d.visibile(c::Picture_semaf));
    };
    giro.walk();
    QVERIFY(convalide > 0);
    QVERIFY(province > 0);
}

// The console opened and a classification loaded: no station is taken, and no red light says one is.
void StageDisplaysWindowTest::theLightIsOffBeforeAStationIsTaken() {
    Banco b;
    QVERIFY(b.apri());
    test::PersonDriver& d = *b.d;
    const auto spento = [&] {
        return !d.visibile(c::Picture_semaf) || d.colore(c::Picture_semaf) != QColor(255, 0, 0);
    };
    QVERIFY(spento());
    QVERIFY(d.premi(c::Option1));
    QVERIFY(spento());
    QVERIFY(!b.console->motore().controllo_in_corso());
}

// At every stage of every station: the middle counter starts from nought, the partner of a row viewed in an
// earlier stage is no longer named, the titles over the time rows are the time check's, the log view never
// lies over the classification, and the doubt verdicts cannot be pressed with no doubt listed.
void StageDisplaysWindowTest::noStageShowsTheTextsOfAnEarlierOne() {
    Banco b;
    QVERIFY(b.apri());
    test::PersonDriver& d = *b.d;
    int prese = 0, viste_log = 0;
    test::ConsoleWalk giro(*b.console, d, b.planted);
    const auto sovrapposti = [&] {
        return d.visibile(c::Frame_Log_errori_tempo) && d.visibile(c::Frame_Classifica_gene_banda);
    };
    giro.on_stage = [&](const char* fase) {
        const std::string_view f(fase);
        const QString dove = QString::fromLatin1(fase);
        if (f == "station taken" && d.visibile(c::indice_cal)) {
            ++prese;
            QCOMPARE(d.testo(c::indice_cal), QStringLiteral("0"));
        }
        if ((f == "unique call" || f == "not-in-log row") && d.visibile(c::Messaggio))
            QVERIFY2(!d.testo(c::Messaggio).contains(QStringLiteral("corrispondente=")), qPrintable(dove));
        if (f == "time row" && d.visibile(c::Label11))
            QVERIFY2(d.testo(c::Label11).contains(QStringLiteral("TIME")), qPrintable(d.testo(c::Label11)));
        QVERIFY2(!sovrapposti(), qPrintable(dove));
        if (d.visibile(c::Lista_dubbi) && d.voci(c::Lista_dubbi).isEmpty())
            for (std::string_view b : {c::conferma_errore, c::errore_call, c::QSO_ok})
                QVERIFY2(!d.raggiungibile(b), qPrintable(dove + QLatin1Char(' ') + QLatin1String(b.data())));
        // The logs of a time, report or province row viewed: the classification goes out of view.
        if ((f == "time row" || f == "report row" || f == "province row") && d.raggiungibile(c::vis_log)) {
            ++viste_log;
            QVERIFY(d.premi(c::vis_log));
            QVERIFY2(!sovrapposti(), qPrintable(dove));
            if (d.raggiungibile(c::chiudi))
                QVERIFY(d.premi(c::chiudi));
        }
    };
    giro.walk();
    QVERIFY(prese > 0);
    QVERIFY(viste_log > 0);
}

// Each stage shows only what belongs to it: in the not-in-log stage no unique call with its locator is left
// from the unique-call stage and no summary of the time check ("gli orari rientrano ..."); under the logs of
// a province row no number of a report row viewed before.
void StageDisplaysWindowTest::aStageShowsNothingOfTheStagesBefore_data() {
    QTest::addColumn<QString>("stadio");
    QTest::newRow("not-in-log row") << QStringLiteral("not-in-log row");
    QTest::newRow("province row, its logs viewed") << QStringLiteral("province row");
}

void StageDisplaysWindowTest::aStageShowsNothingOfTheStagesBefore() {
    QFETCH(QString, stadio);
    Banco b;
    QVERIFY(b.apri());
    test::PersonDriver& d = *b.d;
    int viste = 0;
    test::ConsoleWalk giro(*b.console, d, b.planted);
    giro.on_stage = [&](const char* fase) {
        const QString f = QString::fromLatin1(fase);
        // The logs of a report row viewed, with the numbers of its QSO, then closed.
        if (f == QStringLiteral("report row") && d.raggiungibile(c::vis_log)) {
            QVERIFY(d.premi(c::vis_log));
            if (d.raggiungibile(c::chiudi))
                QVERIFY(d.premi(c::chiudi));
        }
        if (f != stadio)
            return;
        if (f == QStringLiteral("not-in-log row")) {
            ++viste;
            if (d.visibile(c::Indica_unico))
                QVERIFY2(d.testo(c::Indica_unico).trimmed().isEmpty(), qPrintable(d.testo(c::Indica_unico)));
            if (d.visibile(c::Messaggio))
                QVERIFY2(!d.testo(c::Messaggio).contains(QStringLiteral("orari")),
                         qPrintable(d.testo(c::Messaggio)));
        } else if (d.raggiungibile(c::vis_log)) {
            ++viste;
            QVERIFY(d.premi(c::vis_log));
            for (std::string_view numero : {c::ric_visualiz})
                if (d.visibile(numero))
                    QVERIFY2(d.testo(numero).trimmed().isEmpty(), qPrintable(d.testo(numero)));
            if (d.raggiungibile(c::chiudi))
                QVERIFY(d.premi(c::chiudi));
        }
    };
    giro.walk();
    QVERIFY(viste > 0);
}

} // namespace volpe

QTEST_MAIN(volpe::StageDisplaysWindowTest)
#include "stage_displays_window_test.moc"
