#pragma once
// Filing an accepted log (`Marcafile_Click`, engine side).
//
// Guarantees: a filing either writes every line of the log into every store (the category and contest QSO
// stores, the two libraries, the classification row, the station's error list and the two station lists)
// and moves the log into its category folder, or it changes nothing at all. Every target is checked and every
// line built in memory before the first byte is written; a failure while writing or moving cuts every file
// back to what it was and is reported to the operator. The log must lie directly in the intake folder
// `03_Log_Ita_da_inserire`; a log chosen anywhere else is refused before anything is written.
//
// The writes and the move are one change of the files (transazione.h): a filing killed half-way is undone
// the next time the folder is opened. A filing runs only while this process holds the lock of the program
// folder and no change is left half-made (program_lock.h).
//
// After a filing the check console's category colours are read again (`leggiclass`) and `log_inserito` is 1.
// Messages go through the dialogs; the caller sets the window's controls from the
// result.

#include "common/dialogs.h"
#include "contest/category_colours.h"
#include "contest/classification_file.h"
#include "contest/contest_paths.h"
#include "contest/indice_librerie.h"
#include "contest/reload_flags.h"
#include "contest/transazione.h"
#include "intake/tabella_qso.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace volpe {

// What the filing reads, as the intake run of this log left it.
struct DatiArchiviazione {
    std::filesystem::path percorso_log; // `percorso_scelto`: the log's full path
    std::string nome_file_log;          // its file name
    std::string categoria;              // "1A" or "2A"
    std::string banda;                  // text of the band box (`Banda`), "144M"
    std::string provincia_log;          // own province code, trimmed
    std::string data_inizio_file;       // contest days as this run read them (YYMMDD)
    std::string data_fine_file;
    CampiRigaArchiviata riga;              // call_log, campo_locatore and the row's fields
    std::vector<std::string> record_qso;   // the log's QSO records (`righe_log` rows prima..ultima)
    TabellaQso tabella;                    // the QSO table the validation filled
    int num_righe_qso = 0;                 // QSO table rows 1..num_righe_qso + 1 reach the libraries
    std::vector<std::string> lista_errori; // the station's error list as the validation built it
    bool blocco_inserimento = false;       // the category must be corrected first
};

enum class EsitoArchiviazione {
    Archiviato,   // filed and moved
    DaCorreggere, // `blocco_inserimento`: " devi aggiornare la categoria prima di inserire il file"
    GiaInserito,  // the category library already holds the call
    Rifiutato,    // not in the intake folder, gone, or a points text that is not a number; nothing written
    Fallito,      // a store or the move failed; every file is as it was
};

struct RisultatoArchiviazione {
    EsitoArchiviazione esito = EsitoArchiviazione::Rifiutato;
    std::filesystem::path destinazione; // where the log now lies (Archiviato)
    int righe_caricate = 0;             // lines of the category library after the filing
};

// Names every write of the filing in `scritture`, each line built in memory. Returns 0, or the first QSO
// table row whose points text is not a number (then the caller must write nothing).
int prepara_linee(const ContestPaths& paths, const DatiArchiviazione& dati, Transazione& scritture);

// Everything the filing touches besides its data.
struct AmbienteArchiviazione {
    const ContestPaths& paths;
    Dialogs& dialogs;
    CategoryColours& colori;
    ReloadFlags& flags;
    // What was read of the category libraries between filings; without it the library is read whole.
    IndiceLibrerie* librerie = nullptr;
};

RisultatoArchiviazione archivia_log(const DatiArchiviazione& dati, AmbienteArchiviazione& env);

// True when `log` lies directly in the intake folder `03_Log_Ita_da_inserire` (not in a folder below it).
bool nella_cartella_intake(const ContestPaths& paths, const std::filesystem::path& log);

// Messages of the filing.
namespace msg_archiviazione {
inline constexpr std::string_view kDaCorreggere = " devi aggiornare la categoria prima di inserire il file";
inline constexpr std::string_view kGiaInserito = " log gi\xE0 inserito in questa categoria";
inline constexpr std::string_view kNellaDestinazione =
    " Hai manipolato un file che era nella directory di destinazione. Azione annullata.(4)";
inline constexpr std::string_view kFuoriCartella =
    " Il log non \xE8 nella cartella 03_Log_Ita_da_inserire. Azione annullata.";
inline constexpr std::string_view kNonEsiste = " il file \xE8 gi\xE0 stato inserito oppure non esiste ";
inline constexpr std::string_view kPuntiErrati =
    " modulo 004 - ATTENZIONE   Log con errore non identificato alla riga ";
inline constexpr std::string_view kCodaErrore = "    marca file Contatta il fornitore del software";
inline constexpr std::string_view kArchiviIntatti =
    " Il log non \xE8 stato inserito: gli archivi sono rimasti come prima.";
} // namespace msg_archiviazione

} // namespace volpe
