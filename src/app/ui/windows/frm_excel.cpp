// The export window (step 7).
#include "app/ui/volpe_application.h"
#include "export/ui/volpe_brughi_11_excel.h"

namespace volpe {

VolpeWindow* VolpeApplication::crea_frm_excel() {
    return new Volpe_brughi_11_excel(*this, stampanti_);
}

} // namespace volpe
