#pragma once
// The contest duration of one station (`calcola_durata_contest`): the time from its first QSO to its last,
// in the order its category pool holds them, shown as eight summary rows and recorded in Field_day/tempi.txt
// as one `tracciato_tempi` line. The line is one of the changes that close the station's check: it goes into
// the file with the station's score confirmation, so a check dropped or cut short leaves none, and every
// completed check of a station (a re-check too) adds its own.

#include "contest/contest_paths.h"
#include "contest/store_formats.h"
#include "contest/store_snapshot.h"
#include "contest/transazione.h"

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
    // The station's tempi.txt line (`tracciato_tempi`) when the span was computed; empty otherwise.
    std::string riga_tempi;
};

// The span of the station's QSOs in its own category pool (`categoria` "1A" or "2A"): from the first to the
// last in file order, a negative span taken as crossing midnight, a span of 0 with more than 10 QSOs a whole
// day (24 hours).
RisultatoDurata durata_contest(const StoreSnapshot& snapshot, std::string_view categoria,
                               std::string_view call);

// The eight summary rows.
std::vector<std::string> righe_durata(const DurataContest& d, std::string_view call);

// Adds the station's line `riga` to the end of Field_day/tempi.txt as part of the change `t` (the file is
// created when missing; a last line left without its end by a hand edit gets one first, so the new line
// stands on a line of its own).
void aggiungi_riga_tempi(Transazione& t, const ContestPaths& paths, const std::string& riga);

// The whole step: the span, its rows and the station's tempi.txt line (in `riga_tempi`, when the span was
// computed). Writes nothing.
RisultatoDurata calcola_durata_contest(const StoreSnapshot& snapshot, std::string_view categoria,
                                       std::string_view call, std::vector<std::string>& righe);

} // namespace volpe
