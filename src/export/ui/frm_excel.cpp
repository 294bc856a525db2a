// The export window (step 7).
#include "app/ui/volpe_application.h"
#include "export/ui/volpe_brughi_11_excel.h"

namespace volpe {

VolpeWindow* crea_frm_excel(VolpeApplication& app) {
    return new Volpe_brughi_11_excel(app, app.stampanti());
}

} // namespace volpe
