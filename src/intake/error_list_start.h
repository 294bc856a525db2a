#pragma once
// The declared score against the computed one, the first lines of a station's error list
// (`intestazione_lista_errori`), the undeclared-duplicate line (`tracciato_doppio_non_dichiarato`) and the
// control-log line (`tracciato_control_log`). Lines are built in memory; the two writers below append them.

#include "contest/contest_paths.h"
#include "contest/error_list_entry.h"
#include "contest/error_list_path.h"
#include "intake/validazione_log.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace volpe {

// Declared score (text of the header's CToSc) against the computed total. A computed total of 0 gives a
// percentage of 0.
ConfrontoPunteggio confronta_punteggio(std::string_view punti_dichiarati, double totale_km);

// `campo_qrb`: the first 10 characters of the number with its leading blank, followed by blanks.
std::string campo_qrb_di(double totale_km_finale);

// The six header lines of the error list.
std::vector<std::string> intestazione_lista_errori(std::string_view nome_contest_scelto,
                                                   std::string_view anno_contest, std::string_view call_log,
                                                   std::string_view locatore_log,
                                                   std::string_view punti_dichiarati_testo,
                                                   std::string_view categoria);

// One undeclared-duplicate line: the worked call (12 characters) and the QSO's distance.
std::string tracciato_doppio_non_dichiarato(std::string_view call, double qrb_km);

// One control-log line: the station call (12 characters) and " log privo del modo di emissione".
std::string tracciato_control_log(std::string_view call_log);

// Field_day/<categoria>/<categoria>control_log.txt
std::filesystem::path percorso_control_log(const ContestPaths& paths, std::string_view categoria);

// Appends the lines to the station's error list (created when missing). Throws VolpeError on a file error.
void scrivi_lista_errori(const ContestPaths& paths, std::string_view categoria, std::string_view call_log,
                         const std::vector<std::string>& righe);
// Appends one line to the category's control log (created when missing). Throws VolpeError on a file error.
void scrivi_control_log(const ContestPaths& paths, std::string_view categoria, const std::string& riga);

} // namespace volpe
