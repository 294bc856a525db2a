// The About box (opened over the main window, which stays visible).
#include "app/ui/volpe_application.h"
#include "app/ui/volpe_brughi_17_info.h"

namespace volpe {

VolpeWindow* VolpeApplication::crea_frm_info() {
    return new Volpe_brughi_17_info(*this);
}

} // namespace volpe
