#include "intake/qso_duplicates.h"

#include "common/text.h"
#include "intake/error_list_start.h"

#include <optional>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace volpe {

namespace {

struct Passata {
    double rilevati = 0.0;
    double totale_km_finale = 0.0;
    bool doppio_non_dichiarato = false;
    int prenotati = 0;
    std::vector<std::string> righe;
};

// A row whose call is empty or that is marked ";D" takes the running number instead of counting repeats.
bool numerata_in_sequenza(const RigaQsoTab& r) {
    return r.qso_call_tab.empty() || r.qso_marca_d_tab == ";D";
}

// A row that counts as a repeat of an earlier row with the same call and mode: not marked ";D", without
// "ERROR" and, in the second pass, without "DELETED".
bool vale_come_ripetizione(const RigaQsoTab& r, bool seconda) {
    return r.qso_marca_d_tab != ";D" && !contains(r.qso_call_tab, "ERROR") &&
           !(seconda && contains(r.qso_call_tab, "DELETED"));
}

// A row's call and mode, as views into the table (which does not change during a pass).
using CallModo = std::pair<std::string_view, std::string_view>;
struct HashCallModo {
    std::size_t operator()(const CallModo& k) const {
        const std::size_t a = std::hash<std::string_view>{}(k.first);
        return a ^ (std::hash<std::string_view>{}(k.second) + 0x9e3779b97f4a7c15ULL + (a << 6) + (a >> 2));
    }
};

// One numbering pass over rows 1..n. A row counts its later repeats: its number is the running number (the
// rows numbered in sequence just before it) plus that count, or "0" without repeats; the running number
// starts again after it. The second pass also leaves out repeats holding "DELETED" and books every repeated
// QSO once, in the order of the first row of its call and mode, then of the repeats.
Passata passata(TabellaQso& tabella, int n, bool seconda, double totale_km_finale) {
    Passata out;
    out.totale_km_finale = totale_km_finale;
    for (int i = 1; i <= n; ++i)
        tabella.riga_mut(i).qso_doppio_tab = "0";
    const auto posto = [](int i) { return static_cast<std::size_t>(i); };

    // Per row: how many repeats of its call and mode follow it, and the first of them (0: none). From a
    // repeat, `prossima` leads to the next repeat of the same call and mode. Filled from the last row back,
    // keeping per call and mode (compared exactly) the repeats met so far and the earliest of them.
    struct Ripetizioni {
        int contate = 0;
        int prima = 0;
    };
    std::unordered_map<CallModo, Ripetizioni, HashCallModo> per_call_modo;
    per_call_modo.reserve(posto(n));
    std::vector<int> ripetizioni_dopo(posto(n) + 1, 0);
    std::vector<int> prossima(posto(n) + 1, 0);
    for (int i = n; i >= 1; --i) {
        const RigaQsoTab& r = tabella.riga(i);
        Ripetizioni& dopo = per_call_modo[CallModo{r.qso_call_tab, r.qso_modo_tab}];
        ripetizioni_dopo[posto(i)] = dopo.contate;
        prossima[posto(i)] = dopo.prima;
        if (vale_come_ripetizione(r, seconda)) {
            ++dopo.contate;
            dopo.prima = i;
        }
    }

    std::vector<bool> prenotato(posto(n) + 1, false);
    int numero_doppio = 0;
    for (int i = 1; i <= n; ++i) {
        RigaQsoTab& ri = tabella.riga_mut(i);
        if (numerata_in_sequenza(ri)) {
            ++numero_doppio;
            ri.qso_doppio_tab = std::to_string(numero_doppio);
            continue;
        }
        const int dopo = ripetizioni_dopo[posto(i)];
        if (dopo > 0) {
            numero_doppio += dopo;
            ri.qso_doppio_tab = std::to_string(numero_doppio);
            // The first row of a call and mode books all its repeats; a later row finds them booked.
            if (seconda && !prenotato[posto(prossima[posto(i)])]) {
                for (int j = prossima[posto(i)]; j != 0; j = prossima[posto(j)]) {
                    const RigaQsoTab& rj = tabella.riga(j);
                    prenotato[posto(j)] = true;
                    out.totale_km_finale -= rj.qso_qrb_tab;
                    out.doppio_non_dichiarato = true;
                    ++out.prenotati;
                    out.righe.push_back(tracciato_doppio_non_dichiarato(rj.qso_call_tab, rj.qso_qrb_tab));
                }
            }
        }
        numero_doppio = 0;
    }
    // Every number this pass wrote is "0" or a count from 1 on.
    for (int i = 1; i <= n; ++i)
        if (tabella.riga(i).qso_doppio_tab != "0")
            out.rilevati += 1.0;
    return out;
}

// Minutes since midnight of "HH:MM"; nullopt when it is no clock time.
std::optional<int> minuti_orologio(std::string_view hhmm) {
    if (hhmm.size() != 5 || hhmm[2] != ':' || !is_all_digits(hhmm.substr(0, 2)) ||
        !is_all_digits(hhmm.substr(3)))
        return std::nullopt;
    const int ore = (hhmm[0] - '0') * 10 + (hhmm[1] - '0');
    const int minuti = (hhmm[3] - '0') * 10 + (hhmm[4] - '0');
    if (ore > 23 || minuti > 59)
        return std::nullopt;
    return ore * 60 + minuti;
}

} // namespace

RicercaDoppi cerca_doppi(TabellaQso& tabella, int n, int qso_non_validi_dichiarati, double totale_km) {
    RicercaDoppi out;
    Passata prima = passata(tabella, n, false, totale_km);
    out.qso_doppi_rilevati = prima.rilevati;
    out.totale_km_finale = totale_km;
    if (prima.rilevati == static_cast<double>(qso_non_validi_dichiarati))
        return out;

    Passata seconda = passata(tabella, n, true, totale_km);
    out.seconda_passata = true;
    out.qso_doppi_rilevati = seconda.rilevati;
    out.totale_km_finale = seconda.totale_km_finale;
    out.doppio_non_dichiarato = seconda.doppio_non_dichiarato;
    out.num_doppi_non_dichiarati = seconda.prenotati;
    out.righe_lista_errori = std::move(seconda.righe);
    out.righe_lista_errori.emplace_back(kRigaDopoDoppi);
    return out;
}

bool DurataDelLog::registra(int n, std::string_view ora4) {
    const std::string hhmm = std::string(ora4.substr(0, 2)) + ":" + std::string(ora4.substr(ora4.size() - 2));
    if (n == 1) {
        minuti_primo_qso_ = minuti_orologio(hhmm); // read once, used by every later QSO
        return true;
    }
    const auto corrente = minuti_orologio(hhmm);
    if (!minuti_primo_qso_ || !corrente)
        return false;
    int d = *corrente - *minuti_primo_qso_;
    if (d < 0)
        d = 1440 + d;
    durata_contest_ = d;
    return true;
}

std::string DurataDelLog::testo() const {
    const int ore = durata_contest_ / 60;
    return std::to_string(ore) + " : " + std::to_string(durata_contest_ - 60 * ore);
}

} // namespace volpe
