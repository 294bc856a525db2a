// The statistics window (the application object adds the map panel of its graphic half).
#include "app/ui/volpe_application.h"
#include "stats/ui/volpe_brughi_09_statistica.h"

namespace volpe {

VolpeWindow* crea_frm_statistica(VolpeApplication& app) {
    return new Volpe_brughi_09_statistica(app);
}

} // namespace volpe
