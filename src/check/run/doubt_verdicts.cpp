// The locator-frame verdicts around their booking: the opening and the removal of the booked doubt.
#include "check/run/console_controls.h"
#include "check/run/station_driver.h"

namespace volpe {

using namespace ctl::check;

// Clears the three log-count texts whenever a verdict opens. Only a locator verdict resets
// locatore_dubbio_, and only from 1; any other value stays as it is.
void StationDriver::apri_verdetto_dubbio(bool locatore) {
    for (std::string_view t : {totlogesteri, log_uguali, log_diverso})
        screen_.text(t, "");
    if (locatore && locatore_dubbio_ == 1)
        locatore_dubbio_ = 0;
}

// A non-null choice means the index lies within the rows, so the cast and the removal act on an
// existing row. togli fills the list again with no row chosen.
void StationDriver::togli_dubbio_in_esame() {
    if (dubbi_.scelta() != nullptr)
        dubbi_.togli(static_cast<std::size_t>(dubbi_.indice()));
}

// Publishes the doubt count and returns true only when no doubt is left and no counted time error
// remains; only then is unici enabled in green and elenco disabled. Example: zero doubts with a
// non-empty time list and n_errori_orario 2 returns false.
bool StationDriver::mostra_conteggio_dubbi() {
    screen_.caption(N_dubbi, std::to_string(dubbi_.size()));
    st_.n_dubbi_locatore = static_cast<int>(dubbi_.size());
    // A time list that shows the duration summary holds no time error.
    if (err_orario_.riepilogo_in_vista())
        st_.n_errori_orario = 0;
    if (!dubbi_.empty() || (!err_orario_.empty() && st_.n_errori_orario != 0))
        return false;
    screen_.enabled(unici, true);
    screen_.background(unici, colours::kGreen);
    screen_.enabled(elenco, false);
    return true;
}

void StationDriver::chiudi_verdetto_dubbio(std::string_view pulsante, bool prenotato, bool da_call) {
    // Only a booked verdict removes the doubt and resets the locator display. When doubts remain,
    // the first is selected, because the removal left none chosen.
    if (prenotato) {
        togli_dubbio_in_esame();
        svuota_locatori();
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
    // The count runs on every close, but unici gets focus here only when the count reports done
    // and the verdict came from the call side.
    if (mostra_conteggio_dubbi() && da_call)
        screen_.focus(unici);
    screen_.text(indice_loc, std::to_string(st_.n_errori_lista));
    screen_.text(indice_cal, std::to_string(st_.n_errori_lista));
    st_.n_errori_locatori = st_.n_errori_lista;
    // With doubts left, focus follows the colour the locator info was left in: red goes to the
    // error confirmation, green to QSO_ok, and any other colour moves no focus.
    if (!dubbi_.empty()) {
        if (colore_infoloc_ == colours::kRed)
            screen_.focus(conferma_errore);
        else if (colore_infoloc_ == colours::kGreen)
            screen_.focus(QSO_ok);
    }
    screen_.background(database, Colour::button_face());
    screen_.background(pulsante, Colour::button_face());
    // With no doubt and no time error left, the unique-call step starts.
    if (dubbi_.empty() && st_.n_errori_orario == 0) {
        screen_.focus(unici);
        avvia_unici();
    }
}

} // namespace volpe
