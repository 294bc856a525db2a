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
//
// The jolly station's call is a setting of the contest too. It has a file of its own in Field_day,
// `stazione_jolly.dat` (one line, the call), so that `datacontest.dat` keeps the two lines every reader of it
// expects; while that file is missing the call is "QZ3JOL".
//
// The program checks contests from 2018 on: a day before 180101, or a contest year before 2018, is refused
// where it is typed or read, with the reason.

#include "common/clock.h"
#include "contest/call_column.h"
#include "contest/contest_paths.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace volpe {

inline constexpr std::string_view kNomeNonScelto = "scegli nome contest";
inline constexpr std::string_view kBrughiera = "BRUGHIERA";
inline constexpr std::string_view kCallJollyPredefinito = "QZ3JOL";
// The first year and the first day of a contest the program checks.
inline constexpr std::string_view kPrimoAnnoContest = "2018";
inline constexpr std::string_view kPrimoGiornoContest = "180101";

struct ContestSettings {
    std::string nome_contest_scelto; // upper case when it comes from the file or the panel
    std::string anno_contest;        // four characters
    std::string data_inizio_contest; // YYMMDD, or empty while no valid day is known
    std::string data_fine_contest;
    std::string data_inizio_digitata; // the day as read or typed, before it is taken over
    std::string data_fine_digitata;
    int date_assegnate = 0;                                      // 1 once valid days are known in this run
    std::string call_jolly = std::string(kCallJollyPredefinito); // the jolly station of step 6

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

// The rule for days where they enter the program (typed by the operator, read from `datacontest.dat`): the
// rule above, then a first day before 2018 (`msg_contest::giorno_prima_del_2018`). nullopt when both pass.
std::optional<std::string> verifica_giorni_dati(std::string_view inizio, std::string_view fine);

// True for a contest year the program checks: not before "2018", compared as text as every later step does.
bool anno_contest_ammesso(std::string_view anno_contest);
// True for a day YYMMDD not before 180101, compared as text.
bool giorno_contest_ammesso(std::string_view yymmdd);
// The one message that says why held settings cannot be checked: a year before 2018, or a last day before
// 180101. nullopt when both are admitted (an empty last day is not looked at).
std::optional<std::string> verifica_anno_contest(std::string_view anno_contest, std::string_view fine);

// The first and the last day of the first line of `datacontest.dat`: its first six and its last six
// characters (fewer when the line is shorter).
std::pair<std::string, std::string> giorni_di_datacontest(std::string_view riga1);

struct LetturaDataContest {
    bool presente = false;             // the file exists
    std::optional<std::string> avviso; // the rule's message when its days fail
};

// Reads `datacontest.dat` into the settings. Missing: nothing changes. Present: the name (line 2, upper case)
// is taken; the days, and the year "20" followed by their first two digits, are taken only when they pass
// `verifica_giorni_dati`, and `date_assegnate` becomes 1; otherwise the days stay unset and the message is
// returned. A file of three or more lines throws VolpeError 9 (subscript out of range), as do other read
// failures with their numbers.
LetturaDataContest carica_datacontest(const std::filesystem::path& file, ContestSettings& impostazioni);

// Writes `Field_day/datacontest.dat` whole, as a change of its own (transazione.h: synced, with its folder,
// before it counts). Throws ErroreTransazione, the file as it was.
void scrivi_datacontest(const ContestPaths& paths, std::string_view inizio, std::string_view fine,
                        std::string_view nome);

// The jolly station's call as typed: blanks around it dropped and letters upper-cased; nullopt when it is
// empty, longer than 12 characters or fails the call rule (letters, digits and "/" only).
std::optional<std::string> call_jolly_ammesso(std::string_view digitato);

// Reads `stazione_jolly.dat` into `impostazioni.call_jolly`. Missing: the call stays as it is. A first line
// that is not an admitted call leaves the call as it is and returns the message that says so. Read failures
// throw VolpeError.
std::optional<std::string> carica_call_jolly(const std::filesystem::path& file,
                                             ContestSettings& impostazioni);

// Writes `Field_day/stazione_jolly.dat` whole, one line, the call, as a change of its own (as
// `scrivi_datacontest`). Throws ErroreTransazione, the file as it was.
void scrivi_call_jolly(const ContestPaths& paths, std::string_view call);

namespace msg_contest {
inline constexpr std::string_view kDataNonValida = " Data contest non valida ";
inline constexpr std::string_view kMancaInizio = " non \xE8 stata assegnata la data di inizio del contest ";
inline constexpr std::string_view kMancaFine = " non \xE8 stata assegnata la data di fine contest";
// Why a contest before 2018 cannot be checked, for the year chosen in step 1.
std::string anno_prima_del_2018(std::string_view anno_contest);
// The same for a day typed or read.
std::string giorno_prima_del_2018(std::string_view yymmdd);
// A jolly call refused: what was typed, and the rule.
std::string call_jolly_non_valido(std::string_view digitato);
// The jolly call of `stazione_jolly.dat` refused: the file keeps its content, the call in use is named.
std::string file_jolly_non_valido(std::string_view letto, std::string_view in_uso);
} // namespace msg_contest

} // namespace volpe
