#pragma once
// Where a refused log goes, and the one routine that puts it there.
//
// A refused log is either given a new name in its own folder (its whole file name followed by the reason) or
// moved into one of the reject folders of Field_day (copied, then deleted where it was). A move never
// overwrites: a name already taken in the reject folder gets a numbered suffix. Names are built from the
// log's whole file name; a "/" or "\" that log data would bring into a name becomes "_", so a name never
// leaves its folder. Failures throw VolpeError (the log then stays where it was).
//
// `instrada_log_respinto` is the reject routing of the intake: the reason is chosen by the first reject flag
// that is set, and the log is moved into `X-Log da ricontrollare` under its category, its name and the
// reason.

#include "common/dialogs.h"
#include "common/screen.h"
#include "contest/contest_paths.h"

#include <exception>
#include <filesystem>
#include <string>
#include <string_view>

namespace volpe {

enum class CartellaScarto {
    DaRicontrollare, // Field_day/X-Log da ricontrollare
    LogErrati,       // Field_day/X-log errati
    FileLogDoppi,    // Field_day/X-File_log_doppi
};

std::filesystem::path cartella_scarto(const ContestPaths& paths, CartellaScarto cartella);

// Moves the log into the reject folder under `nome`; returns where it now lies.
std::filesystem::path sposta_log(const ContestPaths& paths, const std::filesystem::path& log,
                                 CartellaScarto cartella, std::string_view nome);

// Moves the log into the reject folder under `nome` (sposta_log) and only then tells the operator `avviso`,
// which says that it was moved; returns where it now lies. When the move fails the log is still where it
// was: the operator is told so instead (`premessa` followed by messaggio_non_spostato) and the log's own path
// is returned.
std::filesystem::path sposta_e_avvisa(const ContestPaths& paths, const std::filesystem::path& log,
                                      CartellaScarto cartella, std::string_view nome, Dialogs& dialogs,
                                      std::string_view avviso, Icon icona = Icon::Exclamation,
                                      std::string_view premessa = {});

// " il file NON è stato spostato, si trova ancora in <log>" and the line naming the cause of `errore`.
std::string messaggio_non_spostato(const std::filesystem::path& log, const std::exception& errore);

// Gives the log the new name `<its file name><suffisso>` in its own folder; returns the new path. An occupied
// name is refused (VolpeError 75) and the log keeps its name.
std::filesystem::path rinomina_log(const std::filesystem::path& log, std::string_view suffisso);

// The reject flags of one log, in the routing's order of priority. A new set starts with every flag clear.
struct FlagScarto {
    bool err_manca_riga_qsorecord = false;
    bool err_manca_qso = false;
    bool err_locatore = false;
    bool err_qso_validi = false;
    bool err_numero_qso_validi = false;
    bool err_carattere = false;
    bool err_tabulazione = false;
};

// The reason the routing appends to the name, from the first flag set ("-_-log_errato.edi" when none is).
std::string suffisso_scarto(const FlagScarto& flag, int contarighe_2, int qso_locatore_errato);

struct LogDaInstradare {
    std::filesystem::path percorso; // the log
    std::string categoria;          // "1A" or "2A"
    FlagScarto flag;
    int contarighe_2 = 0;        // QSO line where the validation stopped (or QSO lines handled)
    int qso_locatore_errato = 0; // QSO with a wrong locator
};

// The reject routing: the window is set back to reading the next log, the log is moved into
// X-Log da ricontrollare as "<categoria> <file name><reason>", and the operator is told. Returns the new
// path (the log's own path when the move failed, and the operator was told).
std::filesystem::path instrada_log_respinto(const ContestPaths& paths, const LogDaInstradare& log,
                                            Screen& screen, Dialogs& dialogs);

// The routing's message, shown after a move into X-Log da ricontrollare.
extern const char* const kMessaggioSpostato;

} // namespace volpe
