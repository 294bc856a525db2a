#pragma once
// Category correction of a log whose category is out of assignment ("Aggio&rna Categoria").
//
// The chosen category is written into the log itself: every header line holding "PSect=" (any case) becomes
// "PSect=" and the category, every line holding "PBand=" becomes "PBand=" and the band shown, and empty lines
// are dropped. The log is rewritten through a temporary file and a rename, so a failed rewrite leaves it as
// it was. The caller lifts the intake's block and paints the window only when the rewrite succeeded.

#include "common/dialogs.h"
#include "common/screen.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace volpe {

// What the window shows after the choice.
struct SceltaCategoria {
    std::string categoria;       // the text of `newcate`, trimmed
    std::string descr_categoria; // " Stazioni Fisse " / " Stazioni Portatili "; unchanged for another text
    std::string banda;           // "144M" for "1A"/"2A"; unchanged for another text
};

// Steps 1-2 of `Aggiorna_Click`: the category from the combo box text and what it implies.
SceltaCategoria scegli_categoria(std::string_view testo_newcate, std::string_view banda_attuale,
                                 std::string_view descr_attuale);

// The log's lines with the category and band written in and the empty lines dropped.
std::vector<std::string> righe_con_categoria(const std::vector<std::string>& righe,
                                             std::string_view categoria, std::string_view banda);

// Rewrites the log file. Throws VolpeError (53 when the log is missing); the file is then unchanged.
void riscrivi_categoria_log(const std::filesystem::path& log, std::string_view categoria,
                            std::string_view banda);

// `Aggiorna_Click`: the choice, then the rewrite of `percorso_scelto`. Returns the choice when the log was
// rewritten, after showing it on the main window; the caller then sets `blocco_inserimento` and
// `categoria_da_assegnare` to 0. Returns nullopt when no log is in hand (`percorso_scelto` empty or not a
// full path, nothing said) or the rewrite failed (reported with `kCategoriaNonAggiornata` and the line naming
// the file and the cause): then nothing on the window changes.
std::optional<SceltaCategoria> aggiorna_categoria_log(const std::filesystem::path& percorso_scelto,
                                                      std::string_view testo_newcate,
                                                      std::string_view banda_attuale,
                                                      std::string_view descr_attuale, Screen& screen,
                                                      Dialogs& dialogs);

namespace msg {
extern const char* const kCategoriaNonAggiornata;
} // namespace msg

} // namespace volpe
