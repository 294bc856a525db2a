// The log viewer.
#include "app/ui/volpe_application.h"
#include "app/ui/volpe_brughi_05_mostra_log.h"

namespace volpe {

VolpeWindow* VolpeApplication::crea_frm_mostra_log() {
    return new Volpe_brughi_05_Mostra_log(*this);
}

} // namespace volpe
