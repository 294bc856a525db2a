// The station driver's seams and its turn of the stages: its construction and the run it hands the stages,
// the order in which the stages open, the buttons that start a stage in its turn, and the buttons that take
// the next station to examine. The click on a station row is in station_choice.cpp, the drop of a check in
// station_drop.cpp.
#include "check/run/station_driver.h"

#include "check/run/console_controls.h"
#include "check/run/station_messages.h"
#include "contest/classification_file.h"

namespace volpe {

using namespace ctl::check;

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
