#pragma once
// The station list `Ita_partecipanti.ita` as its readers check it: every line filing appends has the layout
// of `tracciato_partecipante` (store_formats.h). A list holding anything else (a file cut or overwritten, or
// not a station list at all) is told to the operator, naming the file and its first line that is wrong,
// instead of being used in silence.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace volpe {

// True when `riga` has the station list's layout: a call of letters, digits and "/" padded with blanks to
// 12 characters, the locator field (13-18), " " (19), a category code (20-21), then, unless the line ends
// there (trailing blanks may have been trimmed), " " (22), the band text (23-26), " " (27) and the province.
// No control character anywhere.
bool riga_partecipante_valida(std::string_view riga);

// The number (from 1) of the first line of `righe` without that layout, empty lines passed over; 0 when
// there is none.
std::size_t prima_riga_partecipante_non_valida(const std::vector<std::string>& righe);

namespace msg_partecipanti {
// " Elenco delle stazioni corrotto o non valido, controlla.\r file: <file> - riga <riga> non valida"
std::string non_valido(const std::filesystem::path& file, std::size_t riga);
} // namespace msg_partecipanti

} // namespace volpe
