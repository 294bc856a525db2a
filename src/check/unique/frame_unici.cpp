/*
 * Paints a `FrameUnici` onto the console's `Screen` and reads nothing back from it. `applica`
 * refills both lists and restores their chosen rows, then places and fills the message strips and
 * the blinking warning, colours the verdict buttons and hint boxes, and sets the captions. It then
 * hands the log-search controls to `applica_ricerca_su_log`, shows or hides the two arrows and
 * moves the focus. A few parts are only switched on and never off: the score-update button, a
 * non-empty focus and a non-empty `cerca_qso_rst` caption.
 */
#include "check/unique/frame_unici.h"

#include "check/run/console_controls.h"
#include "check/run/log_searches.h"
#include "check/unique/unique_controls.h"
#include "common/text.h"
#include "contest/call_column.h"

namespace volpe {

using namespace ctl::check;

namespace {

// The list is cleared before it is refilled, so rows from the previous entry never linger; when
// `scelta` is below 0 no row is selected here.
template <class Riga> void riempi(Screen& screen, std::string_view lista, const ElencoScelto<Riga>& e) {
    screen.list_clear(lista);
    for (const Riga& r : e.righe)
        screen.list_add(lista, r.testo());
    if (e.scelta >= 0)
        screen.list_select(lista, e.scelta);
}

} // namespace

// The locator is fitted to 6 characters and the call is put in its column form, so comparing the
// fields in turn orders rows the same way as comparing their texts.
RigaLocatoreUnico::RigaLocatoreUnico(std::string_view loc, std::string_view c, std::string resto)
    : locatore(fit(loc, 6)), call(call_in_colonna(c)), coda(std::move(resto)) {}

void applica_ricerca_su_log(const FrameUnici& f, std::string_view call_armato, Screen& screen) {
    // A frame that does not offer the search names no call, even when the searches keep the last one armed.
    std::string caption(kCaptionCercaSuLog);
    // While the search is offered, the caption is `kCaptionCercaSuLog` followed by the armed call;
    // otherwise it is the bare prefix.
    if (f.log_calldacercare_abilitato)
        caption += call_armato;
    screen.caption(log_calldacercare, caption);
    screen.enabled(log_calldacercare, f.log_calldacercare_abilitato);
    screen.background(log_calldacercare, f.colore_log_calldacercare);
    // An empty `cerca_qso_rst` leaves whatever caption the control already holds.
    if (!f.cerca_qso_rst.empty())
        screen.caption(cerca_qso_rst, f.cerca_qso_rst);
    // These controls are hidden on every paint, so the searches of the station's own log never
    // show with this frame.
    for (std::string_view c : {cerca_qso_rst, Nonelui, cerca_qso3, Lbl_qso_err})
        screen.visible(c, false);
    screen.text(Lbl_qso_err, "");
}

void applica(const FrameUnici& f, std::string_view call_armato, Screen& screen) {
    riempi(screen, lista_call_unici, f.lista_call_unici);
    riempi(screen, List2_unici, f.list2_unici);

    // The strip is moved on each paint, so a frame without `messaggio_alto` puts it back on one
    // line after an entrant's two-line message.
    screen.place(messaggio_unici, f.messaggio_alto ? kPostoMessaggioUniciAlto : kPostoMessaggioUnici);
    screen.caption(messaggio_unici, f.messaggio_unici);
    screen.background(messaggio_unici, f.colore_messaggio_unici);
    screen.visible(messaggio_locatore, f.messaggio_locatore_visibile);
    screen.text(messaggio_locatore, f.messaggio_locatore);
    screen.background(messaggio_locatore, f.colore_messaggio_locatore);
    screen.place(troppi_numeri, kPostoTroppiNumeri);
    screen.progress(bar_est, 1);
    screen.text(troppi_numeri, f.troppi_numeri);
    screen.visible(troppi_numeri, f.troppi_numeri_visibile);
    screen.blink(troppi_numeri, f.timer);

    screen.text(casella_rossa, f.casella_rossa);
    screen.background(casella_rossa, f.colore_casella_rossa);
    screen.caption(Label_simili, f.label_simili);
    screen.background(Label_simili, f.colore_label_simili);
    screen.caption(Label12, f.label12);

    screen.background(error_call_unici, f.error_call_unici);
    screen.background(ok_call_unici, f.ok_call_unici);
    screen.background(Errore_locatore, f.Errore_locatore);
    screen.background(marca_unico, f.marca_unico);
    screen.background(cerca_su_tutto, f.cerca_su_tutto);

    screen.caption(internet, f.internet);
    screen.caption(ric_in_quel_locatore, f.ric_in_quel_locatore);
    screen.text(Indica_unico, f.indica_unico);
    screen.caption(OM_UN_ok, f.om_un_ok);
    screen.background(OM_UN_ok, Colour::button_face());
    applica_ricerca_su_log(f, call_armato, screen);
    // A false flag leaves the button as an earlier paint left it.
    if (f.aggiorna_punt_class_visibile)
        screen.visible(aggiorna_punt_class, true);

    screen.caption(Prob_call_corretto, f.prob_call_corretto);
    screen.caption(call_scorretto, f.call_scorretto);
    for (std::string_view l : {Line2, Line3, Line4})
        screen.visible(l, f.freccia_lista);
    for (std::string_view l : {Line5, Line6, Line7})
        screen.visible(l, f.freccia_messaggio);

    // An empty focus leaves the focus where it already is.
    if (!f.focus.empty())
        screen.focus(f.focus);
}

} // namespace volpe
