#pragma once
// What the unique-call frame shows for the selected unique call: its two lists of the calls worked in the
// unique call's locator with their chosen rows, the message strips, the colours of the verdict buttons and of
// the hint boxes, the focus, the probable call with its arrows and the search in another station's log. The
// detail and the look-ups fill it; the unique-call engine holds it and puts it on the console's `Screen`
// (`applica`). What the verdicts decide from is not painted and is held apart (`DatiVerdetto`), so every
// decision is taken from values, never from the window. The similar calls go to `Lista_simili`, which the
// not-in-log stage shares: the station driver holds them.

#include "check/run/lista_console.h"
#include "common/dialogs.h"
#include "common/km.h"
#include "common/screen.h"

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace volpe {

// A row of `lista_call_unici`: a call worked in the unique call's locator (or a line of another band with the
// call): the locator, four blanks, the call and what follows it (the titolare's first ten characters, then "
// *" for a QSO of the category; the category of a line of another band).
struct RigaLocatoreUnico {
    std::string locatore; // 6 characters
    std::string call;     // 12 characters
    std::string coda;

    // The fields blank-filled to their widths.
    RigaLocatoreUnico(std::string_view locatore, std::string_view call, std::string coda);
    std::string testo() const { return locatore + "    " + call + coda; }
    // The list keeps its rows in ascending order of their text: with the locator and the call at their
    // widths, the order of the three fields in turn.
    friend bool operator<(const RigaLocatoreUnico& a, const RigaLocatoreUnico& b) {
        return std::tie(a.locatore, a.call, a.coda) < std::tie(b.locatore, b.call, b.coda);
    }
};

// A row of `List2_unici`: a call of `lista_call_unici` with the number of adjacent rows that hold it (its
// presences): the locator and the call of the run's last row, "presenze " and the count.
struct RigaPresenze {
    std::string locatore; // 6 characters
    std::string call;     // 12 characters
    int presenze = 0;

    std::string testo() const { return locatore + "    " + call + "presenze " + std::to_string(presenze); }
};

// The places of the frame's message strips when the console opens, in the frame's units.
inline constexpr ControlPlacement kDisegnoMessaggioUnici{
    .left = 5160, .top = 4800, .width = 4815, .height = 350};
inline constexpr ControlPlacement kDisegnoTroppiNumeri{
    .left = 5145, .top = 615, .width = 4815, .height = 285};
// The places the detail gives them: the strip on one line, the strip grown upwards to two lines for an
// entrant's base call, and the blinking warning.
inline constexpr ControlPlacement kPostoMessaggioUnici{.top = 4800, .height = 350};
inline constexpr ControlPlacement kPostoMessaggioUniciAlto{.top = 4600, .height = 600};
inline constexpr ControlPlacement kPostoTroppiNumeri{.left = 5280, .width = 4815, .height = 285, .font = 10};

struct FrameUnici {
    // The two lists with their chosen rows. `lista_call_unici` is kept in ascending order of its text.
    ElencoScelto<RigaLocatoreUnico> lista_call_unici;
    ElencoScelto<RigaPresenze> list2_unici;

    // The message strip and the hint line.
    std::string messaggio_unici;
    Colour colore_messaggio_unici = Colour::button_face();
    bool messaggio_alto = false; // the strip grown to two lines for an entrant's base call
    bool messaggio_locatore_visibile = false;
    std::string messaggio_locatore;
    Colour colore_messaggio_locatore = colours::kLightRed;
    // The blinking warning.
    bool troppi_numeri_visibile = false;
    std::string troppi_numeri;
    bool timer = false;

    std::string casella_rossa;
    Colour colore_casella_rossa = Colour::window_background();
    std::string label_simili;
    Colour colore_label_simili = Colour::button_face();
    std::string label12;

    // The verdict buttons and the look-up everywhere.
    Colour error_call_unici = Colour::button_face();
    Colour ok_call_unici = Colour::button_face();
    Colour Errore_locatore = Colour::button_face();
    Colour marca_unico = Colour::button_face();
    Colour cerca_su_tutto = Colour::button_face();
    std::string focus;

    std::string internet;
    std::string ric_in_quel_locatore;
    std::string indica_unico;
    std::string om_un_ok;
    // Whether `log_calldacercare` is offered. The call whose log it searches is the searches' own (armed by
    // the unique stage when a look-up finds a call that sent a log); the frame paints it as it is handed.
    bool log_calldacercare_abilitato = false;
    Colour colore_log_calldacercare = Colour::button_face();
    std::string cerca_qso_rst;
    bool aggiorna_punt_class_visibile = false;

    // The probable correct call and the two arrows (to `List2_unici`, to the message strip).
    std::string prob_call_corretto;
    std::string call_scorretto;
    bool freccia_lista = false;
    bool freccia_messaggio = false;

    // The boxes the run shows, in order: the locator box and the foreign-log notes.
    std::vector<MessageBox> avvisi;
};

// Puts the whole frame on the screen (its lists refilled with their chosen rows, then colours, texts and
// focus). `call_armato`: the call the searches' `log_calldacercare` is armed with (empty: none).
void applica(const FrameUnici& f, std::string_view call_armato, Screen& screen);
// The part of `applica` that offers the search in another station's log: `log_calldacercare` with its call
// (`kCaptionCercaSuLog` and `call_armato` while the frame offers the search, `kCaptionCercaSuLog` alone
// otherwise), the partner search's caption, and the searches of the station's own log put out of view.
void applica_ricerca_su_log(const FrameUnici& f, std::string_view call_armato, Screen& screen);

} // namespace volpe
