/*
 * Drives the NOT in LOG stage on screen. not_Click runs controllo_not_in_log on the station's run
 * and puts each resulting row in the shared list, with the two verdict buttons. vedi_log2_Click
 * shows, for the chosen row, the station's QSOs from the category pool and the search in the
 * partner's log. NO_in_log_Click books the row as the station's error; no_errore_Click drops it as
 * the partner's error. Both remove the row, and once tutto_deciso holds they close the stage
 * through righe_finite. The flags notlog_visibile_ and verdetti_visibili_ record whether the list
 * and the verdicts were shown, and the click handlers consult them.
 */
#include "check/not_in_log/not_in_log_checks.h"

#include "check/run/console_controls.h"
#include "common/error_trap.h"
#include "common/errors.h"
#include "common/text.h"
#include "contest/call_column.h"
#include "contest/store_formats.h"

namespace volpe {

using namespace ctl::check;

namespace {

constexpr std::string_view kCercaErroreCall = "Clicca per vedere eventuale errore nel call";
constexpr std::string_view kSelezionaQso = " Seleziona un qso ";
constexpr std::string_view kTitoloVisualizza = "Visualizza LOG";
constexpr std::string_view kPoolMancante = " Manca un file del programma  'banda-Ita_somma_qso.qso'";
// The tail of the failure message in_trap shows for vedi_log2_Click, after the step reached.
constexpr std::string_view kCodaVediLog = "    09  Contatta il fornitore del software";
// Passed as the booking's error tail when a NOT in LOG error cannot be written.
constexpr std::string_view kCodaNotInLog = "   26 Contatta il fornitore del software";
constexpr std::string_view kProtettoNotInLog = " Il file \xE8 protetto da scritura , accesso negato.";
constexpr std::string_view kInUsoNotInLog = "  <il file \xE8 in uso da altro programma>";
// The verdicts on the row in view.
constexpr std::string_view kVerdettiNotInLog[] = {NO_in_log, no_errore};

} // namespace

// Wires the handlers. NO_in_log and not_ need the current StationRun, so they go through
// driver_.gestori_con_run instead of a plain button handler.
NotInLogChecks::NotInLogChecks(ConsolePerNotInLog console, PilotaStadi& driver, LogSearches& ricerche,
                               Screen& screen, Dialogs& dialogs)
    : console_(console), driver_(driver), ricerche_(ricerche), screen_(screen), dialogs_(dialogs) {
    console_.comandi.gestore_lista(Lista_simili, [this] { Lista_simili_Click(); });
    console_.comandi.gestore_lascia(Lista_simili, [this] { riga_lasciata(); });
    console_.comandi.gestore_pulsante(vedi_log2, [this] { vedi_log2_Click(); });
    console_.comandi.gestore_pulsante(no_errore, [this] { no_errore_Click(); });
    const std::pair<std::string_view, void (NotInLogChecks::*)(StationRun&)> con_run[] = {
        {NO_in_log, &NotInLogChecks::NO_in_log_Click},
        {not_, &NotInLogChecks::premi_not},
    };
    driver_.gestori_con_run(*this, con_run);
}

// A row that is the station's error lights NO_in_log red; a row judged the partner's error lights
// no_errore green instead. With no row chosen, both colours stay as they were.
void NotInLogChecks::colora_verdetto() {
    const RigaNotInLog* riga = righe().not_in_log_scelta();
    if (riga == nullptr)
        return;
    if (!riga->errore_altrui) {
        screen_.background(no_errore, Colour::button_face());
        screen_.background(NO_in_log, colours::kLightRed);
    } else {
        screen_.background(no_errore, colours::kLightGreen);
        screen_.background(NO_in_log, Colour::button_face());
    }
}

// Hides the controls of the earlier stages and empties the explanations before rows are added.
void NotInLogChecks::prepara_lista() {
    for (std::string_view c : {messaggio_locatore, List2_unici, Call_unici, cerca_probabile,
                               Prob_call_corretto, indice_cal, Label1, Label14, Label32, call_scorretto,
                               Label18, lista_call_unici, Label13, Line2, Line3, Line4, Line5, Line6, Line7})
        screen_.visible(c, false);
    console_.lampeggio.mostra_troppi_numeri(false);
    // The time check's summary belongs to the stages before.
    screen_.text(Messaggio, "");
    screen_.caption(Label22, " NOT in LOG");
    righe().svuota_spiegazioni();
}

// With the NOT_IN_LOG option off, only the unici button and frame are updated. It returns false
// only when the check did not run, after showing the failure and keeping it in messaggio_.
bool NotInLogChecks::not_Click(StationRun& run) {
    const CheckOptions& opzioni = console_.opzioni;
    messaggio_.clear();
    if (opzioni.NOT_IN_LOG().valore != 0) {
        const bool no_errori_altrui = opzioni.check12().valore != 0;
        // The extra note is shown only when the partners' errors are listed and neither time-error
        // view is open.
        if (!no_errori_altrui && !driver_.lista_err_orario().vista_numeri() &&
            !driver_.lista_err_orario().vista_errore_tempo()) {
            screen_.visible(Label_extra_info_not, true);
            screen_.visible(vis, true);
        }
        prepara_lista();
        const RisultatoNotInLog esito = controllo_not_in_log(
            run.librerie,
            DatiNotInLog{run.stazione.locatore(), console_.classifica.categoria(), no_errori_altrui});
        if (esito.stato != StatoNotInLog::Eseguito) {
            messaggio_ = esito.messaggio;
            dialogs_.message(esito.messaggio);
            return false;
        }
        // With no rows, none of this runs and the list stays hidden. Each row re-selects row 0 and
        // recolours, so the first row ends up chosen.
        for (const RigaNotInLog& riga : esito.righe) {
            screen_.visible(Label_info_not, true);
            screen_.visible(lista_notlog, true);
            notlog_visibile_ = true;
            for (std::string_view c : {Label_simili, Label_unici, Label12})
                screen_.visible(c, false);
            righe().aggiungi(riga);
            // The list's horizontal bar is set only for rows that are the station's own error.
            if (!riga.errore_altrui)
                console_.azioni.imposta_barra_orizzontale(lista_notlog);
            screen_.visible(NO_in_log, true);
            screen_.visible(no_errore, true);
            for (std::string_view b : kVerdettiNotInLog)
                screen_.enabled(b, true);
            verdetti_visibili_ = true;
            console_.comandi.seleziona(Lista_simili, 0);
            colora_verdetto();
            for (std::string_view c :
                 {internet, cerca_su_tutto, ric_in_quel_locatore, Errore_locatore, messaggio_unici,
                  marca_unico, error_call_unici, ok_call_unici, log_call, OM_UN_ok, log_calldacercare})
                screen_.visible(c, false);
        }
        screen_.text(num_unici, std::to_string(n_unici_da_esaminare()));
        screen_.visible(vedi_log2, true);
    }
    screen_.enabled(unici, false);
    screen_.background(unici, Colour::button_face());
    // The unici frame shows only when the list holds rows.
    screen_.visible(Frame_unici, !righe().empty());
    return true;
}

// Losing the row disables both verdicts, so a verdict cannot act on a row no longer in view;
// Lista_simili_Click enables them again.
void NotInLogChecks::riga_lasciata() {
    for (std::string_view b : kVerdettiNotInLog)
        screen_.enabled(b, false);
    if (notlog_visibile_)
        righe().mostra_spiegazione_scelta();
}

void NotInLogChecks::Lista_simili_Click() {
    console_.azioni.chiudi_Click();
    // A row in view: its verdicts act on it (a row let go put them away).
    if (righe().indice() >= 0)
        for (std::string_view b : kVerdettiNotInLog)
            screen_.enabled(b, true);
    const ListaErrOrario& orario = driver_.lista_err_orario();
    // Recolouring is skipped only while a time-error view is open and the verdicts were never
    // shown.
    if ((!orario.vista_errore_tempo() && !orario.vista_numeri()) || verdetti_visibili_)
        colora_verdetto();
    if (notlog_visibile_)
        righe().mostra_spiegazione_scelta();
}

// The snapshot is refreshed before its contest library and before the split is built from it, so
// controllo_not_in_log reads current stores. The result of not_Click is ignored here.
void NotInLogChecks::premi_not(StationRun& run) {
    // Pressed by code outside the chain: only on a station whose check is in progress and has not skipped
    // the stage, its split made afresh from the stores.
    if (!driver_.stadio_unici_aperto())
        return;
    StoreSnapshot& snapshot = driver_.snapshot();
    snapshot.aggiorna();
    snapshot.libreria_ita_est().aggiorna();
    const StationLibraries libs(snapshot, console_.in_esame.call_in_esame());
    StationRun r = con_librerie(run, libs, snapshot);
    not_Click(r);
}

void NotInLogChecks::vedi_log2_Click() {
    int linea = 1;
    // `linea` is advanced step by step (1 to 6), so a failure caught by in_trap names the last
    // step reached.
    in_trap(dialogs_, linea, kCodaVediLog, [&] {
        // The view stands over the classification: the whole row of its buttons goes with it, "time" and
        // "check prov" included, as for the logs of a time, report or province row.
        for (std::string_view b : kRigaPulsanti)
            screen_.visible(b, false);
        screen_.visible(ordina, false);
        screen_.visible(Picture_semaf, false);
        screen_.caption(cerca_qso2, "");
        screen_.caption(cerca_senza_like, "");
        if (!driver_.lista_err_orario().vista_errore_tempo() && !driver_.lista_err_orario().vista_numeri()) {
            screen_.visible(cerca_qso2, false);
            screen_.visible(cerca_senza_like, false);
        }

        linea = 2;
        screen_.visible(vis_err2, false);
        ricerche_.svuota_log_corrispondente();
        ricerche_.svuota_log_call_esame();
        // With no rows left there is nothing to view: the next stage is offered and the frame
        // hidden.
        if (righe().empty()) {
            driver_.offri_stadio_dopo_unici();
            screen_.visible(Frame_unici, false);
            return;
        }

        linea = 3;
        const RigaNotInLog* scelta = righe().not_in_log_scelta();
        std::string partner;
        // With no row chosen, a message box is shown but the view still opens, with an empty
        // partner and `con_partner` left false.
        if (scelta == nullptr) {
            dialogs_.show(MessageBox{std::string(kSelezionaQso), std::string(kTitoloVisualizza)});
        } else {
            partner = rtrim(scelta->partner);
            screen_.caption(Label16, " Log in esame : " + console_.in_esame.call_in_esame());
            screen_.caption(Label17, "");
        }
        const std::string& call = console_.in_esame.call_in_esame();
        bool con_partner = false;
        if (scelta != nullptr) {
            linea = 4;
            driver_.snapshot().aggiorna_ricerche(console_.classifica.categoria());
            const PoolIndicizzato& pool = driver_.snapshot().ricerche().pool_categoria();
            if (!pool.esiste()) {
                dialogs_.message(kPoolMancante);
                return;
            }
            // The station's QSOs, the first that names the partner remembered.
            int ricordata = -1, n = 0;
            for (std::size_t i : pool.del_titolare(call)) {
                const std::string_view riga = pool.righe()[i];
                if (ricordata < 0 && riga.find(partner) != std::string_view::npos)
                    ricordata = n;
                ricerche_.aggiungi_log_call_esame(
                    RigaLogEsame::qso(call + " ", record_di_pool(riga, kCodaVistaPool)));
                ++n;
            }
            con_partner = ricordata >= 0;
            if (n > 0)
                console_.comandi.seleziona(List_log_call_esame, ricordata);
        }

        linea = 5;
        console_.frame_log.mostra(true);
        screen_.visible(Frame_Classifica_gene_banda, false);
        const std::string cerca = "Cerca il qso di " + call + " nel log di " + partner;
        screen_.caption(cerca_qso2, cerca);
        screen_.caption(cerca_senza_like, cerca);
        // The partner search is told whether the station's own log names the partner at all.
        const EsitiRicerca esiti =
            ricerche_.cerca_qso_partner(con_partner ? QsoInEsame::Presente : QsoInEsame::Assente);

        linea = 6;
        if (!ricerche_.log_corrispondente().empty()) {
            // The notes are added only when the partner's log shows lines. A single-error hit
            // paints the verdicts as colora_verdetto does for a partner's error.
            if (esiti.un_errore == 1) {
                ricerche_.aggiungi_log_corrispondente(" ");
                ricerche_.aggiungi_log_corrispondente("Probabile errore del corrispondente. NO QUESTO LOG");
                screen_.background(no_errore, colours::kLightGreen);
                screen_.background(NO_in_log, Colour::button_face());
                screen_.caption(no_errore, "NO ERROR di " + call);
            }
            if (esiti.due_errori == 1) {
                for (std::string riga :
                     {std::string(" "),
                      std::string("Attenzione, il call qui elencato potrebbe essere un call valido."),
                      std::string(" "),
                      "Il call " + partner + " sopra evidenziato \xE8 un probabile NOT IN LOG."})
                    ricerche_.aggiungi_log_corrispondente(std::move(riga));
                console_.lampeggio.lampeggia_linee();
            }
            if (esiti.scambio == 1) {
                for (std::string riga :
                     {std::string(" "),
                      std::string("Attenzione, il call qui elencato potrebbe essere un call valido,"),
                      std::string("se non sono state invertire le lettere del call. "),
                      std::string("Verifica con l' orario se potrebbe essere lo stesso qso.")})
                    ricerche_.aggiungi_log_corrispondente(std::move(riga));
                screen_.caption(no_errore, "NO ERROR di " + call);
            }
        }
        screen_.refresh();
    });
}

// Books the chosen row as a NOT in LOG error, then restores the classification view. The error
// counters are written before and after the booking. With no row chosen it only beeps twice and
// restores the view.
void NotInLogChecks::NO_in_log_Click(StationRun& run) {
    const StazioneInEsame& st = console_.in_esame;
    screen_.caption(no_errore, "NO error");
    console_.lampeggio.ferma_lampeggio();
    screen_.visible(vis_err2, true);
    screen_.text(indice_loc, std::to_string(st.n_errori_lista()));
    screen_.text(indice_cal, std::to_string(st.n_errori_lista()));

    if (righe().not_in_log_scelta() == nullptr) {
        console_.azioni.beep();
        console_.azioni.beep();
    } else {
        // The row is copied and its index taken before booking, because togli later removes it
        // from the list.
        const RigaNotInLog riga = *righe().not_in_log_scelta();
        const std::size_t k = static_cast<std::size_t>(righe().indice());
        const std::string partner = call_in_colonna(riga.partner);
        const std::string distanza = fit(riga.distanza, 4);
        Prenotazione p;
        p.partner = partner;
        p.regola = RegolaPenalita::PartnerETipo;
        p.parola_tipo = std::string(tipo_errore::kNotInLog);
        p.messaggio_rifiuto = messaggio_rifiuto(primo_pezzo_rifiuto(partner), true);
        p.voce = voce_not_in_log(partner, distanza);
        // The km value is taken from the distance after it is fitted to four characters.
        p.km = Km::whole_digits(distanza);
        p.coda_errore = std::string(kCodaNotInLog);
        p.messaggio_protetto = std::string(kProtettoNotInLog);
        p.messaggio_in_uso_fine = std::string(kInUsoNotInLog);
        // When the booking is not written, it returns here: the row stays, and the view and
        // counters are left as they are.
        if (prenota_errore(run, p) != EsitoPrenotazione::Scritta)
            return;
        screen_.visible(aggiorna_punt_class, true);
        righe().togli(k);
        if (!righe().empty()) {
            console_.comandi.seleziona(Lista_simili, 0);
            colora_verdetto();
        }
    }

    screen_.text(num_unici, std::to_string(n_unici_da_esaminare()));
    console_.frame_log.mostra(false);
    screen_.visible(Frame_Classifica_gene_banda, true);
    screen_.caption(cerca_qso2, kCercaErroreCall);
    screen_.caption(cerca_senza_like, kCercaErroreCall);
    // The view closed: the whole button row is back.
    for (std::string_view b : kRigaPulsanti)
        screen_.visible(b, true);
    screen_.visible(ordina, true);
    screen_.visible(Picture_semaf, true);
    // Once no unici remain and the similar list is empty, the unici list is shown again and the
    // stage is reported decided.
    if (tutto_deciso()) {
        screen_.visible(lista_call_unici, true);
        screen_.visible(Call_unici, true);
        screen_.visible(Frame_Controllo_locatori, false);
        screen_.visible(Frame_unici, true);
        righe_finite();
    }
    screen_.text(indice_loc, std::to_string(st.n_errori_lista()));
    screen_.text(indice_cal, std::to_string(st.n_errori_lista()));
}

// The stage is decided only when both the unici count and the similar-calls list are empty.
bool NotInLogChecks::tutto_deciso() const {
    return n_unici_da_esaminare() == 0 && driver_.lista_simili().empty();
}

// Hides the extra note and tells the driver the unici stage is decided; the refresh comes first,
// so the screen is up to date before the driver moves on.
void NotInLogChecks::righe_finite() {
    screen_.visible(Label_extra_info_not, false);
    screen_.visible(vis, false);
    screen_.refresh();
    driver_.righe_decise(StadioCatena::unici);
}

// Drops the chosen row as the partner's error without booking anything, then restores the
// classification view.
void NotInLogChecks::no_errore_Click() {
    const StazioneInEsame& st = console_.in_esame;
    console_.lampeggio.ferma_lampeggio();
    screen_.visible(vis_err2, true);
    screen_.caption(no_errore, "NO error");

    if (righe().not_in_log_scelta() != nullptr) {
        screen_.background(messaggio_unici, Colour::button_face());
        screen_.visible(aggiorna_punt_class, true);
        righe().togli(static_cast<std::size_t>(righe().indice()));
        // The first row is re-selected only while unici remain to be examined.
        if (n_unici_da_esaminare() > 0 && !righe().empty())
            console_.comandi.seleziona(Lista_simili, 0);
        colora_verdetto();
        console_.comandi.svuota_lista(lista_call_unici);
    }
    // When no unici remain, the whole list is emptied, even rows not yet decided.
    if (n_unici_da_esaminare() == 0)
        righe().svuota();
    screen_.text(num_unici, std::to_string(n_unici_da_esaminare()));
    screen_.caption(cerca_qso2, kCercaErroreCall);
    screen_.caption(cerca_senza_like, kCercaErroreCall);
    // The view closed: the classification and the whole button row are back.
    screen_.visible(Frame_Classifica_gene_banda, true);
    for (std::string_view b : kRigaPulsanti)
        screen_.visible(b, true);
    screen_.visible(ordina, true);
    screen_.visible(Picture_semaf, true);
    console_.frame_log.mostra(false);
    // Resetting both flags stops later clicks from showing explanations or recolouring verdicts
    // for a list that is gone.
    if (righe().empty()) {
        for (std::string_view c : {lista_notlog, NO_in_log, no_errore, vedi_log2})
            screen_.visible(c, false);
        notlog_visibile_ = false;
        verdetti_visibili_ = false;
    }
    // When everything is decided, check_N_ric turns green and only the classification button is
    // left.
    if (tutto_deciso()) {
        screen_.background(check_N_ric, colours::kLightGreen);
        for (std::string_view c : {Frame_Controllo_locatori, Frame_unici, elenco, unici, cek_rst,
                                   aggiorna_punt_class, ordina, torna_menu, Picture_semaf})
            screen_.visible(c, false);
        screen_.visible(Solo_Classifica, true);
        righe_finite();
    }
    screen_.text(indice_loc, std::to_string(st.n_errori_lista()));
    screen_.text(indice_cal, std::to_string(st.n_errori_lista()));
}

} // namespace volpe
