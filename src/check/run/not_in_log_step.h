#pragma once
// What the unique-call stage asks of the not-in-log stage it hands over to: the check itself. The not-in-log
// check (`NotInLogChecks`) is it; the unique-call stage is given it. And the count both stages show and end
// on, worked out from the lists that hold their entries.

#include "check/run/station_driver.h"

namespace volpe {

class NotInLogStep {
public:
    virtual ~NotInLogStep() = default;

    // Appends the station's missing reverse QSOs to the two lists (the caller empties `Lista_simili` first).
    // False, after its message, when the check could not run.
    virtual bool not_Click(StationRun& run) = 0;
};

// The entries of the unique-call and not-in-log stages the station still has to decide (`num_unici`): the
// unique calls `unici` lists and the missing QSOs listed in `Lista_simili`. Each verdict takes its entry out
// of the list that holds it, so the count follows without being kept.
inline std::size_t n_unici_da_esaminare(const UniqueStep& unici, const ListaSimili& simili) {
    return unici.n_unici_da_decidere() + simili.n_not_in_log();
}

} // namespace volpe
