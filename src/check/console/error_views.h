#pragma once
// The side-by-side views of the error rows: a row of `Lista_err_orario` (a time row or a report row,
// `Lista_err_orario_Click`), a row of `Lista_err_prov` (`Lista_err_prov_Click`), the button that shows the
// prepared view (`vis_log_Click`) and the unique-call detail's log of the station (`log_call_Click`).
//
// The two logs go into the searches' lists (`QsoSearch`), so the searches the operator presses next work on
// what is shown. A report or province row is read from the rows the checks keep (`ExchangeChecks`), a time
// row from the time check's (`ControlliErrori`): partner, numbers and km never come from the text shown.
//
// Errors: each handler has its error trap (the unexpected-error message with its tail, then it returns);
// the contest pool missing ends the program through `EndProgram` after its message.

#include "check/console/controlli_errori.h"
#include "check/exchange/exchange_checks.h"
#include "check/run/check_console.h"
#include "check/run/station_driver.h"
#include "check/search/qso_search.h"

#include <string>
#include <string_view>

namespace volpe {

// What a view takes from a row of `Lista_err_orario`.
struct RigaInVista {
    std::string
        numero; // the station's serial as the partner logged it (three characters; 0 when not a number)
    std::string partner; // the partner's call
    std::string
        chiave;     // what finds the partner's record: its time's first three characters, or its sent number
    std::string km; // the km field
    std::string n1, n2; // the two numbers of a report row (empty for a time row)
};

// A time row read by its columns for a station call of `l` characters.
RigaInVista riga_tempo_in_vista(std::string_view riga, std::size_t l);

class ErrorViews {
public:
    // Registers the two list views as the click handlers of `Lista_err_orario` and `Lista_err_prov`, and the
    // button `vis_log` with the console.
    // `errori`, when given, holds the time rows: a time row is then read from its values.
    ErrorViews(CheckConsole& console, StationDriver& driver, QsoSearch& ricerche, ExchangeChecks& scambi,
               Screen& screen, Dialogs& dialogs, const ControlliErrori* errori = nullptr);

    void Lista_err_orario_Click();
    void Lista_err_prov_Click();
    void vis_log_Click();
    void log_call_Click();

private:
    // The station's lines of the category pool into `List_log_call_esame` (the line less its last `coda`
    // characters after the call and a blank); the 0-based row of the first holding `cerca` (-1 none).
    int riempi_log_esame(const std::string& call, std::size_t coda, std::string_view cerca);
    void nascondi_pulsanti_classifica();
    int selezione(std::string_view lista) const;

    CheckConsole& console_;
    StationDriver& driver_;
    QsoSearch& ricerche_;
    ExchangeChecks& scambi_;
    const ControlliErrori* errori_;
    Screen& screen_;
    Dialogs& dialogs_;
};

} // namespace volpe
