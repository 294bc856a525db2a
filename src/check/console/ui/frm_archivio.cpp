// The call-book archive window (opened from the check console, which fills it and handles its search).
#include "app/ui/volpe_application.h"
#include "check/console/ui/volpe_brughi_01_check.h"
#include "check/console/ui/volpe_brughi_19_archivio.h"

namespace volpe {

VolpeWindow* crea_frm_archivio(VolpeApplication& app) {
    const auto su_archivi = [&app](void (ArchiviConsole::*handler)()) {
        return [&app, handler] {
            if (auto* console = qobject_cast<Volpe_brughi_01_Check*>(app.frm_check()))
                console->esegui([console, handler] { (console->motore().archivi().*handler)(); });
        };
    };
    return new Volpe_brughi_19_archivio(app, su_archivi(&ArchiviConsole::cerca_Click),
                                        su_archivi(&ArchiviConsole::Command1_Click));
}

} // namespace volpe
