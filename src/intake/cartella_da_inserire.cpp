/*
 * Tells whether the intake folder still holds a log, walking one saved listing forward and listing
 * the folder again only once that listing is used up.
 */
#include "intake/cartella_da_inserire.h"

#include "common/fs_util.h"

namespace volpe {

namespace fs = std::filesystem;

bool CartellaDaInserire::con_file() {
    // `rilista` is true only on the first call, or on the second pass after an old listing ran
    // out, so the folder is listed at most once per call.
    for (bool rilista = !letta_;; rilista = true) {
        if (rilista) {
            elenco_ = list_files(cartella_, "");
            primo_ = 0;
            letta_ = true;
        }
        for (; primo_ < elenco_.size(); ++primo_) {
            std::error_code ec;
            if (fs::is_regular_file(elenco_[primo_], ec))
                return true;
        }
        if (rilista)
            return false; // a listing just made found nothing
    }
}

} // namespace volpe
