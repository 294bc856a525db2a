// The absent-stations window (opened from the statistics window).
#include "app/ui/volpe_application.h"
#include "classification/ui/volpe_brughi_07_assenti.h"

namespace volpe {

VolpeWindow* VolpeApplication::crea_frm_assenti() {
    return new Volpe_brughi_07_assenti(*this);
}

} // namespace volpe
