#pragma once
// What the unique-call stage asks of the not-in-log stage it hands over to: the check itself and the count
// of the entries of both stages the station still has to decide. The not-in-log check (`NotInLogChecks`) is
// it; the unique-call stage is given it.

#include "check/run/station_driver.h"

namespace volpe {

class NotInLogStep {
public:
    virtual ~NotInLogStep() = default;

    // Appends the station's missing reverse QSOs to the two lists (the caller empties `Lista_simili` first
    // and counts its rows afterwards). False, after its message, when the check could not run.
    virtual bool not_Click(StationRun& run) = 0;

    // The entries of the unique-call and not-in-log stages the station still has to decide: set when the
    // unique-call check lists its entries, raised by the rows the not-in-log check lists, one less per
    // verdict of either stage.
    virtual int n_unici_da_esaminare() const = 0;
    virtual void unici_elencati(int n) = 0;
    virtual void righe_elencate(int n) = 0;
    virtual void unico_deciso() = 0;
};

} // namespace volpe
