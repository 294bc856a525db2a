#pragma once
// The stores of a small contest as filing writes them, for a test that lays the contest out by hand. Each
// station's QSO records go into its category's somma_qso.slx and, without "ERR" or "DELETET", into its
// category pool and the contest pool, those declared duplicates into Ita_qsodoppi.qso; its library QSOs into
// its category library and, with a locator of six characters, into both contest libraries; its line into both
// station lists; its row into its category's classification; its error list begins with the intake's header.
// Every line comes from the program's writers, in the order filing appends them, so the stores agree with one
// another as the check of the stores (coerenza_archivi.h) wants them.

#include "common/call_rule.h"
#include "common/text.h"
#include "contest/classification_file.h"
#include "contest/contest_paths.h"
#include "contest/error_list_path.h"
#include "contest/store_formats.h"
#include "intake/error_list_start.h"
#include "support/temp_dir.h"

#include <cstddef>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace volpe::test {

// A QSO record as a log gives it: date, time, worked call, mode, reports and serials, the exchange, the
// worked locator and the km; `doppio` declares it a duplicate (";D" at its end).
inline std::string record_qso(std::string_view lavorato, std::string_view ora = "0630",
                              std::string_view km = "100", bool doppio = false) {
    return "261214;" + std::string(ora) + ";" + std::string(lavorato) + ";1;59;001;59;001;MI;JN61AA;" +
           std::string(km) + ";;;;" + (doppio ? "D" : "");
}

// A QSO of a station's library: the worked call, its locator, the points and the exchange.
struct QsoDiLibreria {
    std::string call;
    std::string locatore = "JN45AA";
    double punti = 100;
    std::string scambio = "MI";
};

// One filed log.
struct StazioneArchiviata {
    explicit StazioneArchiviata(std::string call_log, std::string cat = "1A")
        : call(std::move(call_log)), categoria(std::move(cat)) {}

    std::string call;
    std::string categoria = "1A";
    std::string locatore = "JN45AA";
    std::vector<std::string> record;
    std::vector<QsoDiLibreria> libreria;
    // Its classification row; empty: the row filing writes (claimed and final km 1000).
    std::string riga;
    std::string provincia = "MI";
};

// The six lines the intake writes at the top of a station's error list.
inline std::vector<std::string> intestazione_lista(std::string_view call, std::string_view categoria = "1A",
                                                   std::string_view locatore = "JN45AA") {
    return intestazione_lista_errori("BRUGHIERA", "2024", fit(call, 12), locatore, "1000", categoria);
}

// The row filing writes for `s`.
inline std::string riga_archiviata(const StazioneArchiviata& s) {
    CampiRigaArchiviata d;
    d.call_log = fit(s.call, 12);
    d.campo_locatore = s.locatore;
    d.campo_provincia = " " + s.provincia;
    d.campo_antenna = fit("YAGI", 20);
    d.campo_potenza = " 100";
    d.campo_qso = " " + std::to_string(s.record.size());
    d.campo_asl = fit(" 100", 8);
    d.campo_calldx = fit("IZ1XXX", 10);
    d.campo_qrbdx = " 300";
    d.campo_qrb = fit(" 1000", 10);
    return tracciato_classifica(d);
}

// A line of a store and the station (its index among those filed) it belongs to; `kNessuna` for a header.
struct RigaArchiviata {
    static constexpr std::size_t kNessuna = static_cast<std::size_t>(-1);
    std::string testo;
    std::size_t stazione = kNessuna;
};

using ArchiviArchiviati = std::map<std::filesystem::path, std::vector<RigaArchiviata>>;

// Every store's lines after filing `stazioni` in their order, error lists included. Only the categories of
// the stations filed have their stores.
inline ArchiviArchiviati archivi_di(const ContestPaths& paths,
                                    const std::vector<StazioneArchiviata>& stazioni) {
    ArchiviArchiviati out;
    const StorePaths tutte = store_paths(paths, "1A");
    for (const std::filesystem::path& f :
         {tutte.somma_qso_tutti, tutte.qso_doppi, tutte.libreria_totale, tutte.libreria_ita_est,
          tutte.partecipanti_ita, tutte.partecipanti_tot})
        out[f];
    for (std::size_t i = 0; i < stazioni.size(); ++i) {
        const StazioneArchiviata& s = stazioni[i];
        const StorePaths sp = store_paths(paths, s.categoria);
        const std::string call = fit(s.call, 12);
        const auto metti = [&](const std::filesystem::path& f, std::string testo) {
            out[f].push_back({std::move(testo), i});
        };
        const std::filesystem::path cla = *percorso_classifica(paths, s.categoria);
        if (out[cla].empty())
            out[cla].push_back({std::string(intestazione_cla)});
        for (const std::filesystem::path& f : {sp.slx, sp.somma_qso, sp.lib_banda})
            out[f];
        for (const std::string& r : s.record) {
            metti(sp.slx, tracciato_slx(call, r));
            if (record_per_pool(r)) {
                metti(sp.somma_qso, tracciato_somma_qso(r, s.locatore, call));
                metti(sp.somma_qso_tutti, tracciato_somma_qso_tutti(r, s.categoria, s.locatore, call));
            }
            if (record_doppio_dichiarato(r))
                metti(sp.qso_doppi, tracciato_qso_doppio(call, r));
        }
        for (const QsoDiLibreria& q : s.libreria) {
            const QsoLibreria qso{q.call, q.locatore, q.punti, q.scambio};
            if (const auto l = tracciato_lib_banda(call, qso))
                metti(sp.lib_banda, *l);
            if (const auto l = tracciato_libreria_totale(call, s.categoria, qso)) {
                metti(sp.libreria_totale, *l);
                metti(sp.libreria_ita_est, *l);
            }
        }
        metti(cla, s.riga.empty() ? riga_archiviata(s) : s.riga);
        for (const std::filesystem::path& f : {sp.partecipanti_ita, sp.partecipanti_tot})
            metti(f, tracciato_partecipante(call, s.locatore, s.categoria, "144M", s.provincia));
        for (const std::string& l : intestazione_lista(s.call, s.categoria, s.locatore))
            metti(percorso_lista_errori(paths, s.categoria, s.call), l);
    }
    return out;
}

// The texts of `righe`.
inline std::vector<std::string> testi_di(const std::vector<RigaArchiviata>& righe) {
    std::vector<std::string> out;
    for (const RigaArchiviata& r : righe)
        out.push_back(r.testo);
    return out;
}

// Writes every store of `archivi`, its folder made when missing.
inline void scrivi_archivi(const ArchiviArchiviati& archivi) {
    for (const auto& [file, righe] : archivi) {
        std::filesystem::create_directories(file.parent_path());
        write_crlf(file, testi_di(righe));
    }
}

// Files `stazioni`: every store written as filing leaves it.
inline void archivia(const ContestPaths& paths, const std::vector<StazioneArchiviata>& stazioni) {
    scrivi_archivi(archivi_di(paths, stazioni));
}

} // namespace volpe::test
