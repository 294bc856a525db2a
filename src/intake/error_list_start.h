#pragma once
// The declared score against the computed one, the claimed distance of the classification row, the
// control-log line (`tracciato_control_log`) and the writers of a station's error list and of the control
// log. The error list's lines the intake starts it with, its header (`intestazione_lista_errori`) and its
// undeclared duplicates (`tracciato_doppio_non_dichiarato`), are laid by contest/error_list_file.h. Lines are
// built in memory; the two writers below append them.

#include "contest/contest_paths.h"
#include "contest/error_list_file.h"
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
