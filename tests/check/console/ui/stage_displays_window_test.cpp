// What the console shows from one stage of a check to the next and between stations, read as a person reads
// it on a laptop screen (1366 x 768): a disabled button that looks disabled, the doubt verdicts only beside a
// doubt, no verdict of a time row and no traffic light while no station is in hand, and no text left over
// from an earlier stage or station. A stage button pressed out of turn and a log view asked with no row
// chosen change nothing of what the console shows; a category loaded shows its first rows.
#include "check/console/error_view_messages.h"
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

#include <map>
#include <string>

namespace volpe {

namespace c = ctl::check;

namespace {

// A contest with every fault the checks list.
test::ContestPlan ogni_guasto(std::uint64_t seme = 23) {
    return test::ready_plan(seme, 14, 15, 0.7,
                            {test::LogFault::WrongProvinceLogged, test::LogFault::QsoNotInPartnerLog,
                             test::LogFault::WrongCallLogged, test::LogFault::WrongTimeLogged,
                             test::LogFault::WrongLocatorLogged, test::LogFault::WrongSerialLogged,
                             test::LogFault::NonEntrantWorked});
}

// A contest of `piano` (every fault, unless told), the operator's questions answered as the walk needs them.
struct Banco {
    explicit Banco(const test::ContestPlan& piano = ogni_guasto()) : contest(piano) {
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
    void aStageButtonOutOfTurnKeepsTheWaitingRowsDecidable_data();
    void aStageButtonOutOfTurnKeepsTheWaitingRowsDecidable();
    void aLogViewWithNoRowChosenLeavesTheWindowAsItWas_data();
    void aLogViewWithNoRowChosenLeavesTheWindowAsItWas();
    void theNotInLogLinesShowOnlyWhileTheyBlink();
    void aCategoryLoadedShowsItsFirstRows_data();
    void aCategoryLoadedShowsItsFirstRows();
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
    QVERIFY(!b.console->motore().in_esame().in_corso());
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

// Each stage shows only what belongs to it: in the unique-call stage no summary of the time check ("gli
// orari rientrano ..."); in the not-in-log stage neither that summary nor anything of the unique-call stage
// (the unique call with its locator, its fragment in the red box, a call typed for a search, the call in any
// box of the frame); under the logs of a province row no number of a report row viewed before.
void StageDisplaysWindowTest::aStageShowsNothingOfTheStagesBefore_data() {
    QTest::addColumn<QString>("stadio");
    QTest::newRow("unique call") << QStringLiteral("unique call");
    QTest::newRow("not-in-log row") << QStringLiteral("not-in-log row");
    QTest::newRow("province row, its logs viewed") << QStringLiteral("province row");
}

void StageDisplaysWindowTest::aStageShowsNothingOfTheStagesBefore() {
    QFETCH(QString, stadio);
    // In the contest of seed 37 a station that worked a call nobody else did also has a partner that
    // miscopied its call.
    Banco b(ogni_guasto(stadio == QStringLiteral("not-in-log row") ? 37 : 23));
    QVERIFY(b.apri());
    test::PersonDriver& d = *b.d;
    int viste = 0, dopo_unici = 0;
    // The unique call last in view in the station's check, and the call typed then for a search in its log.
    QString unico;
    const QString digitato = QStringLiteral("IK1ABC");
    test::ConsoleWalk giro(*b.console, d, b.planted);
    if (stadio == QStringLiteral("not-in-log row")) {
        // The partners' miscopies shown too ("NO errore" rows): a station whose call a partner miscopied
        // has them after its own unique calls.
        QVERIFY(d.menu(c::check12));
        giro.no_error_offered = true;
    }
    giro.on_station = [&](const std::string&) { unico.clear(); };
    giro.on_stage = [&](const char* fase) {
        const QString f = QString::fromLatin1(fase);
        // The logs of a report row viewed, with the numbers of its QSO, then closed.
        if (f == QStringLiteral("report row") && d.raggiungibile(c::vis_log)) {
            QVERIFY(d.premi(c::vis_log));
            if (d.raggiungibile(c::chiudi))
                QVERIFY(d.premi(c::chiudi));
        }
        if (f == QStringLiteral("unique call")) {
            const QStringList voci = d.voci(c::Call_unici);
            const int k = std::max(0, d.riga_scelta(c::Call_unici));
            if (k < voci.size())
                unico = voci[k].mid(12, 12).trimmed();
            if (d.raggiungibile(c::Text2))
                QVERIFY(d.scrivi(c::Text2, digitato));
        }
        if (f != stadio)
            return;
        if (f == QStringLiteral("unique call")) {
            ++viste;
            if (d.visibile(c::Messaggio))
                QVERIFY2(!d.testo(c::Messaggio).contains(QStringLiteral("orari")),
                         qPrintable(d.testo(c::Messaggio)));
        } else if (f == QStringLiteral("not-in-log row")) {
            ++viste;
            for (std::string_view casella : {c::Indica_unico, c::casella_rossa, c::Text2})
                if (d.visibile(casella))
                    QVERIFY2(
                        d.testo(casella).trimmed().isEmpty(),
                        qPrintable(QLatin1String(casella.data()) + QStringLiteral(": ") + d.testo(casella)));
            if (d.visibile(c::Messaggio))
                QVERIFY2(!d.testo(c::Messaggio).contains(QStringLiteral("orari")),
                         qPrintable(d.testo(c::Messaggio)));
            if (!unico.isEmpty()) {
                ++dopo_unici;
                for (std::string_view testo :
                     {c::messaggio_locatore, c::Messaggio, c::call_scorretto, c::Prob_call_corretto,
                      c::messaggio_unici, c::internet, c::log_calldacercare, c::ric_in_quel_locatore})
                    if (d.visibile(testo))
                        QVERIFY2(
                            !d.testo(testo).contains(unico),
                            qPrintable(QLatin1String(testo.data()) + QStringLiteral(": ") + d.testo(testo)));
            }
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
    // A station with unique calls went on to missing QSOs.
    if (stadio == QStringLiteral("not-in-log row"))
        QVERIFY(dopo_unici > 0);
}

// At every stage of every station where rows wait for a verdict (with locator doubts left too), each stage
// button a person can press there, but the one of the stage in hand, says which rows wait and changes
// nothing ("Aggiorna classifica" cannot be pressed at all): the rows stay listed as they were, chosen as they
// were, in sight and not covered, and their verdicts can still be pressed; the walk then decides them as
// ever. "check prov" pressed over time rows once laid the province list over them and disabled their
// bookings, and "time" did not bring them back.
void StageDisplaysWindowTest::aStageButtonOutOfTurnKeepsTheWaitingRowsDecidable_data() {
    QTest::addColumn<QString>("stadio");
    QTest::addColumn<QString>("lista");
    QTest::addColumn<QString>("verdetto");
    QTest::addColumn<QString>("attesa");
    // The buttons of the stage in hand, which start it again.
    QTest::addColumn<QStringList>("propri");
    const auto riga = [](const char* stadio, std::string_view lista, std::string_view verdetto,
                         const char* attesa, std::initializer_list<std::string_view> propri) {
        QStringList p;
        for (std::string_view b : propri)
            p << QLatin1String(b.data());
        QTest::newRow(stadio) << QString::fromLatin1(stadio) << QString::fromLatin1(lista.data())
                              << QString::fromLatin1(verdetto.data()) << QString::fromLatin1(attesa) << p;
    };
    riga("locator doubt", c::Lista_dubbi, c::conferma_errore, "di locatore", {c::control_time});
    riga("time row", c::Lista_err_orario, c::conf_err_time, "di orario", {c::control_time});
    riga("unique call", c::Call_unici, c::error_call_unici, "call unic", {c::unici});
    riga("not-in-log row", c::Lista_simili, c::NO_in_log, "NOT in LOG", {c::unici});
    riga("report row", c::Lista_err_orario, c::conf_err_RST, "di rapporto", {c::cek_rst, c::check_N_ric});
    riga("province row", c::Lista_err_prov, c::conf_err_PRO, "di provincia", {c::Cek_pro});
}

void StageDisplaysWindowTest::aStageButtonOutOfTurnKeepsTheWaitingRowsDecidable() {
    QFETCH(QString, stadio);
    QFETCH(QString, lista);
    QFETCH(QString, verdetto);
    QFETCH(QString, attesa);
    QFETCH(QStringList, propri);
    Banco b;
    QVERIFY(b.apri());
    test::PersonDriver& d = *b.d;
    const std::string l = lista.toStdString();
    const std::string v = verdetto.toStdString();
    std::map<std::string, int> premuti;
    test::ConsoleWalk giro(*b.console, d, b.planted);
    giro.on_stage = [&](const char* fase) {
        if (stadio != QLatin1String(fase))
            return;
        // The score confirmation, which would close the check over the rows, cannot be pressed either.
        QVERIFY2(!d.raggiungibile(c::aggiorna_punt_class), qPrintable(stadio));
        for (std::string_view pulsante :
             {c::control_time, c::unici, c::cek_rst, c::check_N_ric, c::Cek_pro}) {
            if (propri.contains(QLatin1String(pulsante.data())) || !d.raggiungibile(pulsante))
                continue;
            const QString dove = stadio + QStringLiteral(", ") + QLatin1String(pulsante.data());
            const QStringList righe = d.voci(l);
            const int scelta = d.riga_scelta(l);
            const int attese = b.messaggi(msg_stazione::kRigheInAttesa);
            QVERIFY(d.premi(pulsante));
            ++premuti[std::string(pulsante)];
            QVERIFY2(b.messaggi(msg_stazione::kRigheInAttesa) == attese + 1, qPrintable(dove));
            QVERIFY2(
                QString::fromStdString(b.dialogs.last_message()).contains(attesa),
                qPrintable(dove + QStringLiteral(": ") + QString::fromStdString(b.dialogs.last_message())));
            QVERIFY2(d.raggiungibile(l), qPrintable(dove));
            QCOMPARE(d.voci(l), righe);
            QCOMPARE(d.riga_scelta(l), scelta);
            QVERIFY2(d.raggiungibile(v), qPrintable(dove));
        }
    };
    giro.walk();
    // "check prov" and "time" stand on the button row through every stage; the walk pressed them out of turn.
    QVERIFY(premuti[std::string(c::Cek_pro)] > 0 || propri.contains(QLatin1String(c::Cek_pro.data())));
    QVERIFY(premuti[std::string(c::control_time)] > 0 ||
            propri.contains(QLatin1String(c::control_time.data())));
}

// "visualizza log" pressed with no row chosen, at each stage where a person can press it (a row of the
// time, report or province list let go with Ctrl, or between two stations): " Seleziona un qso", and the
// window stays as it was: the button row ("Carica classifica", "Exit", "Solo Classifica", ...) and the
// classification in their place, no log frame.
void StageDisplaysWindowTest::aLogViewWithNoRowChosenLeavesTheWindowAsItWas_data() {
    QTest::addColumn<QString>("stadio");
    QTest::addColumn<QString>("lista");
    QTest::newRow("time row let go") << QStringLiteral("time row")
                                     << QString::fromLatin1(c::Lista_err_orario.data());
    QTest::newRow("report row let go")
        << QStringLiteral("report row") << QString::fromLatin1(c::Lista_err_orario.data());
    QTest::newRow("province row let go")
        << QStringLiteral("province row") << QString::fromLatin1(c::Lista_err_prov.data());
    QTest::newRow("between stations") << QStringLiteral("station saved") << QString();
}

void StageDisplaysWindowTest::aLogViewWithNoRowChosenLeavesTheWindowAsItWas() {
    QFETCH(QString, stadio);
    QFETCH(QString, lista);
    Banco b;
    QVERIFY(b.apri());
    test::PersonDriver& d = *b.d;
    const std::string l = lista.toStdString();
    static constexpr std::string_view kFinestra[] = {c::elenco,
                                                     c::unici,
                                                     c::cek_rst,
                                                     c::aggiorna_punt_class,
                                                     c::ordina,
                                                     c::torna_menu,
                                                     c::Solo_Classifica,
                                                     c::Cek_pro,
                                                     c::control_time,
                                                     c::Picture_semaf,
                                                     c::Frame_Classifica_gene_banda,
                                                     c::Frame_Log_errori_tempo,
                                                     c::Label_extra_info_not,
                                                     c::vis};
    const auto vista = [&] {
        QStringList v;
        for (std::string_view n : kFinestra)
            v << QLatin1String(n.data()) +
                     (d.visibile(n) ? QStringLiteral(" shown") : QStringLiteral(" hidden"));
        return v;
    };
    int viste = 0;
    test::ConsoleWalk giro(*b.console, d, b.planted);
    giro.on_stage = [&](const char* fase) {
        if (stadio != QLatin1String(fase))
            return;
        if (!l.empty()) {
            if (!d.raggiungibile(l) || d.riga_scelta(l) < 0)
                return;
            QVERIFY(d.seleziona(l, d.riga_scelta(l), Qt::ControlModifier));
            QCOMPARE(d.riga_scelta(l), -1);
        }
        if (!d.raggiungibile(c::vis_log))
            return;
        ++viste;
        const QStringList prima = vista();
        const int n = b.messaggi(msg_viste::kSelezionaUnQso);
        QVERIFY(d.premi(c::vis_log));
        QCOMPARE(b.messaggi(msg_viste::kSelezionaUnQso), n + 1);
        QCOMPARE(vista(), prima);
        // The row chosen again, as the walk goes on to decide it.
        if (!l.empty())
            QVERIFY(d.seleziona(l, 0));
    };
    giro.walk();
    QVERIFY(viste > 0);
}

// The three red lines beside the not-in-log list point at a probable not-in-log only while they blink: at no
// stage of the walk (which never starts their blink) does a person see them.
void StageDisplaysWindowTest::theNotInLogLinesShowOnlyWhileTheyBlink() {
    Banco b;
    QVERIFY(b.apri());
    test::PersonDriver& d = *b.d;
    int viste = 0;
    test::ConsoleWalk giro(*b.console, d, b.planted);
    giro.on_stage = [&](const char* fase) {
        ++viste;
        QVERIFY(!b.console->motore().lampeggio().lampeggio_linee());
        for (std::string_view linea : {c::Line1, c::Line8, c::Line9})
            QVERIFY2(!d.visibile(linea),
                     qPrintable(QString::fromLatin1(fase) + QLatin1Char(' ') + QLatin1String(linea.data())));
    };
    giro.walk();
    QVERIFY(viste > 0);
}

// A category loaded shows its first rows, whatever the list was scrolled to before: the other category, or
// the same one loaded again. Both categories hold more rows than the list shows at once.
void StageDisplaysWindowTest::aCategoryLoadedShowsItsFirstRows_data() {
    QTest::addColumn<bool>("altra");
    QTest::newRow("the other category") << true;
    QTest::newRow("the same category again") << false;
}

void StageDisplaysWindowTest::aCategoryLoadedShowsItsFirstRows() {
    QFETCH(bool, altra);
    Banco b(test::ready_plan(5, 60, 6, 0, {}));
    QVERIFY(b.apri());
    test::PersonDriver& d = *b.d;
    QVERIFY(d.premi(c::Option1));
    QCOMPARE(d.prima_riga_vista(c::listacall_banda), 0);
    QVERIFY(d.rotella(c::listacall_banda, 20));
    QVERIFY(d.prima_riga_vista(c::listacall_banda) > 0);
    QVERIFY(d.premi(c::elenco));
    QVERIFY(d.premi(altra ? c::Option2 : c::Option1));
    QVERIFY(d.voci(c::listacall_banda).size() > 20);
    QCOMPARE(d.prima_riga_vista(c::listacall_banda), 0);
}

} // namespace volpe

QTEST_MAIN(volpe::StageDisplaysWindowTest)
#include "stage_displays_window_test.moc"
