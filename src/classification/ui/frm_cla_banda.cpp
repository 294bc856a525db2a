// The band-classification window (opened from the check console, which fills it; its exit goes back there).
#include "app/ui/volpe_application.h"
#include "classification/ui/volpe_brughi_12_cla_banda.h"

namespace volpe {

VolpeWindow* crea_frm_cla_banda(VolpeApplication& app) {
    return new Volpe_brughi_12_Cla_banda(app);
}

} // namespace volpe
