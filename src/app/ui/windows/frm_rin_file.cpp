// The rename window (step 3).
#include "app/ui/volpe_application.h"
#include "prepare/ui/volpe_brughi_04_rin_file_ita.h"

namespace volpe {

VolpeWindow* VolpeApplication::crea_frm_rin_file() {
    return new Volpe_brughi_04_rin_file_ita(*this);
}

} // namespace volpe
