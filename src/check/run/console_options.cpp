// The option menus: each writes its option through `CheckOptions` and shows the tick of the value written.
#include "check/run/check_console.h"
#include "check/run/console_controls.h"
#include "check/run/console_messages.h"
#include "check/run/error_messages.h"

#include <array>

namespace volpe {

using namespace ctl::check;

// inverti returns the value it has just stored, so the tick always shows what CheckOptions now
// holds rather than the item's earlier look.
void CheckConsole::interruttore(std::string_view voce, CheckOptions::Interruttore opzione) {
    spunta(voce, opzioni_.inverti(opzione));
}

void CheckConsole::check6_Click() {
    interruttore(check6, CheckOptions::Interruttore::check6);
}
void CheckConsole::check12_Click() {
    interruttore(check12, CheckOptions::Interruttore::check12);
}
void CheckConsole::NOT_IN_LOG_Click() {
    interruttore(NOT_IN_LOG, CheckOptions::Interruttore::NOT_IN_LOG);
}
void CheckConsole::NO_piumeno1_Click() {
    interruttore(NO_piumeno1, CheckOptions::Interruttore::NO_piumeno1);
}

// This option flips through its own call, not through Interruttore; the tick again takes the value
// returned.
void CheckConsole::assegna_errore_qso_Click() {
    spunta(assegna_errore_qso, opzioni_.inverti_assegna_errore_qso());
}

// The tick is read back from the options after the clear, so it matches whatever
// togli_assegna_errore_qso left.
void CheckConsole::togli_assegna_errore_qso() {
    opzioni_.togli_assegna_errore_qso();
    spunta(assegna_errore_qso, opzioni_.assegna_errore_qso());
}

void CheckConsole::vis_mess_Click() {
    spunta(vis_mess, spunte_.inverti_vis_mess());
}

// Turning on sets the option and the tick first; with no call book present, both go back to false
// after the message, so the item ends unticked.
void CheckConsole::Check5_Click() {
    if (opzioni_.Check5().spuntato) {
        opzioni_.imposta_Check5(false);
        spunta(Check5, false);
        return;
    }
    opzioni_.imposta_Check5(true);
    spunta(Check5, true);
    if (archivi_.dati().book_presente == 0) {
        dialogs_.message(msg_console::kCheck5Impossibile);
        opzioni_.imposta_Check5(false);
        spunta(Check5, false);
    }
}

// The label is made visible in both branches; only its caption and colour follow the new value.
void CheckConsole::no_control_time_Click() {
    const bool on = opzioni_.inverti_controllo_orario();
    spunta(no_control_time, on);
    screen_.visible(Label_control_time, true);
    if (on) {
        screen_.caption(Label_control_time, msg_console::kOrarioAttivoLabel);
        screen_.background(Label_control_time, colours::kGreen);
        if (spunte_.visualizza_messaggi())
            dialogs_.message(msg_console::kOrarioAttivo);
    } else {
        screen_.caption(Label_control_time, msg_console::kCheckTimeDisattivato);
        screen_.background(Label_control_time, colours::kRed);
        if (spunte_.visualizza_messaggi())
            dialogs_.message(msg_console::kOrarioDisattivo);
    }
}

// The label turns red with the duplicates text whatever value the tick shows.
void CheckConsole::controllo_orario_con_doppi() {
    opzioni_.controllo_orario_con_doppi();
    spunta(no_control_time, opzioni_.spunta_no_control_time());
    screen_.visible(Label_control_time, true);
    screen_.caption(Label_control_time, msg_errori::kDuplicatiAttivi);
    screen_.background(Label_control_time, colours::kRed);
}

// The presence group: the four ticks shown after the click.
void CheckConsole::gruppo_presenze(int cliccato) {
    // The four items act as one group: scegli_presenze gets the clicked index, and then all four
    // ticks are re-read, so check8_Click (index 1) also shows whatever the call left in check7,
    // check9 and check10.
    opzioni_.scegli_presenze(cliccato);
    const CheckOptions& o = opzioni_;
    const std::array<std::pair<std::string_view, const CheckOption*>, 4> gruppo{{
        {check7, &o.check7()},
        {check8, &o.check8()},
        {check9, &o.check9()},
        {check10, &o.check10()},
    }};
    for (const auto& [voce, opzione] : gruppo)
        spunta(voce, opzione->spuntato);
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
