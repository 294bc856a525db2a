/*
 * Builds the cross-check's inputs once in the constructor (station stores, contest library,
 * exchange table, foreign library, unique-call index), then runs the five passes for one station
 * at a time in a fixed order over them. Each pass's row count goes back through a callback.
 */
#include "five_passes.h"

#include "check/exchange/province_check.h"
#include "check/exchange/report_check.h"
#include "check/not_in_log/not_in_log.h"
#include "check/run/station_libraries.h"
#include "check/time/time_check.h"
#include "common/line_file.h"
#include "common/text.h"

namespace volpe {

CinquePassi::CinquePassi(const ContestPaths& paths, const std::filesystem::path& file_estero,
                         const std::function<void(int)>& fase)
    : snapshot_(paths) {
    // Wraps `fase` so that an empty function can be passed and every step still goes through the
    // same call.
    const auto fatto = [&fase](int k) {
        if (fase)
            fase(k);
    };
    snapshot_.aggiorna();
    fatto(0);
    snapshot_.libreria_ita_est().aggiorna();
    fatto(1);
    scambi_.aggiorna(snapshot_);
    fatto(2);
    estera_ = ElencoLibreriaTotale({}, try_read_lines(file_estero));
    // The index is built only after `estera_` is assigned, since it reads the foreign library
    // together with the snapshot.
    indice_.emplace(snapshot_, archivi_, estera_);
    fatto(3);
}

std::size_t CinquePassi::stazione(const std::string& partecipante,
                                  const std::function<void(int, std::size_t)>& passo) const {
    // Fixed columns of the station-list line: the call is twelve characters from 1, trimmed on the
    // right; the locator is six from 13; the category is two from 20.
    const std::string call = rtrim(mid(partecipante, 1, 12));
    const std::string locatore = mid(partecipante, 13, 6);
    const std::string categoria = mid(partecipante, 20, 2);
    const StationLibraries libs(snapshot_, call);
    passo(-1, 0);
    passo(0, confronta_orari(snapshot_, call, false).righe.size());
    passo(1, controllo_rapporto(scambi_.tabella(), call, OpzioniRapporto{}).righe.size());
    passo(2, controllo_provincia(scambi_.tabella(), call, [this](std::string_view c) {
                 return snapshot_.partecipanti().provincia(c);
             }).righe.size());
    passo(3, controllo_unici(*indice_, libs, opzioni_unici_).voci.size());
    passo(4, controllo_not_in_log(libs, DatiNotInLog{locatore, categoria, true}).righe.size());
    return libs.n_qso_esame();
}

} // namespace volpe
