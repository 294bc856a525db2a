// The bookings of the report/serial rows and of the province rows, and their continuations.
#include "check/console/controlli_errori.h"
#include "check/exchange/exchange_checks.h"
#include "check/run/console_controls.h"
#include "check/run/error_controls.h"
#include "check/run/error_list.h"
#include "check/run/error_messages.h"
#include "common/text.h"

namespace volpe {

using namespace ctl::check;

namespace {

int selezionato(const ConsoleState& s, std::string_view lista, std::size_t righe) {
    const auto sel = s.selezione.find(lista);
    if (sel == s.selezione.end() || sel->second < 0 || static_cast<std::size_t>(sel->second) >= righe)
        return -1;
    return sel->second;
}

} // namespace

void ControlliErrori::mostra_righe_rapporto(std::vector<RigaErrRapporto> righe) {
    rapporto() = std::move(righe);
    screen_.list_clear(Lista_err_orario);
    driver_.lista_err_orario().clear();
    for (const RigaErrRapporto& r : rapporto()) {
        screen_.list_add(Lista_err_orario, r.testo);
        driver_.lista_err_orario().push_back(r.testo);
    }
    righe_.clear();
    riepilogo_durata_ = 0;
    console_.stato().flag_vista_numeri = true;
    console_.stato().selezione.insert_or_assign(std::string(Lista_err_orario), -1);
}

void ControlliErrori::mostra_righe_provincia(std::vector<RigaErrProvincia> righe) {
    provincia() = std::move(righe);
    screen_.list_clear(ctl::check::Lista_err_prov);
    for (const RigaErrProvincia& r : provincia())
        screen_.list_add(ctl::check::Lista_err_prov, r.testo);
    console_.stato().selezione.insert_or_assign(std::string(ctl::check::Lista_err_prov), -1);
}

// Books the selected row of `lista` (a report or a province row) through the one booking code, removes it
// from the list and goes on as the check's continuation does; `voce` builds the row's entry.
template <class Riga, class Voce>
void ControlliErrori::prenota_riga_scambio(std::vector<Riga>& righe, std::string_view lista, Voce voce,
                                           std::string_view coda,
                                           void (ControlliErrori::*mostra)(std::vector<Riga>),
                                           bool da_provincia) {
    ConsoleState& s = console_.stato();
    StationRun run = this->run();
    StationCheck& st = run.stazione;
    layout_dopo_prenotazione(run, false);
    screen_.background(kmerr, Colour::button_face());

    const int sel = selezionato(s, lista, righe.size());
    if (sel >= 0) {
        const Riga r = righe[static_cast<std::size_t>(sel)];
        Prenotazione p;
        p.partner = r.partner;
        p.regola = RegolaPenalita::Partner;
        p.messaggio_rifiuto = messaggio_rifiuto(primo_pezzo_rifiuto(trim(r.partner)));
        p.voce = voce(r);
        p.km = r.km;
        p.coda_errore = std::string(coda);
        if (prenota_errore(run, p) != EsitoPrenotazione::Scritta)
            return;
        screen_.visible(aggiorna_punt_class, true);
        righe.erase(righe.begin() + sel);
        (this->*mostra)(std::vector<Riga>(righe));
        screen_.caption(qrb_error, num_plain(r.km));
        st.n_errori_orario = static_cast<int>(righe.size());
        screen_.caption(ctl::errori::n_errori_time, std::to_string(righe.size()));
        if (st.unici_terminati == 0 && st.n_dubbi_locatore == 0 && st.n_errori_orario == 0) {
            screen_.background(unici, colours::kGreen);
            screen_.enabled(unici, true);
            screen_.focus(unici);
            screen_.enabled(elenco, false);
        }
    }
    if (!righe.empty()) {
        console_.seleziona(lista, 0);
    } else {
        screen_.background(kmerr, Colour::button_face());
        for (std::string_view b : {conf_err_time, vis_log, convalida_qso_time, conf_err_RST})
            screen_.enabled(b, false);
    }
    screen_.text(indice_loc, std::to_string(st.n_errori_lista));
    screen_.text(indice_cal, std::to_string(st.n_errori_lista));
    dopo_prenotazione_scambi(run, da_provincia);
}

void ControlliErrori::conf_err_RST_Click() {
    prenota_riga_scambio(
        rapporto(), Lista_err_orario,
        [](const RigaErrRapporto& r) {
            return voce_num_ric(r.partner, r.numero, r.ricevuto, r.inviato, r.km);
        },
        msg_errori::kCodaConfErrRst, &ControlliErrori::mostra_righe_rapporto, false);
}

void ControlliErrori::conf_err_PRO_Click() {
    prenota_riga_scambio(
        provincia(), ctl::check::Lista_err_prov,
        [](const RigaErrProvincia& r) {
            return voce_prov_ric(r.partner, r.numero, r.scambio, r.provincia, r.km);
        },
        msg_errori::kCodaConfErrPro, &ControlliErrori::mostra_righe_provincia, true);
}

void ControlliErrori::dopo_prenotazione_scambi(StationRun& run, bool da_provincia) {
    const ConsoleState& s = console_.stato();
    StationCheck& st = run.stazione;
    const bool vuota = da_provincia ? provincia().empty() : rapporto().empty();
    if (st.unici_terminati == 1 && vuota && st.n_errori_orario == 0 && st.n_dubbi_locatore == 0) {
        if (!da_provincia)
            Cek_pro_Click(run);
        if (provincia().empty()) {
            accendi_conferma(screen_);
            aggiorna_punt_class_Click(run);
        }
    }
    if (s.controllo_saltato && vuota)
        aggiorna_punt_class_Click(run);
}

} // namespace volpe
