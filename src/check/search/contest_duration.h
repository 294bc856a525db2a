#pragma once
// The contest duration of a station: the time from its first to its last QSO in the category pool, the
// eight summary rows of the time list and the `tracciato_tempi` line of `tempi.txt`. The time check writes
// the same rows and line through these functions.

#include <string>
#include <string_view>
#include <vector>

namespace volpe {

struct DurataContest {
    int n_qso = 0;
    std::string ora_1; // "HH:MM" of the first QSO, empty when none
    std::string ora_2; // of the last QSO
    int ore = 0;
    int minuti = 0;
};

// The "HH:MM" of a record's time field: its first two characters, ":" and its last two.
std::string ora_qso(std::string_view campo_ora);

// The span from the first to the last of `orari` ("HH:MM", in pool order), both taken as times of one day:
// a last time before the first means the contest ran past midnight. More than ten QSOs at one time of day
// count as a full 24-hour run. Throws VolpeError 13 for a time that is not HH:MM.
DurataContest durata_contest(const std::vector<std::string>& orari);

// The eight rows the time list shows for `call_in_esame`.
std::vector<std::string> righe_durata(const DurataContest& d, std::string_view call_in_esame);

// One line of `tempi.txt`: category (2), two blanks, call (12), QSO count (6), "Qso  ", hours (3), " ore  ",
// minutes (3), " minuti"; each number with its leading blank.
std::string tracciato_tempi(std::string_view categoria, std::string_view call_in_esame,
                            const DurataContest& d);

} // namespace volpe
