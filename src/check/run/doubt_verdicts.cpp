// The locator-frame verdicts around their booking: the opening and the removal of the booked doubt.
#include "check/run/console_controls.h"
#include "check/run/station_driver.h"

namespace volpe {

using namespace ctl::check;

int StationDriver::dubbio_scelto() const {
    const ConsoleState& s = console_.stato();
    const auto sel = s.selezione.find(Lista_dubbi);
    if (sel == s.selezione.end() || sel->second < 0 || static_cast<std::size_t>(sel->second) >= dubbi_.size())
        return -1;
    return sel->second;
}

int StationDriver::locatore_scelto() const {
    const ConsoleState& s = console_.stato();
    const auto sel = s.selezione.find(Lista_locatori);
    if (sel == s.selezione.end() || sel->second < 0 ||
        static_cast<std::size_t>(sel->second) >= locatori_.size())
        return -1;
    return sel->second;
}

void StationDriver::apri_verdetto_dubbio(bool locatore) {
    for (std::string_view t : {totlogesteri, log_uguali, log_diverso})
        screen_.text(t, "");
    if (locatore && locatore_dubbio_ == 1)
        locatore_dubbio_ = 0;
}

void StationDriver::togli_dubbio_in_esame() {
    ConsoleState& s = console_.stato();
    if (indice_lista_dubbi_ >= 0 && static_cast<std::size_t>(indice_lista_dubbi_) < dubbi_.size())
        dubbi_.erase(dubbi_.begin() + indice_lista_dubbi_);
    screen_.list_clear(Lista_dubbi);
    for (const std::string& d : dubbi_)
        screen_.list_add(Lista_dubbi, d);
    s.selezione.insert_or_assign(std::string(Lista_dubbi), -1);
    --s.n_segnalazioni;
}

bool StationDriver::mostra_conteggio_dubbi() {
    screen_.caption(N_dubbi, std::to_string(dubbi_.size()));
    st_.n_dubbi_locatore = static_cast<int>(dubbi_.size());
    // A time list headed by the duration summary holds no time error.
    if (!err_orario_.empty() && err_orario_.front().find("intercorso") != std::string::npos)
        st_.n_errori_orario = 0;
    if (!dubbi_.empty() || (!err_orario_.empty() && st_.n_errori_orario != 0))
        return false;
    screen_.enabled(unici, true);
    screen_.background(unici, colours::kGreen);
    screen_.enabled(elenco, false);
    return true;
}

void StationDriver::chiudi_verdetto_dubbio(std::string_view pulsante, bool prenotato, bool da_call) {
    ConsoleState& s = console_.stato();
    if (prenotato) {
        togli_dubbio_in_esame();
        svuota_locatori();
        s.selezione.insert_or_assign(std::string(Lista_locatori), -1);
        screen_.caption(qrb_error, "");
        screen_.background(infoloc, Colour::button_face());
        colore_infoloc_ = Colour::button_face();
        screen_.caption(infoloc, "");
        if (!dubbi_.empty())
            console_.seleziona(Lista_dubbi, 0);
    }
    if (dubbi_.empty()) {
        for (std::string_view b :
             {conferma_errore, errore_call, QSO_ok, database, internet2, Tutti_call, Tutti_loc})
            screen_.enabled(b, false);
        screen_.caption(Locatore_in_log_arrivato, "");
        screen_.background(Locatore_in_log_arrivato, Colour::window_background());
    }
    if (mostra_conteggio_dubbi() && da_call)
        screen_.focus(unici);
    screen_.text(indice_loc, std::to_string(st_.n_errori_lista));
    screen_.text(indice_cal, std::to_string(st_.n_errori_lista));
    st_.n_errori_locatori = st_.n_errori_lista;
    if (!dubbi_.empty()) {
        if (colore_infoloc_ == colours::kRed)
            screen_.focus(conferma_errore);
        else if (colore_infoloc_ == colours::kGreen)
            screen_.focus(QSO_ok);
    }
    screen_.background(database, Colour::button_face());
    screen_.background(pulsante, Colour::button_face());
    if (dubbi_.empty() && st_.n_errori_orario == 0) {
        screen_.focus(unici);
        avvia_unici();
    }
}

} // namespace volpe
