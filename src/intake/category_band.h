#pragma once
// The category and band of a log, and the end marker of the recompute pass.
//
// Only "1A" (fixed stations) and "2A" (portable stations) on 144 MHz are taken in. A log outside them is
// stopped: the operator either has it moved to the reject folder (a 1A/2A log on another band, answering No)
// or corrects its category in the main window. `controlla_categoria` shows the messages and makes the
// window changes; moving the log is the caller's.

#include "common/dialogs.h"
#include "common/screen.h"

#include <string>
#include <string_view>
#include <vector>

namespace volpe {

// `categoria`: header row 9's value in upper case, trimmed, every "QRP" removed, trimmed again.
std::string categoria_di(std::string_view riga9);
// The band: the leading whole number of the band box's text, 145 counting as 144. VolpeError 6 when it does
// not fit a 16-bit integer.
int banda_di(std::string_view frequenza);
// " Stazioni Fisse " for "1A", " Stazioni Portatili " for "2A", empty otherwise.
std::string descrizione_categoria(std::string_view categoria);

enum class EsitoCategoria {
    Valida,       // 1A or 2A on 144 MHz: the validation follows
    DaCorreggere, // out of assignment: the correction state (`blocco_inserimento`, `categoria_da_assegnare`)
    DaSpostare,   // 1A/2A on another band and the operator chose to move the log
};

struct DatiCategoria {
    std::string categoria;
    std::string frequenza; // the band box's text
    std::string nome_file; // the log's file name (its first two characters propose the category)
    std::string altriop;   // other operators (header line 21)
};

EsitoCategoria controlla_categoria(const DatiCategoria& dati, Screen& screen, Dialogs& dialogs);

// A log of more lines cannot be checked for its end marker (an unexpected error, 9).
inline constexpr std::size_t kMaxRigheMarcatore = 1000;

// True when the log's last line holds "recalculated for Volpe" from its 7th character (its first occurrence,
// case included). VolpeError 9 for a log of more than kMaxRigheMarcatore lines.
bool ricalcolato_per_volpe(const std::vector<std::string>& righe);

// The message of a log without the end marker.
extern const char* const kMessaggioNonRicalcolato;

} // namespace volpe
