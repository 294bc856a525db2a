/*
 * Runs the text half of the statistics window. Each Click handler calls a computation, then puts
 * its figures, grid counts and hour-report lines on the controls named in stats_controls.h through
 * Screen. dx_mostrato_ is set when a run shows a longest-QSO figure. A click on that figure works
 * only after this flag is set.
 */
#include "stats/statistica.h"

#include "stats/figure_statistiche.h"
#include "stats/hour_report.h"
#include "stats/longest_qso.h"
#include "stats/stats_controls.h"

#include <optional>
#include <string>

namespace volpe::stats {

namespace c = ctl::statistica;

Statistica::Statistica(const ContestPaths& paths, Screen& screen, Dialogs& dialogs)
    : paths_(paths), screen_(screen), dialogs_(dialogs) {}

// The busy sign shows before the run. After an incomplete run it stays visible, and the map and
// graphic mode are left as they were.
void Statistica::calcola_qso_Click() {
    screen_.visible(c::kPicture2, true);
    const FigureStatistiche f = calcola_statistiche(paths_, dialogs_);
    mostra_figure(f);
    if (f.esito != EsitoStatistica::Completa)
        return;
    screen_.enabled(c::kMappa, true);
    screen_.enabled(c::kModalita_grafica, true);
    if (f.tempi)
        mostra_tempi(*f.tempi);
    screen_.visible(c::kPicture2, false);
    screen_.visible(c::kLbl_portatili, true);
}

void Statistica::mostra_figure(const FigureStatistiche& f) {
    // An unset figure is skipped, so its control keeps the text it had.
    const auto imposta = [this](const char* nome, const std::optional<long long>& n) {
        if (n)
            screen_.text(nome, std::to_string(*n));
    };
    imposta(c::kQso_144_tot, f.qso_totale);
    imposta(c::kMax, f.voci_caricate);
    imposta(c::kText1, f.righe_libreria);
    imposta(c::kDx_144_tot, f.dx);
    imposta(c::kQrb_144_tot, f.qrb);
    // The flag is set even by an incomplete run, as soon as it has a DX figure.
    if (f.dx)
        dx_mostrato_ = true;
    if (f.esito != EsitoStatistica::Completa)
        return;
    imposta(c::kOnair_144_tot, f.on_air);
    imposta(c::kPaesi_144_tot, f.griglie.paesi_attivi);
    imposta(c::kLoc_onair_144_tot, f.locatori);
    imposta(c::kSqr_onair_144_tot, f.quadrati);
    imposta(c::kField_onair_144_tot, f.campi);
    for (std::size_t i = 0; i < kClassiDistanza; ++i)
        imposta(c::kClassi[i], f.classi[i]);
    // The counts go in the second column, under the "144" heading of the first row.
    for (std::size_t i = 0; i < f.griglie.italia.size(); ++i)
        screen_.cell(c::kGrid_italia, static_cast<int>(i) + 1, 1, f.griglie.italia[i]);
    // Counts go in row i + 1, since row 0 holds the headings.
    for (std::size_t i = 0; i < f.griglie.estero.size(); ++i)
        screen_.cell(c::kGrid_estero, static_cast<int>(i) + 1, 1, f.griglie.estero[i]);
}

void Statistica::mostra_tempi(const std::vector<std::string>& righe) {
    screen_.list_clear(c::kLista_tempi);
    for (const auto& r : righe)
        screen_.list_add(c::kLista_tempi, r);
}

void Statistica::QSOORA_Click() {
    // The list is emptied even when the report fails, so an old report never stays on screen.
    screen_.list_clear(c::kLista_tempi);
    if (const auto righe = qso_ora(paths_, dialogs_))
        mostra_tempi(*righe);
}

void Statistica::dx_144_tot_Click() {
    if (!dx_mostrato_)
        return;
    // The figure stays yellow when the check refuses or the trap catches a failure.
    screen_.background(c::kDx_144_tot, colours::kYellow);
    if (mostra_qso_piu_lungo(paths_, dialogs_))
        screen_.background(c::kDx_144_tot, colours::kWhite);
}

} // namespace volpe::stats
