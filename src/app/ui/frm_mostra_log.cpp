// The log viewer.
#include "app/ui/volpe_application.h"
#include "app/ui/volpe_brughi_05_mostra_log.h"

namespace volpe {

VolpeWindow* crea_frm_mostra_log(VolpeApplication& app) {
    return new Volpe_brughi_05_Mostra_log(app);
}

} // namespace volpe
