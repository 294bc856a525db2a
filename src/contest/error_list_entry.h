#pragma once
// An entry of a station's error list: its columns, its writer and the fields its readers take. The list's
// other lines (its header, the undeclared duplicates, the score block) are in error_list_file.h.
//
// Each entry is one line (`tracciato_errore`), columns counted from 1:
//   1-7   the ordinal: " " and the number with its leading blank, cut to 3 (entry 7 "  7    ", entry 12
//         "  12   ", entry 100 "  10   ": two digits fit)
//   8-19  the partner call, 12 characters
//   20-26 the QSO number, at most 5 characters, blank-filled to 7
//   27-44 the type, 18 characters (`tipo_errore`)
//   45-56 the value the station logged, 12 characters
//   57-68 the corrected value, 12 characters closed by "-" at 68; the time entry's is 11 characters, its
//         "-" at 67
//   69-   the QSO's km, digits blank-filled to 4 and never cut (the time entry's from 68)

#include "common/km.h"
#include "contest/line_columns.h"

#include <string>
#include <string_view>

namespace volpe {

namespace colonne_errore {
inline constexpr Colonna kOrdinale{1, 7};
inline constexpr Colonna kPartner{8, 12};
inline constexpr Colonna kNumeroQso{20, 7};
inline constexpr Colonna kTipo{27, 18};
inline constexpr Colonna kRegistrato{45, 12};
inline constexpr Colonna kCorretto{57, 12};
inline constexpr Colonna kKm{69};
// The time entry's km one column further left (its corrected value is one column shorter).
inline constexpr Colonna kKmTime{68};
} // namespace colonne_errore

// The width of the time entry's corrected value: one column less than any other entry's, so that its "-"
// falls in column 67.
inline constexpr std::size_t kLarghezzaCorrettoTime = colonne_errore::kCorretto.larghezza - 1;

namespace tipo_errore {
inline constexpr std::string_view kNumRic = "errore num ric.   ";
inline constexpr std::string_view kProvRic = "errore Prov.ric   ";
inline constexpr std::string_view kTime = "errore time       ";
inline constexpr std::string_view kCall = "errore call       ";
inline constexpr std::string_view kLocator = "errore locator    ";
inline constexpr std::string_view kUnico = "call   unico      ";
inline constexpr std::string_view kNotInLog = "NOT in LOG";
} // namespace tipo_errore

// One entry without its ordinal: the fields are laid at their columns by `tracciato_errore` (partner,
// registrato and corretto blank-filled and cut to 12, or corretto to `larghezza_corretto`, numero_qso cut to
// 5 and blank-filled to 7, tipo to 18); `km` follows the corrected value as it is. The entries of each type
// are made by the functions below, which lay the values inside the two value areas.
struct VoceErrore {
    std::string partner;
    std::string numero_qso;
    std::string tipo;
    std::string registrato;
    std::string corretto;
    std::string km;
    std::size_t larghezza_corretto = colonne_errore::kCorretto.larghezza;
};

// The entries of each type (values as the checks' rows hold them). Every corrected value but the unique
// call's is closed by "-" in the last column of its area.
// Report/serial: the last 3 characters (the serial number) of what the station received and of what the
// partner sent; a number shorter than 3 characters is followed by the same 8 blanks, so its "-" stands as
// many columns further left. When those 3 characters are alike the values differ in their report (or in a
// longer number): both values are written whole (report and number, blanks at both ends left out), the
// corrected one closed by "-" at column 68 like any other.
VoceErrore voce_num_ric(std::string_view partner, std::string_view numero_qso, std::string_view ricevuto,
                        std::string_view inviato_partner, Km km);
// Province: the province the station received and the partner's own (2 characters each).
VoceErrore voce_prov_ric(std::string_view partner, std::string_view numero_qso, std::string_view ricevuta,
                         std::string_view del_partner, Km km);
// Time: the two times (4 characters) and the first 4 characters of the difference mark ("*" and minutes)
// two columns after the partner's time; "-" at column 67, the km from 68.
VoceErrore voce_time(std::string_view partner, std::string_view numero_qso, std::string_view ora_stazione,
                     std::string_view ora_partner, std::string_view marca, Km km);
// Call: the call logged and the corrected call (its first 11 characters, then "-").
VoceErrore voce_call(std::string_view partner, std::string_view numero_qso, std::string_view corretto, Km km);
// Locator: the locator logged and the corrected one (6 characters each).
VoceErrore voce_locator(std::string_view partner, std::string_view numero_qso, std::string_view registrato,
                        std::string_view corretto, Km km);
// Unique call: the call logged, no corrected value and no "-", km "0".
VoceErrore voce_unico(std::string_view partner, std::string_view numero_qso);
// Not in log: the partner (12 characters), "000" as the QSO number, "NOT in LOG" over the type and
// logged-value columns, "-" at column 68 and the row's distance (4 characters) as it stands.
VoceErrore voce_not_in_log(std::string_view partner12, std::string_view distanza);

// Columns 1-7 of entry `ordinale`.
std::string campo_ordinale(int ordinale);
// The whole line of entry `ordinale`.
std::string tracciato_errore(int ordinale, const VoceErrore& voce);
// The km of a QSO as an entry writes it: its digits blank-filled to 4, never cut (1234 "1234", 56 "56  ").
std::string campo_km(Km km);

// The fields of an entry line as its readers take them (shorter or empty where the line ends first).
// The partner call with its 12 columns.
std::string_view partner_di_voce(std::string_view riga);
// The entry's number: the first three columns of its ordinal.
std::string_view numero_di_voce(std::string_view riga);
// The QSO number: the first three columns of its field.
std::string_view numero_qso_di_voce(std::string_view riga);
// The type's first `n` columns.
std::string_view tipo_di_voce(std::string_view riga, std::size_t n = colonne_errore::kTipo.larghezza);
// The km: the first four columns of their field (from column 68 in a time entry, from 69 in any other).
std::string_view km_di_voce(std::string_view riga);
// The km field whole, to the end of the line: what the entry takes away.
std::string_view campo_km_di_voce(std::string_view riga);
// Whether the type is one the check writes: one of `tipo_errore`, "NOT in LOG" at the head of its columns.
bool tipo_di_voce_noto(std::string_view riga);
// Whether `riga` is entry `ordinale` as the check writes it: reaching the time entry's km column, its ordinal
// the one `campo_ordinale` gives, a type the check writes and a km field that is a number as the program
// writes one (digits, a point, a "-" before them; no "+").
bool voce_ben_formata(std::string_view riga, int ordinale);

} // namespace volpe
