// The per-station check chain: the station row's click and the choice of the next station.
#include "check/run/station_driver.h"

#include "check/run/console_controls.h"
#include "check/run/console_messages.h"
#include "check/run/station_messages.h"
#include "common/error_trap.h"
#include "common/errors.h"
#include "common/line_file.h"
#include "common/text.h"
#include "contest/classification_file.h"
#include "contest/classification_rows.h"

#include "contest/error_list_path.h"
#include "contest/program_lock.h"
#include "contest/store_formats.h"
#include "contest/transazione.h"
#include <cmath>

namespace volpe {

using namespace ctl::check;

namespace {

// The locator frame's verdicts and look-ups, which act on a doubt of the station in hand ("Error Locator",
// "Errore Call", "NON è un errore", "DB e log esteri", "cerca in QRZ", "ric Call", "ric Loc"): none is live
// until a station is taken.
constexpr std::string_view kVerdettiEConsultazioni[] = {conferma_errore, errore_call, QSO_ok,   database,
                                                        internet2,       Tutti_call,  Tutti_loc};

} // namespace

void accendi_conferma(Screen& screen) {
    screen.background(aggiorna_punt_class, colours::kGreen);
    screen.enabled(aggiorna_punt_class, true);
    screen.background(cek_rst, Colour::button_face());
    screen.enabled(cek_rst, false);
}

StationDriver::StationDriver(ConsolePerDriver console, Screen& screen, Dialogs& dialogs, ErrorStep& errori,
                             UniqueStep& unici, LocatorStep& locatori, ExchangeStep& scambi)
    : console_(console), screen_(screen), dialogs_(dialogs), errori_(errori), unici_(unici),
      locatori_(locatori), scambi_(scambi), snapshot_(console.snapshot), st_(console.stazione),
      err_orario_(screen), simili_(screen) {
    console_.comandi.registra_lista(Lista_err_orario, err_orario_);
    console_.comandi.registra_lista(Lista_simili, simili_);
    console_.comandi.gestore_lista(listacall_banda, [this] { listacall_banda_Click(); });
    const std::pair<std::string_view, void (StationDriver::*)()> pulsanti[] = {
        {primo_dacontrollare, &StationDriver::primo_dacontrollare_Click},
        {prossimo, &StationDriver::prossimo_Click},
        {control_time, &StationDriver::control_time_Click},
        {ctl::check::unici, &StationDriver::unici_Click},
        {check_N_ric, &StationDriver::check_N_ric_Click},
        {cek_rst, &StationDriver::cek_rst_Click},
        {Cek_pro, &StationDriver::Cek_pro_Click},
    };
    console_.comandi.gestori_pulsanti(*this, pulsanti);
    // "Exit" and the close box drop a check in progress after the question "1°Vuoto" asks. A station whose
    // score is confirmed has nothing left to drop: its save is what remains, and the exit asks for it.
    console_.comandi.gestore_abbandono(
        [this] { return st_.punteggio_confermato() || lascia_controllo_in_atto(); });
}

StationRun StationDriver::run() {
    return StationRun{*this,
                      st_,
                      libs_,
                      snapshot_,
                      screen_,
                      dialogs_,
                      {console_.impostazioni, console_.paths, console_.classifica, console_.lista_errori,
                       console_.comandi}};
}

void StationDriver::gestore_con_run(std::string_view pulsante, std::function<void(StationRun&)> gestore) {
    console_.comandi.gestore_pulsante(pulsante, [this, g = std::move(gestore)] {
        StationRun r = run();
        g(r);
    });
}

StationRun con_librerie(const StationRun& run, const StationLibraries& librerie,
                        const StoreSnapshot& snapshot) {
    return StationRun{run.driver, run.stazione, librerie, snapshot, run.screen, run.dialogs, run.console};
}

bool StationDriver::taglia_lista_errori(const std::filesystem::path& percorso, std::string_view call,
                                        bool gia_controllato) {
    if (!cartella_riservata(console_.paths, dialogs_))
        return false;
    auto righe = try_read_lines(percorso);
    if (!righe) {
        dialogs_.message(msg_stazione::kListaErroriAssente);
        return false;
    }
    if (!gia_controllato) {
        // A station not checked whose list holds entries: a check killed before its end, or saved after
        // "SALTA", whose row then took their km off its final score. The entries go, and with them what its
        // row took away: the row is left to be checked in the same change (a row that already stands so is
        // not written).
        std::optional<std::string> passo6_superato;
        if ((righe->size() > 6 || !riga_da_controllare_in_mano(call)) &&
            !rimetti_da_controllare(percorso, *righe, call, passo6_superato, 14))
            return false;
        if (passo6_superato)
            dialogs_.message(
                msg_console::passo6_da_ripetere(console_.classifica.categoria(), *passo6_superato));
        return true;
    }
    const Answer a = dialogs_.show(MessageBox{std::string(msg_stazione::kGiaControllato),
                                              std::string(msg_stazione::kGiaControllatoTitolo),
                                              Buttons::YesNo, Icon::None, 1});
    if (a != Answer::Yes) {
        // No station is taken: nothing of one is live.
        for (std::string_view b : kVerdettiEConsultazioni)
            screen_.enabled(b, false);
        for (std::string_view b : {convalida_qso_time, vis_err, vis_err2})
            screen_.enabled(b, false);
        screen_.visible(Picture_semaf, false);
        return false;
    }
    auto di_nuovo = try_read_lines(percorso);
    if (!di_nuovo) {
        dialogs_.message(msg_stazione::kListaErroriAssente);
        return false;
    }
    std::optional<std::string> passo6_superato;
    if (!rimetti_da_controllare(percorso, *di_nuovo, call, passo6_superato, 15))
        return false;
    dialogs_.message(msg_stazione::kReportCancellato);
    if (passo6_superato)
        dialogs_.message(msg_console::passo6_da_ripetere(console_.classifica.categoria(), *passo6_superato));
    return true;
}

bool StationDriver::riga_da_controllare_in_mano(std::string_view call) const {
    const ClassificaInMano& classifica = console_.classifica;
    const std::optional<std::size_t> k = classifica.riga_di_call(call);
    return !k || uguali_prima_del_passo6(classifica.righe()[*k], riga_da_controllare(classifica.righe()[*k]));
}

bool StationDriver::rimetti_da_controllare(const std::filesystem::path& percorso,
                                           const std::vector<std::string>& righe, std::string_view call,
                                           std::optional<std::string>& passo6_superato, int linea) {
    // The station is checked afresh: its list cut back to what the intake wrote and its row left to be
    // checked, in the rows in hand and in the classification file, as one change, so that no kill or failed
    // write leaves a row that counts errors its list no longer holds. A change that fails leaves the files
    // and the rows as they were.
    ClassificaInMano& classifica = console_.classifica;
    const std::optional<std::size_t> k = classifica.riga_di_call(call);
    const bool fatto = in_trap(dialogs_, linea, msg_stazione::kCodaDriver, [&] {
        Transazione modifica(console_.paths);
        modifica.sostituisci(percorso, join_crlf(lista_errori_tagliata(righe)));
        lascia_riga_ed_esegui(modifica, k, k ? riga_da_controllare(classifica.righe()[*k]) : std::string(),
                              passo6_superato);
    });
    return fatto;
}

void StationDriver::lascia_riga_ed_esegui(Transazione& modifica, std::optional<std::size_t> k,
                                          const std::string& lasciata,
                                          std::optional<std::string>& passo6_superato) {
    ClassificaInMano& classifica = console_.classifica;
    const std::string riga_in_mano = k ? classifica.righe()[*k] : std::string();
    // A row that already stands so is left whole, step 6's figures included.
    if (k && uguali_prima_del_passo6(riga_in_mano, lasciata))
        k.reset();
    std::optional<ClassificaInMano::Salvataggio> salvataggio;
    try {
        if (k && classifica.sostituisci_riga(*k, lasciata) && !classifica.file().empty()) {
            salvataggio = classifica.salvataggio(*k, false);
            modifica.sostituisci(classifica.file(), salvataggio->byte, classifica.file_noto());
        }
        modifica.esegui();
    } catch (...) {
        if (k)
            classifica.ripristina_riga(*k, riga_in_mano);
        throw;
    }
    if (salvataggio) {
        passo6_superato = salvataggio->passo6_superato;
        classifica.salvata(std::move(*salvataggio), modifica);
    }
}

void StationDriver::listacall_banda_Click() {
    // One gesture, one run: a click on a station row that comes while the click before still runs (the
    // second press of a double click, handed over while the start question of the first stands open) takes
    // nothing, so the question is not asked again under the first one.
    if (scelta_in_corso_)
        return;
    scelta_in_corso_ = true;
    struct Fine {
        bool& in_corso;
        ~Fine() { in_corso = false; }
    } fine{scelta_in_corso_};
    int linea = 1;
    in_trap(dialogs_, linea, msg_stazione::kCodaDriver, [&] {
        if (!lascia_controllo_per_la_scelta())
            return;
        apri_scelta();

        linea = 2;
        if (rileggi_dopo_cancellazione())
            return;

        linea = 3;
        svuota_vista_stazione();
        // A click that takes no station leaves the station in hand as it was and no row chosen: a row stays
        // chosen only for the station the console's commands act on.
        const PresaPrecedente prima{st_.indice_riga_classifica(), st_.evidenzia()};

        linea = 4;
        if (!ricarica_verificata()) {
            nessuna_presa(prima);
            return;
        }

        linea = 5;
        screen_.visible(Label_simili, true);
        screen_.visible(Label12, true);

        linea = 6;
        const VoceClassifica* voce = console_.elenco.lista_classifica().scelta();
        if (voce == nullptr)
            return;
        if (!inizio_confermato_per(*voce)) {
            nessuna_presa(prima);
            return;
        }

        linea = 7;
        azzera_unici_e_doppi();

        linea = 8;
        const std::string presa = voce->riga;
        const std::optional<std::string> riga = scegli_riga_stazione(*voce);
        if (!riga || !console_.elenco.pool_in_ordine_per(*riga)) {
            nessuna_presa(prima);
            return;
        }

        linea = 9;
        accendi_semaforo();

        linea = 10;
        console_.archivi.assicura_archivi();

        linea = 11;
        azzera_controllo_stazione();

        linea = 12;
        const std::string call = call_di_riga(*riga);

        linea = 13;
        const bool gia_controllato = riga_gia_controllata(*riga);

        linea = 14;
        if (!prepara_lista_errori(call, gia_controllato)) {
            nessuna_presa(prima);
            return;
        }

        linea = 16;
        prendi_stazione(*riga, presa);

        linea = 17;
        leggi_librerie_stazione();
        {
            StationRun r = run();
            locatori_.controlla_locatori_stazione(r);
        }

        linea = 18;
        locatori_.mostra_dubbi_locatore();

        linea = 19;
        bool orari_controllati = false;
        {
            StationRun r = run();
            orari_controllati = errori_.control_time_Click(r);
        }

        linea = 20;
        if (!orari_controllati) {
            dialogs_.message(msg_stazione::kErroreControlTime);
            st_.chiudi();
            return;
        }

        linea = 21;
        offri_passo_seguente();
    });
}

bool StationDriver::lascia_controllo_per_la_scelta() {
    // A row chosen while a check is in progress: that check is dropped first, or the station in hand stays
    // with its row chosen. The drop puts the rows in order again: the row chosen is found again by its call.
    if (!st_.in_corso())
        return true;
    const VoceClassifica* scelta = console_.elenco.lista_classifica().scelta();
    const std::string scelto = scelta == nullptr ? std::string() : call_di_riga(scelta->riga);
    const bool intestazione = scelta != nullptr && scelta->ordinale == 0;
    if (!lascia_controllo_in_atto()) {
        console_.elenco.mostra_stazione_in_mano();
        return false;
    }
    const auto k = intestazione ? std::optional<std::size_t>(0) : console_.classifica.riga_di_call(scelto);
    console_.elenco.mostra_scelta_classifica(k ? static_cast<int>(*k) : -1);
    return true;
}

void StationDriver::apri_scelta() {
    screen_.visible(Frame1, false);
    screen_.visible(Controllo_terminato, false);
    screen_.caption(no_errore, "NO error");
    st_.scelta_nuova();
}

bool StationDriver::rileggi_dopo_cancellazione() {
    if (console_.ricarica.log_cancellato != 1)
        return false;
    console_.elenco.svuota_classifica();
    dialogs_.message(msg_console::kRileggereDopoCancellazione);
    console_.elenco.elenco_Click();
    console_.elenco.cancellazione_vista();
    return true;
}

void StationDriver::svuota_vista_stazione() {
    // Nothing on screen names the station last taken: its call and locator, its scores and the bookings
    // that carry its call. A station taken shows its own.
    for (std::string_view l :
         {Labelcall, Labellocator, QRB_ufficioso, QRB_ufficiale_finale, qrb_error, Lbl_prov})
        screen_.caption(l, "");
    for (std::string_view t : {call_in_esame, loca_in_esame})
        screen_.text(t, "");
    // The row under the list, in the red of its errors, belongs to the station last taken: under the start
    // question of the next one it shows nothing.
    screen_.caption(evidenzia, "");
    screen_.foreground(evidenzia, Colour::rgb(0, 0, 0));
    screen_.caption(conf_err_time, msg_console::kConfErrTime);
    screen_.caption(conf_err_RST, msg_console::kConfErrRst);
    svuota_figure_stazione();
    console_.lista_errori.nascondi();
    screen_.caption(vis_err, "Visualizza errori");
    screen_.background(vis_err, Colour::button_face());
    for (std::string_view b : {vis_log, conf_err_time, convalida_qso_time})
        screen_.enabled(b, false);
    screen_.visible(prossimo, false);
    screen_.background(prossimo, Colour::button_face());
}

void StationDriver::svuota_figure_stazione() {
    screen_.caption(kmerr, "");
    screen_.background(kmerr, Colour::button_face());
    for (std::string_view t : {indice_loc, indice_cal, unici_call})
        screen_.text(t, "");
    screen_.caption(vedi_locator, msg_console::kVediLocatore);
    screen_.background(vedi_locator, Colour::button_face());
    screen_.enabled(vedi_locator, false);
}

void StationDriver::nessuna_presa(const PresaPrecedente& prima) {
    st_.scegli_riga(prima.indice, prima.riga);
    // No station is taken: the row under the list names none, and no figure is shown.
    screen_.caption(evidenzia, "");
    svuota_figure_stazione();
    console_.elenco.mostra_scelta_classifica(-1);
}

bool StationDriver::ricarica_verificata() {
    if (console_.elenco.verifica_ricarica())
        return true;
    screen_.enabled(aggiorna_punt_class, false);
    screen_.enabled(ordina, false);
    return false;
}

bool StationDriver::inizio_confermato_per(const VoceClassifica& voce) {
    if (scelta_da_prossimo_ == 1) {
        scelta_da_prossimo_ = 0;
        return true;
    }
    if (inizio_confermato_ == 1)
        return true;
    // The question names the station of the row chosen.
    const std::string chiamato = voce.ordinale == 0 ? std::string() : call_di_riga(voce.riga);
    const Answer a = dialogs_.show(MessageBox{msg_stazione::domanda_inizio(chiamato),
                                              std::string(msg_stazione::kInizioTitolo), Buttons::YesNoCancel,
                                              Icon::None, 1});
    if (a == Answer::Yes)
        return true;
    screen_.visible(Picture_semaf, false);
    return false;
}

void StationDriver::azzera_unici_e_doppi() {
    screen_.text(unici_call, "0");
    screen_.visible(Frame_fine_controllo, false);
    screen_.background(ordina, Colour::button_face());
    screen_.enabled(ordina, false);
    if (console_.spunte.nascondi_doppi()) {
        screen_.checked(visualizza_doppi, false);
        screen_.checked(vis_mess, false);
        screen_.checked(visualizza_qso_doppi, false);
    }
}

std::optional<std::string> StationDriver::scegli_riga_stazione(const VoceClassifica& voce) {
    const int indice = voce.ordinale;
    // The station's row as the list holds it: the header whole, a station row cut to its 122 characters.
    std::string riga = indice == 0 ? voce.riga : cut(voce.riga, kLunghezzaRigaCla);
    if (riga_intestazione(riga)) {
        for (std::string_view l : {Labelcall, Labellocator, QRB_ufficioso, QRB_ufficiale_finale})
            screen_.caption(l, "");
        return std::nullopt;
    }
    st_.scegli_riga(indice, riga);
    screen_.caption(evidenzia, voce.testo());
    return riga;
}

void StationDriver::accendi_semaforo() {
    // The red light: a station's check has begun and is not saved yet.
    screen_.visible(Picture_semaf, true);
    screen_.background(Picture_semaf, colours::kRed);
}

void StationDriver::azzera_controllo_stazione() {
    screen_.visible(Frame_Controllo_locatori, true);
    screen_.visible(Frame_unici, false);
    st_.azzera();
    screen_.text(indice_loc, "0");
    screen_.visible(Frame_chk_rst, false);
    // The doubt verdicts and look-ups, and the views of the station's error list, wait for the station to be
    // taken (a question may come first): none is live before.
    for (std::string_view b : kVerdettiEConsultazioni)
        screen_.enabled(b, false);
    for (std::string_view b : {vis_err, vis_err2})
        screen_.enabled(b, false);
    screen_.enabled(aggiorna_punt_class, false);
    screen_.background(aggiorna_punt_class, Colour::button_face());
    screen_.enabled(conf_err_RST, false);
    for (std::string_view b : {elenco, unici, cek_rst})
        screen_.background(b, Colour::button_face());
    screen_.enabled(unici, false);
    screen_.enabled(cek_rst, false);
    screen_.caption(Label25, " Errori di orario");
    // The province verdicts belong to the province stage, which shows them over its rows.
    for (std::string_view b : {conf_err_PRO, convalida_qso_prov})
        screen_.visible(b, false);
    locatori_.azzera_locatori();
    err_orario_.svuota();
    screen_.caption(kmerr, "");
    screen_.background(kmerr, Colour::button_face());
    screen_.visible(Label_info010, false);
    screen_.foreground(evidenzia, Colour::rgb(0, 0, 0));
    svuota_testi_stazione_precedente();
}

bool StationDriver::prepara_lista_errori(const std::string& call, bool gia_controllato) {
    // The call names the error list's file: only a call the call rule admits, of a console category.
    const auto lista = lista_errori_in_console(console_.paths, console_.classifica.categoria(), call);
    if (!lista) {
        dialogs_.message(msg_console::kCallNonAmmesso);
        return false;
    }
    return taglia_lista_errori(*lista, call, gia_controllato);
}

void StationDriver::prendi_stazione(const std::string& riga, const std::string& presa) {
    // The station taken: the frame's verdicts and look-ups live for its doubts, as for the first station the
    // console shows (the locator check puts them away when it lists no doubt).
    for (std::string_view b : kVerdettiEConsultazioni)
        screen_.enabled(b, true);
    for (std::string_view b : {vis_err, vis_err2})
        screen_.enabled(b, true);
    st_.prendi(riga, presa);
    // The station is in hand from here (`prendi`): its list was cut back, and its stages and bookings are
    // open.
    const std::string& preso = st_.call_in_esame();
    screen_.text(call_in_esame, preso);
    screen_.caption(Labelcallterminato, preso);
    screen_.text(loca_in_esame, st_.locatore());
    screen_.caption(QRB_ufficioso, num_plain(st_.dichiarati()));
    screen_.caption(QRB_ufficiale_finale, num_plain(st_.qrb_finale()));
    screen_.caption(conf_err_time, " conf. errore Time a : " + preso);
    screen_.caption(conf_err_RST, " Conf. errore RST a : " + preso);
    screen_.caption(evidenzia, st_.evidenzia());
    screen_.caption(Labelcall, preso);
    screen_.caption(Labellocator, st_.locatore());
    screen_.caption(Lbl_prov, RigaClassifica{riga}.provincia().substr(0, 2));
}

void StationDriver::leggi_librerie_stazione() {
    snapshot_.aggiorna();
    snapshot_.libreria_ita_est().aggiorna();
    libs_ = StationLibraries(snapshot_, st_.call_in_esame());
}

void StationDriver::offri_passo_seguente() {
    if (n_dubbi_locatore() == 0 && !err_orario_.righe_in_sospeso()) {
        screen_.enabled(unici, true);
        screen_.background(unici, colours::kGreen);
        screen_.background(elenco, Colour::button_face());
        screen_.enabled(elenco, false);
    }
    locatori_.fuoco_sul_dubbio();
    if (err_orario_.empty() && n_dubbi_locatore() == 0)
        screen_.focus(unici);
    screen_.enabled(listacall_banda, false);
    screen_.enabled(elenco, false);
    screen_.enabled(load_cla_banda, false);
    screen_.visible(prossimo, false);
    screen_.background(prossimo, Colour::button_face());
    righe_decise(StadioCatena::locatori_e_orari);
}

void StationDriver::svuota_testi_stazione_precedente() {
    screen_.text(Messaggio, "");
    screen_.text(indice_cal, "0");
    for (std::string_view c : {Label16, Label17, cerca_qso2, cerca_senza_like, cerca_qso_rst,
                               Prob_call_corretto, call_scorretto, messaggio_unici, log_calldacercare})
        screen_.caption(c, "");
    screen_.background(messaggio_unici, Colour::button_face());
    for (std::string_view l : {Line2, Line3, Line4, Line5, Line6, Line7})
        screen_.visible(l, false);
    screen_.enabled(log_calldacercare, false);
    screen_.background(log_calldacercare, Colour::button_face());
    errori_.disarma_ricerca_su_log();
}

void StationDriver::riempi_lista_simili() {
    unici_.riempi_lista_simili();
}

// ---------------------------------------------------------------------------------------------------------
// The order of the stages.

void StationDriver::righe_decise(StadioCatena stadio) {
    const StatoCatena s = stato_catena();
    // The stage that follows the one whose rows are done opens when the turn has come to it and it has not
    // run for the station. The unique-call check is reached whatever "SALTA" did: after it, the stage's own
    // refusal says that it was skipped.
    StatoCatena senza_salto = s;
    senza_salto.saltato = false;
    switch (stadio) {
    case StadioCatena::locatori_e_orari:
        if (stadio_in_turno(senza_salto) == StadioCatena::unici && !s.unici_terminati)
            avvia_unici();
        break;
    case StadioCatena::unici:
        if (stadio_in_turno(s) == StadioCatena::rapporto && !s.rapporto_controllato)
            apri_controllo_rapporto();
        break;
    case StadioCatena::rapporto:
        dopo_rapporti();
        break;
    case StadioCatena::province:
        dopo_province();
        break;
    case StadioCatena::conferma:
        break;
    }
}

void StationDriver::dopo_rapporti() {
    const StatoCatena s = stato_catena();
    bool confermato = false;
    if (s.rapporti == 0 && s.orari == 0 && s.dubbi == 0) {
        StationRun r = run();
        scambi_.Cek_pro_Click(r);
        // Nothing listed: the confirmation is lit, and run once the unique-call stage has ended.
        if (scambi_.n_province_da_decidere() == 0) {
            accendi_conferma(screen_);
            if (s.unici_terminati) {
                conferma(false);
                confermato = true;
            }
        }
    }
    // After "SALTA" the last report row decided ends the station with the confirmation, once.
    if (s.saltato && s.rapporti == 0 && !confermato)
        conferma(false);
}

void StationDriver::dopo_province() {
    const StatoCatena s = stato_catena();
    if (s.unici_terminati && s.province == 0 && s.rapporti == 0 && s.orari == 0 && s.dubbi == 0)
        conferma(true);
    else if (s.saltato && s.province == 0)
        conferma(false);
}

void StationDriver::conferma(bool accendi) {
    if (accendi)
        accendi_conferma(screen_);
    StationRun r = run();
    errori_.aggiorna_punt_class_Click(r);
}

void StationDriver::offri_stadio_dopo_unici() {
    screen_.visible(Frame_chk_rst, true);
    screen_.visible(check_N_ric, true);
    screen_.focus(check_N_ric);
    screen_.enabled(cek_rst, true);
}

void StationDriver::avvia_unici() {
    screen_.visible(Attendi_calcolo, true);
    for (std::string_view c : {Label_err_di_time, Label_err_di_rst, Frame_unici, Frame_Controllo_locatori})
        screen_.visible(c, false);
    screen_.refresh();
    StationRun r = run();
    unici_.unici_Click(r);
    screen_.visible(Attendi_calcolo, false);
}

void StationDriver::apri_controllo_rapporto() {
    offri_stadio_dopo_unici();
    screen_.caption(Locatore_in_log_arrivato, "");
    screen_.visible(Frame_unici, false);
    screen_.enabled(unici, false);
    screen_.background(unici, Colour::button_face());
    screen_.background(cek_rst, colours::kLightGreen);
    screen_.enabled(cek_rst, true);
    screen_.focus(cek_rst);
    avvia_controllo_rapporto();
}

void StationDriver::avvia_controllo_rapporto() {
    screen_.visible(Frame_Classifica_gene_banda, true);
    console_.frame_log.chiudi();
    screen_.background(cek_rst, colours::kGreen);
    screen_.visible(Frame_chk_rst, false);
    screen_.refresh();
    StationRun r = run();
    scambi_.cek_rst_Click(r);
    screen_.refresh();
}

// ---------------------------------------------------------------------------------------------------------
// The buttons that start a stage in its turn.

void StationDriver::control_time_Click() {
    if (!turno_di(StadioCatena::locatori_e_orari))
        return;
    StationRun r = run();
    errori_.control_time_Click(r);
}

void StationDriver::unici_Click() {
    // After "SALTA" the stage's own refusal says that it was skipped.
    if (!stadio_unici_aperto() || !turno_di(StadioCatena::unici))
        return;
    StationRun r = run();
    unici_.unici_Click(r);
}

void StationDriver::check_N_ric_Click() {
    if (turno_di(StadioCatena::rapporto))
        avvia_controllo_rapporto();
}

void StationDriver::cek_rst_Click() {
    if (!turno_di(StadioCatena::rapporto))
        return;
    StationRun r = run();
    scambi_.cek_rst_Click(r);
}

void StationDriver::Cek_pro_Click() {
    if (!turno_di(StadioCatena::province))
        return;
    StationRun r = run();
    scambi_.Cek_pro_Click(r);
}

bool StationDriver::lascia_controllo_in_atto() {
    if (!st_.in_corso())
        return true;
    const Answer a = dialogs_.show(
        MessageBox{std::string(msg_stazione::kAbbandonaControllo1) + st_.call_in_esame() +
                       std::string(msg_stazione::kAbbandonaControllo2),
                   std::string(msg_stazione::kAbbandonaControlloTitolo), Buttons::YesNo, Icon::Question, 2});
    if (a != Answer::Yes)
        return false;
    // What the dropped check booked goes, and the station is left to be checked: its list cut back to what
    // the intake wrote and its row as filing wrote it (no result, the claimed km as final score), in the
    // rows in hand and in the classification file (the rows in their order: nothing moves in the list),
    // under the folder's guard and as one change. A row that already stood so is left whole, step 6's
    // figures included. A change that fails leaves the files, the rows and the check as they were.
    const ContestPaths& paths = console_.paths;
    if (!cartella_riservata(paths, dialogs_))
        return false;
    ClassificaInMano& classifica = console_.classifica;
    const std::optional<std::string> lasciata =
        st_.riga_presa().empty() ? std::nullopt
                                 : std::optional<std::string>(riga_da_controllare(st_.riga_presa()));
    std::optional<std::string> passo6_superato;
    const bool lasciato = in_trap(dialogs_, 1, msg_stazione::kCodaDriver, [&] {
        Transazione modifica(paths);
        if (const auto percorso = lista_errori_in_console(paths, classifica.categoria(), st_.call_in_esame()))
            if (auto righe = try_read_lines(*percorso))
                modifica.sostituisci(*percorso, join_crlf(lista_errori_tagliata(*righe)));
        std::optional<std::size_t> k;
        if (lasciata)
            k = classifica.riga_di_call(call_di_riga(*lasciata));
        lascia_riga_ed_esegui(modifica, k, lasciata.value_or(std::string()), passo6_superato);
    });
    if (!lasciato)
        return false;
    if (lasciata)
        st_.rimetti_riga(*lasciata);
    // The station left is no longer on screen: its row shows in the list, as every station's.
    svuota_vista_stazione();
    console_.elenco.mostra_classifica();
    // The frames put back as "SALTA" puts them, without lighting the report check of a station left, and the
    // panels as the score confirmation leaves them for the next station, which a dropped check never
    // reaches.
    console_.elenco.nasondi_Click();
    errori_.pannelli_a_riposo();
    screen_.enabled(cek_rst, false);
    screen_.background(cek_rst, Colour::button_face());
    st_.lascia();
    // Its bookings gone and its row as it was, the classification in hand holds nothing left to save.
    classifica.segna_salvata();
    // The console at rest, as a save leaves it: the station list, the loads and the band view usable, no
    // light of a station in hand.
    screen_.enabled(listacall_banda, true);
    for (std::string_view c : {elenco, Solo_Classifica, Visualizza_solo_classifica, load_cla_banda})
        screen_.enabled(c, true);
    screen_.background(elenco, Colour::button_face());
    for (std::string_view c : {aggiorna_punt_class, ordina})
        screen_.enabled(c, false);
    screen_.visible(Picture_semaf, false);
    if (passo6_superato)
        dialogs_.message(msg_console::passo6_da_ripetere(classifica.categoria(), *passo6_superato));
    return true;
}

bool StationDriver::controllo_aperto() {
    if (st_.aperto())
        return true;
    dialogs_.message(msg_stazione::kNessunControllo);
    return false;
}

StatoCatena StationDriver::stato_catena() const {
    StatoCatena s;
    s.dubbi = n_dubbi_locatore();
    s.orari = err_orario_.orari().size();
    s.unici = unici_.n_unici_da_decidere();
    s.not_in_log = simili_.n_not_in_log();
    s.rapporti = err_orario_.rapporti().size();
    s.province = scambi_.n_province_da_decidere();
    s.unici_terminati = st_.unici_terminati();
    s.saltato = st_.saltato();
    s.rapporto_controllato = st_.rapporto_controllato();
    return s;
}

bool StationDriver::turno_di(StadioCatena stadio) {
    if (!controllo_aperto())
        return false;
    if (const std::optional<std::string> attesa = pulsante_fermo(stadio, stato_catena())) {
        dialogs_.message(*attesa);
        return false;
    }
    return true;
}

bool StationDriver::stadio_unici_aperto() {
    if (!controllo_aperto())
        return false;
    if (!st_.saltato())
        return true;
    dialogs_.message(msg_stazione::kUniciSaltati);
    return false;
}

void StationDriver::primo_dacontrollare_Click() {
    if (console_.classifica.righe().empty()) {
        dialogs_.message(msg_stazione::kDevicaricare);
        return;
    }
    if (!lascia_controllo_in_atto())
        return;
    inizio_confermato_ = 1;
    std::size_t k = 1;
    // The first row whose columns 92-101 are ten blanks; a shorter row is no station to examine.
    while (k < console_.classifica.righe().size() && !riga_da_esaminare(console_.classifica.righe()[k]))
        ++k;
    if (k < console_.classifica.righe().size()) {
        console_.comandi.seleziona(listacall_banda, static_cast<int>(k));
    } else {
        dialogs_.message(msg_stazione::kCategoriaCompletata);
        screen_.visible(Label_info010, true);
    }
    screen_.visible(Controllo_terminato, false);
}

void StationDriver::prossimo_Click() {
    screen_.visible(Controllo_terminato, false);
    screen_.visible(prossimo, false);
    screen_.background(prossimo, Colour::button_face());
    scelta_da_prossimo_ = 1;
    primo_dacontrollare_Click();
}

} // namespace volpe
