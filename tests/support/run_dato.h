#pragma once
// The run a test hands a button's handler directly, as the station driver hands it where it registers the
// button: `test::dato(f.run())` keeps the fixture's run for the whole call.

#include "check/run/station_driver.h"

namespace volpe::test {

inline StationRun& dato(StationRun&& run) {
    return run;
}

} // namespace volpe::test
