#pragma once
// What the check console's engine asks of the program around it: the other windows it shows or hides and
// the screens of the two windows it fills (the call-book archive and the band classification), the console
// window's own title, visibility and blink timer, and the desktop's beep. The window layer implements it;
// tests use a recording fake. Every call takes effect at once.

#include "common/screen.h"

#include <string_view>

namespace volpe {

class Beeper {
public:
    virtual ~Beeper() = default;
    virtual void beep() = 0;
};

class ConsoleHost {
public:
    virtual ~ConsoleHost() = default;

    // The console window itself: its title, and shown-and-enabled or hidden-and-disabled.
    virtual void titolo(std::string_view testo) = 0;
    virtual void console_attiva(bool on) = 0;
    // Gives a list box a horizontal scroll extent exactly when its widest item does not fit
    // (`estensione_orizzontale`, list_extent.h).
    virtual void imposta_barra_orizzontale(std::string_view lista) = 0;
    // The blink timer (`Timer1`, 300 ms): each tick calls `LampeggioConsole::Timer1_Timer`.
    virtual void timer(bool attivo) = 0;

    // Back to the main window (visible, enabled, focused). `caricaedi_visibile`: the main window's
    // log-reading button shows again (pale yellow) because the intake folder holds a file; it is hidden
    // otherwise, and the label `Inserimento_OK` is hidden.
    virtual void torna_al_menu(bool caricaedi_visibile) = 0;
    // Back to the main window without touching its buttons.
    virtual void mostra_principale() = 0;
    // Hides the main window (the console opened from its menu).
    virtual void nascondi_principale() = 0;

    // The call-book archive window (created when first needed), shown or hidden.
    virtual Screen& archivio() = 0;
    virtual void mostra_archivio(bool on) = 0;

    // The band-classification window (created when first needed): its list filled with the classification
    // whose file holds `contenuto`, named `nome_cla_mostra`; and shown or hidden.
    virtual void elenca_cla_banda(std::string_view contenuto, std::string_view nome_cla_mostra) = 0;
    virtual void mostra_cla_banda(bool on) = 0;
};

} // namespace volpe
