#pragma once
// The intake as the main window drives it: the button `caricaedi` ("Leggi file .EDI") reads logs, the button
// `Marcafile` ("Inserisci File") files the log in hand, and the two check boxes `ins_auto` and `turbo` file
// each accepted log at once and, in turbo mode, go straight on to the next log.
//
// The session holds, between clicks, only the log that is ready to file, the category-correction block, the
// name the open dialog proposes and the running total of filed QSOs. Each click shows its work on the main
// window through `Screen` as it goes, and lets the window repaint between the logs of a turbo loop; a run
// that does not leave a log ready to file ends with the one back-to-idle routine (`torna_a_riposo`). The open
// dialog takes only a log lying directly in the intake folder `03_Log_Ita_da_inserire`; a file chosen
// anywhere else is refused before anything is read or written. A turbo loop ends when the operator cancels
// the open dialog, when a log is refused, or when the intake folder holds no more logs.

#include "common/dialogs.h"
#include "common/province_table.h"
#include "common/screen.h"
#include "contest/category_colours.h"
#include "contest/contest_paths.h"
#include "contest/contest_settings.h"
#include "contest/reload_flags.h"
#include "intake/intake_run.h"
#include "intake/log_filing.h"
#include "intake/tabella_qso.h"

#include <optional>
#include <string>

namespace volpe {

struct OpzioniInserimento {
    bool ins_auto = false; // "Inserimento automatico": an accepted log is filed at once
    bool turbo = false;    // "Inserimento Turbo": ... and the open dialog comes back for the next log
};

struct RisultatoClick {
    std::optional<std::string> fine_programma; // the program ends after this message
    Icon icona_fine = Icon::None;
    int letti = 0;    // intake runs made
    int inseriti = 0; // logs filed
};

// What the filing reads of a log the intake found ready to file.
DatiArchiviazione dati_archiviazione(const LogValidato& log);

class IntakeSession {
public:
    IntakeSession(const ContestPaths& paths, Dialogs& dialogs, Screen& screen, ContestSettings& impostazioni,
                  const ProvinceTable& province, CategoryColours& colori, ReloadFlags& flags);

    // `caricaedi_Click`: one intake run (in turbo mode, one run per log until the loop ends).
    RisultatoClick caricaedi_Click(const OpzioniInserimento& opzioni);
    // `Marcafile_Click` (also the File item "Inserisci file" and the keys): files the log in hand.
    RisultatoClick Marcafile_Click(const OpzioniInserimento& opzioni);
    // "Apri file log EDI": withdraws the filing of the log in hand and re-arms `caricaedi`.
    RisultatoClick apri_Click();

    const std::optional<LogValidato>& log_pronto() const { return pronto_; }
    bool blocco_inserimento() const { return blocco_inserimento_; }
    // The category correction done: the filing is no longer blocked.
    void categoria_corretta() { blocco_inserimento_ = false; }
    double totale_qso_inseriti() const { return totale_qso_inseriti_; }
    // What "&Visualizza log" shows: the last log a run read, with the QSO table its validation left (empty
    // when the run stopped before the validation). Kept after the run, whatever became of the log.
    const LogDaMostrare& log_da_mostrare() const { return mostra_; }
    // Another step hands the viewer a file of its own (a classification it loaded): the viewer shows that
    // file, with no QSO table, until the next run reads a log.
    void mostra_file(std::filesystem::path file) { mostra_ = LogDaMostrare{std::move(file), {}}; }
    // The log whose file name the last refusal of the name rule refused (its full path, its whole name), for
    // the name correction; empty when no run refused a name.
    const std::filesystem::path& log_nome_rifiutato() const { return log_nome_rifiutato_; }
    std::string& nuovo_nome_file() { return nuovo_nome_file_; }

private:
    // Files the log in hand, showing the filing on the window; true when it was filed.
    bool inserisci(const OpzioniInserimento& opzioni);

    const ContestPaths& paths_;
    Dialogs& dialogs_;
    Screen& screen_;
    ContestSettings& impostazioni_;
    const ProvinceTable& province_;
    CategoryColours& colori_;
    ReloadFlags& flags_;
    IndiceLibrerie librerie_;

    std::optional<LogValidato> pronto_;
    bool blocco_inserimento_ = false;
    std::string nuovo_nome_file_;
    double totale_qso_inseriti_ = 0.0;
    LogDaMostrare mostra_;
    std::filesystem::path log_nome_rifiutato_;
};

} // namespace volpe
