// The bookings of the report/serial rows and of the province rows, and their continuations.
#include "check/console/console_controls.h"
#include "check/errors/error_checks.h"
#include "check/errors/error_controls.h"
#include "check/errors/error_list.h"
#include "check/errors/error_messages.h"
#include "common/text.h"

namespace volpe {

using namespace ctl::check;

namespace {

// Gives the stored selection of `lista` only when it is a valid index below `righe`; a missing
// entry, a negative value or a stale index gives -1. For example, with 3 rows a stored 3 gives -1.
int selezionato(const ConsoleState& s, std::string_view lista, std::size_t righe) {
    const auto sel = s.selezione.find(lista);
    if (sel == s.selezione.end() || sel->second < 0 || static_cast<std::size_t>(sel->second) >= righe)
        return -1;
    return sel->second;
}

} // namespace

// Replaces the report rows and refills the on-screen list, and the driver's copy when a driver is
// attached, in the same order. It also clears `righe_`, zeroes the duration summary and sets the
// numbers-view flag.
void ControlliErrori::mostra_righe_rapporto(std::vector<RigaErrRapporto> righe) {
    rapporto() = std::move(righe);
    screen_.list_clear(Lista_err_orario);
    if (driver_ != nullptr)
        driver_->lista_err_orario().clear();
    for (const RigaErrRapporto& r : rapporto()) {
        screen_.list_add(Lista_err_orario, r.testo);
        if (driver_ != nullptr)
            driver_->lista_err_orario().push_back(r.testo);
    }
    righe_.clear();
    riepilogo_durata_ = 0;
    console_.stato().flag_vista_numeri = 1;
    // No row stays chosen after a refill, so `selezionato` returns -1 until one is chosen again.
    console_.stato().selezione.insert_or_assign(std::string(Lista_err_orario), -1);
}

// Same refill for the province rows, without a driver copy or a flag reset.
void ControlliErrori::mostra_righe_provincia(std::vector<RigaErrProvincia> righe) {
    provincia() = std::move(righe);
    screen_.list_clear(ctl::check::Lista_err_prov);
    for (const RigaErrProvincia& r : provincia())
        screen_.list_add(ctl::check::Lista_err_prov, r.testo);
    console_.stato().selezione.insert_or_assign(std::string(ctl::check::Lista_err_prov), -1);
}

void ControlliErrori::conf_err_RST_Click() {
    ConsoleState& s = console_.stato();
    std::vector<RigaErrRapporto>& rapporto = this->rapporto();
    StationRun run = this->run();
    StationCheck& st = run.stazione;
    // These two run first, even when no row is selected and nothing gets booked.
    layout_dopo_prenotazione(run, false);
    screen_.background(kmerr, Colour::button_face());

    const int sel = selezionato(s, Lista_err_orario, rapporto.size());
    if (sel >= 0) {
        // A copy, not a reference: the row is erased below and its fields are still read
        // afterwards.
        const RigaErrRapporto r = rapporto[static_cast<std::size_t>(sel)];
        Prenotazione p;
        p.partner = r.partner;
        p.regola = RegolaPenalita::Partner;
        p.messaggio_rifiuto = messaggio_rifiuto(primo_pezzo_rifiuto(trim(r.partner)));
        p.voce = voce_num_ric(r.partner, r.numero, r.ricevuto, r.inviato, r.km);
        p.km = r.km;
        p.coda_errore = std::string(msg_errori::kCodaConfErrRst);
        // Any outcome other than a written booking leaves at once: the row stays, and neither the
        // counts nor the follow-up run.
        if (prenota_errore(run, p) != EsitoPrenotazione::Scritta)
            return;
        confermato_ = false;
        screen_.visible(aggiorna_punt_class, true);
        rapporto.erase(rapporto.begin() + sel);
        // A copy is passed because the argument is moved into the same `rapporto()` vector.
        mostra_righe_rapporto(std::vector<RigaErrRapporto>(rapporto));
        screen_.caption(qrb_error, num_plain(r.km));
        // The error count becomes the rows left: from 3 rows, one booking leaves 2.
        st.n_errori_orario = static_cast<int>(rapporto.size());
        screen_.caption(ctl::errori::n_errori_time, std::to_string(rapporto.size()));
        // Once no unique calls are pending, no locator doubts are open and no rows remain, the
        // next stage, `unici`, is lit green and focused, and `elenco` is switched off.
        if (st.unici_terminati == 0 && st.n_dubbi_locatore == 0 && st.n_errori_orario == 0) {
            screen_.background(unici, colours::kGreen);
            screen_.enabled(unici, true);
            screen_.focus(unici);
            screen_.enabled(elenco, false);
        }
    }
    // The first remaining row becomes the selection. An empty list greys the buttons that act on
    // rows.
    if (!rapporto.empty()) {
        console_.seleziona(Lista_err_orario, 0);
    } else {
        screen_.background(kmerr, Colour::button_face());
        for (std::string_view b : {conf_err_time, vis_log, convalida_qso_time, conf_err_RST})
            screen_.enabled(b, false);
    }
    // Both index boxes show the same count, `n_errori_lista`.
    screen_.text(indice_loc, std::to_string(st.n_errori_lista));
    screen_.text(indice_cal, std::to_string(st.n_errori_lista));
    dopo_prenotazione_scambi(run, false);
}

// The same steps as `conf_err_RST_Click`, on the province rows and with the province message tail;
// the follow-up is told that it comes from the province list.
void ControlliErrori::conf_err_PRO_Click() {
    ConsoleState& s = console_.stato();
    std::vector<RigaErrProvincia>& provincia = this->provincia();
    StationRun run = this->run();
    StationCheck& st = run.stazione;
    layout_dopo_prenotazione(run, false);
    screen_.background(kmerr, Colour::button_face());

    const int sel = selezionato(s, ctl::check::Lista_err_prov, provincia.size());
    if (sel >= 0) {
        const RigaErrProvincia r = provincia[static_cast<std::size_t>(sel)];
        Prenotazione p;
        p.partner = r.partner;
        p.regola = RegolaPenalita::Partner;
        p.messaggio_rifiuto = messaggio_rifiuto(primo_pezzo_rifiuto(trim(r.partner)));
        p.voce = voce_prov_ric(r.partner, r.numero, r.scambio, r.provincia, r.km);
        p.km = r.km;
        p.coda_errore = std::string(msg_errori::kCodaConfErrPro);
        if (prenota_errore(run, p) != EsitoPrenotazione::Scritta)
            return;
        confermato_ = false;
        screen_.visible(aggiorna_punt_class, true);
        provincia.erase(provincia.begin() + sel);
        mostra_righe_provincia(std::vector<RigaErrProvincia>(provincia));
        screen_.caption(qrb_error, num_plain(r.km));
        st.n_errori_orario = static_cast<int>(provincia.size());
        screen_.caption(ctl::errori::n_errori_time, std::to_string(provincia.size()));
        if (st.unici_terminati == 0 && st.n_dubbi_locatore == 0 && st.n_errori_orario == 0) {
            screen_.background(unici, colours::kGreen);
            screen_.enabled(unici, true);
            screen_.focus(unici);
            screen_.enabled(elenco, false);
        }
    }
    if (!provincia.empty()) {
        console_.seleziona(ctl::check::Lista_err_prov, 0);
    } else {
        screen_.background(kmerr, Colour::button_face());
        for (std::string_view b : {conf_err_time, vis_log, convalida_qso_time, conf_err_RST})
            screen_.enabled(b, false);
    }
    screen_.text(indice_loc, std::to_string(st.n_errori_lista));
    screen_.text(indice_cal, std::to_string(st.n_errori_lista));
    dopo_prenotazione_scambi(run, true);
}

// Moves the check forward once the exchange rows are done. It acts only when the unique calls are
// finished, the list just worked on is empty, and no time errors or locator doubts remain.
void ControlliErrori::dopo_prenotazione_scambi(StationRun& run, bool da_provincia) {
    const ConsoleState& s = console_.stato();
    StationCheck& st = run.stazione;
    const bool vuota = da_provincia ? provincia().empty() : rapporto().empty();
    if (st.unici_terminati == 1 && vuota && st.n_errori_orario == 0 && st.n_dubbi_locatore == 0) {
        // From the report list, the province check runs first.
        if (!da_provincia)
            Cek_pro_Click(run);
        // Tested after `Cek_pro_Click` has run. The score update and the green
        // `aggiorna_punt_class` follow only when no province rows are left.
        if (provincia().empty()) {
            screen_.background(aggiorna_punt_class, colours::kGreen);
            screen_.enabled(aggiorna_punt_class, true);
            screen_.background(cek_rst, Colour::button_face());
            screen_.enabled(cek_rst, false);
            aggiorna_punt_class_Click(run);
        }
    }
    // Separate from the block above: when the check was skipped, an empty list alone starts the
    // score update.
    if (s.controllo_saltato == 1 && vuota)
        aggiorna_punt_class_Click(run);
}

} // namespace volpe
