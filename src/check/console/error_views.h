#pragma once
// The side-by-side views of the error rows: a row of `Lista_err_orario` (a time row or a report row,
// `Lista_err_orario_Click`), a row of `Lista_err_prov` (`Lista_err_prov_Click`), the button that shows the
// prepared view (`vis_log_Click`) and the unique-call detail's log of the station (`log_call_Click`).
//
// The two logs go into the searches' lists (`QsoSearch`), so the searches the operator presses next work on
// what is shown. The chosen row is read from its list's values (the station driver's `Lista_err_orario`, the
// exchange checks' `Lista_err_prov`): partner, numbers and km never come from the text shown.
//
// Errors: each handler has its error trap (the unexpected-error message with its tail, then it returns);
// the contest pool missing ends the program through `EndProgram` after its message.

#include "check/exchange/exchange_checks.h"
#include "check/run/check_console.h"
#include "check/run/station_driver.h"
#include "check/search/qso_search.h"

#include <optional>
#include <string>
#include <string_view>

namespace volpe {

// What a view takes from the chosen row of `Lista_err_orario`, a time pair or a report row.
struct RigaInVista {
    std::string numero;  // the station's serial as the partner logged it (three characters)
    std::string partner; // the partner's call
    std::string
        chiave;     // what finds the partner's record: its time's first three characters, or its sent number
    std::string km; // the km
    std::string n1, n2; // the two numbers of a report row (empty for a time row)
};

// What the views of the error rows reach of the console: its controls' handlers and lists, the station
// under check, the classification and the options (read only), the program folder's paths, the frame of
// the two logs, the station's error list shown or put away, the archive window put away, and the console's
// window actions.
struct ConsolePerViste {
    ComandiConsole& comandi;
    const StazioneInEsame& in_esame;
    const ClassificaInMano& classifica;
    const CheckOptions& opzioni;
    const ContestPaths& paths;
    FrameLogErrori& frame_log;
    ListaErroriConsole& lista_errori;
    ArchiviConsole& archivi;
    AzioniConsole& azioni;
};

class ErrorViews {
public:
    // Registers the two list views as the click handlers of `Lista_err_orario` and `Lista_err_prov` (with
    // what a row let go puts away), and the button `vis_log` with the console.
    ErrorViews(ConsolePerViste console, PilotaStadi& driver, QsoSearch& ricerche, ExchangeChecks& scambi,
               Screen& screen, Dialogs& dialogs);

    void Lista_err_orario_Click();
    void Lista_err_prov_Click();
    void vis_log_Click();
    void log_call_Click();

private:
    // The chosen row of the list let go with Ctrl: no row is in view, so its verdicts, its log view and its
    // km in the box beside them are put away until a row is chosen again.
    void riga_lasciata(std::initializer_list<std::string_view> verdetti);
    // The stages of the view of a row of `Lista_err_orario`, in order; `passo` follows them for the error
    // report. The buttons and captions of the view (false when the list shows the duration summary, which
    // has none).
    bool apri_vista_riga(int& passo);
    // The chosen row's values, with its km shown; nullopt (after the message) when no row is chosen.
    std::optional<RigaInVista> riga_in_vista();
    // The captions naming the two logs; `p` the partner (with "/"), `c` the station under exam.
    void intesta_vista(const std::string& p, const std::string& c);
    // The station's log with the row's QSO chosen (or the message that the number is past its QSOs).
    void mostra_log_esame(const RigaInVista& v, const std::string& p, const std::string& c);
    // The partner's log from the contest pool, else from the band file; false when the band file is missing
    // (the view ends after its message rows).
    bool mostra_log_partner(const RigaInVista& v, const std::string& p, const std::string& c, int& passo);
    // The station's QSO in view compared with the partner: the warnings when it does not name the partner
    // and the captions of the searches.
    struct Confronto {
        bool diverso = false; // a report row whose QSO in view does not name the partner
        bool doppio = false;  // a report row whose QSO in view is a declared duplicate
    };
    Confronto confronta_qso_esame(const RigaInVista& v, const std::string& p, const std::string& c);
    // The numbers beside the two logs.
    void mostra_numeri_vista(const RigaInVista& v, const std::string& c);
    // A report row not matched: the foreign logs' duplicates searched; a duplicate of the station: its
    // message and the prepared view.
    void avvisa_doppi(const RigaInVista& v, const std::string& p, const std::string& c,
                      const Confronto& confronto);

    // The station's lines of the category pool into `List_log_call_esame` (the line less its last `coda`
    // characters after the call and a blank); the 0-based row of the first holding `cerca` (-1 none).
    int riempi_log_esame(const std::string& call, std::size_t coda, std::string_view cerca);
    void nascondi_pulsanti_classifica();

    ConsolePerViste console_;
    PilotaStadi& driver_;
    QsoSearch& ricerche_;
    ExchangeChecks& scambi_;
    Screen& screen_;
    Dialogs& dialogs_;
};

} // namespace volpe
