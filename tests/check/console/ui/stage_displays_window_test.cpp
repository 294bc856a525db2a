// What the console shows from one stage of a check to the next and between stations, read as a person reads
// it on a laptop screen (1366 x 768): a disabled button that looks disabled, the doubt verdicts only beside a
// doubt, no verdict of a time row and no traffic light while no station is in hand, and no text left over
// from an earlier stage or station (the province stage's included). A stage button pressed out of turn, or
// again over its own rows, and a log view asked with no row chosen change nothing of what the console shows
// or books; a category loaded shows its first rows.
#include "check/console/ui/volpe_brughi_01_check.h"
#include "check/console/ui/walk_bench.h"
#include "check/exchange/province_check.h"
#include "check/run/check_console.h"
#include "check/run/console_controls.h"
#include "check/run/error_controls.h"
#include "check/run/station_messages.h"
#include "check/run/stazione_in_esame.h"
#include "check/unique/unique_controls.h"
#include "common/line_file.h"
#include "common/text.h"
#include "contest/classification_file.h"
#include "contest/error_list_entry.h"
#include "contest/error_list_path.h"
#include "support/auto_dialogs.h"
#include "support/console_on_contest.h"
#include "support/console_walk.h"
#include "support/generated_contest.h"
#include "support/person_driver.h"

#include <QColor>
#include <QtTest>

#include <cmath>
#include <map>
#include <set>
#include <string>

namespace volpe {

namespace c = ctl::check;
using test::Banco;
using test::ogni_guasto;

namespace {

// `pulsante`, a stage button, pressed while the rows of `lista` wait: its message names them (with `attesa`)
// and ends with `coda`, and nothing changes: the rows listed and chosen as they were, in reach with their
// verdict `verdetto`, the station's error list and row as they were.
void premuto_senza_effetto(Banco& b, std::string_view pulsante, const std::string& lista,
                           const std::string& verdetto, const QString& attesa, std::string_view coda,
                           const QString& dove) {
    test::PersonDriver& d = *b.d;
    const CheckConsole& console = b.console->motore();
    const auto percorso = lista_errori_in_console(b.contest.paths(), console.classifica().categoria(),
                                                  console.in_esame().call_in_esame());
    QVERIFY(percorso.has_value());
    const QStringList righe = d.voci(lista);
    const int scelta = d.riga_scelta(lista);
    const std::optional<std::string> voci = try_read_bytes(*percorso);
    const std::string riga = console.in_esame().evidenzia();
    const int attese = b.messaggi(msg_stazione::kRigheInAttesa);
    QVERIFY(d.premi(pulsante));
    const QString messaggio = QString::fromStdString(b.dialogs.last_message());
    QVERIFY2(b.messaggi(msg_stazione::kRigheInAttesa) == attese + 1, qPrintable(dove));
    QVERIFY2(messaggio.contains(attesa) && b.dialogs.last_message().ends_with(coda),
             qPrintable(dove + QStringLiteral(": ") + messaggio));
    QVERIFY2(d.raggiungibile(lista), qPrintable(dove));
    QCOMPARE(d.voci(lista), righe);
    QCOMPARE(d.riga_scelta(lista), scelta);
    QVERIFY2(d.raggiungibile(verdetto), qPrintable(dove));
    QCOMPARE(try_read_bytes(*percorso), voci);
    QCOMPARE(console.in_esame().evidenzia(), riga);
}

// The entries the check of `call` wrote in its error list (after what the intake wrote, before the score
// block).
std::vector<std::string> voci_del_controllo(const ContestPaths& paths, std::string_view categoria,
                                            const std::string& call) {
    std::vector<std::string> voci;
    const auto percorso = lista_errori_in_console(paths, categoria, call);
    if (!percorso)
        return voci;
    const std::vector<std::string> righe = read_lines(*percorso);
    for (std::size_t k = lista_errori_tagliata(righe).size(); k < righe.size(); ++k)
        if (!trim(numero_di_voce(righe[k])).empty())
            voci.push_back(righe[k]);
    return voci;
}

// What is wrong with the saved check of `call`: a QSO with two entries, or a score that does not take the
// km of every entry exactly once. Empty when nothing is.
QString controllo_doppio(const test::ConsoleOnContest& contest, const CheckConsole& console,
                         const std::string& call) {
    const std::string categoria(console.classifica().categoria());
    std::set<std::pair<std::string, std::string>> qso;
    double km = 0;
    for (const std::string& v : voci_del_controllo(contest.paths(), categoria, call)) {
        // A not-in-log entry names no QSO number: its partner names its QSO.
        const bool not_in_log = tipo_di_voce(v).starts_with(tipo_errore::kNotInLog);
        const std::pair<std::string, std::string> chiave{std::string(partner_di_voce(v)),
                                                         not_in_log ? std::string("NIL")
                                                                    : std::string(numero_qso_di_voce(v))};
        if (!qso.insert(chiave).second)
            return QStringLiteral("%1: a second entry for one QSO: %2")
                .arg(QString::fromStdString(call), QString::fromStdString(v));
        km += val(km_di_voce(v));
    }
    const auto k = console.classifica().riga_di_call(call);
    if (!k)
        return QStringLiteral("%1: no row").arg(QString::fromStdString(call));
    const std::string& riga = console.classifica().righe()[*k];
    const double persi = km_dichiarati_di_riga(riga) - km_finali_di_riga(riga);
    if (std::abs(persi - km) > 0.5)
        return QStringLiteral("%1: the score lost %2 km, its entries hold %3")
            .arg(QString::fromStdString(call))
            .arg(persi)
            .arg(km);
    return {};
}

// The stages of a check where rows wait for a verdict, as data rows: the stage's name in the walk, its list,
// a verdict of its rows, what the message of a stage button names of them, the stage's own buttons and
// whether a person can press them while its rows wait (those of the not-in-log, report and province stages
// are greyed then).
void righe_degli_stadi() {
    QTest::addColumn<QString>("stadio");
    QTest::addColumn<QString>("lista");
    QTest::addColumn<QString>("verdetto");
    QTest::addColumn<QString>("attesa");
    QTest::addColumn<QStringList>("propri");
    QTest::addColumn<bool>("premibili");
    const auto riga = [](const char* stadio, std::string_view lista, std::string_view verdetto,
                         const char* attesa, std::initializer_list<std::string_view> propri, bool premibili) {
        QStringList p;
        for (std::string_view b : propri)
            p << QLatin1String(b.data());
        QTest::newRow(stadio) << QString::fromLatin1(stadio) << QString::fromLatin1(lista.data())
                              << QString::fromLatin1(verdetto.data()) << QString::fromLatin1(attesa) << p
                              << premibili;
    };
    riga("locator doubt", c::Lista_dubbi, c::conferma_errore, "di locatore", {c::control_time}, true);
    riga("time row", c::Lista_err_orario, c::conf_err_time, "di orario", {c::control_time}, true);
    riga("unique call", c::Call_unici, c::error_call_unici, "call unic", {c::unici}, true);
    riga("not-in-log row", c::Lista_simili, c::NO_in_log, "NOT in LOG", {c::unici}, false);
    riga("report row", c::Lista_err_orario, c::conf_err_RST, "di rapporto", {c::cek_rst, c::check_N_ric},
         false);
    riga("province row", c::Lista_err_prov, c::conf_err_PRO, "di provincia", {c::Cek_pro}, false);
}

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
    void aStageButtonPressedAgainInItsTurnChangesNothing_data();
    void aStageButtonPressedAgainInItsTurnChangesNothing();
    void aLogViewNeedsARowChosen_data();
    void aLogViewNeedsARowChosen();
    void theNotInLogLinesShowOnlyWhileTheyBlink();
    void theProvinceStageShowsNothingOutsideIt();
    void theFirstStationShowsNoProvinceVerdictBesideItsDoubts_data();
    void theFirstStationShowsNoProvinceVerdictBesideItsDoubts();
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

// Between two stations "check prov" and "time" say that no check is in progress, and "convalida il qso",
// with no row to waive, cannot be pressed: no duration is shown or written to tempi.txt, and the light stays
// off.
void StageDisplaysWindowTest::betweenStationsNoStationIsActedOn() {
    Banco b;
    QVERIFY(b.apri());
    test::PersonDriver& d = *b.d;
    const auto tempi = b.contest.paths().field_day() / "tempi.txt";
    int salvate = 0, province = 0;
    test::ConsoleWalk giro(*b.console, d, b.planted);
    giro.on_stage = [&](const char* fase) {
        if (std::string_view(fase) != "station saved")
            return;
        ++salvate;
        const std::optional<std::string> prima = try_read_bytes(tempi);
        const QStringList orari =
            d.visibile(c::Lista_err_orario) ? d.voci(c::Lista_err_orario) : QStringList();
        QVERIFY(!d.raggiungibile(c::convalida_qso_time));
        for (std::string_view pulsante : {c::Cek_pro, c::control_time}) {
            // "check prov" and "time" can always be pressed between stations.
            const int nessuno = b.messaggi(msg_stazione::kNessunControllo);
            QVERIFY2(d.premi(pulsante), pulsante.data());
            QCOMPARE(b.messaggi(msg_stazione::kNessunControllo), nessuno + 1);
            province += pulsante == c::Cek_pro ? 1 : 0;
        }
        QCOMPARE(try_read_bytes(tempi), prima);
        if (d.visibile(c::Lista_err_orario))
            QCOMPARE(d.voci(c::Lista_err_orario), orari);
        QVERIFY(!d.visibile(c::Picture_semaf));
    };
    giro.walk();
    QVERIFY(salvate > 0);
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
    righe_degli_stadi();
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
            premuto_senza_effetto(b, pulsante, l, v, attesa, msg_stazione::kDecidiPrima, dove);
            ++premuti[std::string(pulsante)];
        }
    };
    giro.walk();
    // "check prov" and "time" stand on the button row through every stage; the walk pressed them out of turn.
    QVERIFY(premuti[std::string(c::Cek_pro)] > 0 || propri.contains(QLatin1String(c::Cek_pro.data())));
    QVERIFY(premuti[std::string(c::control_time)] > 0 ||
            propri.contains(QLatin1String(c::control_time.data())));
}

// At every stage of every station where rows wait for a verdict, first and after some rows are decided, the
// buttons of the stage in hand pressed again, as a careless person presses them: each names the rows that
// wait and changes nothing (the rows listed and chosen as they were, their verdicts in reach, the error list
// and the station's row as they were). Once a stage pressed again ran afresh: a booked time row and a
// marked unique call came back undecided, the forced unique call was gone without a verdict, and a row
// decided twice took its km twice. The buttons of the not-in-log, report and province stages are greyed
// while their rows wait: a person cannot press them there at all. Each station saved holds one entry per
// QSO booked, and its score takes the km of each entry once.
void StageDisplaysWindowTest::aStageButtonPressedAgainInItsTurnChangesNothing_data() {
    righe_degli_stadi();
}

void StageDisplaysWindowTest::aStageButtonPressedAgainInItsTurnChangesNothing() {
    QFETCH(QString, stadio);
    QFETCH(QString, lista);
    QFETCH(QString, verdetto);
    QFETCH(QString, attesa);
    QFETCH(QStringList, propri);
    QFETCH(bool, premibili);
    Banco b;
    QVERIFY(b.apri());
    test::PersonDriver& d = *b.d;
    const CheckConsole& console = b.console->motore();
    const std::string l = lista.toStdString();
    const std::string v = verdetto.toStdString();
    int premuti = 0, salvate = 0, viste = 0;
    test::ConsoleWalk giro(*b.console, d, b.planted);
    giro.on_stage = [&](const char* fase) {
        const std::string call = console.in_esame().call_in_esame();
        if (std::string_view(fase) == "station saved") {
            ++salvate;
            const QString doppio = controllo_doppio(b.contest, console, call);
            QVERIFY2(doppio.isEmpty(), qPrintable(doppio));
            return;
        }
        if (stadio != QLatin1String(fase))
            return;
        ++viste;
        for (const QString& p : propri) {
            const std::string pulsante = p.toStdString();
            const QString dove = stadio + QStringLiteral(", ") + p;
            if (!premibili)
                QVERIFY2(!d.raggiungibile(pulsante), qPrintable(dove));
            if (!d.raggiungibile(pulsante))
                continue;
            premuto_senza_effetto(b, pulsante, l, v, attesa, msg_stazione::kGiaElencate, dove);
            ++premuti;
        }
    };
    giro.walk();
    QVERIFY(salvate > 0);
    QVERIFY(viste > 0);
    if (premibili)
        QVERIFY2(premuti > 0, qPrintable(stadio));
}

// With no row chosen (a row of the time, report or province list let go with Ctrl, or between two
// stations) "visualizza log" has nothing to show and cannot be pressed, and the window stays as it was: the
// button row ("Carica classifica", "Exit", "Solo Classifica", ...) and the classification in their place, no
// log frame. Once it could be pressed there, to say " Seleziona un qso".
void StageDisplaysWindowTest::aLogViewNeedsARowChosen_data() {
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

void StageDisplaysWindowTest::aLogViewNeedsARowChosen() {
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
        const QStringList prima = vista();
        if (!l.empty()) {
            if (!d.raggiungibile(l) || d.riga_scelta(l) < 0)
                return;
            QVERIFY(d.seleziona(l, d.riga_scelta(l), Qt::ControlModifier));
            QCOMPARE(d.riga_scelta(l), -1);
        }
        ++viste;
        QVERIFY2(!d.raggiungibile(c::vis_log), qPrintable(stadio));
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

// The province stage's title (" Errori di Province"), its count, its column titles and its two verdicts
// ("conferma errore PROVINCIA a:", "convalida qso") show only while province rows are listed: not during the
// other stages of any station (the first after the console opens included), not between stations, and not
// under the start question of the next station chosen by a click on its row. Once the title, the count and
// the titles stayed from one station to the next, and the two verdicts stood live beside the locator doubts
// and time rows of the first station.
void StageDisplaysWindowTest::theProvinceStageShowsNothingOutsideIt() {
    Banco b;
    QVERIFY(b.apri());
    test::PersonDriver& d = *b.d;
    const QString titoli = QString::fromLatin1(kIntestazioneErrProvincia.data());
    int province = 0, altre = 0, domande = 0;
    QString dove;
    // A station saved: the next box is the start question of the next station.
    bool domanda_attesa = false;
    // What a person sees of the province stage outside it; empty when nothing.
    const auto avanzi = [&]() -> QString {
        QStringList visti;
        for (std::string_view v : {c::conf_err_PRO, c::convalida_qso_prov})
            if (d.visibile(v))
                visti << QLatin1String(v.data());
        if (d.visibile(c::Label25) &&
            d.testo(c::Label25).contains(QStringLiteral("rovinc"), Qt::CaseInsensitive))
            visti << d.testo(c::Label25);
        if (d.visibile(c::Label11) && d.testo(c::Label11) == titoli)
            visti << d.testo(c::Label11);
        if (d.visibile(ctl::errori::n_errori_time) && !d.testo(ctl::errori::n_errori_time).isEmpty() &&
            !d.visibile(c::Lista_err_orario) && !d.visibile(c::Lista_err_prov))
            visti << QStringLiteral("count ") + d.testo(ctl::errori::n_errori_time);
        return visti.join(QStringLiteral(", "));
    };
    // Under the start question of each station, taken by a click on its row and answered Yes.
    b.dialogs.answer_questions(" Inizio il controllo", Answer::Yes);
    b.dialogs.set_prompt_observer([&] {
        if (!domanda_attesa)
            return;
        domanda_attesa = false;
        ++domande;
        const QString visto = avanzi();
        QVERIFY2(visto.isEmpty(), qPrintable(QStringLiteral("start question: ") + visto));
    });
    test::ConsoleWalk giro(*b.console, d, b.planted);
    giro.take_by_click = true;
    giro.on_stage = [&](const char* fase) {
        dove = QString::fromLatin1(fase);
        // The chain reaches the province rows by itself when nothing comes before them.
        if (d.visibile(c::Lista_err_prov) && !d.voci(c::Lista_err_prov).isEmpty()) {
            ++province;
            QVERIFY(d.raggiungibile(c::conf_err_PRO));
            QCOMPARE(d.testo(c::Label11), titoli);
            return;
        }
        ++altre;
        const QString visto = avanzi();
        QVERIFY2(visto.isEmpty(), qPrintable(dove + QStringLiteral(": ") + visto));
        domanda_attesa = dove == QStringLiteral("station saved");
    };
    giro.walk();
    QVERIFY(province > 0);
    QVERIFY(altre > 0);
    QVERIFY(domande > 0);
}

// The first station taken after the console opens, one whose check opens on a locator doubt or on time
// rows: beside them "conferma errore PROVINCIA a:" and "convalida qso" are not shown (once both stood there,
// enabled, until a first station's save put them away).
void StageDisplaysWindowTest::theFirstStationShowsNoProvinceVerdictBesideItsDoubts_data() {
    QTest::addColumn<QString>("errore");
    QTest::addColumn<QString>("lista");
    QTest::newRow("a locator doubt") << QStringLiteral("errore locator")
                                     << QString::fromLatin1(c::Lista_dubbi.data());
    QTest::newRow("time rows") << QStringLiteral("errore time")
                               << QString::fromLatin1(c::Lista_err_orario.data());
}

void StageDisplaysWindowTest::theFirstStationShowsNoProvinceVerdictBesideItsDoubts() {
    QFETCH(QString, errore);
    QFETCH(QString, lista);
    Banco b;
    QVERIFY(b.apri());
    test::PersonDriver& d = *b.d;
    b.dialogs.answer_questions(" Inizio il controllo", Answer::Yes);
    QVERIFY(d.premi(c::Option1));
    // The row of a station of the category whose planted fault is of that kind.
    const QStringList righe = d.voci(c::listacall_banda);
    int k = 1;
    const auto piantato = [&](const QString& riga) {
        const std::string call = riga.left(12).trimmed().toStdString();
        for (const auto& [stazione, tipo, partner] : b.planted.entries)
            if (stazione == call && QString::fromStdString(tipo) == errore)
                return true;
        return false;
    };
    while (k < righe.size() && !piantato(righe[k]))
        ++k;
    QVERIFY(k < righe.size());
    QVERIFY(d.seleziona(c::listacall_banda, k));
    QVERIFY(b.console->motore().in_esame().in_corso());
    QVERIFY(d.raggiungibile(lista.toStdString()));
    QVERIFY(!d.voci(lista.toStdString()).isEmpty());
    for (std::string_view v : {c::conf_err_PRO, c::convalida_qso_prov})
        QVERIFY2(!d.visibile(v), v.data());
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
