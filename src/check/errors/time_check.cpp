/*
 * Compares each QSO time in the examined station's log with the partner's record of the same QSO,
 * and collects a row for each pair more than 10 minutes apart, measured around midnight. Outside
 * the duplicate view, duplicate and zero-distance records and declared duplicate pairs are
 * skipped. The run stops at the first pair with an unreadable time and returns what it has so far.
 * `intestazione_err_orario` gives the heading that fits the row layout.
 */
#include "check/errors/time_check.h"

#include "common/text.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace volpe {

std::string RigaErroreOrario::marca() const {
    // A "*" followed by the difference, fitted to 6 characters; for example, 15 gives "*15".
    return fit("*" + std::to_string(differenza), 6);
}

std::string RigaErroreOrario::testo() const {
    const std::string corpo = call_esame + " " + fit(ora_esame, 4) + " " + fit(ora_partner, 4) + " " +
                              fit(partner, 12) + marca() + num_plain(km);
    return fit(ricevuto, 3) + " " + pad(corpo, 40);
}

ConfrontoOrari confronta_orari(const StoreSnapshot& snapshot, std::string_view call_esame, bool vista_doppi) {
    ConfrontoOrari out;
    const auto pool = snapshot.pool();
    // The records naming the station, ordered by the partner that holds them (file order kept within one
    // partner): the records of one partner are found by a binary search.
    // The owners are compared by their pool numbers: the same number is the same text.
    std::vector<std::pair<std::uint32_t, std::size_t>> per_partner;
    const std::vector<std::size_t>& verso = snapshot.pool_con_call(call_esame);
    per_partner.reserve(verso.size());
    for (const std::size_t j : verso)
        per_partner.emplace_back(pool[j].id_owner, j);
    // Sorting the (owner id, row) pairs orders them by owner, and by row index within one owner.
    std::sort(per_partner.begin(), per_partner.end());
    std::vector<std::size_t> del_partner;
    for (const std::size_t i : snapshot.pool_del_titolare(call_esame)) {
        const RigaPool& qi = pool[i];
        out.ha_qso = true;
        // A partner worked in two modes made two QSOs: each is compared with the partner's records of its
        // own mode, and with all of them only when none has its mode.
        const auto [da, a] = std::equal_range(per_partner.begin(), per_partner.end(),
                                              std::pair<std::uint32_t, std::size_t>(qi.id_call, 0),
                                              [](const auto& x, const auto& y) { return x.first < y.first; });
        del_partner.clear();
        for (auto it = da; it != a; ++it)
            del_partner.push_back(it->second);
        const bool modo_trovato = std::any_of(del_partner.begin(), del_partner.end(),
                                              [&](std::size_t j) { return stesso_modo(pool[j], qi); });
        for (const std::size_t j : del_partner) {
            const RigaPool& qj = pool[j];
            if (modo_trovato && !stesso_modo(qj, qi))
                continue;
            // Counts every partner record compared, including those at the same time.
            ++out.incontrati;
            if (stessa_ora(qj, qi))
                continue;
            if (!vista_doppi) {
                if (qj.doppio || qj.km == 0 || qi.doppio || qi.km == 0)
                    continue;
                if (snapshot.coppia_doppia(qj.owner, qj.call))
                    continue;
            }
            // A negative minute count marks an unreadable time. The return leaves in `out.righe`
            // only the rows found before this pair.
            if (qi.minuti < 0 || qj.minuti < 0) {
                out.ora_non_valida = std::make_pair(i, j);
                return out;
            }
            // For example, 23:55 (1435) against 00:03 (3) gives 1432. That is over 720, so it
            // becomes 8 and adds no row. In the duplicate view the limit is 1429, so a gap of 725
            // stays 725.
            int differenza = std::abs(qi.minuti - qj.minuti);
            if (differenza > (vista_doppi ? 1429 : 720))
                differenza = 1440 - differenza;
            if (differenza > 10) {
                RigaErroreOrario r;
                r.ricevuto = std::string(qj.ricevuto_testo());
                r.call_esame = std::string(call_esame);
                r.ora_esame = std::string(qi.ora);
                r.ora_partner = std::string(qj.ora);
                r.partner = std::string(qi.call);
                r.differenza = differenza;
                r.km = qi.km;
                r.riga_esame = i;
                r.riga_partner = j;
                out.righe.push_back(std::move(r));
            }
        }
    }
    return out;
}

std::optional<std::string> intestazione_err_orario(std::size_t lunghezza) {
    // The heading layout is chosen by `lunghezza` from 4 to 8; any other length gives none.
    switch (lunghezza) {
    case 4:
        return "QSO      Log di      TIME     orario nel log di:                  Time error     qrb";
    case 5:
        return "QSO      Log di        TIME     orario nel log di:                Time error     qrb";
    case 6:
        return "QSO      Log di           TIME    orario nel log di:                Time error     qrb";
    case 7:
        return "QSO      Log di            TIME      orario nel log di:                Time error     qrb";
    case 8:
        return "QSO      Log di                TIME     orario nel log di:               Time error     qrb";
    default:
        return std::nullopt;
    }
}

} // namespace volpe
