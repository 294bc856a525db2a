// The option menus: each switch is a ticked menu item and a 0/1 flag the checks read.
#include "check/run/check_console.h"
#include "check/run/console_controls.h"
#include "check/run/console_messages.h"

#include <array>

namespace volpe {

using namespace ctl::check;

void CheckConsole::interruttore(std::string_view voce, CheckOption& opzione) {
    opzione.spuntato = !opzione.spuntato;
    opzione.valore = opzione.spuntato ? 1 : 0;
    spunta(voce, opzione.spuntato);
}

void CheckConsole::check6_Click() {
    interruttore(check6, ctx_.opzioni.check6);
}
void CheckConsole::check12_Click() {
    interruttore(check12, ctx_.opzioni.check12);
}
void CheckConsole::NOT_IN_LOG_Click() {
    interruttore(NOT_IN_LOG, ctx_.opzioni.NOT_IN_LOG);
}
void CheckConsole::NO_piumeno1_Click() {
    interruttore(NO_piumeno1, ctx_.opzioni.NO_piumeno1);
}

void CheckConsole::assegna_errore_qso_Click() {
    const bool on = spunte_.inverti_assegna_errore_qso();
    ctx_.opzioni.opz_assegna_errore_qso = on ? 1 : 0;
    spunta(assegna_errore_qso, on);
}

void CheckConsole::vis_mess_Click() {
    spunta(vis_mess, spunte_.inverti_vis_mess());
}

void CheckConsole::Check5_Click() {
    CheckOption& o = ctx_.opzioni.Check5;
    if (o.spuntato) {
        o = {false, 0};
        spunta(Check5, false);
        return;
    }
    o = {true, 1};
    spunta(Check5, true);
    if (archivi_.dati().book_presente == 0) {
        dialogs_.message(msg_console::kCheck5Impossibile);
        o = {false, 0};
        spunta(Check5, false);
    }
}

void CheckConsole::no_control_time_Click() {
    const bool on = spunte_.inverti_no_control_time();
    spunta(no_control_time, on);
    screen_.visible(Label_control_time, true);
    if (on) {
        ctx_.opzioni.controllo_orario_disattivo = 0;
        screen_.caption(Label_control_time, msg_console::kOrarioAttivoLabel);
        screen_.background(Label_control_time, colours::kGreen);
        if (spunte_.visualizza_messaggi())
            dialogs_.message(msg_console::kOrarioAttivo);
    } else {
        ctx_.opzioni.controllo_orario_disattivo = 1;
        screen_.caption(Label_control_time, msg_console::kCheckTimeDisattivato);
        screen_.background(Label_control_time, colours::kRed);
        if (spunte_.visualizza_messaggi())
            dialogs_.message(msg_console::kOrarioDisattivo);
    }
}

// The presence group: the clicked item's tick toggles and the other three are unticked; `check8` to
// `check10` set their own flag from the tick and clear the other two of them; `opz_presenze_zero` is 1
// after every click in the group.
void CheckConsole::gruppo_presenze(int cliccato) {
    CheckOptions& o = ctx_.opzioni;
    const std::array<std::pair<std::string_view, CheckOption*>, 4> gruppo{{
        {check7, &o.check7},
        {check8, &o.check8},
        {check9, &o.check9},
        {check10, &o.check10},
    }};
    const bool spuntato = !gruppo[static_cast<std::size_t>(cliccato)].second->spuntato;
    for (std::size_t i = 0; i < gruppo.size(); ++i) {
        const bool questo = static_cast<int>(i) == cliccato;
        gruppo[i].second->spuntato = questo && spuntato;
        spunta(gruppo[i].first, gruppo[i].second->spuntato);
        if (cliccato > 0 && i > 0)
            gruppo[i].second->valore = questo && spuntato ? 1 : 0;
    }
    o.check7.valore = 1;
}

void CheckConsole::check7_Click() {
    gruppo_presenze(0);
}
void CheckConsole::check8_Click() {
    gruppo_presenze(1);
}
void CheckConsole::check9_Click() {
    gruppo_presenze(2);
}
void CheckConsole::check10_Click() {
    gruppo_presenze(3);
}

} // namespace volpe
