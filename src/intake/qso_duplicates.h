#pragma once
// Duplicate QSOs of one log and the span of its QSO times.

#include "intake/tabella_qso.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace volpe {

struct RicercaDoppi {
    double qso_doppi_rilevati = 0.0;    // rows whose duplicate number is above 0
    double totale_km_finale = 0.0;      // the total less the distances of the undeclared duplicates
    bool seconda_passata = false;       // the count differed from the declared one
    bool doppio_non_dichiarato = false; // at least one undeclared duplicate was booked
    int num_doppi_non_dichiarati = 0;
    // Lines for the error list: one per undeclared duplicate, then one empty line (second pass only).
    std::vector<std::string> righe_lista_errori;
};

// Numbers the duplicates of rows 1..n in `qso_doppio_tab`: a row without call or marked ";D" takes the
// running number; any other row counts its later repeats (same call and mode, the repeat neither marked ";D"
// nor holding "ERROR"). When the count of flagged rows differs from `qso_non_validi_dichiarati`, a second
// pass (repeats holding "DELETED" excluded as well) books each repeated QSO once: its distance leaves the
// total and its error-list line is built.
RicercaDoppi cerca_doppi(TabellaQso& tabella, int n, int qso_non_validi_dichiarati, double totale_km);

// The time bookkeeping of the QSO loop: the first QSO's clock time and the minutes from it to the QSO in
// hand, a negative difference taken across midnight.
class DurataDelLog {
public:
    // Records the 4-digit time of QSO line n (already checked as digits). False when a time the difference
    // needs is no clock time (hours above 23 or minutes above 59): the validation then fails.
    bool registra(int n, std::string_view ora4);
    int minuti() const { return durata_contest_; }
    // "<whole hours> : <minutes>", e.g. 365 minutes give "6 : 5".
    std::string testo() const;

private:
    std::optional<int>
        minuti_primo_qso_; // the first QSO's clock time in minutes; nullopt when none or none valid
    int durata_contest_ = 0;
};

} // namespace volpe
