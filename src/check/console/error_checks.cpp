// The time check, its bookings and waivers, and the handlers of the station's score.
#include "check/console/error_checks.h"
#include "check/exchange/exchange_checks.h"

#include "check/run/console_controls.h"
#include "check/run/error_controls.h"
#include "check/run/error_list.h"
#include "check/run/error_messages.h"
#include "check/time/duration.h"
#include "common/error_trap.h"
#include "common/errors.h"
#include "common/line_file.h"
#include "common/text.h"
#include "contest/program_lock.h"
#include "contest/store_formats.h"

namespace volpe {

using namespace ctl::check;

namespace {

// The message of a time that is not a time of day met while comparing (normal view).
std::string messaggio_ora_non_valida(const RigaPool& i, const RigaPool& j, std::size_t posizione,
                                     std::string_view ultima_riga, int linea) {
    // Names the row index as bar1's value, the last pool row, both calls, j's titolare, and both
    // times in angle brackets, so the user can check those times in the logs.
    return " errore n: 13 linea : " + std::to_string(linea) + "\r qso   = " + std::string(ultima_riga) +
           "\r bar1.valore= " + std::to_string(posizione) + "\r controlla  anche " + std::string(i.call()) +
           "\r questo dovrebbe essere il call che stai controllando            " + std::string(j.call()) +
           "\r questo dovrebbe essere il call con il quale si genera l'errore  " + std::string(j.titolare()) +
           "\r Controlla  questi orari nei log se qui a fianco compaiono gli orari :  <" +
           std::string(i.ora()) + ">  -  <" + std::string(j.ora()) + ">\r             ";
}

// The two messages of the same fault in the duplicate view.
std::string messaggio_doppi_a(const RigaPool& i, const RigaPool& j, int linea) {
    return " errore nella linea : " + std::to_string(linea) + "\r controlla " + std::string(i.call()) +
           "\r questo dovrebbe essere il call che stai controllando            " + std::string(j.call()) +
           "\r questo dovrebbe essere il call con il quale si genera l'errore  " + std::string(j.titolare()) +
           "\r Controlla  questi orari nei log se qui a fianco compaiono gli orari :  <" +
           std::string(i.ora()) + ">  -  <" + std::string(j.ora()) + ">\r             ";
}

// The remedy shown after messaggio_doppi_a for the same pair of rows. The line number is printed
// after the "Soluzione" label.
std::string messaggio_doppi_b(const RigaPool& j, int linea) {
    return " Soluzione : " + std::to_string(linea) + "\r  " + std::string(j.titolare()) +
           "  e per sicurezza anche il log di   " + std::string(j.call()) +
           "\r da menu cancella questi log, correggili manualmente e inseriscili nuovamente e ricontrollali "
           "\r Non cancellare manualmente il log perch\xE8 tutti i dati sono scritti in molti file del "
           "programma "
           "\r e solo la procedura automatica elimina tutti i dati per certo. \r             ";
}

// Used by riepilogo when the duration found no QSO for the call in the console's category.
std::string messaggio_senza_qso(std::string_view categoria, std::string_view call) {
    return "  \r Attenzione non sono stato trovati i qso  nel file 'sommaqso.qso' \r \r Probabilmente il "
           "file \xE8 "
           "corrotto, oppure non sono stati inseriti i qso \r Nella categoria " +
           std::string(categoria) +
           " , controlla nel file 'Ita_somma_qso.qso'\r se ci sono i qso del callche stai controllando. il "
           "call "
           "\xE8 : " +
           std::string(call) + "\r      ";
}

// Quotes only the first 30 characters of the QSO line, followed by dots.
std::string messaggio_ora_riepilogo(std::string_view riga, std::string_view categoria, std::string_view call,
                                    int linea) {
    // The message shows the start of the QSO's line.
    constexpr std::size_t kInizioMostrato = 30;
    return " errore n: 13 linea : " + std::to_string(linea) + "\r qso   = " + left(riga, kInizioMostrato) +
           "...........\r Questo errrore si \xE8 verificato perch\xE8 gli orari sono indicati \r con "
           "caratteri "
           "di lettere o simboli al posto dei numeri   \r Anche se ci sono dei controlli antecedente a "
           "questo "
           "pu\xF2 \r essersi corrotto il file nel pc.        \r Nella categoria " +
           std::string(categoria) +
           " , controlla nel file 'Ita_somma_qso.qso'\r gli orari dei qso del call che stai controlalndo. il "
           "call "
           "\xE8 : " +
           std::string(call) + "\r      ";
}

} // namespace

// Six buttons are registered through the driver, which calls them with the current StationRun. The
// duplicates button and the duplicates check box are bound directly on the console's commands,
// because they need no run.
ErrorChecks::ErrorChecks(ConsolePerErrori console, Screen& screen, Dialogs& dialogs, PilotaStadi& driver,
                         ExchangeChecks* scambi)
    : console_(console), screen_(screen), dialogs_(dialogs), driver_(driver), scambi_(scambi) {
    // The buttons that book, waive or confirm are handed the station's run by the driver.
    const std::pair<std::string_view, void (ErrorChecks::*)(StationRun&)> con_run[] = {
        {conf_err_time, &ErrorChecks::conf_err_time_Click},
        {convalida_qso_time, &ErrorChecks::convalida_qso_time_Click},
        {aggiorna_punt_class, &ErrorChecks::aggiorna_punt_class_Click},
        {conf_err_RST, &ErrorChecks::conf_err_RST_Click},
        {conf_err_PRO, &ErrorChecks::conf_err_PRO_Click},
        {ctl::errori::Azzera_punteggio, &ErrorChecks::Azzera_punteggio_Click},
    };
    driver_.gestori_con_run(*this, con_run);
    console_.comandi.gestore_pulsante(visualizza_qso_doppi, [this] { visualizza_qso_doppi_Click(); });
    console_.comandi.gestore_spunta(visualizza_doppi,
                                    [this](bool spuntato) { visualizza_doppi_Click(spuntato); });
}

void ErrorChecks::svuota_lista() {
    lista().svuota();
}

// Without an ExchangeChecks (scambi_ is null), a function-local static empty vector is returned,
// so the caller always gets a valid reference.
const std::vector<RigaErrProvincia>& ErrorChecks::righe_provincia() const {
    static const std::vector<RigaErrProvincia> nessuna;
    return scambi_ != nullptr ? scambi_->lista_provincia().righe() : nessuna;
}

// ---------------------------------------------------------------------------------------------------------
// The time check.

bool ErrorChecks::control_time_Click(StationRun& run) {
    // Between stations, nothing is compared, and the call reports "not stopped" (true).
    if (!run.driver.controllo_aperto())
        return true;
    const StoreSnapshot& snap = run.snapshot;
    bool fermato = false;
    int linea = 1;
    // Any exception inside the trap marks the check as stopped. The message reports the step
    // reached (linea) and the pool size.
    const auto segnala = [&](const std::exception& e) {
        fermato = true;
        dialogs_.message(" errore imprevisto n: " + std::to_string(error_number_of(e)) + " linea : " +
                         std::to_string(linea) + "\r" + std::string(msg_errori::kCodaControlTime) +
                         " G=" + std::to_string(snap.pool().righe().size()) + cause_line(e));
    };
    in_trap(segnala, [&] {
        screen_.visible(Attendi_calcolo, true);
        screen_.visible(Label_err_di_time, true);
        screen_.visible(Label_err_di_rst, false);
        screen_.refresh();

        linea = 2;
        // The counter and the list are reset on every run, so a repeated check does not add to the
        // earlier rows.
        n_errori_tempo_ = 0;
        svuota_lista();
        // The titles of an earlier check (the report's, the provinces') do not stand over this one's rows.
        screen_.caption(Label11, "");
        screen_.enabled(conf_err_RST, false);
        screen_.text(Messaggio, "");
        screen_.visible(Frame_Controllo_locatori, true);
        screen_.visible(Frame_unici, false);
        screen_.visible(ctl::errori::Bar1, true);
        screen_.refresh();
        screen_.background(kmerr, Colour::button_face());

        const std::string call = console_.in_esame.call_in_esame();

        // When this option equals 1, the whole comparison is skipped, and control goes straight to
        // the summary at linea 14.
        if (console_.opzioni.controllo_orario_disattivo() != 1) {
            linea = 4;
            // The value is size_t(-1) when no row is found. Otherwise it is the index of a row
            // whose time field is not numeric.
            const std::size_t errata = snap.pool().prima_ora_non_numerica();
            if (errata != static_cast<std::size_t>(-1)) {
                const RigaPool& p = snap.pool().righe()[errata];
                const std::string riga(p.riga);
                // The message shows the row after its first ';', or the whole row when there is no
                // ';'.
                const std::size_t dal_tempo = riga.find(';');
                dialogs_.message(std::string(msg_errori::kOraNonNumerica1) +
                                 (dal_tempo == std::string::npos ? riga : riga.substr(dal_tempo + 1)) +
                                 std::string(msg_errori::kOraNonNumerica2) + "'" +
                                 std::string(p.campo_ora()) + "'");
                dialogs_.message(p.ora_non_numerica == 1 ? msg_errori::kSoluzionePrimo
                                                         : msg_errori::kSoluzioneAltri);
                // A non-numeric time ends the run with EndProgram, which names the call taken from
                // the row.
                throw EndProgram(std::string(msg_errori::kNonPuoProseguire) +
                                 std::string(call_di_pool(riga)));
            }

            linea = 8;
            const bool doppi = console_.spunte.spunta_visualizza_doppi();
            // The progress bar spans the pool's row count and is moved by confronta_orari.
            BarreConfronto barre(screen_, ctl::errori::Bar1, {}, snap.pool().righe().size());
            ConfrontoOrari c = confronta_orari(snap, call, doppi, &barre);
            // The title over the time rows is set only when the comparison met QSOs and
            // intestazione_err_orario gives a title for this call length.
            if (c.ha_qso)
                if (const auto titolo = intestazione_err_orario(call.size()))
                    screen_.caption(Label11, *titolo);
            // An invalid pair of times stops the chain with nothing put in the list. The duplicate
            // view shows two messages numbered 11. The normal view shows one message numbered 10,
            // quoting the last pool row, or an empty text when the pool is empty.
            if (c.ora_non_valida) {
                const RigaPool& i = snap.pool().righe()[c.ora_non_valida->first];
                const RigaPool& j = snap.pool().righe()[c.ora_non_valida->second];
                if (doppi) {
                    dialogs_.message(messaggio_doppi_a(i, j, 11));
                    dialogs_.message(messaggio_doppi_b(j, 11));
                } else {
                    dialogs_.message(messaggio_ora_non_valida(
                        i, j, c.ora_non_valida->first,
                        snap.pool().righe().empty() ? std::string_view{} : snap.pool().righe().back().riga,
                        10));
                }
                fermato = true;
                return;
            }
            // The count is taken before the rows are moved into the list.
            n_errori_tempo_ = static_cast<int>(c.righe.size());
            lista().mostra_orari(std::move(c.righe));
            barre.fine();

            linea = 13;
            // The caption and the kmerr colour use the list's size as mostra_orari left it, not
            // n_errori_tempo_.
            const std::size_t n = lista().orari().size();
            screen_.caption(ctl::errori::n_errori_time, std::to_string(n));
            screen_.visible(ctl::errori::Bar1, false);
            screen_.background(kmerr, n == 0 ? colours::kGreen : colours::kRed);
            // Two empty cases are told apart. No rows and no QSO met gives kNessunQsoTrovato. An
            // empty list after QSOs were met gives kOrariInRegola.
            if (n_errori_tempo_ == 0 && c.incontrati == 0)
                screen_.text(Messaggio, msg_errori::kNessunQsoTrovato);
            else if (n == 0)
                screen_.text(Messaggio, msg_errori::kOrariInRegola);
            for (std::string_view b : {vis_log, conf_err_time, convalida_qso_time, conf_err_RST})
                screen_.enabled(b, false);
        }

        linea = 14;
        screen_.visible(ctl::errori::Bar1, false);
        // While time rows remain to be decided, the check pauses here. The summary waits until
        // booking or waiving empties the list.
        if (!lista().orari().empty()) {
            screen_.visible(Attendi_calcolo, false);
            return;
        }
        linea = 16;
        // The summary runs in check mode. If it fails, the whole time check reports that it
        // stopped.
        if (!riepilogo(run, true)) {
            fermato = true;
            return;
        }
        screen_.visible(Attendi_calcolo, false);
    });
    return !fermato;
}

// Computes the contest duration for the call in the console's category. It returns true only when
// the duration was calculated; in that case the tempi line is recorded on the station and the
// summary rows are shown. nel_controllo is true from the time check and false from a booking or a
// waiver. The two modes differ only in what they show and record when the duration fails.
bool ErrorChecks::riepilogo(StationRun& run, bool nel_controllo) {
    StazioneInEsame& st = run.stazione;
    const std::string& call = console_.in_esame.call_in_esame();
    std::vector<std::string> righe;
    const RisultatoDurata d =
        calcola_durata_contest(run.snapshot, console_.classifica.categoria(), call, righe);
    if (d.esito == EsitoDurata::NessunQso && !nel_controllo) {
        // A station with no QSO in its pool still gets its summary (0 hours, 0 minutes, no times) and its
        // tempi.txt line, then the warning that its QSOs were not found.
        righe = righe_durata(d.durata, call);
        st.registra_durata(tracciato_tempi(console_.classifica.categoria(), call, 0, 0, 0));
        lista().mostra_riepilogo(std::move(righe));
        lista().mostra_log_errore_tempo(false);
        dialogs_.message(std::string(msg_errori::kDurataOpsss) + "\r" +
                         std::string(msg_errori::kDurataSenzaQso1) + "\r" +
                         std::string(msg_errori::kDurataSenzaQso2));
        return false;
    }
    // The remaining failures are no QSO during the check, or an unusable time. Both show a
    // message. Only outside the check is the summary marked as shown but empty.
    if (d.esito != EsitoDurata::Calcolata) {
        const std::string testo =
            d.esito == EsitoDurata::NessunQso
                ? messaggio_senza_qso(console_.classifica.categoria(), call)
                : messaggio_ora_riepilogo(d.ultima_riga, console_.classifica.categoria(), call, 17);
        if (nel_controllo) {
            dialogs_.message(testo);
        } else {
            dialogs_.message(std::string(msg_errori::kDurataOpsss) + "\r" + testo);
            // The summary's turn has come, with nothing to show: the list says so, and the bookings and
            // waivers that follow do not ask for the summary again.
            lista().mostra_riepilogo({});
        }
        return false;
    }
    // The line waits for the score confirmation that closes the check.
    st.registra_durata(d.riga_tempi);
    lista().mostra_riepilogo(std::move(righe));
    lista().mostra_log_errore_tempo(false);
    return true;
}

// When inverti_qso_doppi returns true, both the menu entry and the check box are ticked, and the
// console's controllo_orario_con_doppi action runs. Otherwise both are unticked, and nothing else
// runs.
void ErrorChecks::visualizza_qso_doppi_Click() {
    if (console_.spunte.inverti_qso_doppi()) {
        screen_.checked(visualizza_qso_doppi, true);
        screen_.checked(visualizza_doppi, true);
        console_.azioni.controllo_orario_con_doppi();
    } else {
        screen_.checked(visualizza_qso_doppi, false);
        screen_.checked(visualizza_doppi, false);
    }
}

// Only the console's flag changes. No check runs from here.
void ErrorChecks::visualizza_doppi_Click(bool spuntato) {
    console_.spunte.spunta_doppi(spuntato);
}

// ---------------------------------------------------------------------------------------------------------
// Booking and waiving a time row.

void ErrorChecks::layout_dopo_prenotazione(StationRun&, bool con_ordina) {
    // Hides the row's log frame and brings back the classification frame and the button row.
    // ordina is shown only when con_ordina is true, which a booking passes and a waiver does not.
    console_.frame_log.mostra(false);
    screen_.visible(Frame_Classifica_gene_banda, true);
    // The button row back in full, as the closed view of the row's logs leaves it.
    for (std::string_view b : kRigaPulsanti)
        screen_.visible(b, true);
    if (con_ordina)
        screen_.visible(ordina, true);
    screen_.visible(Picture_semaf, true);
}

// Hides the time log, then tells the driver that the locator-and-time stage has no rows left to
// decide.
void ErrorChecks::orari_decisi(StationRun& run) {
    lista().mostra_log_errore_tempo(false);
    run.driver.righe_decise(StadioCatena::locatori_e_orari);
}

void ErrorChecks::conf_err_time_Click(StationRun& run) {
    const StazioneInEsame& st = run.stazione;
    // Between stations there is no time row to book, nor a station whose duration to show and write.
    if (!run.driver.controllo_aperto())
        return;
    layout_dopo_prenotazione(run, true);
    screen_.background(kmerr, Colour::button_face());

    // A row is booked only when one is selected and riepilogo_durata() is 0. In any other case,
    // this press only runs the continuation below.
    if (lista().orario_scelto() != nullptr && riepilogo_durata() == 0) {
        const RigaErroreOrario r = *lista().orario_scelto();
        // The index is read before the booking, because togli removes the row at that index
        // afterwards.
        const auto k = static_cast<std::size_t>(lista().indice());
        Prenotazione p;
        p.partner = r.partner;
        p.regola = RegolaPenalita::Partner;
        p.messaggio_rifiuto = messaggio_rifiuto(primo_pezzo_rifiuto(r.partner), true);
        p.voce = voce_time(r.partner, r.ricevuto, r.ora_esame, r.ora_partner, left(r.marca(), 4), r.km);
        p.km = r.km;
        p.coda_errore = std::string(msg_errori::kCodaConfErrTime);
        // Any result other than Scritta returns at once, leaving the row in the list and the
        // continuation unrun.
        if (prenota_errore(run, p) != EsitoPrenotazione::Scritta)
            return;
        screen_.visible(aggiorna_punt_class, true);
        lista().togli(k);
        screen_.caption(qrb_error, r.km.text());
        screen_.caption(ctl::errori::n_errori_time, std::to_string(lista().orari().size()));
        // If the unique stage is not finished, there are no locator doubts, and no rows are
        // pending, the unique button is offered and elenco is disabled.
        if (!st.unici_terminati() && run.driver.n_dubbi_locatore() == 0 && !lista().righe_in_sospeso()) {
            screen_.background(unici, colours::kGreen);
            screen_.enabled(unici, true);
            screen_.enabled(elenco, false);
        }
        // If the unique stage is already finished and nothing is pending, the score confirmation
        // is lit.
        if (st.unici_terminati() && !lista().righe_in_sospeso() && run.driver.n_dubbi_locatore() == 0) {
            accendi_conferma(screen_);
            lista().mostra_log_errore_tempo(false);
        }
    }

    // The continuation, also after a press with no row selected.
    if (riepilogo_durata() == 0 && !lista().orari().empty()) {
        console_.comandi.seleziona(Lista_err_orario, 0);
    } else if (riepilogo_durata() == 0) {
        screen_.background(kmerr, Colour::button_face());
        for (std::string_view b : {conf_err_time, vis_log, convalida_qso_time, conf_err_RST})
            screen_.enabled(b, false);
        riepilogo(run, false);
    }
    // Both index fields show the station's count of listed errors.
    screen_.text(indice_loc, std::to_string(st.n_errori_lista()));
    screen_.text(indice_cal, std::to_string(st.n_errori_lista()));
    if (st.unici_terminati() && run.driver.n_dubbi_locatore() == 0 && !lista().righe_in_sospeso()) {
        screen_.enabled(unici, true);
        screen_.background(unici, colours::kGreen);
        screen_.enabled(elenco, false);
    }
    // With no locator doubts and no pending rows, the driver is told the locator-and-time stage is
    // decided. This happens on every press that meets those conditions.
    if (run.driver.n_dubbi_locatore() == 0 && !lista().righe_in_sospeso())
        orari_decisi(run);
    if (st.unici_terminati() && run.driver.n_dubbi_locatore() > 0 && !lista().righe_in_sospeso())
        lista().mostra_log_errore_tempo(false);
}

// Waives the selected time row: it is removed from the list and nothing is booked.
void ErrorChecks::convalida_qso_time_Click(StationRun& run) {
    const StazioneInEsame& st = run.stazione;
    // Between stations there is no row to waive, nor a station whose duration to show and write.
    if (!run.driver.controllo_aperto())
        return;
    // The list holds report rows: the row is waived as a booking goes on, with no duration line.
    if (scambi_ != nullptr && lista().vista_numeri() && riepilogo_durata() == 0) {
        scambi_->convalida_riga_rapporto(run);
        return;
    }
    int linea = 1;
    // A file the system refuses to write is told as protected; any other failure (a full disk, a change that
    // could not be made) by the trap's message. Both name the file and the cause.
    const auto segnala = [&](const std::exception& e) {
        // A failure numbered kPathFileAccess with cause AccessDenied is told as a protected file.
        // Every other failure gets the trap's generic message, with the step reached.
        const auto* v = dynamic_cast<const VolpeError*>(&e);
        if (v && v->number() == errnum::kPathFileAccess && v->cause() == ErrorCause::AccessDenied)
            dialogs_.message(std::string(msg_errori::kProtetto) + cause_line(e));
        else
            dialogs_.message(errore_imprevisto(e, linea, msg_errori::kCodaConvalida));
    };
    in_trap(segnala, [&] {
        layout_dopo_prenotazione(run, false);

        linea = 2;
        // The row at lista().indice() is removed. When rows remain, the first is selected for the
        // next press.
        if (lista().orario_scelto() != nullptr && riepilogo_durata() == 0) {
            lista().togli(static_cast<std::size_t>(lista().indice()));
            const std::size_t n = lista().orari().size();
            screen_.caption(ctl::errori::n_errori_time, std::to_string(n));
            screen_.background(kmerr, Colour::button_face());
            if (st.unici_terminati() && n == 0 && run.driver.n_dubbi_locatore() == 0) {
                accendi_conferma(screen_);
                lista().mostra_log_errore_tempo(false);
            }
            linea = 3;
            if (n != 0)
                console_.comandi.seleziona(Lista_err_orario, 0);
        }

        linea = 4;
        // With the summary not yet shown and the list empty, the buttons are disabled and the
        // summary runs outside check mode.
        const bool vuota = riepilogo_durata() == 0 && lista().orari().empty();
        if (vuota) {
            for (std::string_view b : {conf_err_time, vis_log, convalida_qso_time, conf_err_RST})
                screen_.enabled(b, false);
            riepilogo(run, false);
        }

        linea = 5;
        screen_.visible(Frame_Classifica_gene_banda, true);

        linea = 6;
        // Recomputed because riepilogo above may have changed riepilogo_durata().
        const bool lista_vuota = riepilogo_durata() == 0 && lista().orari().empty();
        // If the unique stage is finished, the list is empty, and there are no locator doubts, the
        // report stage is declared decided.
        if (st.unici_terminati() && lista_vuota && run.driver.n_dubbi_locatore() == 0)
            run.driver.righe_decise(StadioCatena::rapporto);

        linea = 7;
        if (!st.unici_terminati()) {
            // The two enabling branches overlap. The first needs an empty list. The second needs
            // only that no rows are pending.
            const bool dubbi_vuoti = run.driver.n_dubbi_locatore() == 0;
            if (dubbi_vuoti && lista_vuota) {
                screen_.enabled(unici, true);
                screen_.background(unici, colours::kGreen);
                screen_.enabled(elenco, false);
            }
            if (run.driver.n_dubbi_locatore() == 0 && !lista().righe_in_sospeso()) {
                screen_.enabled(unici, true);
                screen_.background(unici, colours::kGreen);
                screen_.enabled(elenco, false);
            }
            if (dubbi_vuoti && !lista().righe_in_sospeso()) {
                screen_.refresh();
                orari_decisi(run);
            }
            // Decided from the list as the waiver left it: the chain the driver may have opened above
            // changes it (a skipped stage empties it).
            if (st.saltato() && lista_vuota)
                run.driver.righe_decise(StadioCatena::rapporto);
        }
    });
}

} // namespace volpe
