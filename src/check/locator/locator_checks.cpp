// The locator stage: its registrations, the locator check of the station taken with its doubts shown, and
// the detail of the doubt chosen.
#include "check/locator/locator_checks.h"

#include "check/run/console_controls.h"
#include "check/run/station_libraries.h"
#include "check/run/station_messages.h"
#include "common/locator.h"
#include "common/text.h"
#include "contest/call_column.h"

namespace volpe {

using namespace ctl::check;

namespace {

// `kCiano` lights the map button when a doubt is chosen; `kBlu` colours the text of
// `Lista_locatori`.
constexpr Colour kCiano = Colour::rgb(0, 255, 255);
constexpr Colour kBlu = Colour::rgb(0, 0, 255);
// The verdicts on the doubt in view.
constexpr std::string_view kVerdettiDubbio[] = {QSO_ok, errore_call, conferma_errore};

} // namespace

// The handlers registered here capture `this`, so this object must outlive the console's command
// table and the driver.
LocatorChecks::LocatorChecks(ConsolePerLocatori console, PilotaStadi& driver, Screen& screen,
                             Dialogs& dialogs)
    : console_(console), driver_(driver), screen_(screen), dialogs_(dialogs), dubbi_(screen, Lista_dubbi),
      locatori_(screen, Lista_locatori) {
    ComandiConsole& comandi = console_.comandi;
    comandi.registra_lista(Lista_dubbi, dubbi_);
    comandi.registra_lista(Lista_locatori, locatori_);
    comandi.gestore_lista(Lista_dubbi, [this] { Lista_dubbi_Click(); });
    comandi.gestore_lista(Lista_locatori, [this] { Lista_locatori_Click(); });
    comandi.gestore_lascia(Lista_dubbi, [this] { dubbio_lasciato(); });
    // These buttons need no station run. The two booking verdicts are wired through the driver at
    // the end, because it supplies the run.
    const std::pair<std::string_view, void (LocatorChecks::*)()> pulsanti[] = {
        {QSO_ok, &LocatorChecks::QSO_ok_Click},
        {Tutti_call, &LocatorChecks::Tutti_call_Click},
        {Tutti_loc, &LocatorChecks::Tutti_loc_Click},
        {database, &LocatorChecks::database_Click},
        {internet2, &LocatorChecks::internet2_Click},
        {internet, &LocatorChecks::internet_Click},
        {vedi_locator, &LocatorChecks::vedi_locator_Click},
    };
    comandi.gestori_pulsanti(*this, pulsanti);
    // The verdicts that book an error are handed the station's run by the driver.
    const std::pair<std::string_view, void (LocatorChecks::*)(StationRun&)> con_run[] = {
        {errore_call, &LocatorChecks::errore_call_Click},
        {conferma_errore, &LocatorChecks::conferma_errore_Click},
    };
    driver_.gestori_con_run(*this, con_run);
}

void LocatorChecks::azzera_locatori() {
    // Doubts, locator rows, the km caption and the verdict colour are all reset, leaving no doubt
    // in view.
    dubbi_.svuota();
    svuota_locatori();
    screen_.caption(qrb_error, "");
    screen_.background(infoloc, Colour::button_face());
    colore_infoloc_ = Colour::button_face();
    screen_.caption(infoloc, "");
}

void LocatorChecks::controlla_locatori_stazione(StationRun& run) {
    RisultatoLocatori esito = controllo_locatori(run.librerie, console_.classifica.categoria());
    // Each wrong locator is reported in its own critical box, one after another.
    for (const std::string& testo : esito.locatori_errati)
        dialogs_.show(MessageBox{testo, std::string(msg_stazione::kLocatoreErratoTitolo), Buttons::Ok,
                                 Icon::Critical, 1});
    svuota_locatori();
    // The doubts are appended; this list is emptied only by `azzera_locatori`.
    for (QsoDellaStazione& d : esito.dubbi)
        dubbi_.aggiungi(std::move(d));
}

void LocatorChecks::mostra_dubbi_locatore() {
    screen_.enabled(errore_call, true);
    screen_.enabled(conferma_errore, true);
    screen_.background(errore_call, Colour::button_face());
    screen_.background(conferma_errore, colours::kLightGrey);
    for (std::string_view c : {Label3, Lista_err_orario, Label11, Frame_Controllo_locatori, Lista_dubbi})
        screen_.visible(c, true);
    screen_.visible(Bar2, false);
    // The "no wrong locators" note appears only when the list is empty and messages are ticked on.
    if (dubbi_.empty() && console_.spunte.visualizza_messaggi())
        dialogs_.message(msg_stazione::kSenzaLocatoriErrati);
    if (!dubbi_.empty())
        console_.comandi.seleziona(Lista_dubbi, 0);
    screen_.caption(N_dubbi, std::to_string(dubbi_.size()));
    if (dubbi_.empty())
        mostra_dubbi_vuoti();
    screen_.enabled(Solo_Classifica, false);
    screen_.enabled(Visualizza_solo_classifica, false);
}

void LocatorChecks::fuoco_sul_dubbio() {
    // Focus starts on the list. A red verdict moves it to "Error Locator", a green one to "NON è
    // un errore", and yellow leaves it on the list.
    screen_.focus(Lista_dubbi);
    if (!dubbi_.empty()) {
        if (colore_infoloc_ == colours::kRed)
            screen_.focus(conferma_errore);
        else if (colore_infoloc_ == colours::kGreen)
            screen_.focus(QSO_ok);
    }
}

void LocatorChecks::mostra_dubbi_vuoti() {
    for (std::string_view b :
         {conferma_errore, QSO_ok, errore_call, database, Tutti_call, Tutti_loc, internet2})
        screen_.enabled(b, false);
}

void LocatorChecks::dubbio_lasciato() {
    for (std::string_view b : kVerdettiDubbio)
        screen_.enabled(b, false);
    screen_.caption(qrb_error, "");
}

void LocatorChecks::Lista_dubbi_Click() {
    if (dubbi_.scelta() == nullptr)
        return;
    // The doubt is copied, since the list can change under later calls. Verdicts are enabled only
    // while a station is open.
    const QsoDellaStazione dubbio = *dubbi_.scelta();
    // A doubt in view of the station in hand: its verdicts act on it (a doubt let go put them away).
    if (console_.in_esame.aperto())
        for (std::string_view b : kVerdettiDubbio)
            screen_.enabled(b, true);

    screen_.background(vedi_locator, kCiano);
    screen_.enabled(vedi_locator, true);
    locatore_mappa_.clear();
    for (std::string_view b : {QSO_ok, conferma_errore, errore_call, database})
        screen_.background(b, Colour::button_face());
    for (std::string_view b : {vis_log, conf_err_time, convalida_qso_time})
        screen_.enabled(b, false);
    console_.frame_log.mostra(false);
    screen_.visible(Frame_Classifica_gene_banda, true);
    screen_.caption(Locatore_in_log_arrivato, "");
    svuota_locatori();

    // The doubt's km, made whole, is shown and kept for the booking of a verdict.
    qrb_qso_errato_ = Km::rounded(dubbio.km().value());
    screen_.caption(qrb_error, qrb_qso_errato_.whole_text());
    const std::string call_selezionato = dubbio.call_lavorato();
    scegli_call(call_selezionato);
    locatore_selezionato_ = dubbio.locatore;
    locatore_mappa_ = locatore_selezionato_;

    const std::string in_esame = upper_ascii(locatore_selezionato_);
    // The map caption is set only for a six-character locator that passes `locatore_valido` once
    // upper-cased. Any other locator gets a critical box.
    if (in_esame.size() == 6 && locatore_valido(in_esame)) {
        screen_.caption(vedi_locator, "Visualizza in mappa il locatore : " + locatore_mappa_);
    } else {
        dialogs_.show(MessageBox{
            " il locatore " + locatore_selezionato_ + std::string(msg_stazione::kLocatoreSbagliato),
            std::string(msg_stazione::kLocatoreErratoTitolo), Buttons::Ok, Icon::Critical, 1});
    }

    screen_.visible(qrb_error, true);
    screen_.visible(infoloc, true);
    screen_.enabled(conf_err_time, false);
    for (std::string_view t : {totlogesteri, log_uguali, log_diverso})
        screen_.text(t, "");
    n_log_diversi_ = 0;
    n_log_uguali_ = 0;
    screen_.background(infoloc, Colour::button_face());
    colore_infoloc_ = Colour::button_face();
    locatore_dubbio_ = 0;

    screen_.foreground(Lista_locatori, kBlu);
    // Each other log with this call counts as differing or agreeing. The increment after the loop
    // adds this station's own log as agreeing.
    for (const RigaLibreria* a : driver_.librerie().altre_con_call(call_in_colonna(call_selezionato))) {
        const bool diverso = a->locatore() != locatore_selezionato_;
        (diverso ? n_log_diversi_ : n_log_uguali_) += 1;
        locatori_.aggiungi(RigaLocatori::da_libreria(*a, diverso));
    }
    ++n_log_uguali_;
    screen_.text(log_uguali, std::to_string(n_log_uguali_));
    screen_.text(log_diverso, std::to_string(n_log_diversi_));

    // Example: 3 differing and 1 agreeing other log give 2 agreeing against 3, so the verdict is
    // red with mark 1. With no other logs it is 1 against 0, so green.
    if (n_log_uguali_ >= n_log_diversi_) {
        screen_.caption(infoloc, "Locator OK");
        colore_infoloc_ = colours::kGreen;
        screen_.background(QSO_ok, colours::kGreen);
    } else {
        screen_.caption(infoloc, std::string(10, ' '));
        colore_infoloc_ = colours::kRed;
        locatore_dubbio_ = 1;
        screen_.background(QSO_ok, Colour::button_face());
        screen_.background(conferma_errore, colours::kLightRed);
    }
    // A tie, such as 2 against 2, first passes the green branch and is then overridden to yellow.
    // The mark is cleared and the look-ups are enabled.
    if (n_log_uguali_ == n_log_diversi_) {
        screen_.caption(infoloc, " ho un DUBBIO !! ");
        colore_infoloc_ = colours::kYellow;
        locatore_dubbio_ = 0;
        screen_.background(QSO_ok, Colour::button_face());
        screen_.background(conferma_errore, Colour::button_face());
        for (std::string_view b : {database, internet2, Tutti_call, Tutti_loc})
            screen_.enabled(b, true);
        screen_.background(database, colours::kYellow);
    }
    screen_.background(infoloc, colore_infoloc_);

    // The locator the worked station declared, from the station list: the last hit of the last pass wins.
    dichiarato_.clear();
    const auto& lista = driver_.snapshot().partecipanti().elenco();
    const std::string& c = call_selezionato;
    const auto colpo = [&](std::string testo) {
        dichiarato_ = std::move(testo);
        screen_.background(Locatore_in_log_arrivato, colours::kYellow);
        screen_.caption(Locatore_in_log_arrivato, dichiarato_);
    };
    if (const auto p = c.find('/'); p != std::string::npos) {
        // A slash at index 0 to 3 keeps the part after it: "I/AB1CD" gives "AB1CD". A later slash
        // keeps the part before it: "AB1CD/P" gives "AB1CD".
        const std::string base = p + 1 < 5 ? c.substr(p + 1) : c.substr(0, p);
        for (const Partecipante& r : lista)
            if (r.riga().find(base) != std::string::npos)
                colpo("Locator dichiarato da : " + std::string(r.call_e_locatore()));
    }
    // This pass picks listed lines that contain the whole call and also carry a slash.
    for (const Partecipante& r : lista)
        if (r.riga().find(c) != std::string::npos && r.riga().find('/') != std::string::npos)
            colpo("Locator dichiarato da : " + std::string(r.call_e_locatore()));
    // Exact call matches run last. Since each hit overwrites the caption, an exact match beats the
    // slash passes.
    for (std::size_t k : lista.con_call(c))
        colpo("Locator in log arrivato : " + std::string(lista[k].call_e_locatore()));
    // When nothing hit, the caption and its colour are reset.
    if (dichiarato_.empty()) {
        screen_.caption(Locatore_in_log_arrivato, "");
        screen_.background(Locatore_in_log_arrivato, Colour::button_face());
    }
}

} // namespace volpe
