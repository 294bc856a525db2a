// The intake of step 4: the button "Leggi file .EDI" (`caricaedi`), the button "Inserisci File" (`Marcafile`)
// and the File items "Apri file log EDI", "Inserisci file" and "aggiorna categoria".
#include "main_window.h"

namespace volpe {

void Volpe_brughi_00_log::caricaedi_Click() {}

void Volpe_brughi_00_log::Marcafile_Click() {}

void Volpe_brughi_00_log::apri_Click() {}

void Volpe_brughi_00_log::Marcatura_Click() {}

void Volpe_brughi_00_log::aggiorna_categoria_Click() {}

} // namespace volpe
