#pragma once
// The program-wide state that the windows share: paths, version texts, contest settings, the province table,
// the reload flags and the reference stores loaded at start-up. One instance lives for the whole run, owned
// by the application object; engine code receives it by reference.

#include "app/version_texts.h"
#include "common/province_table.h"
#include "contest/call_book.h"
#include "contest/category_colours.h"
#include "contest/contest_paths.h"
#include "contest/contest_settings.h"
#include "contest/reload_flags.h"

#include <filesystem>
#include <string>

namespace volpe {

struct AppState {
    explicit AppState(std::filesystem::path cartella_programma, std::filesystem::path cartella_avvio = {})
        : paths(std::move(cartella_programma)), cartella_corrente(std::move(cartella_avvio)) {}

    ContestPaths paths;                      // every folder and file, from the program folder
    std::filesystem::path cartella_corrente; // the current folder when the program started (never changed)
    VersionTexts versione;
    ContestSettings impostazioni;
    ProvinceTable tabella_province;
    ReloadFlags ricarica;
    CategoryColours colori_categoria; // the check console's category colours, recoloured by the filing

    // The call book's counts as start-up found them (start-up writes them; the check console is given them
    // when it is made, then keeps its own). The station list and the total library are not held here: the
    // check console reads them (the station list through its snapshot).
    ConteggiBook book;

    // The rename window's load reads it: 1 while the window was opened from the menu.
    int rinomina_da_menu = 0;

    // The own locator of the last log read (set by the intake; the button "controlla DX" reads it).
    std::string locatore_log;
};

} // namespace volpe
