// The rename window (step 3).
#include "app/ui/volpe_application.h"
#include "prepare/ui/volpe_brughi_04_rin_file_ita.h"

namespace volpe {

VolpeWindow* crea_frm_rin_file(VolpeApplication& app) {
    return new Volpe_brughi_04_rin_file_ita(app);
}

} // namespace volpe
