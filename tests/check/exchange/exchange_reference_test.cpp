// Both checks against a plain reference: the loops over every pair of table rows, with no index, on tables
// drawn at random (both modes and none, reports and numbers one or two apart, five-digit numbers, duplicates,
// no distance, duplicate lines, short lines, partners absent from the station list). Rows, their order and
// both counts must agree for every station and every option. A QSO is not compared with a record of the
// partner when another record agrees with it, nor with one that agrees with another QSO of the station.
#include "check/exchange/exchange_fixture.h"
#include "check/exchange/province_check.h"
#include "check/exchange/report_check.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <random>

namespace volpe::test {
namespace {

const std::vector<std::string> kCalls = {"QZ1AA", "QZ2BB", "QZ3CC/P", "QZ4DD", "QZ5EE"};

struct Rif {
    std::vector<std::string> righe;
    std::size_t elencati = 0;
    std::size_t confrontati = 0;
};

bool in_doppi(const std::vector<std::string>& doppi, std::string_view a, std::string_view b) {
    for (const std::string& d : doppi)
        if (d.find(a) != std::string::npos && d.find(b) != std::string::npos)
            return true;
    return false;
}

Rif rapporto_di_riferimento(const TabellaScambi& t, const std::vector<std::string>& doppi,
                            const std::string& c, const OpzioniRapporto& o) {
    Rif rif;
    const auto& righe = t.righe();
    // The sent values, turned into the compared form as the loops go.
    std::vector<std::string> inviato;
    for (const RigaScambio& x : righe)
        inviato.emplace_back(x.inviato());
    const auto forma = [&](std::string_view v) {
        return o.rst_num ? std::string(v) : "   " + std::string(v.substr(v.size() - 3));
    };
    // Record j of the partner agrees with QSO k of the station.
    const auto concorda = [&](std::size_t j, std::size_t k) {
        const RigaScambio& rj = righe[j];
        const RigaScambio& rk = righe[k];
        if (!rj.qso || !rk.qso || rj.titolare != rk.call || rj.call != rk.titolare || rj.modo() != rk.modo())
            return false;
        return forma(rj.inviato()) == forma(rk.ricevuto()) ||
               (o.no_piu_meno_1 &&
                std::abs(valore_ultime_tre(rj.inviato()) - valore_ultime_tre(rk.ricevuto())) == 1);
    };
    for (std::size_t i = 0; i < righe.size(); ++i) {
        if (!righe[i].qso || righe[i].titolare != c)
            continue;
        // A record of the partner that agrees is the QSO's record: nothing is listed for it. Without one, a
        // record that agrees with another QSO of the station is that QSO's.
        bool confermato = false;
        for (std::size_t j = 0; j < righe.size(); ++j)
            confermato = confermato || concorda(j, i);
        const auto di_un_altro_qso = [&](std::size_t j) {
            for (std::size_t k = 0; k < righe.size(); ++k)
                if (k != i && righe[k].titolare == c && concorda(j, k))
                    return true;
            return false;
        };
        std::string r(righe[i].ricevuto());
        for (std::size_t j = 0; j < righe.size(); ++j) {
            const RigaScambio& rj = righe[j];
            if (!rj.qso)
                continue;
            std::string& sj = inviato[j];
            if (!o.rst_num) {
                sj = "   " + sj.substr(sj.size() - 3);
                r = "   " + r.substr(r.size() - 3);
            }
            if (sj == r || rj.modo() != righe[i].modo())
                continue;
            if (o.no_piu_meno_1 && std::abs(valore_ultime_tre(sj) - valore_ultime_tre(r)) == 1)
                continue;
            if (rj.titolare == righe[i].call && rj.call == c && !rj.doppio && rj.km != 0 &&
                !righe[i].doppio && righe[i].km != 0 && !in_doppi(doppi, rj.titolare, rj.call) &&
                !confermato && !di_un_altro_qso(j)) {
                rif.righe.push_back(tracciato_err_rapporto(rj.ricevuto().substr(rj.ricevuto().size() - 3), c,
                                                           r, sj, righe[i].call, Km(righe[i].km)));
                ++rif.elencati;
            }
            ++rif.confrontati;
        }
    }
    return rif;
}

Rif provincia_di_riferimento(const TabellaScambi& t, const std::vector<std::string>& doppi,
                             const std::string& c, const std::map<std::string, std::string>& lista) {
    Rif rif;
    const auto& righe = t.righe();
    for (std::size_t i = 0; i < righe.size(); ++i) {
        if (!righe[i].qso || righe[i].titolare != c)
            continue;
        const auto it = lista.find(std::string(righe[i].call));
        const std::string prov = it == lista.end() ? "" : it->second;
        std::vector<std::size_t> partner;
        for (std::size_t j = 0; j < righe.size(); ++j) {
            if (righe[i].scambio() == prov)
                continue;
            const RigaScambio& rj = righe[j];
            if (rj.qso && rj.titolare == righe[i].call && rj.call == c && !rj.doppio && rj.km != 0 &&
                !righe[i].doppio && righe[i].km != 0 && !in_doppi(doppi, rj.titolare, rj.call))
                partner.push_back(j);
            ++rif.confrontati;
        }
        // One row per QSO: the partner's record of the same mode, else its first.
        if (partner.empty())
            continue;
        std::size_t j = partner.front();
        for (const std::size_t k : partner)
            if (righe[k].modo() == righe[i].modo()) {
                j = k;
                break;
            }
        rif.righe.push_back(tracciato_err_provincia(righe[j].numero_ricevuto(), c, righe[i].scambio(), prov,
                                                    righe[i].call, Km(righe[i].km)));
        ++rif.elencati;
    }
    return rif;
}

template <class E> std::vector<std::string> testi(const E& e) {
    std::vector<std::string> t;
    for (const auto& r : e.righe)
        t.push_back(r.testo);
    return t;
}

TEST(ControlliDiRiferimento, TheIndexedChecksGiveWhatThePlainLoopsGive) {
    std::mt19937 rng(20240706);
    const auto uno = [&](const std::vector<std::string>& v) { return v[rng() % v.size()]; };
    const std::vector<std::string> numeri = {"10",    "011", "012", "013", "014", "1012",
                                             "12345", "",    "7",   "1A2", "A12", "12A45"};
    const std::vector<std::string> rst = {"59", "57", "599"};
    const std::vector<std::string> modi = {"1", "1", "2", ""};
    const std::vector<std::string> province = {"MI", "CO", "", "VA"};
    for (int giro = 0; giro < 60; ++giro) {
        Pool p;
        const int n = 20 + static_cast<int>(rng() % 40);
        for (int k = 0; k < n; ++k) {
            if (rng() % 25 == 0) {
                p.righe.push_back("short");
                continue;
            }
            const std::string a = uno(kCalls);
            std::string b = uno(kCalls);
            if (b == a)
                b = "QZ9FOR";
            p.add(Qso{.titolare = a,
                      .call = b,
                      .modo = uno(modi),
                      .rst_inviato = uno(rst),
                      .num_inviato = uno(numeri),
                      .rst_ricevuto = uno(rst),
                      .num_ricevuto = uno(numeri),
                      .scambio = uno(province),
                      .km = rng() % 10 == 0 ? "0" : "100",
                      .doppio = rng() % 10 == 0});
        }
        if (rng() % 3 == 0)
            p.doppi.push_back(uno(kCalls) + " 240706;1403;" + uno(kCalls) + ";1;59;001;59;001;MI;;;;;;D");
        std::map<std::string, std::string> lista;
        for (const std::string& c : kCalls)
            if (rng() % 5 != 0)
                lista[c] = uno({"MI", "CO"});
        const TabellaScambi t = p.tabella();
        const ProvinciaDi provincia_di = [&](std::string_view c) {
            const auto it = lista.find(std::string(c));
            return it == lista.end() ? std::string() : it->second;
        };
        for (const std::string& c : kCalls) {
            for (const bool rst_num : {false, true})
                for (const bool pm1 : {false, true}) {
                    const OpzioniRapporto o{rst_num, pm1};
                    const Rif rif = rapporto_di_riferimento(t, p.doppi, c, o);
                    const RisultatoRapporto e = controllo_rapporto(t, c, o);
                    ASSERT_EQ(testi(e), rif.righe) << giro << " " << c << " " << rst_num << pm1;
                    ASSERT_EQ(e.elencati, rif.elencati);
                    ASSERT_EQ(e.confrontati, rif.confrontati) << giro << " " << c << " " << rst_num << pm1;
                }
            const Rif rif = provincia_di_riferimento(t, p.doppi, c, lista);
            const RisultatoProvincia e = controllo_provincia(t, c, provincia_di);
            ASSERT_EQ(testi(e), rif.righe) << giro << " " << c;
            ASSERT_EQ(e.confrontati, rif.confrontati) << giro << " " << c;
        }
    }
}

} // namespace
} // namespace volpe::test
