// The About box (opened over the main window, which stays visible).
#include "app/ui/volpe_application.h"
#include "app/ui/volpe_brughi_17_info.h"

namespace volpe {

VolpeWindow* crea_frm_info(VolpeApplication& app) {
    return new Volpe_brughi_17_info(app);
}

} // namespace volpe
