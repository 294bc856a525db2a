// The statistics window.
#include "app/ui/volpe_application.h"
#include "stats/ui/volpe_brughi_09_statistica.h"

namespace volpe {

VolpeWindow* VolpeApplication::crea_frm_statistica() {
    return new Volpe_brughi_09_statistica(*this);
}

} // namespace volpe
