#pragma once
// What the main window shows of the per-QSO validation of one log: the running and final distances, the
// declared score against the computed one, duplicates and ERROR records with their warning colours, the
// contest span, and, for a log that passed, the filing button and the menus the validation changes.

#include "common/screen.h"
#include "intake/validazione_log.h"

#include <string>

namespace volpe {

// `puntiqrb` is the header's declared QSO points (the box `puntiqrb`), shown again in `QRB_X1`.
void mostra_validazione(const ValidazioneLog& v, const std::string& puntiqrb, int qso_non_validi_dichiarati,
                        Screen& screen);

} // namespace volpe
