/*
 * Drives the absent-stations window. A verification fills three lists and the totals. A click on a
 * row of the sorted list rebuilds that station's log into its list and the 144 row of the band
 * grid. The print button saves and prints the rebuilt log. The sorted calls and the last rebuilt
 * log persist between clicks, so a row click depends on an earlier verification and printing
 * depends on a successful rebuild.
 */
#include "classification/assenti.h"

#include "classification/absent_controls.h"

namespace volpe::classification {

namespace c = ctl::assenti;

namespace {

// Clears before adding, so the list shows exactly `righe` in order. An empty vector leaves the
// list empty.
void riempi(Screen& screen, const char* lista, const std::vector<std::string>& righe) {
    screen.list_clear(lista);
    for (const auto& r : righe)
        screen.list_add(lista, r);
}

// Verde and Giallo map to their colours. Finestra, and any value outside the enum, falls through
// to the window background.
Colour colore_di(ColorePosizione colore) {
    switch (colore) {
    case ColorePosizione::Verde:
        return colours::kGreen;
    case ColorePosizione::Giallo:
        return colours::kYellow;
    case ColorePosizione::Finestra:
        break;
    }
    return Colour::window_background();
}

} // namespace

Assenti::Assenti(const ContestPaths& paths, const Clock& clock, Screen& screen, Dialogs& dialogs)
    : paths_(paths), clock_(clock), screen_(screen), dialogs_(dialogs) {}

void Assenti::Verifica_assenti_Click() {
    // Everything from the previous verification is cleared first. If verifica_assenti fails, the
    // window then shows empty lists instead of stale ones, and no row maps to a call.
    for (const char* l : {c::kList_libreria, c::kCall_assenti, c::kLista_ord_assenti})
        screen_.list_clear(l);
    call_ordinati_.clear();
    const auto r = verifica_assenti(paths_, dialogs_);
    if (!r)
        return;
    riempi(screen_, c::kList_libreria, r->libreria);
    riempi(screen_, c::kCall_assenti, r->assenti);
    riempi(screen_, c::kLista_ord_assenti, r->ordinati);
    // call_ordinati_ stays in step with the rows of Lista_ord_assenti, so a clicked row index
    // picks its call directly.
    call_ordinati_ = r->call_ordinati;
    screen_.text(c::kQsofraita, std::to_string(r->qso_ita));
    screen_.text(c::kCall_T, std::to_string(r->call_totali));
    screen_.text(c::kCall_log, std::to_string(r->call_con_log));
    screen_.text(c::kNo_log, std::to_string(r->call_assenti));
    screen_.text(c::kPerc_log_inv, r->perc_con_log);
    screen_.text(c::kPerc_assenti, r->perc_assenti);
}

void Assenti::azzera_griglia() {
    for (const auto& banda : c::kGriglia)
        for (const char* nome : banda) {
            screen_.text(nome, "0");
            screen_.background(nome, Colour::window_background());
        }
    // This second pass overwrites the position column's "0" with empty text. For example,
    // pos_teo144 ends blank while media_144 shows "0".
    for (const auto& banda : c::kGriglia)
        screen_.text(banda[c::kColPosizione], "");
}

void Assenti::Lista_ord_assenti_Click(int riga) {
    // Rows that are negative or past the end are ignored; with three calls, row 3 does nothing.
    if (riga < 0 || riga >= static_cast<int>(call_ordinati_.size()))
        return;
    // The start time is taken before the window is cleared, so the seconds shown cover both the
    // rebuild and the painting.
    const TimeOfDay inizio = clock_.time_of_day();
    screen_.text(c::kTempo, "");
    screen_.visible(c::kLabel_secondi, false);
    screen_.list_clear(c::kLog_assente);
    azzera_griglia();
    // The previous log is dropped before the rebuild. A failed rebuild therefore leaves no log,
    // and a later print click finds nothing and disables its button.
    log_.reset();
    log_ = rebuild(paths_, call_ordinati_[static_cast<std::size_t>(riga)], dialogs_);
    if (!log_)
        return;
    screen_.text(c::kLabel_call, log_->call);
    riempi(screen_, c::kLog_assente, log_->righe);
    // Only the 144 row is filled. The other bands keep the "0" that azzera_griglia wrote.
    const auto& riga144 = c::kGriglia[0];
    screen_.text(riga144[c::kColQso], std::to_string(log_->qso));
    screen_.text(riga144[c::kColKm], std::to_string(log_->km));
    screen_.text(riga144[c::kColProgressivo], std::to_string(log_->progressivo));
    screen_.text(riga144[c::kColMedia], std::to_string(log_->media));
    screen_.text(riga144[c::kColPunteggio], std::to_string(log_->punteggio));
    screen_.text(riga144[c::kColPosizione], log_->posizione);
    screen_.background(riga144[c::kColPosizione], colore_di(log_->colore));
    screen_.progress_maximum(c::kBar1, 1);
    screen_.progress(c::kBar1, 1);
    screen_.text(c::kTempo, std::to_string(whole_seconds_between(inizio, clock_.time_of_day())));
    screen_.visible(c::kLabel_secondi, true);
    screen_.enabled(c::kStampa_log_assente, !log_->righe.empty());
}

void Assenti::stampa_log_assente_Click(std::string_view nome_contest,
                                       const std::function<std::unique_ptr<Printer>()>& nuova_stampante) {
    // Printing needs a rebuilt log with rows. The printer is created only after this check passes,
    // and it is released when the click returns.
    if (!log_ || log_->righe.empty()) {
        screen_.enabled(c::kStampa_log_assente, false);
        return;
    }
    const std::unique_ptr<Printer> stampante = nuova_stampante();
    salva_e_stampa(paths_, *log_, nome_contest, *stampante, dialogs_);
}

} // namespace volpe::classification
