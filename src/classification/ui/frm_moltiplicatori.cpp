// The multipliers window (step 6).
#include "app/ui/volpe_application.h"
#include "classification/ui/volpe_brughi_06_moltiplicatori.h"

namespace volpe {

VolpeWindow* crea_frm_moltiplicatori(VolpeApplication& app) {
    return new Volpe_brughi_06_Moltiplicatori(app);
}

} // namespace volpe
