// The bookings of the report/serial rows and of the province rows, and their continuations.
#include "check/console/error_checks.h"
#include "check/exchange/exchange_checks.h"
#include "check/run/console_controls.h"
#include "check/run/error_controls.h"
#include "check/run/error_list.h"
#include "check/run/error_messages.h"
#include "common/text.h"

namespace volpe {

using namespace ctl::check;

// The report rows replace what the error list's report view shows; the vector is moved in.
void ErrorChecks::mostra_righe_rapporto(std::vector<RigaErrRapporto> righe) {
    lista().mostra_rapporti(std::move(righe));
}

void ErrorChecks::mostra_righe_provincia(std::vector<RigaErrProvincia> righe) {
    // Without a province check (`scambi_` null), the province rows are dropped and nothing is
    // shown.
    if (scambi_ != nullptr)
        scambi_->lista_provincia().riempi(std::move(righe));
}

// Shared by the report and province verdicts: `Lista` must give the chosen index, `togli`, `size`
// and `empty`, and `voce` builds the booking's entry from the row.
template <class Lista, class Riga, class Voce>
void ErrorChecks::prenota_riga_scambio(StationRun& run, Lista& righe, std::string_view lista,
                                       const Riga* scelta, Voce voce, std::string_view coda,
                                       bool da_provincia) {
    const StazioneInEsame& st = run.stazione;
    layout_dopo_prenotazione(run, false);
    screen_.background(kmerr, Colour::button_face());

    if (scelta != nullptr) {
        // The row is copied because its km is still read after `togli` removes it from the list.
        const Riga r = *scelta;
        const auto k = static_cast<std::size_t>(righe.indice());
        Prenotazione p;
        p.partner = r.partner;
        p.regola = RegolaPenalita::Partner;
        p.messaggio_rifiuto = messaggio_rifiuto(primo_pezzo_rifiuto(trim(r.partner)));
        p.voce = voce(r);
        p.km = r.km;
        p.coda_errore = std::string(coda);
        // Any result other than `Scritta` returns at once, so the row stays listed and the
        // continuation below does not run.
        if (prenota_errore(run, p) != EsitoPrenotazione::Scritta)
            return;
        screen_.visible(aggiorna_punt_class, true);
        righe.togli(k);
        screen_.caption(qrb_error, r.km.text());
        screen_.caption(ctl::errori::n_errori_time, std::to_string(righe.size()));
        // The unique-call check becomes the next step only once it is unfinished, no locator
        // doubts remain, this list is empty and the time list holds no pending rows.
        if (!st.unici_terminati() && run.driver.n_dubbi_locatore() == 0 && righe.empty() &&
            !run.driver.lista_err_orario().righe_in_sospeso()) {
            screen_.background(unici, colours::kGreen);
            screen_.enabled(unici, true);
            screen_.focus(unici);
            screen_.enabled(elenco, false);
        }
    }
    // Runs also with no row chosen, with the list's size unchanged.
    dopo_riga_scambio(run, lista, righe.size(), da_provincia);
}

void ErrorChecks::dopo_riga_scambio(StationRun& run, std::string_view lista, std::size_t rimaste,
                                    bool da_provincia) {
    // With rows left, the first is selected for the next verdict; with none, the verdict buttons
    // are greyed.
    if (rimaste != 0) {
        console_.comandi.seleziona(lista, 0);
    } else {
        screen_.background(kmerr, Colour::button_face());
        for (std::string_view b : {conf_err_time, vis_log, convalida_qso_time, conf_err_RST})
            screen_.enabled(b, false);
    }
    // Both index boxes show the same count, the station's error-list entries.
    screen_.text(indice_loc, std::to_string(run.stazione.n_errori_lista()));
    screen_.text(indice_cal, std::to_string(run.stazione.n_errori_lista()));
    // Tells the driver which stage's rows have been decided, so its chain of stages can move on.
    run.driver.righe_decise(da_provincia ? StadioCatena::province : StadioCatena::rapporto);
}

void ErrorChecks::conf_err_RST_Click(StationRun& run) {
    prenota_riga_scambio(
        run, lista(), Lista_err_orario, lista().rapporto_scelto(),
        [](const RigaErrRapporto& r) {
            return voce_num_ric(r.partner, r.numero, r.ricevuto, r.inviato, r.km);
        },
        msg_errori::kCodaConfErrRst, false);
}

void ErrorChecks::conf_err_PRO_Click(StationRun& run) {
    if (scambi_ == nullptr) {
        // No province check: no row to book, the continuation alone.
        layout_dopo_prenotazione(run, false);
        screen_.background(kmerr, Colour::button_face());
        dopo_riga_scambio(run, ctl::check::Lista_err_prov, 0, true);
        return;
    }
    ListaConsole<RigaErrProvincia>& province = scambi_->lista_provincia();
    prenota_riga_scambio(
        run, province, ctl::check::Lista_err_prov, province.scelta(),
        [](const RigaErrProvincia& r) {
            return voce_prov_ric(r.partner, r.numero, r.scambio, r.provincia, r.km);
        },
        msg_errori::kCodaConfErrPro, true);
}

} // namespace volpe
