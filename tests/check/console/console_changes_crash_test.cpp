// Every change the console makes to its files (the classification saved and sorted, with or without the
// step-6 columns, and after "SALTA"; an entry booked into a station's error list, by the one booking code and
// by each verdict that books: a locator, a call, a time, a report or serial, a province, a unique call, a
// not-in-log QSO; a list re-created with its first entry; the score confirmation that closes a station, with
// the station's tempi.txt line too, on a classification with step 6's totals, after "SALTA", inside the click
// that takes a station with nothing to decide, and pressed again after the one run by the last not-in-log
// booking failed; the reset of a station's score to what it claimed; the drop of a station whose check is in
// progress; the list cut back with the row left to be checked when a station is taken again after its check
// or after "SALTA") killed, or failing, at each operation of its change (every write,
// rename, link, removal and sync, the journal's too): after recovery and the change made again, the
// classification, its backup, the lists and tempi.txt are byte for byte as after one clean change; a failure
// leaves every file as it was, the message names the file and the cause, and the operator can make the change
// again as the console offers it, the console holding then what the files hold (its rows in hand, the
// bookings and the score block of the station in hand). The verdicts are pressed on a contest filed by the
// intake, as the operator presses them: on the first of two rows listed, so that each is a change of its own.
// On that contest a change that failed is also followed by what the operator does next ("SALTA", "Ordina e
// salva", the station taken again, "1°Vuoto" dropping the check for the next station), and after each action
// every step that reads the stores takes the folder: none refuses it.

#include "check/console/contest_con_difetti.h"
#include "check/console/errors_fixture.h"
#include "check/run/console_controls.h"
#include "check/run/console_messages.h"
#include "check/run/error_controls.h"
#include "check/run/error_list.h"
#include "check/run/error_messages.h"
#include "check/run/station_messages.h"
#include "check/run/verdict_messages.h"
#include "check/time/duration.h"
#include "check/unique/unique_messages.h"
#include "classification/moltiplicatori.h"
#include "contest/classification_file.h"
#include "contest/classification_rows.h"
#include "contest/coerenza_archivi.h"
#include "contest/error_list_path.h"
#include "contest/program_lock.h"
#include "contest/ripristino_transazioni.h"
#include "contest/transazione.h"
#include "support/auto_dialogs.h"
#include "support/crash_child.h"

#include "support/run_dato.h"
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace volpe::test {
namespace {

namespace fs = std::filesystem;
namespace c = ctl::check;

// A booking of a report-number error against `partner`.
Prenotazione prenotazione(std::string_view partner, double km) {
    Prenotazione p;
    p.partner = std::string(partner);
    p.messaggio_rifiuto = messaggio_rifiuto(primo_pezzo_rifiuto(partner));
    p.voce = voce_num_ric(partner, "003", "59003", "59004", Km(km));
    p.km = Km(km);
    p.coda_errore = "   19 Contatta il fornitore del software";
    return p;
}

struct Caso {
    const char* nome;
    // Makes the folder and the console where the change starts (each case on the fixture it needs).
    std::shared_ptr<ConsoleFixture> (*prepara)();
    // Makes the change; true when it was made.
    bool (*cambia)(ConsoleFixture&);
    // Whether a failure is told through the dialogs (otherwise it reaches the caller).
    bool avvisa;
    // Queues the answers to the questions the change asks before the folder's guard (none when null).
    void (*risponde)(ScriptedDialogs&) = nullptr;
    // Queues what the change asks and shows once the guard let it through: its questions before it writes,
    // its messages once it was made (none when null).
    void (*poi)(ScriptedDialogs&) = nullptr;
    // How the operator makes the change again once it failed or was refused, as the console tells: the
    // change itself when null.
    bool (*riprova)(ConsoleFixture&) = nullptr;
};

// The change of `caso` made (`di_nuovo`: made again after it failed or was refused), its questions answered
// and its closing messages expected.
bool fai(const Caso& caso, ConsoleFixture& f, bool di_nuovo = false) {
    if (caso.risponde)
        caso.risponde(f.dialogs);
    if (caso.poi)
        caso.poi(f.dialogs);
    return (di_nuovo && caso.riprova ? caso.riprova : caso.cambia)(f);
}

// A case's start on the fixture of the error checks, put where `P` puts it.
template <void (*P)(ErrorsFixture&)> std::shared_ptr<ConsoleFixture> su_errori() {
    auto f = std::make_shared<ErrorsFixture>();
    P(*f);
    return f;
}
// A change made on that fixture.
template <bool (*C)(ErrorsFixture&)> bool con_errori(ConsoleFixture& f) {
    return C(static_cast<ErrorsFixture&>(f));
}

// A case's start on the filed contest whose IK1AAA carries two faults of kind `D`, put where `P` puts it.
template <Difetto D, void (*P)(ContestConDifetti&)> std::shared_ptr<ConsoleFixture> sul_contest() {
    auto f = std::make_shared<ContestConDifetti>(D);
    P(*f);
    return f;
}
ContestConDifetti& contest(ConsoleFixture& f) {
    return static_cast<ContestConDifetti&>(f);
}

void classifica_caricata(ErrorsFixture& f) {
    f.pool("1A", {{"QZ1AA", "QZ2BB", "1200"}, {"QZ1BB", "QZ2BB", "1210"}, {"QZ1CC", "QZ2BB", "1220"}});
    f.scrivi_classifica(f.cla("1A"), {riga_classifica("QZ1AA", 100, 500), riga_classifica("QZ1BB", 90, 400),
                                      riga_classifica("QZ1CC", 80, 300)});
    f.console->Option1_Click();
    std::string riga = f.console->classifica().righe()[3];
    scrivi_campo(riga, colonne_cla::kErr.fino_a(colonne_cla::kErrQrb), "    1      30");
    scrivi_campo(riga, colonne_cla::kFinale, " 900");
    StazioneInEsame& st = f.run().stazione;
    st.prendi(riga, riga);
    // The row as its check left it: one error of 30 km and the final score of 900.
    st.scegli_riga(3, riga);
    f.console->classifica().segna_da_salvare();
}

void stazione_in_esame(ErrorsFixture& f) {
    f.in_esame("QZ1AA", 100, 12345);
    // Another station's list beside it, and the station's own with one entry already.
    write_crlf(f.lista("QZ1BB"), intestazione_intake("QZ1BB"));
    StationRun run = f.run();
    if (prenota_errore(run, prenotazione("QZ2CC", 20)) != EsitoPrenotazione::Scritta)
        throw std::runtime_error("the first booking failed");
}

void lista_cancellata(ErrorsFixture& f) {
    f.in_esame("QZ1AA", 100, 12345);
    fs::remove(f.lista("QZ1AA"));
}

// QZ1AA in hand with one booking, its check in progress.
void controllo_in_corso(ErrorsFixture& f) {
    stazione_in_esame(f);
}

// The drop of QZ1AA's check, answered Yes: its list is cut back to what the intake wrote.
void abbandona_si(ScriptedDialogs& d) {
    d.expect_yes_no(std::string(msg_stazione::kAbbandonaControllo1) + "QZ1AA" +
                        std::string(msg_stazione::kAbbandonaControllo2),
                    Answer::Yes);
}
bool lascia_il_controllo(ErrorsFixture& f) {
    return f.driver->lascia_controllo_in_atto();
}

// The station's score confirmed: the backup, the sorted classification and the score block of its list.
bool conferma_il_punteggio(ErrorsFixture& f) {
    f.controlli->aggiorna_punt_class_Click(test::dato(f.run()));
    const auto righe = try_read_lines(f.lista("QZ1AA"));
    return righe && !righe->empty() && righe->back().find("FINAL SCORE") != std::string::npos;
}

// QZ1AA's check in progress past its duration summary, tempi.txt holding the lines of two earlier checks (one
// of QZ1AA's): the confirmation adds the station's line with its classification row and score block.
void stazione_con_durata(ErrorsFixture& f) {
    controllo_in_corso(f);
    write_crlf(f.paths.in_field_day("tempi.txt"),
               {tracciato_tempi("1A", "QZ1BB", 50, 3, 10), tracciato_tempi("1A", "QZ1AA", 10, 1, 0)});
    f.driver->run().stazione.registra_durata(tracciato_tempi("1A", "QZ1AA", 120, 4, 15));
}

bool salva_e_ordina(ErrorsFixture& f) {
    f.console->ordina_Click();
    return !f.console->classifica().da_salvare();
}

bool prenota_345_km(ErrorsFixture& f) {
    StationRun run = f.run();
    return prenota_errore(run, prenotazione("QZ2BB", 345)) == EsitoPrenotazione::Scritta;
}

// `classifica_caricata` with every row as step 6 left it: its multiplier and total after column 120.
void classifica_con_totali(ErrorsFixture& f) {
    std::vector<std::string> righe;
    int totale = 1000;
    for (const std::string& r : {riga_classifica("QZ1AA", 100, 500), riga_classifica("QZ1BB", 90, 400),
                                 riga_classifica("QZ1CC", 80, 300)})
        righe.push_back(riga_con_totale(r, "12", num_text(totale -= 100)));
    f.pool("1A", {{"QZ1AA", "QZ2BB", "1200"}, {"QZ1BB", "QZ2BB", "1210"}, {"QZ1CC", "QZ2BB", "1220"}});
    f.scrivi_classifica(f.cla("1A"), righe);
    f.console->Option1_Click();
    std::string riga = f.console->classifica().righe()[3];
    scrivi_campo(riga, colonne_cla::kErr.fino_a(colonne_cla::kErrQrb), "    1      30");
    scrivi_campo(riga, colonne_cla::kFinale, " 270");
    StazioneInEsame& st = f.run().stazione;
    st.prendi(riga, riga);
    st.scegli_riga(3, riga);
    f.console->classifica().segna_da_salvare();
}
// The save of a row changed in a classification that step 6 scored says that step 6 must run again.
void passo6_qz1cc(ScriptedDialogs& d) {
    d.expect_message(msg_console::passo6_da_ripetere("1A", "QZ1CC"));
}

// ---------------------------------------------------------------------------------------------------------
// The changes of the check chain on a filed contest: IK1AAA taken, its check waiting at the stage of its two
// faults.

void preso(ContestConDifetti& f) {
    f.prendi();
}
// The first time row chosen, as the operator clicks it before booking it.
void riga_orario_scelta(ContestConDifetti& f) {
    f.prendi();
    f.console->comandi().click_lista(c::Lista_err_orario, 0);
}
// One of its two time errors booked.
void un_errore_prenotato(ContestConDifetti& f) {
    riga_orario_scelta(f);
    f.console->comandi().click_pulsante(c::conf_err_time);
    if (f.console->in_esame().n_errori_classifica() != 1)
        throw std::runtime_error("the time error was not booked");
}
// "SALTA" pressed at its unique-call review.
void saltato(ContestConDifetti& f) {
    f.prendi();
    f.console->comandi().click_pulsante(c::nasondi);
}
// The classification as step 6 left it, every row with its multiplier and total.
void con_totali(ContestConDifetti& f) {
    const fs::path cla = f.cla("1A");
    std::vector<std::string> righe = read_lines(cla);
    for (std::size_t k = 1; k < righe.size(); ++k)
        righe[k] = riga_con_totale(righe[k], "8", num_text(10000 - 100 * static_cast<int>(k)));
    write_crlf(cla, righe);
}
void nulla(ContestConDifetti&) {}
// The row of `call` clicked in the classification list, as the operator takes a station.
void clicca_stazione(ContestConDifetti& f, std::string_view call) {
    const auto k = f.console->classifica().riga_di_call(call);
    if (!k)
        throw std::runtime_error(std::string(call) + " is not in the classification");
    f.console->comandi().click_lista(c::listacall_banda, static_cast<int>(*k));
}
// The first of IK1AAA's two not-in-log QSOs booked, then the second, whose booking ends the stage and runs
// the score confirmation: the booking counts and the confirmation fails, the disk full at its first write (as
// a booking, both append one entry to the list).
void confermato_a_disco_pieno(ContestConDifetti& f) {
    f.prendi();
    const int prenotazione = count_operations([&] { f.console->comandi().click_pulsante(c::NO_in_log); });
    f.dialogs.expect_message(ScriptedDialogs::kAny);
    FailingOperation disco_pieno(prenotazione + 1, ENOSPC);
    f.console->comandi().click_pulsante(c::NO_in_log);
    f.dialogs.verify();
    if (!disco_pieno.happened() || f.console->in_esame().n_errori_lista() != 2 ||
        f.console->in_esame().punteggio_confermato())
        throw std::runtime_error("the confirmation after the second booking did not fail");
}
// One of IK1AAA's time errors booked, then "SALTA" pressed.
void saltato_con_un_errore(ContestConDifetti& f) {
    un_errore_prenotato(f);
    f.console->comandi().click_pulsante(c::nasondi);
}
// ... and its classification saved with "Ordina e salva": its row not checked, its final score less the km
// of its entry, which its list keeps.
void salvato_dopo_salta(ContestConDifetti& f) {
    saltato_con_un_errore(f);
    f.dialogs.expect_message(std::string(msg_console::kPunteggioAzzerato));
    f.console->comandi().click_pulsante(c::ordina);
    if (f.console->in_esame().in_corso() || f.console->classifica().da_salvare())
        throw std::runtime_error("the classification was not saved after SALTA");
}
// IK1AAA's check taken to its end: both time errors booked, the score confirmed and the classification saved.
void controllato(ContestConDifetti& f) {
    un_errore_prenotato(f);
    f.console->comandi().click_lista(c::Lista_err_orario, 0);
    f.console->comandi().click_pulsante(c::conf_err_time);
    if (f.console->in_esame().in_corso() ||
        !riga_gia_controllata(read_lines(f.cla("1A")).at(*f.console->classifica().riga_di_call("IK1AAA"))))
        throw std::runtime_error("IK1AAA's check did not end");
}

// `pulsante` pressed, as the operator can press it (only while it is enabled), on the first row listed: true
// when it booked one entry.
bool prenotata(ConsoleFixture& b, std::string_view pulsante) {
    ContestConDifetti& f = contest(b);
    if (f.screen.enabled_of(pulsante) != true)
        return false;
    const int prima = f.console->in_esame().n_errori_lista();
    f.console->comandi().click_pulsante(pulsante);
    return f.console->in_esame().n_errori_lista() == prima + 1;
}
bool errore_locatore(ConsoleFixture& f) {
    return prenotata(f, c::conferma_errore);
}
bool errore_call_del_dubbio(ConsoleFixture& f) {
    return prenotata(f, c::errore_call);
}
bool errore_orario(ConsoleFixture& f) {
    return prenotata(f, c::conf_err_time);
}
bool call_unico(ConsoleFixture& f) {
    return prenotata(f, c::marca_unico);
}
bool errore_call_unico(ConsoleFixture& f) {
    return prenotata(f, c::error_call_unici);
}
bool errore_locatore_unico(ConsoleFixture& f) {
    return prenotata(f, c::Errore_locatore);
}
bool not_in_log(ConsoleFixture& f) {
    return prenotata(f, c::NO_in_log);
}
bool errore_rapporto(ConsoleFixture& f) {
    return prenotata(f, c::conf_err_RST);
}
bool errore_provincia(ConsoleFixture& f) {
    return prenotata(f, c::conf_err_PRO);
}

// `pulsante` pressed, as the operator can press it (unless it was put out): true when it confirmed the
// station's score.
bool confermata(ConsoleFixture& b, std::string_view pulsante) {
    ContestConDifetti& f = contest(b);
    if (f.screen.enabled_of(pulsante) == false)
        return false;
    f.console->comandi().click_pulsante(pulsante);
    return f.console->in_esame().punteggio_confermato();
}
bool punteggio_azzerato(ConsoleFixture& f) {
    return confermata(f, ctl::errori::Azzera_punteggio);
}
// After "SALTA" the report check, finding nothing, runs the score confirmation.
bool controllo_rapporto_dopo_salta(ConsoleFixture& f) {
    return confermata(f, c::check_N_ric);
}
bool punteggio_aggiornato(ConsoleFixture& f) {
    return confermata(f, c::aggiorna_punt_class);
}
// IK4DDD, whose log has no fault, taken: its check runs through every stage and confirms its score inside
// the click that takes it.
bool preso_senza_difetti(ConsoleFixture& b) {
    ContestConDifetti& f = contest(b);
    f.prendi("IK4DDD");
    return f.console->in_esame().punteggio_confermato();
}
// Made again as the console left it: the confirmation pressed when the station is in hand waiting for it (the
// change failed), the station taken again when the take itself was refused.
bool preso_senza_difetti_di_nuovo(ConsoleFixture& f) {
    return contest(f).console->in_esame().aperto() ? punteggio_aggiornato(f) : preso_senza_difetti(f);
}
// "Ordina e salva" pressed: true when it saved the classification and closed the check.
bool salvato(ConsoleFixture& b) {
    ContestConDifetti& f = contest(b);
    f.console->comandi().click_pulsante(c::ordina);
    return !f.console->in_esame().in_corso() && !f.console->classifica().da_salvare();
}
// IK1AAA's row clicked: true when its check started afresh, its list holding no entry of the check before.
bool preso_di_nuovo(ConsoleFixture& b) {
    ContestConDifetti& f = contest(b);
    clicca_stazione(f, ContestConDifetti::kInEsame);
    const std::vector<std::string> lista = read_lines(f.paths.categoria("1A") / "IK1AAA Lista errori.err");
    return f.console->in_esame().in_corso() && f.console->in_esame().n_errori_lista() == 0 &&
           lista_errori_tagliata(lista) == lista;
}

// The answers the verdicts ask for: the call or the locator the station should have logged.
void call_corretto_del_dubbio(ScriptedDialogs& d) {
    d.expect_input(std::string(msg_verdetti::kCallEsattoCorretto), std::string("IK2BBC"));
}
void call_corretto_unico(ScriptedDialogs& d) {
    d.expect_input(std::string(msg_unici::kCallEsatto), std::string("IZ9QQR"));
}
void locatore_corretto_unico(ScriptedDialogs& d) {
    d.expect_input(std::string(msg_unici::kLocatoreEsatto), std::string("JN71AB"));
}
void azzera_si(ScriptedDialogs& d) {
    d.expect_yes_no(std::string(msg_errori::kAzzeraDomanda1) + std::string(ContestConDifetti::kInEsame) +
                        std::string(msg_errori::kAzzeraDomanda2),
                    Answer::Yes);
}
void punteggio_azzerato_da_salta(ScriptedDialogs& d) {
    d.expect_message(std::string(msg_console::kPunteggioAzzerato));
}
void inizio_ik4ddd(ScriptedDialogs& d) {
    d.expect_yes_no_cancel(msg_stazione::domanda_inizio("IK4DDD"), Answer::Yes);
}
void passo6_ik4ddd(ScriptedDialogs& d) {
    d.expect_message(msg_console::passo6_da_ripetere("1A", "IK4DDD"));
}
void salvataggio_dopo_salta(ScriptedDialogs& d) {
    d.expect_message(std::string(msg_console::kPunteggioAzzerato));
}
void inizio_ik1aaa(ScriptedDialogs& d) {
    d.expect_yes_no_cancel(msg_stazione::domanda_inizio("IK1AAA"), Answer::Yes);
}
// Taken again after its check: the question of a station checked before, answered Yes, and the warning that
// its report was cut back.
void ricontrollo_ik1aaa(ScriptedDialogs& d) {
    d.expect_yes_no(std::string(msg_stazione::kGiaControllato), Answer::Yes);
    d.expect_message(std::string(msg_stazione::kReportCancellato));
}
void abbandona_ik1aaa(ScriptedDialogs& d) {
    d.expect_yes_no(std::string(msg_stazione::kAbbandonaControllo1) + "IK1AAA" +
                        std::string(msg_stazione::kAbbandonaControllo2),
                    Answer::Yes);
}

// The changes on stores written by hand for the test.
const Caso kCasiSuArchiviDiProva[] = {
    {"ConsoleSave", su_errori<classifica_caricata>, con_errori<salva_e_ordina>, true},
    {"ConsoleSaveWithStepSixTotals", su_errori<classifica_con_totali>, con_errori<salva_e_ordina>, true,
     nullptr, passo6_qz1cc},
    {"BookingIntoTheList", su_errori<stazione_in_esame>, con_errori<prenota_345_km>, true},
    {"BookingRecreatingTheList", su_errori<lista_cancellata>, con_errori<prenota_345_km>, true},
    {"ScoreConfirmation", su_errori<stazione_in_esame>, con_errori<conferma_il_punteggio>, true},
    {"StationDropped", su_errori<controllo_in_corso>, con_errori<lascia_il_controllo>, true, abbandona_si},
    {"ScoreConfirmationWithTheDurationLine", su_errori<stazione_con_durata>,
     con_errori<conferma_il_punteggio>, true},
};

// The changes on a contest filed by the intake, whose every step can run.
const Caso kCasiSulContest[] = {
    {"LocatorError", sul_contest<Difetto::Locatore, preso>, errore_locatore, true},
    {"CallErrorOfALocatorDoubt", sul_contest<Difetto::Locatore, preso>, errore_call_del_dubbio, true,
     call_corretto_del_dubbio},
    {"TimeError", sul_contest<Difetto::Orario, riga_orario_scelta>, errore_orario, true},
    {"UniqueCallMarked", sul_contest<Difetto::Unico, preso>, call_unico, true},
    {"UniqueCallCallError", sul_contest<Difetto::Unico, preso>, errore_call_unico, true, call_corretto_unico},
    {"UniqueCallLocatorError", sul_contest<Difetto::Unico, preso>, errore_locatore_unico, true,
     locatore_corretto_unico},
    {"NotInLog", sul_contest<Difetto::NotInLog, preso>, not_in_log, true},
    {"ReportError", sul_contest<Difetto::Rapporto, preso>, errore_rapporto, true},
    {"ProvinceError", sul_contest<Difetto::Provincia, preso>, errore_provincia, true},
    {"ScoreReset", sul_contest<Difetto::Orario, un_errore_prenotato>, punteggio_azzerato, true, azzera_si},
    // The report check, once run, tells the operator to press "Aggiorna classifica" to confirm again.
    {"ScoreConfirmationAfterSalta", sul_contest<Difetto::Unico, saltato>, controllo_rapporto_dopo_salta, true,
     nullptr, punteggio_azzerato_da_salta, punteggio_aggiornato},
    // A confirmation that failed inside the click that took the station is made again with "Aggiorna
    // classifica", which stays lit.
    {"StationWithNothingToDecideTaken", sul_contest<Difetto::Rapporto, nulla>, preso_senza_difetti, true,
     inizio_ik4ddd, nullptr, preso_senza_difetti_di_nuovo},
    {"ScoreConfirmationWithStepSixTotals", sul_contest<Difetto::Rapporto, con_totali>, preso_senza_difetti,
     true, inizio_ik4ddd, passo6_ik4ddd, preso_senza_difetti_di_nuovo},
    // The confirmation pressed again after the one run by the booking of the last not-in-log QSO failed.
    {"ScoreConfirmationAfterItFailedAtTheLastBooking",
     sul_contest<Difetto::NotInLog, confermato_a_disco_pieno>, punteggio_aggiornato, true},
    {"SaveAfterSalta", sul_contest<Difetto::Orario, saltato_con_un_errore>, salvato, true, nullptr,
     salvataggio_dopo_salta},
    // A station saved after "SALTA" taken again: its list cut back, and its row, which counted the entries
    // cut, left to be checked, as one change.
    {"StationTakenAgainAfterSalta", sul_contest<Difetto::Orario, salvato_dopo_salta>, preso_di_nuovo, true,
     inizio_ik1aaa},
    {"StationTakenAgainAfterItsCheck", sul_contest<Difetto::Orario, controllato>, preso_di_nuovo, true,
     inizio_ik1aaa, ricontrollo_ik1aaa},
    // Its row clicked while its check is in progress: the check dropped, then the station taken afresh.
    {"CheckDroppedAndTheStationTakenAgain", sul_contest<Difetto::Orario, un_errore_prenotato>, preso_di_nuovo,
     true, abbandona_ik1aaa, inizio_ik1aaa},
};

const std::vector<Caso> kCasi = [] {
    std::vector<Caso> tutti(std::begin(kCasiSuArchiviDiProva), std::end(kCasiSuArchiviDiProva));
    tutti.insert(tutti.end(), std::begin(kCasiSulContest), std::end(kCasiSulContest));
    return tutti;
}();

// True when `testo` holds "file: <a file of the program folder> - <causa>", the file not one of the hidden
// names under which a change keeps an old content or writes a new one.
bool nomina_file_e_causa(const std::string& testo, const ContestPaths& paths, std::string_view causa) {
    const std::string inizio = "file: " + paths.programma().string() + "/";
    const std::size_t a = testo.find(inizio);
    const std::size_t b = testo.find(" - " + std::string(causa), a);
    if (a == std::string::npos || b == std::string::npos)
        return false;
    const std::string nome = fs::path(testo.substr(a + 6, b - a - 6)).filename().string();
    return nome.find(".volpe-undo") == std::string::npos && nome.find(".volpe-tmp") == std::string::npos;
}

// Where what the console holds is not what the files hold, one line each; empty when they agree. The rows in
// hand are the classification's rows (each cut as a save writes it), unless they are still the rows held
// before the change (`prima`: rows changed in hand and waiting for their save); the station whose check is in
// progress has in its error list, after the lines the intake wrote, the entries it booked, closed by the
// score block once its score is confirmed.
std::string disaccordi(ConsoleFixture& f, const std::vector<std::string>& prima) {
    std::string out;
    const ClassificaInMano& classifica = f.console->classifica();
    const auto come_salvate = [](const std::vector<std::string>& righe) {
        std::vector<std::string> r;
        for (const std::string& riga : righe)
            if (!riga.empty())
                r.emplace_back(riga_salvata(riga, r.size()));
        return r;
    };
    if (classifica.righe() != prima && !classifica.file().empty() &&
        come_salvate(classifica.righe()) !=
            come_salvate(try_read_lines(classifica.file()).value_or(std::vector<std::string>{})))
        out += "the rows in hand are not the classification's rows\n";
    const StazioneInEsame& st = f.console->in_esame();
    if (st.in_corso()) {
        const std::vector<std::string> lista =
            try_read_lines(percorso_lista_errori(f.paths, classifica.categoria(), st.call_in_esame()))
                .value_or(std::vector<std::string>{});
        const bool chiusa = !lista.empty() && lista.back().find("FINAL SCORE") != std::string::npos;
        const std::size_t voci = lista.size() - lista_errori_tagliata(lista).size() -
                                 (chiusa ? blocco_punteggio_finale(0, 0).size() : 0);
        if (voci != static_cast<std::size_t>(st.n_errori_lista()))
            out += "the station in hand booked " + std::to_string(st.n_errori_lista()) +
                   " entries, its list holds " + std::to_string(voci) + "\n";
        if (chiusa != st.punteggio_confermato())
            out += std::string("the station in hand ") + (chiusa ? "is not" : "is") +
                   " confirmed, its list is the other way\n";
    }
    return out;
}

struct Riferimento {
    std::map<std::string, std::string> prima;
    std::map<std::string, std::string> dopo;
    int operazioni = 0;
};

// One clean change of the case: the folder before and after, and how many operations it makes.
Riferimento riferimento(const Caso& caso) {
    Riferimento r;
    const std::shared_ptr<ConsoleFixture> b = caso.prepara();
    ConsoleFixture& f = *b;
    r.prima = tree_snapshot(f.paths.programma());
    r.operazioni = count_operations([&] {
        if (!fai(caso, f))
            throw std::runtime_error("the clean change failed");
    });
    r.dopo = tree_snapshot(f.paths.programma());
    return r;
}

class ConsoleChange : public ::testing::TestWithParam<Caso> {};

TEST_P(ConsoleChange, KilledAtEveryOperationRecoveryAndARerunEndAsOneCleanChange) {
    const Caso& caso = GetParam();
    const Riferimento r = riferimento(caso);
    ASSERT_NE(r.prima, r.dopo);
    ASSERT_GE(r.operazioni, 6);
    for (const Kill modo : {Kill::BeforeWrite, Kill::TornWrite}) {
        for (int k = 1; k <= r.operazioni; ++k) {
            SCOPED_TRACE("killed at operation " + std::to_string(k) +
                         (modo == Kill::TornWrite ? ", half-way through a write" : ""));
            const std::shared_ptr<ConsoleFixture> b = caso.prepara();
            ConsoleFixture& f = *b;
            ASSERT_TRUE(run_killed_at(k, modo, [&] { fai(caso, f); }));
            AutoDialogs dialogs;
            ASSERT_TRUE(ripristina_e_avvisa(f.paths, dialogs));
            const auto dopo_ripristino = tree_snapshot(f.paths.programma());
            ASSERT_TRUE(dopo_ripristino == r.prima || dopo_ripristino == r.dopo)
                << "all or nothing: " << snapshot_differences(dopo_ripristino, r.prima);
            if (dopo_ripristino == r.prima) {
                ASSERT_TRUE(fai(caso, f)) << "the change can be made again";
            }
            EXPECT_EQ(tree_snapshot(f.paths.programma()), r.dopo)
                << snapshot_differences(tree_snapshot(f.paths.programma()), r.dopo);
            if (HasFailure())
                return;
        }
    }
}

TEST_P(ConsoleChange, AFailureAtEveryOperationChangesNothingNamesItsCauseAndTheRetryEndsAsOneCleanChange) {
    const Caso& caso = GetParam();
    const Riferimento r = riferimento(caso);
    for (int k = 1; k <= r.operazioni; ++k) {
        SCOPED_TRACE("failing at operation " + std::to_string(k));
        const std::shared_ptr<ConsoleFixture> b = caso.prepara();
        ConsoleFixture& f = *b;
        f.dialogs.set_failure_handler([](const std::string&) {});
        const std::vector<std::string> righe_prima = f.console->classifica().righe();
        // Only the removal of a copy the change kept fails once it counted: the change went through, and the
        // next start leaves the folder as one clean change.
        const auto esito = run_failing_at(k, ENOSPC, [&] { return fai(caso, f); });
        const bool contata = check_run_with_a_failure(esito, f.paths, r.dopo);
        if (HasFailure())
            return;
        if (contata)
            continue;
        if (caso.avvisa) {
            // One message, after the case's own question if it asks one, naming a file of the folder (never a
            // hidden name of the mechanism) and the cause.
            const auto testi = f.dialogs.texts();
            ASSERT_FALSE(testi.empty());
            EXPECT_EQ(f.dialogs.shown().back().kind, PromptKind::Message);
            EXPECT_TRUE(nomina_file_e_causa(testi.back(), f.paths, "disco pieno")) << testi.back();
        }
        EXPECT_FALSE(fs::exists(percorso_giornale(f.paths)));
        EXPECT_EQ(tree_snapshot(f.paths.programma()), r.prima)
            << snapshot_differences(tree_snapshot(f.paths.programma()), r.prima);
        EXPECT_EQ(disaccordi(f, righe_prima), "");
        // What the failed change would have told once made is no longer awaited.
        f.dialogs.forget();
        EXPECT_TRUE(fai(caso, f, true));
        EXPECT_EQ(tree_snapshot(f.paths.programma()), r.dopo)
            << snapshot_differences(tree_snapshot(f.paths.programma()), r.dopo);
        if (HasFailure())
            return;
    }
}

// ---------------------------------------------------------------------------------------------------------
// What the operator does after a change failed, on the filed contest.

// The stores as each step asks for them when it runs: the console's and step 6's of each category, the
// export's (step 7), the statistics', the absent stations', the rebuilt log's and the deletion's. Their
// refusals, one line each; empty when every step takes the folder.
std::string rifiuti_dei_passi(const ContestPaths& paths) {
    const std::pair<const char*, ArchiviRichiesti> passi[] = {
        {"the console of 1A", ArchiviRichiesti::del_passo(Passo::Console, "1A")},
        {"the console of 2A", ArchiviRichiesti::del_passo(Passo::Console, "2A")},
        {"step 6 of 1A", ArchiviRichiesti::del_passo(Passo::Punteggio, "1A")},
        {"step 6 of 2A", ArchiviRichiesti::del_passo(Passo::Punteggio, "2A")},
        {"step 7", ArchiviRichiesti::del_passo(Passo::Esportazione)},
        {"the statistics", ArchiviRichiesti::del_passo(Passo::Statistiche)},
        {"the maps", ArchiviRichiesti::del_passo(Passo::Mappe)},
        {"the absent stations", ArchiviRichiesti::del_passo(Passo::Assenti)},
        {"a rebuilt log", ArchiviRichiesti::del_passo(Passo::Ricostruzione)},
        {"a deletion in 1A", ArchiviRichiesti::del_passo(Passo::Cancellazione, "1A")},
    };
    std::string out;
    for (const auto& [passo, archivi] : passi) {
        CoerenzaArchivi coerenza(paths);
        if (const std::optional<ArchivioRifiutato> r = coerenza.rifiuto(archivi))
            out += std::string(passo) + " refuses " + r->file.filename().string() + ", line " +
                   std::to_string(r->riga) + ": " + r->motivo + "\n";
    }
    return out;
}

// Step 6 of 1A as the operator runs it: the classification loaded, its stores checked, and every station
// scored. What stopped it; empty when it scored them all.
std::string passo6_di_1a(const ContestPaths& paths) {
    AutoDialogs dialogs;
    dialogs.queue_file(percorso_classifica(paths, "1A")->string());
    classification::Moltiplicatori passo6(paths, {}, dialogs);
    if (passo6.Carica_class_Click() != classification::Moltiplicatori::EsitoCarica::Caricata)
        return "step 6 does not load 1A: " + dialogs.last_message();
    for (std::size_t i = 1; i < passo6.numero_voci(); ++i)
        if (passo6.listacall_Click(static_cast<int>(i), {}).esito !=
            classification::Moltiplicatori::Esito::Calcolata)
            return "step 6 does not score " + passo6.voce(i) + ": " + dialogs.last_message();
    return {};
}

// The operator after a failure: every question answered Yes (the start of a check, its drop, a station
// checked before checked again), every message read.
void risponde_si(ScriptedDialogs& d) {
    d.set_on_prompt([&d](const Shown& p) {
        if (!d.all_consumed())
            return;
        if (p.kind == PromptKind::YesNo)
            d.expect_yes_no(p.text, Answer::Yes);
        else if (p.kind == PromptKind::YesNoCancel)
            d.expect_yes_no_cancel(p.text, Answer::Yes);
        else if (p.kind == PromptKind::Message)
            d.expect_message(p.text);
    });
}

// One thing the operator does next, on the station `call` that was in hand.
struct Azione {
    const char* nome;
    void (*fai)(ContestConDifetti& f, const std::string& call);
};
const Azione kSalta{"SALTA", [](ContestConDifetti& f, const std::string&) {
                        f.console->comandi().click_pulsante(c::nasondi);
                    }};
const Azione kOrdinaESalva{"Ordina e salva", [](ContestConDifetti& f, const std::string&) {
                               f.console->comandi().click_pulsante(c::ordina);
                           }};
const Azione kPresaDiNuovo{"its row clicked",
                           [](ContestConDifetti& f, const std::string& call) { clicca_stazione(f, call); }};
const Azione kPrimoVuoto{"1\xB0Vuoto", [](ContestConDifetti& f, const std::string&) {
                             f.console->comandi().click_pulsante(c::primo_dacontrollare);
                         }};

// What the operator does after a change failed instead of making it again: the station skipped, saved and
// taken again, then left for the first station to check; or left at once. Each is pressed through its
// handler whether or not the window has it live at that moment: whatever handler runs, the files must stay
// ones every step takes.
const std::vector<Azione> kSeguiti[] = {
    {kSalta, kOrdinaESalva, kPresaDiNuovo, kPrimoVuoto},
    {kPrimoVuoto},
};

// A message of a step that refuses the stores, or of a change that failed.
bool rifiuto_o_errore(const std::string& testo) {
    return testo.starts_with(" Il file\r") || testo.starts_with(" Le liste errori") ||
           testo.find("errore imprevisto") != std::string::npos;
}

class ConsoleChangeOnAFiledContest : public ::testing::TestWithParam<Caso> {};

TEST_P(ConsoleChangeOnAFiledContest,
       AFailureAtEveryOperationThenTheOperatorsNextActionsLeaveAFolderEveryStepTakes) {
    const Caso& caso = GetParam();
    const std::shared_ptr<ConsoleFixture> pulito = caso.prepara();
    ASSERT_EQ(rifiuti_dei_passi(pulito->paths), "");
    const int operazioni = count_operations([&] { ASSERT_TRUE(fai(caso, *pulito)); });
    EXPECT_EQ(rifiuti_dei_passi(pulito->paths), "") << "after the clean change";
    for (int k = 1; k <= operazioni; ++k) {
        for (const std::vector<Azione>& seguito : kSeguiti) {
            SCOPED_TRACE("failing at operation " + std::to_string(k) + ", then " + seguito.front().nome);
            const std::shared_ptr<ConsoleFixture> b = caso.prepara();
            ContestConDifetti& f = contest(*b);
            f.dialogs.set_failure_handler([](const std::string&) {});
            ASSERT_TRUE(run_failing_at(k, ENOSPC, [&] { return fai(caso, f); }).happened);
            f.dialogs.forget();
            f.dialogs.set_failure_handler([](const std::string& m) { ADD_FAILURE() << m; });
            risponde_si(f.dialogs);
            const std::size_t mostrati = f.dialogs.shown().size();
            const std::string call = f.console->in_esame().call_in_esame().empty()
                                         ? std::string(ContestConDifetti::kInEsame)
                                         : f.console->in_esame().call_in_esame();
            EXPECT_EQ(rifiuti_dei_passi(f.paths), "") << "after the failure";
            for (const Azione& a : seguito) {
                a.fai(f, call);
                EXPECT_EQ(rifiuti_dei_passi(f.paths), "") << "after " << a.nome;
            }
            for (std::size_t i = mostrati; i < f.dialogs.shown().size(); ++i)
                EXPECT_FALSE(rifiuto_o_errore(f.dialogs.shown()[i].text)) << f.dialogs.shown()[i].text;
            EXPECT_EQ(passo6_di_1a(f.paths), "");
            if (HasFailure())
                return;
        }
    }
}

// The console's changes write only under the folder's guard: in a process that does not hold the folder, or
// while a change of the files is left half made and cannot be undone, they say so and write nothing; once the
// folder is held again, or the journal dealt with, the same change ends as one clean change.
TEST(ConsoleChangeUnderTheGuard, NotHeldOrWithAChangeLeftPendingNothingIsWritten) {
    for (const bool pendente : {false, true}) {
        for (const Caso& caso : kCasi) {
            SCOPED_TRACE(std::string(caso.nome) + (pendente ? ", a change left pending" : ", not held"));
            const Riferimento r = riferimento(caso);
            const std::shared_ptr<ConsoleFixture> b = caso.prepara();
            ConsoleFixture& f = *b;
            const fs::path giornale = percorso_giornale(f.paths);
            if (pendente)
                write_file(giornale, "not a journal\n");
            else
                ProgramLock::release(f.paths);
            const auto prima = tree_snapshot(f.paths.programma());
            if (caso.risponde)
                caso.risponde(f.dialogs);
            f.dialogs.expect_message(
                pendente ? msg_transazione::non_ripristinato({{giornale, "giornale non leggibile"}})
                         : std::string(msg_blocco::kNonRiservata));
            EXPECT_FALSE(caso.cambia(f));
            f.dialogs.verify();
            EXPECT_EQ(tree_snapshot(f.paths.programma()), prima)
                << snapshot_differences(tree_snapshot(f.paths.programma()), prima);
            if (pendente)
                fs::remove(giornale);
            else
                lock_program(f.paths);
            EXPECT_TRUE(fai(caso, f, true));
            EXPECT_EQ(tree_snapshot(f.paths.programma()), r.dopo);
        }
    }
}

// A reset that fails (the disk full at its first write) leaves the station in hand as it was with its files:
// its booked error still counted in its row, in the rows in hand and on screen, so that the confirmation made
// afterwards writes a row and a list that agree (one error, its entry, the score block of the km it lost).
TEST(ScoreResetThatFailed, LeavesTheStationWithItsErrorAndTheConfirmationAgreesWithTheList) {
    ContestConDifetti f(Difetto::Orario);
    un_errore_prenotato(f);
    const StazioneInEsame prima = f.console->in_esame();
    const std::vector<std::string> righe_prima = f.console->classifica().righe();
    const std::optional<std::string> evidenzia_prima = f.screen.caption_of(c::evidenzia);
    const fs::path lista = f.paths.categoria("1A") / "IK1AAA Lista errori.err";
    const std::string lista_prima = slurp(lista);
    azzera_si(f.dialogs);
    f.dialogs.expect_message(ScriptedDialogs::kAny);
    {
        FailingOperation disco_pieno(1, ENOSPC);
        f.console->comandi().click_pulsante(ctl::errori::Azzera_punteggio);
        ASSERT_TRUE(disco_pieno.happened());
    }
    f.dialogs.verify();
    EXPECT_EQ(slurp(lista), lista_prima);
    EXPECT_EQ(f.console->in_esame().n_errori_classifica(), 1);
    EXPECT_EQ(f.console->in_esame().km_persi(), prima.km_persi());
    EXPECT_EQ(f.console->in_esame().evidenzia(), prima.evidenzia());
    EXPECT_EQ(f.console->classifica().righe(), righe_prima);
    EXPECT_EQ(f.screen.caption_of(c::evidenzia), evidenzia_prima);
    EXPECT_FALSE(f.console->in_esame().punteggio_confermato());

    f.catena->errori().aggiorna_punt_class_Click(test::dato(f.run()));
    const std::vector<std::string> righe = read_lines(f.cla("1A"));
    const auto riga = std::find_if(righe.begin(), righe.end(),
                                   [](const std::string& r) { return r.starts_with("IK1AAA "); });
    ASSERT_NE(riga, righe.end());
    EXPECT_EQ(trim(campo(*riga, colonne_cla::kErr)), "1");
    const std::vector<std::string> voci = read_lines(lista);
    EXPECT_EQ(std::count_if(voci.begin(), voci.end(),
                            [](const std::string& v) { return v.find("errore time") != std::string::npos; }),
              1);
    EXPECT_EQ(voci.back(), blocco_punteggio_finale(prima.dichiarati(), prima.qrb_finale()).back());
}

// The row of `call` in the classification file of 1A.
std::string riga_nel_file(const ContestConDifetti& f, std::string_view call) {
    for (const std::string& r : read_lines(f.cla("1A")))
        if (call_di_riga(r) == call)
            return r;
    return {};
}

// A station saved after "SALTA" counts in its row's final km what its entries took. Taken again, its entries
// go and its row is the row as filed again (the claimed km as final, no ODX mark), in one change: no moment
// has a row that counts entries its list no longer holds.
TEST(StationSavedAfterSalta, TakenAgainItsEntriesGoWithWhatItsRowLost) {
    ContestConDifetti f(Difetto::Orario);
    f.console->Option1_Click();
    const std::string archiviata = riga_nel_file(f, ContestConDifetti::kInEsame);
    const fs::path lista = f.paths.categoria("1A") / "IK1AAA Lista errori.err";
    const std::vector<std::string> intake = read_lines(lista);
    salvato_dopo_salta(f);
    ASSERT_NE(RigaClassifica{riga_nel_file(f, ContestConDifetti::kInEsame)}.finale(),
              RigaClassifica{archiviata}.finale());
    ASSERT_GT(read_lines(lista).size(), intake.size());

    inizio_ik1aaa(f.dialogs);
    EXPECT_TRUE(preso_di_nuovo(f));
    f.dialogs.verify();
    EXPECT_EQ(riga_nel_file(f, ContestConDifetti::kInEsame), archiviata);
    EXPECT_EQ(read_lines(lista), intake);
    EXPECT_EQ(rifiuti_dei_passi(f.paths), "");
}

INSTANTIATE_TEST_SUITE_P(Console, ConsoleChange, ::testing::ValuesIn(kCasi),
                         [](const auto& info) { return std::string(info.param.nome); });
INSTANTIATE_TEST_SUITE_P(Console, ConsoleChangeOnAFiledContest, ::testing::ValuesIn(kCasiSulContest),
                         [](const auto& info) { return std::string(info.param.nome); });

} // namespace
} // namespace volpe::test
