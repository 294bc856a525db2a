// Every kind of booking pressed, as an operator presses it on the 1366x768 screen, at every stage of a
// station's check where a person can reach it: before any check, during the check (on the row of its own
// stage), after the save, after a check whose rows were all waived ("NO error" for the missing QSOs) and
// after "SALTA". After each stage the station's error list and its saved classification row agree (no entry
// after the score block, the row's errors and km lost those of the entries), and step 6 scores the station
// from that agreement (its valid km are the claimed km less every entry of the list). Every verdict pressed
// with its list's row let go writes nothing, and a click on the row already chosen runs its list's handler
// again.
//
// A check dropped half way, first check or re-check, with "1°Vuoto" or "Exit", leaves the list and the row
// agreeing and the station offered again; "Exit" and the close box bring the console to rest from any stage
// of a check in one question, nothing booked on another station; and the score reset acts only on the
// station whose row is chosen, never on the last station checked after another row was clicked and not
// taken.
#include "app/ui/volpe_application.h"
#include "app/ui/volpe_brughi_00_log.h"
#include "check/console/ui/volpe_brughi_01_check.h"
#include "check/run/console_controls.h"
#include "check/run/error_controls.h"
#include "check/run/error_messages.h"
#include "check/run/station_messages.h"
#include "check/run/stazione_in_esame.h"
#include "check/unique/unique_controls.h"
#include "classification/station_score.h"
#include "common/line_file.h"
#include "common/text.h"
#include "contest/classification_file.h"
#include "contest/error_list_entry.h"
#include "contest/error_list_path.h"
#include "contest/store_formats.h"
#include "support/auto_dialogs.h"
#include "support/book_writer.h"
#include "support/console_on_contest.h"
#include "support/fail_on_critical.h"
#include "support/generated_contest.h"
#include "support/person_driver.h"

#include <QtTest>

#include <cmath>
#include <map>
#include <optional>

namespace volpe {

namespace c = ctl::check;
using test::LogFault;

namespace {

// The stages of a station's check, in the order the chain runs them.
enum class Stadio { Dubbi, Orario, Unici, NotInLog, Rapporto, Provincia };

// One kind of booking: the fault whose station shows its row, the stage and list of that row, the button
// that books it and the button that starts its stage (none for the locator doubts, listed as a check starts).
struct Tipo {
    const char* nome;
    LogFault guasto;
    Stadio stadio;
    std::string_view lista;
    std::string_view pulsante;
    std::string_view avvio;
};

const Tipo kTipi[] = {
    {"time", LogFault::WrongTimeLogged, Stadio::Orario, c::Lista_err_orario, c::conf_err_time,
     c::control_time},
    {"report", LogFault::WrongSerialLogged, Stadio::Rapporto, c::Lista_err_orario, c::conf_err_RST,
     c::cek_rst},
    {"province", LogFault::WrongProvinceLogged, Stadio::Provincia, c::Lista_err_prov, c::conf_err_PRO,
     c::Cek_pro},
    {"locator frame Errore Call",
     LogFault::WrongLocatorLogged,
     Stadio::Dubbi,
     c::Lista_dubbi,
     c::errore_call,
     {}},
    {"locator frame Error Locator",
     LogFault::WrongLocatorLogged,
     Stadio::Dubbi,
     c::Lista_dubbi,
     c::conferma_errore,
     {}},
    {"unique Error Call", LogFault::WrongCallLogged, Stadio::Unici, c::Call_unici, c::error_call_unici,
     c::unici},
    {"unique Error Locator", LogFault::WrongCallLogged, Stadio::Unici, c::Call_unici, c::Errore_locatore,
     c::unici},
    {"Call Unico", LogFault::NonEntrantWorked, Stadio::Unici, c::Call_unici, c::marca_unico, c::unici},
    {"NOT in log", LogFault::QsoNotInPartnerLog, Stadio::NotInLog, c::Lista_simili, c::NO_in_log, c::not_},
};

// The waivers, which take a row away as valid, beside the bookings: with the bookings, every verdict of every
// list.
const Tipo kRinunce[] = {
    {"locator frame NON e' un errore",
     LogFault::WrongLocatorLogged,
     Stadio::Dubbi,
     c::Lista_dubbi,
     c::QSO_ok,
     {}},
    {"time convalida il qso", LogFault::WrongTimeLogged, Stadio::Orario, c::Lista_err_orario,
     c::convalida_qso_time, c::control_time},
    {"report convalida il qso", LogFault::WrongSerialLogged, Stadio::Rapporto, c::Lista_err_orario,
     c::convalida_qso_time, c::cek_rst},
    {"province convalida qso", LogFault::WrongProvinceLogged, Stadio::Provincia, c::Lista_err_prov,
     c::convalida_qso_prov, c::Cek_pro},
    {"unique OK", LogFault::WrongCallLogged, Stadio::Unici, c::Call_unici, c::ok_call_unici, c::unici},
    {"NOT in log NO error", LogFault::QsoNotInPartnerLog, Stadio::NotInLog, c::Lista_simili, c::no_errore,
     c::not_},
};

// The operator: every question of the walk answered Yes (start the check, check a checked station again,
// take a QSO as valid), every message OK, every corrected value asked given (a call, or a locator) unlike
// any value logged.
class Operatore : public test::AutoDialogs {
public:
    Operatore() {
        default_answer(Answer::Yes);
        keep_prompts(true);
    }
    std::optional<std::string> input(const InputBox& box) override {
        test::AutoDialogs::input(box);
        const bool locatore = upper_ascii(box.prompt).find("LOCATORE") != std::string::npos;
        return std::string(locatore ? "JN00AA" : "IZ9ZZZ");
    }
    // The next question whose text holds `frammento` answered `risposta`, once.
    void una_volta(std::string frammento, Answer risposta) {
        una_volta_ = {{std::move(frammento), risposta}};
    }
    Answer show(const MessageBox& box) override {
        const Answer a = test::AutoDialogs::show(box);
        if (una_volta_ && box.text.find(una_volta_->first) != std::string::npos) {
            const Answer r = una_volta_->second;
            una_volta_.reset();
            return r;
        }
        return a;
    }
    // The texts of the messages and questions shown from prompt `da` on.
    std::vector<std::string> testi_da(std::size_t da) const {
        std::vector<std::string> t;
        for (std::size_t i = da; i < prompts().size(); ++i)
            t.push_back(prompts()[i].text);
        return t;
    }

private:
    std::optional<std::pair<std::string, Answer>> una_volta_;
};

class Banco {
public:
    explicit Banco(const test::ContestPlan& plan) : contest_(plan) {}

    bool apri() {
        test::scrivi_book_partecipanti(contest_.paths());
        if (!contest_.open(dialogs_))
            return false;
        console_ = contest_.console;
        d_ = std::make_unique<test::PersonDriver>(console_);
        // The time check is off when the console opens: the operator turns it on from its menu.
        return d_->menu(c::no_control_time);
    }
    test::PersonDriver& d() { return *d_; }
    Volpe_brughi_01_Check& console() { return *console_; }
    const ContestPaths& paths() const { return contest_.paths(); }
    const test::ContestGenerator& gen() const { return contest_.gen; }
    Operatore& dialogs() { return dialogs_; }
    bool in_corso() { return console_->motore().in_esame().in_corso(); }

    // The rows of a stage the engines hold now.
    std::size_t righe(Stadio s) {
        switch (s) {
        case Stadio::Dubbi:
            return console_->locatori().lista_dubbi().size();
        case Stadio::Orario:
            return console_->errori().riepilogo_durata() == 0 ? console_->errori().righe_orario().size() : 0;
        case Stadio::Unici:
            return d_->visibile(c::Call_unici) ? console_->catena().unici().call_unici().size() : 0;
        case Stadio::NotInLog:
            return console_->stazione().lista_simili().size();
        case Stadio::Rapporto:
            return console_->errori().righe_rapporto().size();
        case Stadio::Provincia:
            return console_->errori().righe_provincia().size();
        }
        return 0;
    }

    // The category of `cat` loaded from the chooser.
    void carica(std::string_view cat) {
        if (!d_->visibile(c::Frame1))
            QVERIFY(d_->premi(c::elenco));
        QVERIFY(d_->premi(cat == "1A" ? c::Option1 : c::Option2));
    }

    // A click on the station's row: its check starts (afresh when it was checked).
    void prendi(const std::string& call) {
        const QStringList righe = d_->voci(c::listacall_banda);
        int k = 0;
        while (k < righe.size() && !righe[k].startsWith(QString::fromStdString(fit(call, 12))))
            ++k;
        QVERIFY2(k < righe.size(), call.c_str());
        QVERIFY(d_->seleziona(c::listacall_banda, k));
        QVERIFY(in_corso());
    }

    // One row of the earliest stage that shows rows waived with its own button; with none shown, the report
    // check started when a person can start it. False when there is nothing to do.
    bool rinuncia_una() {
        static constexpr std::pair<Stadio, std::string_view> kRinunce[] = {
            {Stadio::Dubbi, c::QSO_ok},
            {Stadio::Orario, c::convalida_qso_time},
            {Stadio::Unici, c::ok_call_unici},
            {Stadio::NotInLog, c::no_errore},
            {Stadio::Rapporto, c::convalida_qso_time},
            {Stadio::Provincia, c::convalida_qso_prov}};
        static constexpr std::string_view kListe[] = {c::Lista_dubbi,      c::Lista_err_orario,
                                                      c::Call_unici,       c::Lista_simili,
                                                      c::Lista_err_orario, c::Lista_err_prov};
        for (std::size_t i = 0; i < std::size(kRinunce); ++i) {
            const std::string_view lista = kListe[i];
            if (righe(kRinunce[i].first) == 0 || !d_->visibile(lista) || d_->voci(lista).isEmpty())
                continue;
            if (d_->riga_scelta(lista) != 0 && !d_->seleziona(lista, 0))
                return false;
            return d_->premi(kRinunce[i].second);
        }
        for (std::string_view avvio : {c::check_N_ric, c::cek_rst})
            if (d_->raggiungibile(avvio))
                return d_->premi(avvio);
        return false;
    }

    // Every row left waived, up to the save.
    void rinuncia_a_tutto() {
        for (int giro = 0; giro < 60 && in_corso() && !QTest::currentTestFailed(); ++giro)
            if (!rinuncia_una())
                break;
        QVERIFY2(!in_corso(), "the check did not end");
    }

    // The rows before `t`'s stage waived until its own rows are listed.
    void arriva_a(const Tipo& t) {
        for (int giro = 0; giro < 60 && righe(t.stadio) == 0 && in_corso() && !QTest::currentTestFailed();
             ++giro)
            if (!rinuncia_una())
                break;
        QVERIFY2(righe(t.stadio) > 0, t.nome);
    }

    // The first row of `t`'s list booked with its button.
    void prenota(const Tipo& t) {
        if (d_->riga_scelta(t.lista) != 0)
            QVERIFY(d_->seleziona(t.lista, 0));
        QVERIFY(d_->premi(t.pulsante));
    }

    // What a person can do towards booking `t` where the console stands: start its stage when its rows are
    // not listed and its button can be pressed, then book the first row when the booking button can be
    // pressed.
    void tenta(const Tipo& t) {
        if (righe(t.stadio) == 0 && !t.avvio.empty() && d_->raggiungibile(t.avvio))
            QVERIFY(d_->premi(t.avvio));
        if (righe(t.stadio) == 0 || !d_->visibile(t.lista) || d_->voci(t.lista).isEmpty())
            return;
        if (d_->riga_scelta(t.lista) != 0 && d_->raggiungibile(t.lista))
            QVERIFY(d_->seleziona(t.lista, 0));
        if (d_->raggiungibile(t.pulsante))
            QVERIFY(d_->premi(t.pulsante));
    }

    // The station's list and its saved row agree, and step 6 scores the station from them; the list holds
    // `attese` entries of this check (unique-call marks included), any number when negative.
    void accordo(const std::string& call, std::string_view cat, const char* fase, int attese) {
        const std::string dove = call + ", " + fase;
        int voci = 0;
        std::string riga;
        for (const std::string& r : read_lines(*percorso_classifica(paths(), cat)))
            if (call_di_riga(r) == call)
                riga = r;
        QVERIFY2(!riga.empty(), ("no row of " + dove).c_str());
        const std::vector<std::string> lista = read_lines(percorso_lista_errori(paths(), cat, call));
        const std::size_t intake = lista_errori_tagliata(lista).size();
        // The entries: every line after the intake's that holds an error type; the score block closes them.
        int penalizzanti = 0;
        double km = 0;
        std::size_t fine_blocco = 0;
        for (std::size_t i = intake; i < lista.size(); ++i) {
            const std::string& l = lista[i];
            if (l.find("FINAL SCORE") != std::string::npos) {
                fine_blocco = i + 1;
                continue;
            }
            const std::string tipo = trim(tipo_di_voce(l));
            const bool voce = tipo == trim(tipo_errore::kNumRic) || tipo == trim(tipo_errore::kProvRic) ||
                              tipo == trim(tipo_errore::kTime) || tipo == trim(tipo_errore::kCall) ||
                              tipo == trim(tipo_errore::kLocator) || tipo == trim(tipo_errore::kUnico) ||
                              tipo == "NOT in LOG";
            if (!voce)
                continue;
            ++voci;
            if (tipo != trim(tipo_errore::kUnico)) {
                ++penalizzanti;
                km += val(km_di_voce(l));
            }
        }
        // Nothing stands after the score block: an entry there is counted by step 6 and by no row.
        if (fine_blocco > 0)
            QVERIFY2(fine_blocco == lista.size(), ("an entry after the score block of " + dove).c_str());
        const double dichiarati = km_dichiarati_di_riga(riga);
        const double finale = val(campo(riga, colonne_cla::kFinale));
        QVERIFY2(finale == dichiarati - km, ("final score against the entries' km of " + dove).c_str());
        // A checked row counts the entries; a row left to check (never checked, or skipped) counts none.
        if (riga_gia_controllata(riga)) {
            QVERIFY2(static_cast<int>(val(campo(riga, colonne_cla::kErr))) == penalizzanti,
                     ("errors of the row against the entries of " + dove).c_str());
            QVERIFY2(val(campo(riga, colonne_cla::kErrQrb)) == km,
                     ("km lost of the row against the entries of " + dove).c_str());
        } else if (fine_blocco == 0) {
            QVERIFY2(voci == 0, ("entries of a station never checked, " + dove).c_str());
        }
        // Step 6: the valid km are the row's; every entry of the list takes its partner's province away.
        std::vector<std::string_view> pool;
        const std::vector<std::string> tutte = read_lines(store_paths(paths(), cat).somma_qso);
        for (const std::string& l : tutte)
            if (rtrim(right(l, 12)) == call)
                pool.push_back(l);
        const classification::RisultatoStazione r =
            classification::calcola_stazione(riga, pool, lista, {}, {});
        QVERIFY2(r.qrb_valido == dichiarati - km, ("step 6's valid km of " + dove).c_str());
        if (attese >= 0)
            QVERIFY2(voci == attese, ("entries of " + dove + ": " + std::to_string(voci)).c_str());
    }

    // Every station of `cat` but `call`: its classification row and its error list, as the files hold them.
    std::map<std::string, std::pair<std::string, std::vector<std::string>>> altre(const std::string& call,
                                                                                  std::string_view cat) {
        std::map<std::string, std::pair<std::string, std::vector<std::string>>> out;
        const std::vector<std::string> righe = read_lines(*percorso_classifica(paths(), cat));
        for (std::size_t k = 1; k < righe.size(); ++k) {
            const std::string c = call_di_riga(righe[k]);
            if (!c.empty() && c != call)
                out[c] = {righe[k], read_lines(percorso_lista_errori(paths(), cat, c))};
        }
        return out;
    }

    // The station's row as the classification file holds it.
    std::string riga_di(const std::string& call, std::string_view cat) {
        for (const std::string& r : read_lines(*percorso_classifica(paths(), cat)))
            if (call_di_riga(r) == call)
                return r;
        return {};
    }

    // The console opened again from the main window's step 5, as the operator opens it.
    void riapri() { QVERIFY(test::PersonDriver(contest_.app->frm_log()).menu("controlla_locatori")); }
    // The program ended and started again on the same folder, its console shown.
    void riavvia() {
        d_.reset();
        console_ = nullptr;
        contest_.app.reset();
        QVERIFY(contest_.open(dialogs_));
        console_ = contest_.console;
        d_ = std::make_unique<test::PersonDriver>(console_);
    }

    std::string in_mano() { return console_->motore().in_esame().call_in_esame(); }

private:
    test::ConsoleOnContest contest_;
    Operatore dialogs_;
    Volpe_brughi_01_Check* console_ = nullptr;
    std::unique_ptr<test::PersonDriver> d_;
};

// A contest in which every fault a booking serves is planted on a station of its own.
test::ContestPlan piano() {
    return test::ready_plan(11, 12, 15, 0.7,
                            {LogFault::WrongTimeLogged, LogFault::WrongSerialLogged,
                             LogFault::WrongProvinceLogged, LogFault::WrongLocatorLogged,
                             LogFault::WrongCallLogged, LogFault::NonEntrantWorked,
                             LogFault::QsoNotInPartnerLog});
}

// The first station of the contest whose planted fault is `guasto`.
const test::GeneratedLog* stazione_con(const test::ContestGenerator& gen, LogFault guasto) {
    for (const test::GeneratedLog& l : gen.logs())
        if (l.fault == guasto && !l.check_call.empty())
            return &l;
    return nullptr;
}

// The station with `guasto`, its category loaded. None when the contest has no such station.
const test::GeneratedLog* carica_stazione_con(Banco& b, LogFault guasto) {
    const test::GeneratedLog* log = stazione_con(b.gen(), guasto);
    if (log != nullptr)
        b.carica(log->categoria);
    return log;
}

// The station with `guasto` taken as an operator takes it: its category loaded, a click on its row. None when
// the contest has no such station.
const test::GeneratedLog* prendi_stazione_con(Banco& b, LogFault guasto) {
    const test::GeneratedLog* log = carica_stazione_con(b, guasto);
    if (log != nullptr)
        b.prendi(log->call);
    return log;
}

const Tipo& tipo(std::string_view nome) {
    for (const Tipo& t : kTipi)
        if (nome == t.nome)
            return t;
    return kTipi[0];
}

std::string domanda_abbandono(const std::string& call) {
    return std::string(msg_stazione::kAbbandonaControllo1) + call +
           std::string(msg_stazione::kAbbandonaControllo2);
}

} // namespace

class BookingStagesWindowTest : public QObject {
    Q_OBJECT
private slots:
    void everyStageKeepsTheListAndTheRowInAgreement_data();
    void everyStageKeepsTheListAndTheRowInAgreement();
    void aDroppedCheckLeavesItsStationToCheck_data();
    void aDroppedCheckLeavesItsStationToCheck();
    void exitDuringACheckComesToRestInOneQuestion_data();
    void exitDuringACheckComesToRestInOneQuestion();
    void theScoreResetActsOnTheRowChosen();
    void aVerdictOnARowLetGoWritesNothing_data();
    void aVerdictOnARowLetGoWritesNothing();
    void aVoteRowLetGoLeavesTheCallToBeAsked();
    void aStationAnsweredNoIsOfferedAgainByASecondClick();
    void aClickOnTheChosenDoubtBringsItsDetailBack();
    void aClickOnTheChosenUniqueCallBringsItsDetailBack();
    void whileNoStationIsTakenNoneIsNamed_data();
    void whileNoStationIsTakenNoneIsNamed();
    void aSkippedStationShowsItsRowAsSaved_data();
    void aSkippedStationShowsItsRowAsSaved();
    void theReCheckQuestionLeavesNothingOfAStationLive_data();
    void theReCheckQuestionLeavesNothingOfAStationLive();
};

void BookingStagesWindowTest::everyStageKeepsTheListAndTheRowInAgreement_data() {
    QTest::addColumn<int>("tipo");
    for (std::size_t i = 0; i < std::size(kTipi); ++i)
        QTest::newRow(kTipi[i].nome) << static_cast<int>(i);
}

void BookingStagesWindowTest::everyStageKeepsTheListAndTheRowInAgreement() {
    QFETCH(int, tipo);
    const Tipo& t = kTipi[tipo];
    test::FailOnCritical critical_messages_fail;
    Banco b(piano());
    QVERIFY(b.apri());
    // The station whose planted fault shows the row of this booking.
    const test::GeneratedLog* log = stazione_con(b.gen(), t.guasto);
    QVERIFY2(log != nullptr, t.nome);
    const std::string call = log->call;
    const std::string cat = log->categoria;

    // Before any check: the category loaded, no station taken. The not-in-log check's button is the chain's
    // alone: no person sees it on the button row.
    b.carica(cat);
    QVERIFY(!b.d().visibile(c::not_));
    b.tenta(t);
    b.accordo(call, cat, "before a check", 0);
    if (QTest::currentTestFailed())
        return;

    // During the check: the rows of the earlier stages waived, the booking pressed on its own row; the
    // classification is then to be saved, unless the chain went on to the save.
    b.prendi(call);
    b.arriva_a(t);
    if (QTest::currentTestFailed())
        return;
    b.prenota(t);
    QVERIFY(!b.in_corso() || b.console().motore().classifica().da_salvare());
    b.rinuncia_a_tutto();
    b.accordo(call, cat, "during the check", 1);
    if (QTest::currentTestFailed())
        return;

    // After the save.
    QVERIFY(!b.d().visibile(c::not_));
    b.tenta(t);
    b.accordo(call, cat, "after the save", 1);

    // After a check whose rows were all waived, the missing QSOs with "NO error".
    b.prendi(call);
    b.rinuncia_a_tutto();
    b.tenta(t);
    b.accordo(call, cat, "after NO error", 0);
    if (QTest::currentTestFailed())
        return;

    // After "SALTA": the station checked again up to its unique-call frame (when it has one), skipped there,
    // then saved; the booking tried once skipped and once saved.
    b.prendi(call);
    for (int giro = 0; giro < 60 && b.in_corso() && !b.d().raggiungibile(c::nasondi); ++giro)
        if (!b.rinuncia_una())
            break;
    // A station with unique calls or missing QSOs shows its unique-call frame, where "SALTA" stands.
    const bool salta = b.d().raggiungibile(c::nasondi);
    QVERIFY(salta || (t.stadio != Stadio::Unici && t.stadio != Stadio::NotInLog));
    if (salta) {
        QVERIFY(b.d().premi(c::nasondi));
        b.tenta(t);
    }
    if (b.in_corso())
        b.rinuncia_a_tutto();
    b.tenta(t);
    b.accordo(call, cat, "after SALTA", -1);
}

// A station's check dropped half way, its doubt in view: its first check, or a re-check of the station
// checked with that doubt booked; dropped with "1°Vuoto" (which takes the first station still to check) or
// with "Exit" (the console left, then opened again). Its list is cut back and its row is the row of a station
// to check, in the file: they agree and step 6 scores the station from them. Nothing of another station
// changed, and "1°Vuoto" and "prossimo" offer the station again.
void BookingStagesWindowTest::aDroppedCheckLeavesItsStationToCheck_data() {
    QTest::addColumn<bool>("ricontrollo");
    QTest::addColumn<bool>("da_exit");
    QTest::newRow("first check, 1st empty") << false << false;
    QTest::newRow("first check, Exit") << false << true;
    QTest::newRow("re-check, 1st empty") << true << false;
    QTest::newRow("re-check, Exit") << true << true;
}

void BookingStagesWindowTest::aDroppedCheckLeavesItsStationToCheck() {
    QFETCH(bool, ricontrollo);
    QFETCH(bool, da_exit);
    const Tipo& t = tipo("locator frame Error Locator");
    test::FailOnCritical critical_messages_fail;
    Banco b(piano());
    QVERIFY(b.apri());
    const test::GeneratedLog* log = carica_stazione_con(b, t.guasto);
    QVERIFY(log != nullptr);
    const std::string call = log->call;
    const std::string cat = log->categoria;
    if (ricontrollo) {
        b.prendi(call);
        b.arriva_a(t);
        b.prenota(t);
        b.rinuncia_a_tutto();
        b.accordo(call, cat, "checked", 1);
        QVERIFY(riga_gia_controllata(b.riga_di(call, cat)));
    }
    if (QTest::currentTestFailed())
        return;
    const auto altre = b.altre(call, cat);

    // Taken (again), its doubt in view, then dropped: the question answered Yes.
    b.prendi(call);
    b.arriva_a(t);
    QVERIFY(b.in_corso());
    const std::size_t da = b.dialogs().prompts().size();
    if (da_exit) {
        QVERIFY(b.d().premi(c::torna_menu));
        QVERIFY(!b.console().isVisible());
        b.riapri();
        QVERIFY(b.console().isVisible());
    } else {
        QVERIFY(b.d().premi(c::primo_dacontrollare));
    }
    const std::vector<std::string> mostrati = b.dialogs().testi_da(da);
    QVERIFY(!mostrati.empty());
    QCOMPARE(mostrati.front(), domanda_abbandono(call));
    b.accordo(call, cat, "after the drop", 0);
    const std::string riga = b.riga_di(call, cat);
    QVERIFY2(riga_da_esaminare(riga), riga.c_str());
    QCOMPARE(val(campo(riga, colonne_cla::kFinale)), km_dichiarati_di_riga(riga));
    QVERIFY(b.altre(call, cat) == altre);
    if (QTest::currentTestFailed())
        return;

    // Offered again: the stations "1°Vuoto" and "prossimo" take are walked to their save until it comes.
    if (!b.in_corso())
        QVERIFY(b.d().premi(c::primo_dacontrollare));
    for (int giro = 0; giro < 20 && b.in_mano() != call && !QTest::currentTestFailed(); ++giro) {
        b.rinuncia_a_tutto();
        QVERIFY(b.d().premi(c::prossimo));
    }
    QCOMPARE(b.in_mano(), call);
    QVERIFY(b.in_corso());
}

// From a stage of a check (a doubt, a missing QSO or a report row listed), "Exit", the window's close box or
// the File menu's "uscita" asks the question of the drop, once. No: the console and the check stay as they
// were. Yes: the check is dropped and the console left; opened again it is at rest (no check in progress, the
// station list and "Exit" working), and nothing of another station changed.
void BookingStagesWindowTest::exitDuringACheckComesToRestInOneQuestion_data() {
    QTest::addColumn<QString>("stadio");
    QTest::addColumn<QString>("via");
    QTest::addColumn<bool>("si");
    for (const char* stadio : {"locator frame Error Locator", "NOT in log", "report"})
        for (const char* via : {"Exit", "close box", "uscita"})
            for (const bool si : {false, true})
                QTest::newRow((std::string(stadio) + ", " + via + (si ? ", Yes" : ", No")).c_str())
                    << QString::fromLatin1(stadio) << QString::fromLatin1(via) << si;
}

void BookingStagesWindowTest::exitDuringACheckComesToRestInOneQuestion() {
    QFETCH(QString, stadio);
    QFETCH(QString, via);
    QFETCH(bool, si);
    const Tipo& t = tipo(stadio.toStdString());
    test::FailOnCritical critical_messages_fail;
    Banco b(piano());
    QVERIFY(b.apri());
    const test::GeneratedLog* log = carica_stazione_con(b, t.guasto);
    QVERIFY(log != nullptr);
    const std::string call = log->call;
    const std::string cat = log->categoria;
    const auto altre = b.altre(call, cat);
    b.prendi(call);
    b.arriva_a(t);
    QVERIFY(b.in_corso());
    if (QTest::currentTestFailed())
        return;
    const std::vector<std::string> lista = read_lines(percorso_lista_errori(b.paths(), cat, call));

    const std::size_t da = b.dialogs().prompts().size();
    b.dialogs().una_volta(std::string(msg_stazione::kAbbandonaControllo1), si ? Answer::Yes : Answer::No);
    if (via == QStringLiteral("close box"))
        b.console().close();
    else if (via == QStringLiteral("uscita"))
        QVERIFY(b.d().menu(c::exit));
    else
        QVERIFY(b.d().premi(c::torna_menu));
    QCOMPARE(b.dialogs().testi_da(da), std::vector<std::string>{domanda_abbandono(call)});
    QVERIFY(b.altre(call, cat) == altre);
    if (!si) {
        QVERIFY(b.console().isVisible());
        QVERIFY(b.in_corso());
        QCOMPARE(read_lines(percorso_lista_errori(b.paths(), cat, call)), lista);
        return;
    }
    QVERIFY(!b.console().isVisible());
    QVERIFY(!b.in_corso());
    b.accordo(call, cat, "after the exit", 0);
    // Opened again: at rest. A station row is taken as a click takes it, and "Exit" leaves at once.
    b.riapri();
    QVERIFY(b.console().isVisible());
    QVERIFY(!b.in_corso());
    QVERIFY(b.d().raggiungibile(c::listacall_banda));
    QVERIFY(b.d().raggiungibile(c::elenco));
    QVERIFY(b.d().raggiungibile(c::Solo_Classifica));
    QVERIFY(!b.d().visibile(c::Picture_semaf));
    const std::size_t dopo = b.dialogs().prompts().size();
    QVERIFY(b.d().premi(c::torna_menu));
    QVERIFY(!b.console().isVisible());
    QCOMPARE(b.dialogs().testi_da(dopo), std::vector<std::string>{});
    b.riapri();
    b.prendi(call);
    QCOMPARE(b.in_mano(), call);
}

// A station checked with a booking, then another station's row clicked and its start question answered No:
// no row stays chosen, and "Reset Punteggio al declared" names no station and erases nothing. The other
// station taken, its row chosen: the reset names it and acts on it alone.
void BookingStagesWindowTest::theScoreResetActsOnTheRowChosen() {
    const Tipo& t = tipo("locator frame Error Locator");
    test::FailOnCritical critical_messages_fail;
    Banco b(piano());
    QVERIFY(b.apri());
    const test::GeneratedLog* log = carica_stazione_con(b, t.guasto);
    QVERIFY(log != nullptr);
    const std::string call = log->call;
    const std::string cat = log->categoria;
    b.prendi(call);
    b.arriva_a(t);
    b.prenota(t);
    b.rinuncia_a_tutto();
    b.accordo(call, cat, "checked", 1);
    if (QTest::currentTestFailed())
        return;
    const std::string riga_a = b.riga_di(call, cat);
    const std::vector<std::string> lista_a = read_lines(percorso_lista_errori(b.paths(), cat, call));

    // Another station's row clicked; its question, which names it, answered No.
    const QStringList righe = b.d().voci(c::listacall_banda);
    int k = 1;
    while (k < righe.size() && righe[k].startsWith(QString::fromStdString(fit(call, 12))))
        ++k;
    QVERIFY(k < righe.size());
    const std::string altra = rtrim(righe[k].left(12).toStdString());
    const auto prima = b.altre(call, cat);
    std::size_t da = b.dialogs().prompts().size();
    b.dialogs().una_volta(std::string(msg_stazione::kInizioControllo), Answer::No);
    QVERIFY(b.d().seleziona(c::listacall_banda, k));
    QCOMPARE(b.dialogs().testi_da(da), std::vector<std::string>{msg_stazione::domanda_inizio(altra)});
    QVERIFY(!b.in_corso());
    QCOMPARE(b.d().riga_scelta(c::listacall_banda), -1);

    // The reset, carelessly confirmed: it names no station and erases nothing.
    da = b.dialogs().prompts().size();
    QVERIFY(b.d().menu(ctl::errori::Azzera_punteggio));
    QCOMPARE(b.dialogs().testi_da(da),
             std::vector<std::string>{std::string(msg_errori::kAzzeraNessunaStazione)});
    QCOMPARE(b.riga_di(call, cat), riga_a);
    QCOMPARE(read_lines(percorso_lista_errori(b.paths(), cat, call)), lista_a);
    QVERIFY(b.altre(call, cat) == prima);

    // The other station taken: its row is chosen, and the reset names it and resets it alone.
    b.prendi(altra);
    QVERIFY(b.d().riga_scelta(c::listacall_banda) >= 1);
    QCOMPARE(
        rtrim(b.d().voci(c::listacall_banda)[b.d().riga_scelta(c::listacall_banda)].left(12).toStdString()),
        altra);
    da = b.dialogs().prompts().size();
    QVERIFY(b.d().menu(ctl::errori::Azzera_punteggio));
    const std::vector<std::string> mostrati = b.dialogs().testi_da(da);
    QVERIFY(!mostrati.empty());
    QCOMPARE(mostrati.front(),
             std::string(msg_errori::kAzzeraDomanda1) + altra + std::string(msg_errori::kAzzeraDomanda2));
    QVERIFY(riga_gia_controllata(b.riga_di(altra, cat)));
    QCOMPARE(b.riga_di(call, cat), riga_a);
    QCOMPARE(read_lines(percorso_lista_errori(b.paths(), cat, call)), lista_a);
}

void BookingStagesWindowTest::aVerdictOnARowLetGoWritesNothing_data() {
    QTest::addColumn<int>("tipo");
    QTest::addColumn<bool>("rinuncia");
    for (std::size_t i = 0; i < std::size(kTipi); ++i)
        QTest::newRow(kTipi[i].nome) << static_cast<int>(i) << false;
    for (std::size_t i = 0; i < std::size(kRinunce); ++i)
        QTest::newRow(kRinunce[i].nome) << static_cast<int>(i) << true;
}

// A row chosen, then let go with a click with Ctrl: the list shows no row chosen, the verdict cannot be
// pressed (it has no row to act on), and nothing is booked on the row that was chosen nor any row taken
// away. Once the verdicts of the locator doubts, the unique calls and the not-in-log rows stayed live over
// no row and did nothing when pressed.
void BookingStagesWindowTest::aVerdictOnARowLetGoWritesNothing() {
    QFETCH(int, tipo);
    QFETCH(bool, rinuncia);
    const Tipo& t = rinuncia ? kRinunce[tipo] : kTipi[tipo];
    test::FailOnCritical critical_messages_fail;
    Banco b(piano());
    QVERIFY(b.apri());
    const test::GeneratedLog* log = prendi_stazione_con(b, t.guasto);
    QVERIFY2(log != nullptr, t.nome);
    b.arriva_a(t);
    if (QTest::currentTestFailed())
        return;
    const auto lista_errori = percorso_lista_errori(b.paths(), log->categoria, log->call);
    const std::string prima = read_bytes(lista_errori);
    const std::size_t righe = b.righe(t.stadio);
    if (b.d().riga_scelta(t.lista) != 0)
        QVERIFY(b.d().seleziona(t.lista, 0));
    QVERIFY(b.d().seleziona(t.lista, 0, Qt::ControlModifier));
    QCOMPARE(b.d().riga_scelta(t.lista), -1);
    QVERIFY(!b.d().raggiungibile(t.pulsante));
    QCOMPARE(read_bytes(lista_errori), prima);
    QCOMPARE(b.righe(t.stadio), righe);
    QVERIFY(b.in_corso());
}

// A doubt's vote row clicked (its call is the call logged), then let go: "Errore Call" asks for the call
// instead of taking the vote row's, which the booking would refuse as the call already logged.
void BookingStagesWindowTest::aVoteRowLetGoLeavesTheCallToBeAsked() {
    test::FailOnCritical critical_messages_fail;
    Banco b(piano());
    QVERIFY(b.apri());
    const test::GeneratedLog* log = prendi_stazione_con(b, LogFault::WrongLocatorLogged);
    QVERIFY(log != nullptr);
    QVERIFY(b.righe(Stadio::Dubbi) > 0);
    QCOMPARE(b.d().riga_scelta(c::Lista_dubbi), 0);
    QVERIFY(!b.d().voci(c::Lista_locatori).isEmpty());
    QVERIFY(b.d().seleziona(c::Lista_locatori, 0));
    QCOMPARE(b.d().riga_scelta(c::Lista_locatori), 0);
    QVERIFY(b.d().seleziona(c::Lista_locatori, 0, Qt::ControlModifier));
    QCOMPARE(b.d().riga_scelta(c::Lista_locatori), -1);
    const auto lista_errori = percorso_lista_errori(b.paths(), log->categoria, log->call);
    const std::size_t prima = read_lines(lista_errori).size();
    QVERIFY(b.d().premi(c::errore_call));
    // The entry booked with the call given (the chain may have gone on and written more after it).
    const std::vector<std::string> dopo = read_lines(lista_errori);
    QVERIFY(dopo.size() > prima);
    QCOMPARE(trim(tipo_di_voce(dopo[prima])), trim(tipo_errore::kCall));
    QVERIFY2(dopo[prima].find("IZ9ZZZ") != std::string::npos, dopo[prima].c_str());
}

// A click on a station row runs the driver once (one start question); the station answered "No" is not taken,
// so no row stays chosen, and a second click on that row runs the driver again: the station is offered again.
void BookingStagesWindowTest::aStationAnsweredNoIsOfferedAgainByASecondClick() {
    test::FailOnCritical critical_messages_fail;
    Banco b(piano());
    b.dialogs().answer_questions("Inizio il controllo", Answer::No).keep_prompts(true);
    QVERIFY(b.apri());
    b.carica("1A");
    const auto domande = [&] {
        int n = 0;
        for (const test::Prompt& p : b.dialogs().prompts())
            n += p.text.find("Inizio il controllo") != std::string::npos ? 1 : 0;
        return n;
    };
    QCOMPARE(domande(), 0);
    QVERIFY(b.d().seleziona(c::listacall_banda, 1));
    QCOMPARE(domande(), 1);
    QCOMPARE(b.d().riga_scelta(c::listacall_banda), -1);
    QVERIFY(!b.in_corso());
    QVERIFY(b.d().seleziona(c::listacall_banda, 1));
    QCOMPARE(domande(), 2);
    QVERIFY(!b.in_corso());
}

// A look-up on the chosen doubt ("DB e log esteri") adds its rows under the doubt's detail; a click on the
// doubt, still chosen, shows its detail again as the first click did.
void BookingStagesWindowTest::aClickOnTheChosenDoubtBringsItsDetailBack() {
    test::FailOnCritical critical_messages_fail;
    Banco b(piano());
    QVERIFY(b.apri());
    const test::GeneratedLog* log = prendi_stazione_con(b, LogFault::WrongLocatorLogged);
    QVERIFY(log != nullptr);
    QVERIFY(b.righe(Stadio::Dubbi) > 0);
    QCOMPARE(b.d().riga_scelta(c::Lista_dubbi), 0);
    const QStringList dettaglio = b.d().voci(c::Lista_locatori);
    QVERIFY(b.d().premi(c::database));
    QVERIFY(b.d().voci(c::Lista_locatori) != dettaglio);
    QVERIFY(b.d().seleziona(c::Lista_dubbi, 0));
    QCOMPARE(b.d().voci(c::Lista_locatori), dettaglio);
}

// The same for a unique call: the calls of its big square looked up ("cerca in ...") take the place of the
// calls of its locator; a click on the unique call, still chosen, shows its detail again.
void BookingStagesWindowTest::aClickOnTheChosenUniqueCallBringsItsDetailBack() {
    test::FailOnCritical critical_messages_fail;
    Banco b(piano());
    QVERIFY(b.apri());
    const Tipo& t = kTipi[5];
    QCOMPARE(t.lista, c::Call_unici);
    const test::GeneratedLog* log = prendi_stazione_con(b, t.guasto);
    QVERIFY(log != nullptr);
    b.arriva_a(t);
    if (QTest::currentTestFailed())
        return;
    if (b.d().riga_scelta(c::Call_unici) != 0)
        QVERIFY(b.d().seleziona(c::Call_unici, 0));
    const QStringList dettaglio = b.d().voci(c::lista_call_unici);
    QVERIFY(b.d().premi(c::ric_in_quel_locatore));
    QVERIFY(b.d().voci(c::lista_call_unici) != dettaglio);
    QVERIFY(b.d().seleziona(c::Call_unici, 0));
    QCOMPARE(b.d().voci(c::lista_call_unici), dettaglio);
}

// While no station is taken, nothing on screen names the last one: after a checked station (one of its rows
// booked, or none), another row's start question answered No; the re-check question of a checked station,
// while it is up and after its No; a check dropped with "Exit", the console opened again. The call and
// locator boxes, the station's call and locator, the bookings that carry its call and the row under the list
// name no station, and none of its figures stays: the km of its last error row, its entry counters, the map
// button of its stages.
void BookingStagesWindowTest::whileNoStationIsTakenNoneIsNamed_data() {
    QTest::addColumn<QString>("caso");
    QTest::addColumn<QString>("tipo_prenotato");
    for (const char* caso : {"start question answered No", "re-check question", "check dropped by Exit"})
        QTest::newRow(caso) << QString::fromLatin1(caso) << QStringLiteral("locator frame Error Locator");
    QTest::newRow("start question answered No after a time row booked")
        << QStringLiteral("start question answered No") << QStringLiteral("time");
}

void BookingStagesWindowTest::whileNoStationIsTakenNoneIsNamed() {
    QFETCH(QString, caso);
    QFETCH(QString, tipo_prenotato);
    const Tipo& t = tipo(tipo_prenotato.toStdString());
    test::FailOnCritical critical_messages_fail;
    Banco b(piano());
    QVERIFY(b.apri());
    const test::GeneratedLog* log = prendi_stazione_con(b, t.guasto);
    QVERIFY(log != nullptr);
    const std::string call = log->call;
    if (t.stadio == Stadio::Orario) {
        // A row with its km viewed and booked: the counters and the km show the station's.
        b.arriva_a(t);
        b.prenota(t);
    }
    if (caso == QStringLiteral("check dropped by Exit")) {
        b.arriva_a(t);
        b.dialogs().una_volta(std::string(msg_stazione::kAbbandonaControllo1), Answer::Yes);
        QVERIFY(b.d().premi(c::torna_menu));
        b.riapri();
    } else {
        b.rinuncia_a_tutto();
    }
    if (QTest::currentTestFailed())
        return;
    const QString nome = QString::fromStdString(call);
    // What a person reads that names the station; empty when nothing does. `dove` says when.
    const auto nessuna_stazione = [&](const QString& dove) {
        for (std::string_view casella :
             {c::call_in_esame, c::loca_in_esame, c::Labelcall, c::Labellocator, c::evidenzia})
            if (b.d().visibile(casella))
                QVERIFY2(b.d().testo(casella).trimmed().isEmpty(),
                         qPrintable(dove + QLatin1Char(' ') + QLatin1String(casella.data()) +
                                    QStringLiteral(": ") + b.d().testo(casella)));
        for (std::string_view pulsante : {c::conf_err_time, c::conf_err_RST})
            if (b.d().visibile(pulsante))
                QVERIFY2(!b.d().testo(pulsante).contains(nome),
                         qPrintable(dove + QStringLiteral(": ") + b.d().testo(pulsante)));
        for (std::string_view figura : {c::kmerr, c::indice_loc, c::indice_cal, c::unici_call})
            if (b.d().visibile(figura))
                QVERIFY2(b.d().testo(figura).trimmed().isEmpty(),
                         qPrintable(dove + QLatin1Char(' ') + QLatin1String(figura.data()) +
                                    QStringLiteral(": ") + b.d().testo(figura)));
        if (b.d().visibile(c::vedi_locator)) {
            QVERIFY2(!b.d().testo(c::vedi_locator).contains(QStringLiteral("Trova")),
                     qPrintable(dove + QStringLiteral(": ") + b.d().testo(c::vedi_locator)));
            QVERIFY(!b.d().raggiungibile(c::vedi_locator));
        }
    };
    if (caso == QStringLiteral("start question answered No")) {
        const QStringList righe = b.d().voci(c::listacall_banda);
        int k = 1;
        while (k < righe.size() && righe[k].startsWith(QString::fromStdString(fit(call, 12))))
            ++k;
        QVERIFY(k < righe.size());
        b.dialogs().una_volta(std::string(msg_stazione::kInizioControllo), Answer::No);
        QVERIFY(b.d().seleziona(c::listacall_banda, k));
        QVERIFY(!b.in_corso());
    } else if (caso == QStringLiteral("re-check question")) {
        // What the window shows as each question opens, read then.
        std::vector<QStringList> letti;
        const std::size_t da = b.dialogs().prompts().size();
        b.dialogs().set_prompt_observer([&] {
            QStringList l;
            for (std::string_view n : {c::call_in_esame, c::loca_in_esame, c::Labelcall, c::Labellocator,
                                       c::conf_err_time, c::conf_err_RST})
                if (b.d().visibile(n))
                    l << QLatin1String(n.data()) + QStringLiteral(": ") + b.d().testo(n);
            letti.push_back(l);
        });
        b.dialogs().una_volta(std::string(msg_stazione::kGiaControllato), Answer::No);
        const QStringList righe = b.d().voci(c::listacall_banda);
        int k = 1;
        while (k < righe.size() && !righe[k].startsWith(QString::fromStdString(fit(call, 12))))
            ++k;
        QVERIFY(k < righe.size());
        QVERIFY(b.d().seleziona(c::listacall_banda, k));
        b.dialogs().set_prompt_observer({});
        QVERIFY(!b.in_corso());
        int domande = 0;
        for (std::size_t i = da; i < b.dialogs().prompts().size(); ++i) {
            if (b.dialogs().prompts()[i].text != msg_stazione::kGiaControllato)
                continue;
            ++domande;
            for (const QString& letto : letti[i - da]) {
                const QString valore = letto.section(QStringLiteral(": "), 1).trimmed();
                QVERIFY2(!valore.contains(nome) &&
                             (letto.startsWith(QStringLiteral("conf_err")) || valore.isEmpty()),
                         qPrintable(QStringLiteral("while the re-check question is up, ") + letto));
            }
        }
        QCOMPARE(domande, 1);
    }
    nessuna_stazione(caso);
}

// A station saved after "SALTA" (pressed in its unique-call or its not-in-log frame, after the doubts and
// time rows before it were booked) is saved as still to check, its errors and km blank: the row under the
// classification shows the station's row as the list shows it, not the errors and km its check had booked.
void BookingStagesWindowTest::aSkippedStationShowsItsRowAsSaved_data() {
    QTest::addColumn<QString>("tipo_saltato");
    QTest::newRow("unique-call frame") << QStringLiteral("unique Error Call");
    QTest::newRow("not-in-log frame") << QStringLiteral("NOT in log");
}

void BookingStagesWindowTest::aSkippedStationShowsItsRowAsSaved() {
    QFETCH(QString, tipo_saltato);
    test::FailOnCritical critical_messages_fail;
    Banco b(piano());
    QVERIFY(b.apri());
    const test::GeneratedLog* log = prendi_stazione_con(b, tipo(tipo_saltato.toStdString()).guasto);
    QVERIFY(log != nullptr);
    const std::string call = log->call;
    for (int giro = 0;
         giro < 60 && b.in_corso() && !b.d().raggiungibile(c::nasondi) && !QTest::currentTestFailed();
         ++giro) {
        if (b.righe(Stadio::Dubbi) > 0 || b.righe(Stadio::Orario) > 0) {
            b.prenota(tipo(b.righe(Stadio::Dubbi) > 0 ? "locator frame Error Locator" : "time"));
        } else if (!b.rinuncia_una()) {
            break;
        }
    }
    QVERIFY(b.d().raggiungibile(c::nasondi));
    QVERIFY(b.d().premi(c::nasondi));
    b.rinuncia_a_tutto();
    if (QTest::currentTestFailed())
        return;
    const QString salvata = QString::fromLatin1(cut(b.riga_di(call, log->categoria), kLunghezzaRigaCla));
    QVERIFY(!riga_gia_controllata(salvata.toStdString()));
    QString in_lista;
    for (const QString& r : b.d().voci(c::listacall_banda))
        if (r.startsWith(QString::fromStdString(fit(call, 12))))
            in_lista = r.left(kLunghezzaRigaCla);
    QCOMPARE(in_lista.trimmed(), salvata.trimmed());
    QCOMPARE(b.d().testo(c::evidenzia).trimmed(), salvata.trimmed());
}

// A checked station clicked: while the question "Questo call è gia stato controllato..." is up, and after its
// No, no station is in hand, so nothing of the locator frame is live: no verdict ("Error Locator", "Errore
// Call", "NON è un errore"), no look-up ("DB e log esteri", "cerca in QRZ", "ric Call", "ric Loc"), no view
// of the errors ("Visualizza errori", "Vis. errori"). Yes takes the station, its doubt's verdicts and
// look-ups live. Once the frame showed them live under the question (as the console first shows them, or as
// a dropped check left them), and after No "DB e log esteri", "cerca in QRZ" and "Vis. errori" stayed live
// with no station in hand.
void BookingStagesWindowTest::theReCheckQuestionLeavesNothingOfAStationLive_data() {
    QTest::addColumn<QString>("caso");
    for (const char* caso : {"program started again", "another station's check dropped by Exit"})
        QTest::newRow(caso) << QString::fromLatin1(caso);
}

void BookingStagesWindowTest::theReCheckQuestionLeavesNothingOfAStationLive() {
    QFETCH(QString, caso);
    static constexpr std::string_view kStazione[] = {c::conferma_errore, c::errore_call, c::QSO_ok,
                                                     c::database,        c::internet2,   c::Tutti_call,
                                                     c::Tutti_loc,       c::vis_err,     c::vis_err2};
    test::FailOnCritical critical_messages_fail;
    Banco b(piano());
    QVERIFY(b.apri());
    // The station with a locator doubt, its category loaded.
    const test::GeneratedLog* log = carica_stazione_con(b, LogFault::WrongLocatorLogged);
    QVERIFY(log != nullptr);
    const std::string dubbia = log->call;
    const auto riga_di = [&](const std::string& call) {
        const QStringList righe = b.d().voci(c::listacall_banda);
        int k = 1;
        while (k < righe.size() && !righe[k].startsWith(QString::fromStdString(fit(call, 12))))
            ++k;
        return k < righe.size() ? k : -1;
    };
    // The station checked first: the one with the doubt, or, when a check is to be dropped before it is
    // clicked again, another of its category.
    const bool lasciato = caso == QStringLiteral("another station's check dropped by Exit");
    std::string controllata = dubbia;
    if (lasciato) {
        const QStringList righe = b.d().voci(c::listacall_banda);
        for (int k = 1; k < righe.size() && controllata == dubbia; ++k)
            controllata = righe[k].left(12).trimmed().toStdString();
    }
    QVERIFY(controllata != dubbia || !lasciato);
    b.prendi(controllata);
    b.rinuncia_a_tutto();
    if (QTest::currentTestFailed())
        return;
    if (lasciato) {
        // The station with the doubt in hand, its verdicts live; its check dropped, the console opened again.
        b.prendi(dubbia);
        QVERIFY(!b.d().voci(c::Lista_dubbi).isEmpty());
        QVERIFY(b.d().raggiungibile(c::conferma_errore));
        b.dialogs().una_volta(std::string(msg_stazione::kAbbandonaControllo1), Answer::Yes);
        QVERIFY(b.d().premi(c::torna_menu));
        QVERIFY(!b.in_corso());
        b.riapri();
    } else {
        b.riavvia();
        b.carica(log->categoria);
    }
    if (QTest::currentTestFailed())
        return;
    const auto vivi = [&] {
        QStringList v;
        for (std::string_view n : kStazione)
            if (b.d().raggiungibile(n))
                v << QLatin1String(n.data());
        return v;
    };
    // What is live as each question opens, read then.
    std::vector<QStringList> letti;
    const std::size_t da = b.dialogs().prompts().size();
    b.dialogs().set_prompt_observer([&] { letti.push_back(vivi()); });
    b.dialogs().una_volta(std::string(msg_stazione::kGiaControllato), Answer::No);
    QVERIFY(riga_di(controllata) > 0);
    QVERIFY(b.d().seleziona(c::listacall_banda, riga_di(controllata)));
    b.dialogs().set_prompt_observer({});
    int domande = 0;
    for (std::size_t i = da; i < b.dialogs().prompts().size(); ++i) {
        if (b.dialogs().prompts()[i].text != msg_stazione::kGiaControllato)
            continue;
        ++domande;
        QVERIFY2(letti[i - da].isEmpty(),
                 qPrintable(QStringLiteral("under the question: ") + letti[i - da].join(QLatin1Char(' '))));
    }
    QCOMPARE(domande, 1);
    QVERIFY(!b.in_corso());
    QVERIFY2(vivi().isEmpty(), qPrintable(QStringLiteral("after No: ") + vivi().join(QLatin1Char(' '))));

    // Yes: the station in hand; a doubt of its chosen, the doubt's verdicts and look-ups live.
    QVERIFY(b.d().seleziona(c::listacall_banda, riga_di(controllata)));
    QVERIFY(b.in_corso());
    if (controllata == dubbia) {
        QVERIFY(!b.d().voci(c::Lista_dubbi).isEmpty());
        for (std::string_view n : {c::conferma_errore, c::errore_call, c::QSO_ok, c::Tutti_call, c::Tutti_loc,
                                   c::vis_err, c::vis_err2})
            QVERIFY2(b.d().raggiungibile(n), n.data());
    }
}

} // namespace volpe

QTEST_MAIN(volpe::BookingStagesWindowTest)
#include "booking_stages_window_test.moc"
