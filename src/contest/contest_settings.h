#pragma once
// The contest settings: name, year, first and last day, and their file `datacontest.dat`.
//
// The held days (`data_inizio_contest`, `data_fine_contest`) have one source of truth: the validated days of
// `datacontest.dat`. A day is held only after it passed `verifica_giorni_contest` (six digits, a real YYMMDD
// date, first day not after the last), so a typo or a placeholder is never held nor written. The built-in
// table of the BRUGHIERA dates only proposes days to the operator.
//
// `datacontest.dat` (in Field_day), two lines ended by CR LF: line 1 the first day immediately followed by
// the last day, line 2 the contest name in upper case. It is always written whole, through a temporary file.

#include "common/clock.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace volpe {

inline constexpr std::string_view kNomeNonScelto = "scegli nome contest";
inline constexpr std::string_view kBrughiera = "BRUGHIERA";

struct ContestSettings {
    std::string nome_contest_scelto; // upper case when it comes from the file or the panel
    std::string anno_contest;        // four characters
    std::string data_inizio_contest; // YYMMDD, or empty while no valid day is known
    std::string data_fine_contest;
    std::string data_inizio_digitata; // the day as read or typed, before it is taken over
    std::string data_fine_digitata;
    int date_assegnate = 0; // 1 once valid days are known in this run

    // The start of every run: the current year and "scegli nome contest", no days.
    void valori_iniziali(const CalendarDate& oggi);
    // False while the name is still "scegli nome contest" (compared in upper case).
    bool contest_scelto() const;
};

// One row of `tabella_date_contest`.
struct DateContest {
    std::string anno;
    std::string inizio;
    std::string fine;
};
const std::vector<DateContest>& tabella_date_contest();

struct GiorniProposti {
    std::string inizio;
    std::string fine;
};

// The days the contest panel proposes for the year text of its list: the table's row for "BRUGHIERA" and a
// year it holds; "------" for a year above 2030; otherwise the days held now. nullopt when the year text is
// not a number.
std::optional<GiorniProposti> giorni_proposti(std::string_view anno, std::string_view nome,
                                              const ContestSettings& attuali);

// True for six digits naming a real day YYMMDD of the years 2000 to 2099.
bool giorno_valido(std::string_view yymmdd);

// The rule held days must pass, with the message the operator reads when they do not: a character that is not
// a digit in the first, then in the last day (" Data contest non valida "); an empty first day, then an empty
// last day; then a day that is not a real date, or a first day after the last (" Data contest non valida ").
// nullopt when both days pass.
std::optional<std::string> verifica_giorni_contest(std::string_view inizio, std::string_view fine);

struct LetturaDataContest {
    bool presente = false;             // the file exists
    std::optional<std::string> avviso; // the rule's message when its days fail
};

// Reads `datacontest.dat` into the settings. Missing: nothing changes. Present: the name (line 2, upper case)
// is taken; the days, and the year "20" followed by their first two digits, are taken only when they pass the
// rule, and `date_assegnate` becomes 1; otherwise the days stay unset and the message is returned. A file of
// three or more lines throws VolpeError 9 (subscript out of range), as do other read failures with their
// numbers.
LetturaDataContest carica_datacontest(const std::filesystem::path& file, ContestSettings& impostazioni);

// Writes `datacontest.dat` whole.
void scrivi_datacontest(const std::filesystem::path& file, std::string_view inizio, std::string_view fine,
                        std::string_view nome);

namespace msg_contest {
inline constexpr std::string_view kDataNonValida = " Data contest non valida ";
inline constexpr std::string_view kMancaInizio = " non \xE8 stata assegnata la data di inizio del contest ";
inline constexpr std::string_view kMancaFine = " non \xE8 stata assegnata la data di fine contest";
} // namespace msg_contest

} // namespace volpe
