#pragma once
// The contest duration of one station (`calcola_durata_contest`): the time from its first QSO to its last,
// in the order its category pool holds them, shown as eight summary rows and appended to
// Field_day/tempi.txt as one `tracciato_tempi` line.

#include "contest/contest_paths.h"
#include "contest/store_formats.h"
#include "contest/store_snapshot.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace volpe {

// A time of day "HH:MM" (hours 0-23, minutes 0-59) in minutes; nullopt when it is not one.
std::optional<int> minuti_del_giorno(std::string_view hh_mm);
// A four-digit time field written as hours, ":" and minutes: its first two characters, ":", its last two.
std::string ora_con_due_punti(std::string_view ora);

struct DurataContest {
    int n_qso = 0;
    std::string primo;  // "HH:MM" of the first QSO in file order
    std::string ultimo; // "HH:MM" of the last
    int ore = 0;
    int minuti = 0;
};

enum class EsitoDurata { Calcolata, NessunQso, OraNonValida };

struct RisultatoDurata {
    EsitoDurata esito = EsitoDurata::NessunQso;
    DurataContest durata;
    // The last pool line read as a QSO of the station (for the messages that quote it); empty when none.
    std::string ultima_riga;
};

// The span of the station's QSOs in its own category pool (`categoria` "1A" or "2A"): from the first to the
// last in file order, a negative span taken as crossing midnight, a span of 0 with more than 10 QSOs a whole
// day (24 hours).
RisultatoDurata durata_contest(const StoreSnapshot& snapshot, std::string_view categoria,
                               std::string_view call);

// The eight summary rows.
std::vector<std::string> righe_durata(const DurataContest& d, std::string_view call);

// Writes the station's line into Field_day/tempi.txt, in place of the line an earlier check of the station
// left (one line per station). Throws VolpeError on a file error.
void appendi_tempi(const ContestPaths& paths, const std::string& riga);

// The whole step: the span, its rows and its tempi.txt line (written only when the span was computed).
RisultatoDurata calcola_durata_contest(const ContestPaths& paths, const StoreSnapshot& snapshot,
                                       std::string_view categoria, std::string_view call,
                                       std::vector<std::string>& righe);

} // namespace volpe
