// The recompute window (step 2).
#include "app/ui/volpe_application.h"
#include "prepare/ui/volpe_brughi_14_restore_1km.h"

namespace volpe {

VolpeWindow* VolpeApplication::crea_frm_restore_1km() {
    return new Volpe_brughi_14_restore_1km(*this);
}

} // namespace volpe
