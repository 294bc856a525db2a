#pragma once
// The console's two blinking warnings, which share the blink timer (`Timer1`): the three lines that point at
// a probable not-in-log (`Line8`, `Line9`, `Line1`) and the unique-call frame's `troppi_numeri`. While the
// lines blink they take every tick; otherwise each tick turns the warning over. Both are shown or hidden
// through this alone.

#include "check/run/console_host.h"
#include "common/screen.h"

namespace volpe {

class LampeggioConsole {
public:
    LampeggioConsole(Screen& screen, ConsoleHost& host) : screen_(screen), host_(host) {}

    // A tick of the blink timer.
    void Timer1_Timer();
    // Starts or stops the blink timer.
    void timer(bool attivo);
    // The three lines shown and set blinking with the timer, until `ferma_lampeggio` (which hides them and
    // stops the timer).
    void lampeggia_linee();
    void ferma_lampeggio();
    bool lampeggio_linee() const { return lampeggio_linee_; }
    // The warning `troppi_numeri` shown or hidden.
    void mostra_troppi_numeri(bool on);

private:
    Screen& screen_;
    ConsoleHost& host_;
    bool troppi_numeri_visibile_ = true;
    bool lampeggio_linee_ = false;
    bool linee_visibili_ = true;
};

} // namespace volpe
