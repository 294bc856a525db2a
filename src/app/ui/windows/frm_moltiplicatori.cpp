// The multipliers window (step 6).
#include "app/ui/volpe_application.h"
#include "classification/ui/volpe_brughi_06_moltiplicatori.h"

namespace volpe {

VolpeWindow* VolpeApplication::crea_frm_moltiplicatori() {
    return new Volpe_brughi_06_Moltiplicatori(*this);
}

} // namespace volpe
