#pragma once
// The error list of the station under check as the console shows it (`List_errori`): the station's list file
// as last loaded, one line of the file a row, shown or hidden through this alone, with the two buttons that
// toggle it (`vis_err`, `vis_err2`).
//
// The file is named by the station's call and the category in hand (`lista_errori_in_console`): a call that
// could lead outside the category folder is refused with a message and nothing is read. A missing list is
// told. An unexpected error is reported with the program's unexpected-error message.

#include "check/run/classifica_in_mano.h"
#include "check/run/comandi_console.h"
#include "check/run/lista_console.h"
#include "check/run/stazione_in_esame.h"
#include "common/dialogs.h"
#include "common/screen.h"
#include "contest/contest_paths.h"

#include <string>
#include <string_view>
#include <vector>

namespace volpe {

class ListaErroriConsole {
public:
    // Registers its rows with `comandi` as the rows of `List_errori`.
    ListaErroriConsole(const ContestPaths& paths, const ClassificaInMano& classifica,
                       const StazioneInEsame& stazione, Screen& screen, Dialogs& dialogs,
                       ComandiConsole& comandi);

    // The list shown and loaded again from the station's file.
    void carica();
    void nascondi();
    bool visibile() const { return visibile_; }
    // Its lines as last loaded.
    const std::vector<std::string>& righe() const { return righe_.righe(); }
    // The two buttons: each shows the list (and says it closes it) or hides it (and says it shows it).
    void vis_err_Click();
    void vis_err2_Click();

private:
    void vedi(std::string_view pulsante, std::string_view apri, std::string_view chiudi);

    const ContestPaths& paths_;
    const ClassificaInMano& classifica_;
    const StazioneInEsame& stazione_;
    Screen& screen_;
    Dialogs& dialogs_;
    ListaConsole<std::string> righe_;
    bool visibile_ = false;
};

} // namespace volpe
