// The call-book archive window (opened from the check console, which fills it and handles its search).
#include "app/ui/volpe_application.h"
#include "check/console/ui/volpe_brughi_01_check.h"
#include "check/console/ui/volpe_brughi_19_archivio.h"

namespace volpe {

VolpeWindow* VolpeApplication::crea_frm_archivio() {
    const auto su_console = [this](void (CheckConsole::*handler)()) {
        return [this, handler] {
            if (auto* console = qobject_cast<Volpe_brughi_01_Check*>(frm_check()))
                console->esegui([console, handler] { (console->motore().*handler)(); });
        };
    };
    return new Volpe_brughi_19_archivio(*this, su_console(&CheckConsole::cerca_Click),
                                        su_console(&CheckConsole::Command1_Click));
}

} // namespace volpe
