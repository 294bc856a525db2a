// The absent-stations window (opened from the statistics window).
#include "app/ui/volpe_application.h"
#include "classification/ui/volpe_brughi_07_assenti.h"

namespace volpe {

VolpeWindow* crea_frm_assenti(VolpeApplication& app) {
    return new Volpe_brughi_07_assenti(app);
}

} // namespace volpe
