#pragma once
// A contest folder in a temporary directory, the contest settings of a valid contest, the run's flags, and
// one console engine over the recording fakes. The console is not loaded (`Form_Load`): its options keep
// their start values, with the time check on.

#include "check/run/check_console.h"
#include "check/run/console_fakes.h"
#include "common/text.h"
#include "contest/classification_file.h"
#include "contest/coerenza_archivi.h"
#include "support/edi_builder.h"
#include "support/recording_screen.h"
#include "support/scripted_dialogs.h"
#include "support/station_row.h"
#include "support/temp_dir.h"

#include <memory>
#include <string>
#include <vector>

namespace volpe::test {

// A station row of 122 characters: the call at 1-12, checked (figures at 92-104) or not, and the final
// score at 105-114.
inline std::string riga_stazione(std::string_view call, std::string_view finale, bool esaminata = false) {
    RigaStazione r(call);
    r.locatore("JN45AB").dichiarati(fit_right("500", 10));
    if (esaminata)
        r.esito("    2     120");
    return r.finale(" " + std::string(finale));
}

// The refusal of a classification row that is not as the program writes it (cut short or changed): its file,
// its line and text, and what the console does not do (`conseguenza`). The way out is the deletion of the
// station `stazione` (of 1A) and its filing again, when the station list names it; else the whole file's.
inline std::string rifiuto_riga_classifica(const std::filesystem::path& file, std::size_t linea,
                                           std::string_view testo, std::string_view conseguenza,
                                           std::string_view stazione = {}) {
    ArchivioRifiutato r;
    r.file = file;
    r.riga = linea;
    r.testo = std::string(testo);
    r.motivo = "non \xE8 una riga di classifica come la scrive il programma (tagliata o cambiata)";
    if (!stazione.empty()) {
        r.call = std::string(stazione);
        r.categoria = "1A";
        r.rimedio = Rimedio::CancellaEReinserisci;
    }
    return msg_archivi::rifiutato(r, conseguenza);
}

struct ConsoleFixture {
    ConsoleFixture() : paths(dir.path()) {
        std::filesystem::create_directories(paths.categoria("1A"));
        std::filesystem::create_directories(paths.categoria("2A"));
        std::filesystem::create_directories(paths.da_inserire());
        impostazioni.nome_contest_scelto = "BRUGHIERA";
        impostazioni.anno_contest = "2024";
        impostazioni.data_inizio_contest = "240601";
        impostazioni.data_fine_contest = "240602";
        lock_program(paths);
        nuova_console();
    }

    void nuova_console() {
        console = std::make_unique<CheckConsole>(
            ConsoleContext{paths, impostazioni, "0.3.9", ricarica, colori, book_all_avvio}, screen, dialogs,
            host, beeper);
    }

    std::filesystem::path cla(std::string_view categoria) const {
        return *percorso_classifica(paths, categoria);
    }

    // Writes a classification: the header and the rows given.
    void scrivi_classifica(const std::filesystem::path& file, const std::vector<std::string>& righe) {
        std::vector<std::string> tutte{std::string(intestazione_cla)};
        tutte.insert(tutte.end(), righe.begin(), righe.end());
        write_crlf(file, tutte);
    }

    TempDir dir;
    ContestPaths paths;
    ContestSettings impostazioni;
    ReloadFlags ricarica;
    CategoryColours colori;
    // The call book's counts as start-up found them, which `nuova_console` gives the console.
    ConteggiBook book_all_avvio;
    RecordingScreen screen;
    ScriptedDialogs dialogs;
    FakeConsoleHost host;
    CountingBeeper beeper;
    std::unique_ptr<CheckConsole> console;
};

} // namespace volpe::test
