/*
 * Runs an intake session without windows over every .edi log in the contest's to-insert folder. It
 * builds the settings from the contest-date file, the province table, colours and reload flags the
 * session needs. Each log path is queued as a file-dialog answer, and caricaedi_Click is pressed
 * until the queue is empty. Logs offered, clicks, logs read and logs filed are summed into
 * BatchIntake.
 */
#include "support/batch_intake.h"

#include "common/clock.h"
#include "common/fs_util.h"
#include "common/province_table.h"
#include "contest/category_colours.h"
#include "contest/contest_settings.h"
#include "contest/reload_flags.h"
#include "intake/intake_session.h"
#include "support/recording_screen.h"

namespace volpe::test {

BatchIntake intake_folder(const ContestPaths& paths, AutoDialogs& dialogs) {
    BatchIntake out;
    ContestSettings settings;
    settings.valori_iniziali(SystemClock().today());
    carica_datacontest(paths.in_field_day(names::kDataContest), settings);
    ProvinceTable province;
    province.elenco_province_click();
    CategoryColours colours;
    ReloadFlags flags;
    Screen& screen = NoWindow::screen();
    IntakeSession session(paths, dialogs, screen, settings, province, colours, flags);

    // Every log is queued before the first click, so each click's file dialog takes the next path
    // in folder-listing order.
    for (const auto& log : list_files(paths.da_inserire(), ".edi")) {
        dialogs.queue_file(log.string());
        ++out.offered;
    }
    const OpzioniInserimento turbo{true, true};
    while (dialogs.files_left() > 0) {
        const std::size_t before = dialogs.files_left();
        const RisultatoClick click = session.caricaedi_Click(turbo);
        ++out.clicks;
        out.runs += click.letti;
        out.filed += click.inseriti;
        // An end-of-program result stops the loop at once and is reported to the caller.
        if (click.fine_programma) {
            out.program_ended = click.fine_programma;
            break;
        }
        // If a click took no queued path, another click would do the same forever, so the loop
        // stops.
        if (dialogs.files_left() == before)
            break; // the run ended before its dialog (no log left in the folder)
    }
    return out;
}

} // namespace volpe::test
