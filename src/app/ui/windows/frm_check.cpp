// The check console (step 5).
#include "app/ui/volpe_application.h"
#include "check/console/ui/volpe_brughi_01_check.h"

namespace volpe {

VolpeWindow* VolpeApplication::crea_frm_check() {
    return new Volpe_brughi_01_Check(*this);
}

} // namespace volpe
