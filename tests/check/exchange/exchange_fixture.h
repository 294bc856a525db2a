#pragma once
// Category pools written by hand for the report and province checks: one line per QSO record as the filing
// writes it (the record, the titolare's locator, the titolare's call over 12 columns).

#include "check/exchange/tabella_scambi.h"
#include "contest/store_formats.h"

#include <string>
#include <string_view>
#include <vector>

namespace volpe::test {

// One QSO record as one station logged it.
struct Qso {
    std::string titolare;
    std::string call;
    std::string modo = "1";
    std::string rst_inviato = "59";
    std::string num_inviato = "001";
    std::string rst_ricevuto = "59";
    std::string num_ricevuto = "001";
    std::string scambio = "MI";
    std::string km = "100";
    bool doppio = false;
};

inline std::string record_di(const Qso& q) {
    return "240706;1403;" + q.call + ";" + q.modo + ";" + q.rst_inviato + ";" + q.num_inviato + ";" +
           q.rst_ricevuto + ";" + q.num_ricevuto + ";" + q.scambio + ";JN45AB;" + q.km + ";;;;" +
           (q.doppio ? "D" : "");
}

inline std::string riga_pool(const Qso& q) {
    return tracciato_somma_qso(record_di(q), "JN45AA", q.titolare);
}

// The QSO pairs that both exchange checks leave out of their rows: a duplicate on either side, no distance on
// either side, or both calls in a line of the declared duplicates.
struct CasoEscluso {
    const char* nome;
    bool doppio_esame, doppio_partner;
    std::string km_esame, km_partner;
    bool in_doppi;
};
inline const CasoEscluso kCasiEsclusi[] = {
    {"station ;D", true, false, "100", "100", false},
    {"partner ;D", false, true, "100", "100", false},
    {"station 0 km", false, false, "0", "100", false},
    {"partner 0 km", false, false, "100", "0", false},
    {"both calls in a duplicate line", false, false, "100", "100", true},
};

struct Pool {
    std::vector<std::string> righe;
    std::vector<std::string> doppi;
    std::vector<std::string> tutti; // the same QSOs as the contest pool holds them

    Pool& add(const Qso& q) {
        righe.push_back(riga_pool(q));
        tutti.push_back(tracciato_somma_qso_tutti(record_di(q), "1A", "JN45AA", q.titolare));
        return *this;
    }
    TabellaScambi tabella() const {
        std::vector<std::string_view> r(righe.begin(), righe.end());
        std::vector<std::string_view> d(doppi.begin(), doppi.end());
        return TabellaScambi(r, d);
    }
};

} // namespace volpe::test
