// The recompute window (step 2).
#include "app/ui/volpe_application.h"
#include "prepare/ui/volpe_brughi_14_restore_1km.h"

namespace volpe {

VolpeWindow* crea_frm_restore_1km(VolpeApplication& app) {
    return new Volpe_brughi_14_restore_1km(app);
}

} // namespace volpe
