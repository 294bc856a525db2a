#pragma once
// The presence rows of the unique-call frame: one row per run of adjacent rows of `lista_call_unici` with the
// same call, made of the locator and the call of the run's last row and the run's length.

#include "check/unique/frame_unici.h"

#include <vector>

namespace volpe {

// The runs in list order.
std::vector<RigaPresenze> righe_presenze(const std::vector<RigaLocatoreUnico>& lista_call_unici);

// The runs most presences first, ties in list order: every run once.
std::vector<RigaPresenze> ordina_unici_per_presenze(const std::vector<RigaLocatoreUnico>& lista_call_unici);

} // namespace volpe
