// The console's shell: its load, the two ways back to the main window, the button row, "SALTA", the blink,
// the small handlers and the list selections.
#include "check/run/check_console.h"

#include "check/run/console_controls.h"
#include "check/run/console_messages.h"
#include "common/error_trap.h"
#include "common/errors.h"
#include "common/fs_util.h"

#include <stdexcept>

namespace volpe {

using namespace ctl::check;

CheckConsole::CheckConsole(ConsoleContext contesto, Screen& screen, Dialogs& dialogs, ConsoleHost& host,
                           Beeper& beeper)
    : ctx_(std::move(contesto)), screen_(screen), dialogs_(dialogs), host_(host), beeper_(beeper),
      comandi_(screen), lampeggio_(screen, host), frame_log_(screen),
      lista_classifica_(screen, listacall_banda),
      lista_errori_(ctx_.paths, classifica_, stazione_, screen, dialogs, comandi_), snapshot_(ctx_.paths),
      archivi_(ctx_.paths, ctx_.book_all_avvio, screen, dialogs, host, snapshot_, call_proposta_,
               [this](bool on) { opzione_book(on); }) {
    comandi_.registra_lista(listacall_banda, lista_classifica_);
    registra_gestori();
}

void CheckConsole::opzione_book(bool on) {
    opzioni_.imposta_Check5(on);
    spunta(Check5, on);
}

void CheckConsole::riporta_errore(const std::exception& e, int linea, std::string_view coda) {
    dialogs_.message(errore_imprevisto(e, linea, coda));
}

void CheckConsole::Form_Load() {
    opzioni_.al_caricamento();
    spunte_.azzera();
    spunta(vis_mess, false);
    screen_.checked(visualizza_doppi, false);
    spunta(visualizza_qso_doppi, false);
    spunta(no_control_time, opzioni_.spunta_no_control_time());
    screen_.visible(Label_control_time, true);
    screen_.caption(Label_control_time, msg_console::kOrarioDisattivoLabel);
    // Off is red, as the menu item shows it when unticked: on and off never share a colour.
    screen_.background(Label_control_time, colours::kRed);
    const CheckOptions& o = opzioni_;
    const std::pair<std::string_view, const CheckOption*> menu[] = {
        {Check5, &o.Check5()},   {check6, &o.check6()},         {check7, &o.check7()},
        {check8, &o.check8()},   {check9, &o.check9()},         {check10, &o.check10()},
        {check12, &o.check12()}, {NOT_IN_LOG, &o.NOT_IN_LOG()}, {NO_piumeno1, &o.NO_piumeno1()},
    };
    for (const auto& [voce, opzione] : menu)
        spunta(voce, opzione->spuntato);
    spunta(assegna_errore_qso, opzioni_.assegna_errore_qso());
    screen_.visible(chiudi_archivio, false);
    screen_.visible(Frame1, true);
    screen_.visible(La_info, false);
    ctx_.colori.hide_la_info();
    leggiclass();
}

void CheckConsole::torna_menu_Click() {
    // The check in progress goes first, after the operator's Yes; a No leaves the console as it is.
    if (stazione_.in_corso() && !comandi_.abbandona())
        return;
    if (classifica_.da_salvare()) {
        dialogs_.message(msg_console::kDeviSalvare);
        return;
    }
    if (stazione_.in_corso()) {
        dialogs_.message(msg_console::kFinisciControllo);
        return;
    }
    screen_.visible(prossimo, false);
    screen_.background(prossimo, Colour::button_face());
    screen_.visible(Controllo_terminato, false);
    host_.console_attiva(false);
    ctx_.ricarica.check_gia_usato = 1;
    screen_.visible(Frame_fine_controllo, false);
    host_.torna_al_menu(cartella_con_file(ctx_.paths.da_inserire()));
}

StazioneInEsame& CheckConsole::affida_stazione() {
    if (stazione_affidata_)
        throw std::logic_error("the station under check handed out twice");
    stazione_affidata_ = true;
    return stazione_;
}

void CheckConsole::exit_Click() {
    // A check in progress is never left open behind a hidden console: "uscita" asks the question of the drop
    // as "Exit" does. No leaves the console as it is. Yes drops the check, which leaves nothing unsaved: the
    // console is left at rest without the warning about unsaved data.
    bool lasciato = false;
    if (stazione_.in_corso()) {
        if (!comandi_.abbandona())
            return;
        lasciato = !stazione_.in_corso();
    }
    if (!lasciato)
        dialogs_.message(msg_console::kDatiNonSalvati);
    host_.console_attiva(false);
    host_.mostra_principale();
}

void CheckConsole::chiudi_Click() {
    for (std::string_view b : kRigaPulsanti)
        screen_.visible(b, true);
    screen_.visible(ordina, true);
    frame_log_.mostra(false);
    screen_.visible(Frame_Classifica_gene_banda, true);
    screen_.visible(Picture_semaf, true);
}

void CheckConsole::abilita_pulsanti() {
    for (std::string_view b : {elenco, unici, cek_rst, aggiorna_punt_class, torna_menu})
        screen_.visible(b, true);
    screen_.visible(Picture_semaf, true);
}

void CheckConsole::nasondi_Click() {
    int linea = 0;
    const auto segnala = [&](const std::exception& e) {
        riporta_errore(e, linea, msg_console::kCodaNasondi);
    };
    in_trap(segnala, [&] {
        linea = 1;
        lampeggio_.ferma_lampeggio();
        linea = 2;
        screen_.visible(Frame_unici, false);
        screen_.visible(Frame_Controllo_locatori, true);
        linea = 3;
        // The rows of the skipped stages go out of view and out of reach: no booking takes a row of them.
        for (std::string_view l : {Lista_err_orario, Lista_dubbi, Lista_locatori})
            comandi_.svuota_lista(l);
        // With no doubt left, its verdicts and look-ups have nothing to act on.
        for (std::string_view b :
             {conferma_errore, QSO_ok, errore_call, database, Tutti_call, Tutti_loc, internet2})
            screen_.enabled(b, false);
        screen_.caption(kmerr, "");
        screen_.background(kmerr, Colour::button_face());
        linea = 4;
        screen_.visible(elenco, true);
        screen_.enabled(cek_rst, true);
        screen_.background(cek_rst, colours::kGreen);
        screen_.background(unici, Colour::button_face());
        screen_.enabled(unici, false);
        linea = 5;
        frame_log_.chiudi();
        screen_.visible(Frame_Classifica_gene_banda, true);
        linea = 6;
        stazione_.salta();
    });
}

void CheckConsole::elimina_L_Click() {
    dialogs_.message(msg_console::kVaiASoloClassifica);
}

void CheckConsole::Label7_Click() {
    beeper_.beep();
    beeper_.beep();
}

void CheckConsole::OM_UN_ok_Click() {
    beeper_.beep();
    beeper_.beep();
}

void CheckConsole::Text3_Click() {
    beeper_.beep();
}

void CheckConsole::apri_dal_menu(std::string_view titolo) {
    host_.console_attiva(true);
    screen_.visible(Frame_Controllo_locatori, false);
    screen_.visible(Controllo_terminato, false);
    host_.nascondi_principale();
    if (ricarica_dovuta()) {
        svuota_classifica();
        dialogs_.message(msg_console::kRicaricaClassifica);
    } else {
        rileggi_classifica_cambiata();
    }
    host_.titolo(titolo);
}

void CheckConsole::rileggi_classifica_cambiata() {
    // Another step rewrote the file since the console loaded or saved it (step 6 writes multipliers and
    // totals and sorts it): with no station in hand and nothing to save, the list shows what the file holds
    // now, as a new load of it would, instead of the rows of before.
    if (classifica_.righe().empty() || stazione_.in_corso() || classifica_.da_salvare() ||
        !classifica_.cambiata())
        return;
    int linea = 1;
    const auto segnala = [&](const std::exception& e) {
        riporta_errore(e, linea, msg_console::kCodaCaricoVeloce);
    };
    in_trap(segnala, [&] {
        const std::string file = classifica_.file();
        reset_console();
        linea = 2;
        classifica_.scegli(file);
        if (!leggi_classifica())
            return;
        linea = 3;
        fine_carico(false);
    });
}

bool CheckConsole::ricarica_dovuta() {
    if (!ctx_.ricarica.ricarica_dovuta())
        return false;
    archivi_.da_ricaricare();
    return true;
}

void CheckConsole::svuota_classifica() {
    classifica_.svuota();
    svuota_lista_classifica();
}

void CheckConsole::applica_colori() {
    const std::pair<std::string_view, std::string_view> bottoni[] = {{"1A", Option1}, {"2A", Option2}};
    for (const auto& [categoria, bottone] : bottoni)
        if (auto c = ctx_.colori.colour(categoria))
            screen_.background(bottone, Colour::rgb(c->red, c->green, c->blue));
    if (ctx_.colori.la_info_visible())
        screen_.visible(La_info, true);
}

void CheckConsole::spunta(std::string_view voce, bool on) {
    screen_.checked(voce, on);
}

} // namespace volpe
