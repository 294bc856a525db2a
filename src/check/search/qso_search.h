#pragma once
// The check console's searches of a QSO in the partner's log and the two logs side by side: the partner
// search with its ratings (`cerca_qso2_Click`), the searches by exchanged numbers and by locator, the exact
// and similar-call searches, the partner's log and the typed-call search (the contest duration the time
// check shows is duration.h).
//
// One engine for the run, given the console, its station driver (whose snapshot holds the pools in memory),
// whether the province list shows (the province check's), the console's screen and dialogs and the beep. It
// registers itself as the handler of its buttons, of the list `List_log_call_esame` and of the keys of
// `Text2`. Every handler is also a plain method that the other checks call as a procedure, whether or not its
// button is shown: the error checks call `cerca_qso_rst_Click`, the not-in-log view `cerca_qso_partner`
// (reading the rating it returns); the unique-call checks arm the typed-call search
// (`arma_log_calldacercare`).
//
// The engine holds the two log lists (`List_log_call_esame`, `List_log_corrispondente`) with their chosen
// rows, and reads what the other lists hold through their owners. Each handler brings the snapshot's pools
// up to date once (a file is read again only when it changed) and then takes a
// station's lines from the titolare index; only the locator search scans a whole pool, in memory.
//
// Errors: each handler has the console's error trap (the unexpected-error message with its own tail, then it
// returns); a missing file is met as each handler states below. `EndProgram` is thrown where the program
// must end (the station list missing for the exact search, the category pool missing for "Non è lui ?").

#include "check/run/azioni_console.h"
#include "check/run/classifica_in_mano.h"
#include "check/run/comandi_console.h"
#include "check/run/console_host.h"
#include "check/run/frame_log_errori.h"
#include "check/run/log_searches.h"
#include "check/run/station_driver.h"
#include "check/run/stazione_in_esame.h"
#include "check/run/vista_province.h"
#include "check/search/partner_search.h"
#include "common/dialogs.h"
#include "common/screen.h"
#include "contest/contest_paths.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace volpe {

// What the searches reach of the console: its controls' handlers and lists, the station under check and the
// classification (read only), the program folder's paths, the frame of the two logs and the console's
// window actions.
struct ConsolePerRicerche {
    ComandiConsole& comandi;
    const StazioneInEsame& in_esame;
    const ClassificaInMano& classifica;
    const ContestPaths& paths;
    FrameLogErrori& frame_log;
    AzioniConsole& azioni;
};

class QsoSearch : public LogSearches {
public:
    QsoSearch(ConsolePerRicerche console, PilotaStadi& driver, const VistaProvince& province, Screen& screen,
              Dialogs& dialogs, Beeper& beeper);

    const std::string& call_da_cercare() const override { return call_da_cercare_; }
    void imposta_call_da_cercare(std::string call) override { call_da_cercare_ = std::move(call); }

    // The two log lists.
    const ListaConsole<RigaLogEsame>& log_call_esame() const override { return esame_; }
    const std::vector<std::string>& log_corrispondente() const override { return corrisp_.righe(); }
    // The other checks fill the two logs through these (the list and the window together).
    void svuota_log_call_esame() override { esame_.svuota(); }
    void svuota_log_corrispondente() override { svuota_corrispondente(); }
    void aggiungi_log_call_esame(RigaLogEsame riga) override { esame_.aggiungi(std::move(riga)); }
    void aggiungi_log_corrispondente(std::string riga) override { corrisp_.aggiungi(std::move(riga)); }
    void mostra_scelta_log_call_esame(int indice) override { esame_.mostra_scelta(indice); }
    void svuota_corrispondente() { corrisp_.svuota(); }
    // Selects a row of the partner's log (-1 none); the list has no click of its own.
    void seleziona_corrispondente(int indice) { corrisp_.mostra_scelta(indice); }

    // The button: the partner search of the selected QSO of `List_log_call_esame` (row 0 when none is
    // selected), whose QSO the log under exam holds.
    void cerca_qso2_Click();
    EsitiRicerca cerca_qso_partner(QsoInEsame qso) override;
    // The log under exam, its first QSO with `call_da_cercare` selected and searched, the two numbers of
    // the selected row of `Lista_err_orario`. A missing category pool leaves the list empty, silently.
    void cerca_qso_rst_Click();
    // Every line of the contest pool and of the band file holding the station's locator and
    // `call_da_cercare`.
    void cerca_qso3_Click();
    // `List_log_call_esame` narrowed to the rows holding `call_da_cercare`.
    void cerca_primo_qso_Click();
    void Cerca_con_like_Click();
    void cerca_senza_like_Click();
    void vis_Click();
    // The partner's log of the selected QSO, from the contest pool.
    void List_log_call_esame_Click();
    // The typed-call search of the call armed; does nothing while none is armed.
    void log_calldacercare_Click();
    void arma_log_calldacercare(std::string_view call) override;
    // The call armed, nullopt while the button keeps its own caption.
    const std::optional<std::string>& call_armato() const override { return call_armato_; }
    // The armed call let go (a new station is taken): the button searches nothing until a call is armed
    // again.
    void disarma_log_calldacercare() { call_armato_.reset(); }
    std::string caption_log_calldacercare() const;
    // A key pressed in `Text2` whose text before the key is `testo`: returns the character to put in the
    // box (ASCII letters in capitals). Enter (13) starts the typed-call search.
    int Text2_KeyPress(int tasto, std::string_view testo);
    void Nonelui_Click();
    void infoloc_Click();

private:
    class Aggiornamento;
    void aggiorna();
    // The partner of the chosen row of `List_log_call_esame` (of row 0 when none is chosen or the chosen row
    // is an empty line); VolpeError 5 when that row holds no record, or the list is empty.
    std::string partner_esame_scelto() const;
    void fall_back(const std::string& call_corrispondente);
    void mostra_numeri();

    ConsolePerRicerche console_;
    PilotaStadi& driver_;
    const VistaProvince& province_;
    Screen& screen_;
    Dialogs& dialogs_;
    Beeper& beeper_;
    std::string call_da_cercare_;
    ListaConsole<RigaLogEsame> esame_;
    ListaConsole<std::string> corrisp_;
    std::optional<std::string> call_armato_;
    int profondita_ = 0;
};

} // namespace volpe
