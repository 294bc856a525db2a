#pragma once
// The flags that tie the check console to the rest of the program: they tell the console when the
// classification it holds has gone stale. Each is 0 or 1 for the whole run.

namespace volpe {

struct ReloadFlags {
    int log_inserito = 0;             // a log was filed since the console last reloaded
    int log_cancellato = 0;           // a station was deleted from every contest file
    int classifica_da_ricaricare = 0; // the classification in the console is stale
    int check_gia_usato = 0;          // the console has been left through its exit at least once; never reset

    // The reload test of the step-5 menu item and of the console's "Solo Classifica": when a log has been
    // filed and the console has been left at least once, the warning is due; the flags then record that it
    // was given (`log_inserito` 0, `classifica_da_ricaricare` 1). Returns whether to warn.
    bool ricarica_dovuta() {
        if (log_inserito != 1 || check_gia_usato != 1)
            return false;
        log_inserito = 0;
        classifica_da_ricaricare = 1;
        return true;
    }
};

} // namespace volpe
