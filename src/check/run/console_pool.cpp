// The category pools the checks score from, looked at when a classification is loaded and before a station
// is taken: a damaged pool, or a station whose lines the pool lost, is named.
#include "check/run/check_console.h"
#include "check/run/console_messages.h"
#include "contest/classification_file.h"
#include "contest/pool_danneggiato.h"
#include "contest/store_formats.h"

namespace volpe {

bool CheckConsole::righe_nel_pool(std::string_view call) const {
    for (const std::size_t k : snapshot_.pool().del_titolare(call))
        if (snapshot_.pool().righe()[k].categoria() == classifica_.categoria())
            return true;
    return false;
}

std::filesystem::path CheckConsole::pool_categoria() const {
    return store_paths(ctx_.paths, classifica_.categoria()).somma_qso;
}

void CheckConsole::segnala_pool_categoria() {
    const std::vector<std::string>& righe = classifica_.righe();
    if (righe.size() < 2)
        return;
    try {
        snapshot_.aggiorna();
    } catch (const std::exception&) {
        // A pool that cannot be read now is read again, and its failure told, when a station is taken.
        return;
    }
    if (const std::optional<PoolDanneggiato>& d = snapshot_.pool().danneggiato()) {
        dialogs_.message(msg_pool::pool_danneggiato(*d, msg_console::kNessunaControllabile));
        return;
    }
    std::vector<std::string> senza;
    for (std::size_t k = 1; k < righe.size(); ++k)
        if (stazione_con_qso(righe[k]) && !righe_nel_pool(call_di_riga_vista(righe[k])))
            senza.push_back(call_di_riga(righe[k]));
    if (!senza.empty())
        dialogs_.message(msg_pool::stazioni_senza_righe(senza, pool_categoria(),
                                                        senza.size() == 1 ? msg_console::kNonControllabile
                                                                          : msg_console::kNonControllabili));
}

bool CheckConsole::pool_in_ordine_per(std::string_view riga) {
    snapshot_.aggiorna();
    if (const std::optional<PoolDanneggiato>& d = snapshot_.pool().danneggiato()) {
        dialogs_.message(msg_pool::pool_danneggiato(*d, msg_console::kNonControllabile));
        return false;
    }
    if (stazione_con_qso(riga) && !righe_nel_pool(call_di_riga_vista(riga))) {
        dialogs_.message(msg_pool::stazioni_senza_righe({call_di_riga(riga)}, pool_categoria(),
                                                        msg_console::kNonControllabile));
        return false;
    }
    return true;
}

} // namespace volpe
