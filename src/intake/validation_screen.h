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

// Empties the boxes that show the values of one log: its file and name ("File", "Log"), its header, its
// category ("Codice", its description and band), its figures and its score, the declared points again in
// `QRB_X1`.
void svuota_caselle_log(Screen& screen);
// Puts back the window colour of the boxes the intake colours (`sommaqrb`, `finale`, `qsovalidi`, `club`,
// `nome_sez`, `cod_sez`).
void sfondo_caselle_log(Screen& screen);

} // namespace volpe
