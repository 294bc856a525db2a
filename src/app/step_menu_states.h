#pragma once
// The states of the work steps of the main window's menu "&PROCEDURA di controllo", of the other items that
// write into the contest folder (the copies of the error lists) and of the log-reading button, as start-up
// leaves them. A ticked item is always also disabled.

#include <initializer_list>

namespace volpe {

struct MenuItemState {
    bool abilitato = true;
    bool spuntato = false;
    friend bool operator==(const MenuItemState&, const MenuItemState&) = default;
};

struct StepMenuStates {
    MenuItemState nome_contest;             // 1) Data e anno del contest
    MenuItemState restore_1KM;              // 2) Ricalcola log a 1 punto a KM
    MenuItemState Rinomina_ita;             // 3) &Rinomina i file dei log
    MenuItemState Inserire_log;             // 4) &Leggere e Inserire i log
    MenuItemState controlla_locatori;       // 5) &CONTROLLO e VERIFICA LOG
    MenuItemState Punteggio_Moltiplicatori; // 6) Moltiplicatori
    MenuItemState rep_cla;                  // 7) Esporta &Classifica in Excel
    MenuItemState Lista_errori_enti;        // File errori > Lista errori
    bool caricaedi_visibile = false;        // the button "Leggi file .EDI"

    // After a start-up stopped by an unexpected error: no work step can be started (step 1 stays, to choose
    // the contest again).
    void disabilita_tutti() {
        for (MenuItemState* item : {&restore_1KM, &Rinomina_ita, &Inserire_log, &controlla_locatori,
                                    &Punteggio_Moltiplicatori, &rep_cla})
            item->abilitato = false;
        caricaedi_visibile = false;
    }
    // After a start-up stopped on a folder the program must not write in (a folder of the tree that is a
    // link, a change that could not be undone): no item that writes can be started, step 1 and the copies of
    // the error lists included.
    void disabilita_scritture() {
        disabilita_tutti();
        nome_contest.abilitato = false;
        Lista_errori_enti.abilitato = false;
    }

    friend bool operator==(const StepMenuStates&, const StepMenuStates&) = default;
};

} // namespace volpe
