// The click on a station row (`listacall_banda_Click`) as its stages: the check in progress dropped or kept,
// the row chosen and confirmed, the station's error list cut back, the station taken and its libraries read,
// then its locator and time checks.
#include "check/run/station_driver.h"

#include "check/run/console_controls.h"
#include "check/run/console_messages.h"
#include "check/run/station_messages.h"
#include "common/error_trap.h"
#include "common/line_file.h"
#include "common/text.h"
#include "contest/classification_file.h"
#include "contest/error_list_file.h"
#include "contest/error_list_path.h"
#include "contest/program_lock.h"

namespace volpe {

using namespace ctl::check;

namespace {

// The locator frame's verdicts and look-ups, which act on a doubt of the station in hand ("Error Locator",
// "Errore Call", "NON è un errore", "DB e log esteri", "cerca in QRZ", "ric Call", "ric Loc"): none is live
// until a station is taken.
constexpr std::string_view kVerdettiEConsultazioni[] = {conferma_errore, errore_call, QSO_ok,   database,
                                                        internet2,       Tutti_call,  Tutti_loc};

} // namespace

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
        if ((righe->size() > kRigheIntestazioneLista || !riga_da_controllare_in_mano(call)) &&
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

} // namespace volpe
