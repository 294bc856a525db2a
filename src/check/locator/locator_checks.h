#pragma once
// The locator stage of the check console: the locator check of the station taken, whose doubtful QSOs it
// lists in `Lista_dubbi`, the detail of the doubt chosen (`Lista_dubbi_Click`: what the other logs and the
// look-ups say in `Lista_locatori`, the locator the worked station declared), the verdicts on it and the
// look-ups behind the frame's buttons. It is the station driver's `LocatorStep`: the driver starts it for
// each station taken and asks it how many doubts are left.
//
// When the last doubt is decided it tells the driver (`StationDriver::righe_decise`), which starts the
// unique-call check once no time error is left either.

#include "check/run/azioni_console.h"
#include "check/run/call_in_vista.h"
#include "check/run/classifica_in_mano.h"
#include "check/run/comandi_console.h"
#include "check/run/console_archives.h"
#include "check/run/console_menu_ticks.h"
#include "check/run/error_list.h"
#include "check/run/frame_log_errori.h"
#include "check/run/lista_console.h"
#include "check/run/qso_della_stazione.h"
#include "check/run/riga_locatori.h"
#include "check/run/station_driver.h"
#include "check/run/web_pages.h"
#include "common/dialogs.h"
#include "common/km.h"
#include "common/screen.h"

#include <optional>
#include <string>
#include <string_view>

namespace volpe {

// What the locator stage reaches of the console: its controls' handlers and lists, the station under check,
// the classification and the menu ticks (read only), the frame of the two logs, the reference archives its
// look-ups read (and load when needed), the call last chosen (told when a doubt is chosen) and its buttons.
struct ConsolePerLocatori {
    ComandiConsole& comandi;
    const StazioneInEsame& in_esame;
    const ClassificaInMano& classifica;
    const ConsoleMenuTicks& spunte;
    FrameLogErrori& frame_log;
    ArchiviConsole& archivi;
    CallProposta& call;
    AzioniConsole& azioni;
};

class LocatorChecks : public LocatorStep, private CallInVista {
public:
    // Registers the rows of `Lista_dubbi` and `Lista_locatori`, their click handlers (with what a doubt let
    // go puts away), and the handlers of the frame's verdicts and look-ups.
    LocatorChecks(ConsolePerLocatori console, PilotaStadi& driver, Screen& screen, Dialogs& dialogs);

    // LocatorStep.
    void azzera_locatori() override;
    void controlla_locatori_stazione(StationRun& run) override;
    void mostra_dubbi_locatore() override;
    void fuoco_sul_dubbio() override;
    std::size_t n_dubbi_locatore() const override { return dubbi_.size(); }

    void Lista_dubbi_Click();

    // The locator frame's verdicts on the doubt chosen in `Lista_dubbi`: "NON \xE8 un errore"
    // (`QSO_ok_Click`: the QSO taken as valid), "Error Locator" (`conferma_errore_Click`: a locator error
    // booked, the corrected locator taken from what the other logs say or asked) and "Errore Call"
    // (`errore_call_Click`: a call error booked, the corrected call taken from the chosen look-up row or
    // asked). A booking takes off the km of the doubt (`qrb_qso_errato_`); a booked or accepted doubt leaves
    // the list, and with no doubt and no time error left the unique-call check starts.
    void QSO_ok_Click();
    void conferma_errore_Click(StationRun& run);
    void errore_call_Click(StationRun& run);

    // Look-ups of the selected doubt: the call book and station list ("ric Call", "ric Loc"), the web pages
    // and the locator list's click that prepares the map button.
    void Tutti_call_Click();
    void Tutti_loc_Click();
    // The call-book rows and the station-list line of the call last selected.
    void database_Click();
    void internet_Click();
    void internet2_Click();
    void vedi_locator_Click();
    void Lista_locatori_Click();
    // The pages and the connection test the web look-ups use; without them no page opens.
    void collega_web(WebPages& pagine, ConnectionCheck& connessione, IndirizziWeb indirizzi);

    // The doubtful QSOs of the locator check not yet decided (`Lista_dubbi`).
    const ListaConsole<QsoDellaStazione>& lista_dubbi() const { return dubbi_; }
    int locatore_dubbio() const { return locatore_dubbio_; }
    int n_log_uguali() const { return n_log_uguali_; }
    int n_log_diversi() const { return n_log_diversi_; }
    const std::string& locatore_selezionato() const { return locatore_selezionato_; }
    // The caption of `Locatore_in_log_arrivato` left by the last doubt (empty when none hit).
    const std::string& locatore_dichiarato() const { return dichiarato_; }
    // What the other logs and the look-ups say of the doubt in view (`Lista_locatori`).
    const ListaConsole<RigaLocatori>& lista_locatori() const { return locatori_; }
    const std::string& locatore_mappa() const { return locatore_mappa_; }

private:
    // CallInVista: the call of the doubt last chosen (in `Lista_dubbi` or by "ric Call").
    const std::string& call_in_vista() const override { return call_dubbio_; }
    // The doubt's call taken as the call chosen last.
    void scegli_call(std::string call);

    void mostra_dubbi_vuoti();
    // The chosen doubt let go with Ctrl: no doubt is in view, so its verdicts and its km are put away until
    // a doubt is chosen again.
    void dubbio_lasciato();
    // Around the booking of a locator-frame verdict, "Errore Call" (`da_call`) or "Error Locator" (which also
    // clears the doubt mark); `pulsante` is the booking's own button. The opening gives the doubt chosen, the
    // verdict buttons enabled; with none chosen it closes the verdict at once, nothing booked. The booking
    // writes `p` with its tail of the unexpected-error message `coda`. The closing removes the booked row
    // (`prenotato`: an entry was written for the selected row) with the counts, the focus and the hand-over
    // to the unique-call check when no doubt is left.
    std::optional<QsoDellaStazione> apri_verdetto_dubbio(StationRun& run, std::string_view pulsante,
                                                         bool da_call);
    void prenota_verdetto_dubbio(StationRun& run, Prenotazione p, std::string_view coda,
                                 std::string_view pulsante, bool da_call);
    void chiudi_verdetto_dubbio(StationRun& run, std::string_view pulsante, bool prenotato, bool da_call);
    void svuota_locatori();
    // The doubt in view taken off the list of doubts, the list shown again with no row chosen, one report
    // less.
    void togli_dubbio_in_esame();
    // The count of doubts left shown; with no doubt and no time error left, the unique check's button lit.
    // True when it is lit.
    bool mostra_conteggio_dubbi();
    void apri_call(const std::string& call);

    ConsolePerLocatori console_;
    PilotaStadi& driver_;
    Screen& screen_;
    Dialogs& dialogs_;
    ListaConsole<QsoDellaStazione> dubbi_;
    ListaConsole<RigaLocatori> locatori_;
    WebPages* pagine_ = nullptr;
    ConnectionCheck* connessione_ = nullptr;
    IndirizziWeb indirizzi_;
    int locatore_dubbio_ = 0;
    int n_log_uguali_ = 0;
    int n_log_diversi_ = 0;
    // The km of the doubt in view, whole, which a verdict's booking takes off the score.
    Km qrb_qso_errato_;
    std::string call_dubbio_;
    std::string locatore_selezionato_;
    std::string locatore_mappa_;
    std::string dichiarato_;
    Colour colore_infoloc_ = Colour::button_face();
};

} // namespace volpe
