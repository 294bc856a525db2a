/*
 * Computes the distance for the "controlla DX" button: the log's own locator must be valid or the
 * program ends, while an invalid DX locator only warns.
 */
#include "dx_check.h"

#include "common/errors.h"
#include "common/locator.h"
#include "common/text.h"

namespace volpe {

std::string controlla_dx(std::string& locatore_log, std::string_view locdx, Dialogs& dialogs) {
    locatore_log = upper_ascii(locatore_log);
    if (!locatore_valido(locatore_log))
        throw EndProgram(std::string(msg_dx::kLocatoreLogErrato));
    const LocatorPosition proprio = locatore_in_coordinate(locatore_log);

    const std::string locatore_dx = upper_ascii(locdx);
    // This stays 0 when the DX locator is invalid, so the box shows 0 after the warning.
    int qrb_km = 0;
    if (!locatore_valido(locatore_dx)) {
        dialogs.message(msg_dx::kLocatoreDxErrato);
    } else {
        qrb_km = calcola_qrb(locatore_log, proprio, locatore_dx, locatore_in_coordinate(locatore_dx));
    }
    return std::to_string(qrb_km);
}

} // namespace volpe
