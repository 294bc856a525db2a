#include "intake/qso_duplicates.h"

#include "common/text.h"
#include "intake/error_list_start.h"

#include <optional>

namespace volpe {

namespace {

bool contiene(std::string_view testo, std::string_view parte) { return testo.find(parte) != std::string_view::npos; }

struct Passata {
    double rilevati = 0.0;
    double totale_km_finale = 0.0;
    bool doppio_non_dichiarato = false;
    int prenotati = 0;
    std::vector<std::string> righe;
};

// One numbering pass over rows 1..n. The second pass also leaves out repeats holding "DELETED" and books
// every repeated QSO once.
Passata passata(TabellaQso& tabella, int n, bool seconda, double totale_km_finale) {
    Passata out;
    out.totale_km_finale = totale_km_finale;
    for (int i = 1; i <= n; ++i)
        tabella.riga_mut(i).qso_doppio_tab = "0";
    std::vector<bool> prenotato(static_cast<std::size_t>(n) + 1, false);
    int numero_doppio = 0;
    for (int i = 1; i <= n; ++i) {
        RigaQsoTab& ri = tabella.riga_mut(i);
        if (ri.qso_call_tab.empty() || ri.qso_marca_d_tab == ";D") {
            ++numero_doppio;
            ri.qso_doppio_tab = std::to_string(numero_doppio);
            continue;
        }
        for (int j = i + 1; j <= n; ++j) {
            const RigaQsoTab& rj = tabella.riga(j);
            if (ri.qso_modo_tab != rj.qso_modo_tab || ri.qso_call_tab != rj.qso_call_tab ||
                rj.qso_marca_d_tab == ";D" || contiene(rj.qso_call_tab, "ERROR"))
                continue;
            if (seconda && contiene(rj.qso_call_tab, "DELETED"))
                continue;
            ++numero_doppio;
            ri.qso_doppio_tab = std::to_string(numero_doppio);
            if (seconda && !prenotato[static_cast<std::size_t>(j)]) {
                prenotato[static_cast<std::size_t>(j)] = true;
                out.totale_km_finale -= rj.qso_qrb_tab;
                out.doppio_non_dichiarato = true;
                ++out.prenotati;
                out.righe.push_back(tracciato_doppio_non_dichiarato(rj.qso_call_tab, rj.qso_qrb_tab));
            }
        }
        numero_doppio = 0;
    }
    for (int i = 1; i <= n; ++i)
        if (val(tabella.riga(i).qso_doppio_tab) > 0)
            out.rilevati += 1.0;
    return out;
}

// Minutes since midnight of "HH:MM"; nullopt when it is no clock time.
std::optional<int> minuti_orologio(std::string_view hhmm) {
    if (hhmm.size() != 5 || hhmm[2] != ':' || !is_all_digits(hhmm.substr(0, 2)) || !is_all_digits(hhmm.substr(3)))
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
    out.righe_lista_errori.emplace_back();
    return out;
}

bool DurataContest::registra(int n, std::string_view ora4) {
    const std::string hhmm = std::string(ora4.substr(0, 2)) + ":" + std::string(ora4.substr(ora4.size() - 2));
    if (n == 1) {
        ora_primo_qso_ = hhmm;
        return true;
    }
    const auto primo = minuti_orologio(ora_primo_qso_);
    const auto corrente = minuti_orologio(hhmm);
    if (!primo || !corrente)
        return false;
    int d = *corrente - *primo;
    if (d < 0)
        d = 1440 + d;
    durata_contest_ = d;
    return true;
}

std::string DurataContest::testo() const {
    const int ore = durata_contest_ / 60;
    return std::to_string(ore) + " : " + std::to_string(durata_contest_ - 60 * ore);
}

} // namespace volpe
