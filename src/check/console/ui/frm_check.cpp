// The check console (step 5). The window builds the console's engine and its whole check chain.
#include "app/ui/volpe_application.h"
#include "check/console/ui/volpe_brughi_01_check.h"

namespace volpe {

VolpeWindow* crea_frm_check(VolpeApplication& app) {
    return new Volpe_brughi_01_Check(app);
}

} // namespace volpe
