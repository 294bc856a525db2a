#pragma once
// File-name correction of a log whose name the intake refused ("Rinomina il file in modo corretto").
//
// `proponi_nome_file` proposes a conforming name; `salva_con_nuovo_nome` checks the typed name and saves the
// log under it in the log's own folder, with its "PSect=" line set to the category the new name carries.
// A typed name is always a bare file name ("/", "\" and ".." are refused) and never replaces an existing file
// (a name that differs from an existing one only in case counts as existing). The new file is written through
// a temporary file and a rename and the old one is deleted only after; when anything fails the old log stays
// as it was, the new file is not left behind, and the operator is told.

#include "common/dialogs.h"
#include "common/screen.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace volpe {

// The proposal for the refused name.
std::string proponi_nome_file(std::string_view nome_file_log);

// `categoria_non_conforme_Click`: the name panel shown with the proposal in `rinomina_file`, which takes the
// focus.
void mostra_proposta_nome(std::string_view nome_file_log, Screen& screen);

// `Command1_Click` (`da_pulsante`) and Enter in `rinomina_file`: the typed name shown in the save panel,
// whose button "salva file" takes the focus. The caller keeps the name as `nuovo_nome_file` and sets the
// window's title without year.
void prendi_nuovo_nome(std::string_view nuovo_nome, bool da_pulsante, Screen& screen);

// "ESCI", Esc in `rinomina_file`: the three panels hidden; nothing else.
void chiudi_pannelli_nome(Screen& screen);
// A click on the panel `Frame_nomefile`: that panel hidden.
void chiudi_pannello_errore_nome(Screen& screen);
// "&Ricarica il File": the three panels hidden; the caller then runs the intake again.
inline void prepara_ricarica(Screen& screen) {
    chiudi_pannelli_nome(screen);
}

// The focus the window gives after a refusal of the checks.
enum class EsitoSalvaNome {
    Salvato,            // the log now exists only under the new name
    Rifiutato,          // a check refused the name (message shown); both files as they were
    RifiutatoCategoria, // the category prefix is wrong: the name box takes the focus
    Esistente,          // a file of that name exists: nothing written
    Fallito,            // reading, writing or deleting failed (message shown); the old log is as it was
};

struct SalvaNome {
    EsitoSalvaNome esito = EsitoSalvaNome::Rifiutato;
    std::filesystem::path nuovo_percorso; // the saved log (Salvato)
    std::string nuova_categoria;          // the first two characters of the new name
};

// `ok_salva_Click`: checks `nuovo_nome` (the text of the name box as it is now) and saves the log
// `cartella_log`/`nome_file_rifiutato` under it. Once saved, the caller sets `categoria_da_assegnare` to 0
// and `percorso_scelto` to the new log; the screen then shows "Leggi file .EDI", hides "Inserisci File" and
// gives
// "&Ricarica il File" the focus.
SalvaNome salva_con_nuovo_nome(const std::filesystem::path& cartella_log,
                               std::string_view nome_file_rifiutato, std::string_view nuovo_nome,
                               Screen& screen, Dialogs& dialogs);

// The old log's lines with every "PSect=" line (any case) set to the new category; empty lines kept.
std::vector<std::string> righe_con_nuova_sezione(const std::vector<std::string>& righe,
                                                 std::string_view categoria);

namespace msg {
extern const char* const kMancaNomeFile;
extern const char* const kMancaEstensione;
extern const char* const kMancaNomeFileSoloEstensione;
extern const char* const kCategoriaErrata;
extern const char* const kMancaNomeCall;
extern const char* const kNomeNonAmmesso;
extern const char* const kCallTroppoCorto;
extern const char* const kUnSoloEdi;
extern const char* const kNomeEsistente;
extern const char* const kRinominaNonRiuscita;
extern const char* const kModulo002;
} // namespace msg

} // namespace volpe
