#pragma once
// The absent-stations window's engine: the search for the Italian calls that sent no log
// (ricerca_assenti.h), the log of one of them rebuilt with its theoretical score, and its save and print-out.
//
// Every handler shows its work on the window through `Screen` (the control names of
// classification/absent_controls.h) as it goes; messages go through `Dialogs`. The engine keeps the rows of
// the right-hand list and the last rebuilt log, and decides from them, never from what the window shows.

#include "classification/ricerca_assenti.h"
#include "common/clock.h"
#include "common/dialogs.h"
#include "common/printer.h"
#include "common/screen.h"
#include "contest/contest_paths.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace volpe::classification {

class Assenti {
public:
    Assenti(const ContestPaths& paths, const Clock& clock, Screen& screen, Dialogs& dialogs);

    // "controlla": the three lists are emptied, then filled from a new search with its counts.
    void Verifica_assenti_Click();
    // A click on row `riga` of the right-hand list: the band grid and the rebuilt log's list are reset, then
    // show the call's rebuilt log, its figures on the 144 MHz row (the place coloured green or yellow), the
    // seconds the rebuild took and, when the log has rows, the print button enabled. A row outside the
    // list does nothing.
    void Lista_ord_assenti_Click(int riga);
    // "Salva e Stampa Log missing": saves and prints the rebuilt log on a print layer made for this one
    // print-out by `nuova_stampante`; with no log to print, the button is disabled and nothing is made.
    void stampa_log_assente_Click(std::string_view nome_contest,
                                  const std::function<std::unique_ptr<Printer>()>& nuova_stampante);

private:
    void azzera_griglia();

    const ContestPaths& paths_;
    const Clock& clock_;
    Screen& screen_;
    Dialogs& dialogs_;
    // The calls of the right-hand list's rows, in the order the list shows them.
    std::vector<std::string> call_ordinati_;
    std::optional<LogRicostruito> log_;
};

} // namespace volpe::classification
