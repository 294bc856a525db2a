#pragma once
// The statistics window's engine for its text half: the run of the figures, the country grids and the hour
// report (figure_statistiche.h), the hour report alone, and the longest QSO.
//
// Every handler shows its work on the window through `Screen` (the control names of stats/stats_controls.h)
// as it goes; messages go through `Dialogs`. The engine remembers whether a run has shown a longest QSO and
// decides from that, never from what the window shows.

#include "common/dialogs.h"
#include "common/screen.h"
#include "contest/contest_paths.h"

#include <string>
#include <vector>

namespace volpe::stats {

struct FigureStatistiche;

class Statistica {
public:
    Statistica(const ContestPaths& paths, Screen& screen, Dialogs& dialogs);

    // "&Calcola": the busy sign shows while the run works; the figures the run set are shown (an unset one
    // keeps its display). A complete run also fills the country grids' counts and the hour report, offers
    // the map and the graphic mode, and takes the busy sign away.
    void calcola_qso_Click();
    // "tempi": the hour report's list is emptied, then filled from a new report.
    void QSOORA_Click();
    // A click on the longest-QSO figure, once a run has shown one: yellow while its message is open, white
    // after it when the message was shown.
    void dx_144_tot_Click();

private:
    void mostra_figure(const FigureStatistiche& f);
    void mostra_tempi(const std::vector<std::string>& righe);

    const ContestPaths& paths_;
    Screen& screen_;
    Dialogs& dialogs_;
    bool dx_mostrato_ = false;
};

} // namespace volpe::stats
