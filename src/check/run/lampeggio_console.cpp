/*
 * Drives two blinking warnings from one timer. Each tick flips the three lines while they blink
 * and flips troppi_numeri otherwise.
 */
#include "check/run/lampeggio_console.h"

#include "check/run/console_controls.h"

namespace volpe {

using namespace ctl::check;

void LampeggioConsole::Timer1_Timer() {
    if (lampeggio_linee_) {
        linee_visibili_ = !linee_visibili_;
        for (std::string_view l : {Line8, Line9, Line1})
            screen_.visible(l, linee_visibili_);
    } else {
        mostra_troppi_numeri(!troppi_numeri_visibile_);
    }
}

void LampeggioConsole::timer(bool attivo) {
    host_.timer(attivo);
}

void LampeggioConsole::lampeggia_linee() {
    linee_visibili_ = true;
    for (std::string_view l : {Line8, Line9, Line1})
        screen_.visible(l, true);
    lampeggio_linee_ = true;
    timer(true);
}

// The lines are hidden only if they were blinking. The timer stops either way, so troppi_numeri
// stops flipping too until the timer restarts.
void LampeggioConsole::ferma_lampeggio() {
    // The lines point at a probable not-in-log only while they blink.
    if (lampeggio_linee_)
        for (std::string_view l : {Line8, Line9, Line1})
            screen_.visible(l, false);
    linee_visibili_ = false;
    lampeggio_linee_ = false;
    timer(false);
}

void LampeggioConsole::mostra_troppi_numeri(bool on) {
    troppi_numeri_visibile_ = on;
    screen_.visible(troppi_numeri, on);
}

} // namespace volpe
