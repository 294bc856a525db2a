#pragma once
// The last stage of an intake run: the already-inserted check, the reconciliation of the QSO counts and the
// acceptance tail that leaves a log ready to file, or the refusal that moves or renames it.
//
// `accetta_log` runs after the per-QSO validation and the recomputed-marker check. It acts on the
// validation's outcome (no province codes, a bad time, a refusal), refuses a station already filed in its
// category, checks the counts, and then prepares the window for the filing; it also compares the category in
// the file name with the declared one (whether or not the category library exists yet). Every refusal says
// why in its message and moves or renames the log with the one move routine of the intake; nothing is
// written to the stores. What the window shows goes through `Screen` as it is decided. Moves throw VolpeError
// (the log stays where it was).
//
// `torna_a_riposo` is the one routine that sets the window back to reading the next log; the intake runs
// it after every run that does not leave a log ready to file, so no refusal leaves the menus disabled.

#include "common/dialogs.h"
#include "common/screen.h"
#include "contest/contest_paths.h"
#include "contest/indice_librerie.h"
#include "intake/reject_routing.h"
#include "intake/validazione_log.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace volpe {

// What the last checks read, as the intake run left it.
struct DatiAccettazione {
    std::filesystem::path percorso_log; // `percorso_scelto`
    std::string nome_file_log;          // the log's file name, as the reject names are built from it
    std::string categoria;              // "1A" or "2A"
    std::string call_log;               // 12 characters
    int qso_totali_log = 0;             // the N of "[QSORecords;N"
    std::string campo_qso;              // declared valid QSOs (CQSOs), as the header stage cut it
    int qso_validi_log = 0;             // the same as a number
    int qso_non_validi_dichiarati = 0;  // N less the declared valid QSOs
};

enum class EsitoAccettazione {
    Pronto,        // `Marcafile` shown and focused: the log is ready to file
    NonInseribile, // the "sotto ZERO" warning: the log stays where it is, unfiled
    Respinto,      // moved into a reject folder or renamed in place (`destinazione`)
    Fermato,       // refused and left where it is under its own name
};

struct RisultatoAccettazione {
    EsitoAccettazione esito = EsitoAccettazione::Fermato;
    std::filesystem::path destinazione;
    int righe_caricate = 0; // lines of the category library (0 when it does not exist yet)
};

// `librerie` keeps what was read of the category libraries between runs; without it the library is read
// whole.
RisultatoAccettazione accetta_log(const ContestPaths& paths, const DatiAccettazione& dati,
                                  const ValidazioneLog& v, Screen& screen, Dialogs& dialogs,
                                  IndiceLibrerie* librerie = nullptr);

// The reject routing for a log the validation refused, with the validation's flags and `extra` (the flags the
// run raised itself, and those of the count reconciliation).
std::filesystem::path instrada_validazione(const ContestPaths& paths, const DatiAccettazione& dati,
                                           const ValidazioneLog& v, FlagScarto extra, Screen& screen,
                                           Dialogs& dialogs);

// The window back at reading the next log: `Marcafile` hidden and "Inserisci file" disabled, `caricaedi`
// shown and focused, and the menus an accepted log disabled enabled again (step 5 only once a classification
// file exists, as at start-up).
void torna_a_riposo(const ContestPaths& paths, Screen& screen);

// The messages of the last checks.
namespace msg_accettazione {
inline constexpr std::string_view kGiaInserito = " log gi\xE0 inserito in questa categoria";
std::string sotto_zero();
std::string senza_province();
inline constexpr std::string_view kOraNonValida =
    " Introduzione log interrotta. Controlla manualmente il log";
// Counts differ, no duplicates in the log. `n` is the number of QSO records present.
std::string conteggio_senza_doppi(const DatiAccettazione& dati, const ValidazioneLog& v, int n);
// Counts differ, duplicates present.
std::string conteggio_con_doppi(const DatiAccettazione& dati, const ValidazioneLog& v, int n);
std::string nome_e_categoria(std::string_view categoria, std::string_view categoria_nel_nome);
} // namespace msg_accettazione

} // namespace volpe
