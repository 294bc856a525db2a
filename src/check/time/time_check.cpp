#include "check/time/time_check.h"

#include "check/run/qso_per_partner.h"
#include "common/text.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace volpe {

ConfrontoOrari confronta_orari(const StoreSnapshot& snapshot, std::string_view call_esame, bool vista_doppi,
                               AvanzamentoConfronto* avanzamento) {
    ConfrontoOrari out;
    const auto pool = snapshot.pool().righe();
    // The records naming the station, ordered by the partner that holds them (file order kept within one
    // partner): the records of one partner are found by a binary search. The titolari are compared by their
    // pool numbers: the same number is the same text.
    const auto per_partner = snapshot.pool().verso(call_esame);
    // Each record carries its time and mode packed, so a partner's records are compared without reading
    // their lines unless the times differ.
    std::span<const CategoryPools::QsoDi> del_partner;
    const std::vector<std::size_t>& della_stazione = snapshot.pool().del_titolare(call_esame);
    const QsoPerPartner per_partner_stazione(della_stazione, [&](std::size_t i) { return pool[i].id_call; });
    // A partner's record is the exact match of one of the station's QSOs when both give the same mode and
    // their times agree.
    const auto combacia = [&](const CategoryPools::QsoDi& q, const RigaPool& r) {
        if (!stesso_breve(q.modo_breve, r.modo_breve, [&] { return pool[q.riga].modo() == r.modo(); }))
            return false;
        if (stesso_breve(q.ora_breve, r.ora_breve, [&] { return pool[q.riga].ora() == r.ora(); }))
            return true;
        const int mq = pool[q.riga].minuti;
        if (mq < 0 || r.minuti < 0)
            return false;
        int differenza = std::abs(mq - r.minuti);
        if (differenza > 720)
            differenza = 1440 - differenza;
        return differenza <= 10;
    };
    for (const std::size_t i : della_stazione) {
        const RigaPool& qi = pool[i];
        out.ha_qso = true;
        // A partner worked in two modes made two QSOs: each is compared with the partner's records of its
        // own mode, and with all of them only when none has its mode.
        const auto da =
            std::partition_point(per_partner.begin(), per_partner.end(),
                                 [&](const CategoryPools::QsoDi& q) { return q.id_titolare < qi.id_call; });
        auto a = da;
        while (a != per_partner.end() && a->id_titolare == qi.id_call)
            ++a;
        del_partner = {da, a};
        const auto stesso_modo_di = [&](const CategoryPools::QsoDi& q) {
            return stesso_breve(q.modo_breve, qi.modo_breve,
                                [&] { return pool[q.riga].modo() == qi.modo(); });
        };
        const bool modo_trovato = std::any_of(del_partner.begin(), del_partner.end(), stesso_modo_di);
        // The partner's record that matches this QSO exactly confirms its time: the partner's other records
        // (a repeat, another QSO) are not its record. Without one, a record that is the exact match of
        // another QSO of the station with this partner belongs to that QSO and is not compared with this one.
        // The duplicate view compares every record.
        const bool confermato =
            !vista_doppi && std::any_of(del_partner.begin(), del_partner.end(),
                                        [&](const CategoryPools::QsoDi& q) { return combacia(q, qi); });
        const auto di_un_altro_qso = [&](const CategoryPools::QsoDi& q) {
            return per_partner_stazione.un_altro(qi.id_call, i,
                                                 [&](std::size_t k) { return combacia(q, pool[k]); });
        };
        for (const CategoryPools::QsoDi& q : del_partner) {
            if (modo_trovato && !stesso_modo_di(q))
                continue;
            ++out.incontrati;
            if (avanzamento)
                avanzamento->partner(q.riga);
            if (stesso_breve(q.ora_breve, qi.ora_breve, [&] { return pool[q.riga].ora() == qi.ora(); }))
                continue;
            const std::size_t j = q.riga;
            const RigaPool& qj = pool[j];
            if (!vista_doppi) {
                // A record that matches this QSO with another time text is within the tolerance and
                // lists nothing: once the QSO is confirmed, every record of the partner is passed over.
                if (confermato || di_un_altro_qso(q))
                    continue;
                if (qj.doppio || qj.km == 0 || qi.doppio || qi.km == 0)
                    continue;
                if (snapshot.doppi().coppia_doppia(qj.titolare(), qj.call()))
                    continue;
            }
            if (qi.minuti < 0 || qj.minuti < 0) {
                out.ora_non_valida = std::make_pair(i, j);
                return out;
            }
            int differenza = std::abs(qi.minuti - qj.minuti);
            if (differenza > (vista_doppi ? 1429 : 720))
                differenza = 1440 - differenza;
            if (differenza > 10) {
                RigaErroreOrario r;
                r.ricevuto = std::string(qj.ricevuto_testo());
                r.call_esame = std::string(call_esame);
                r.ora_esame = std::string(qi.ora());
                r.ora_partner = std::string(qj.ora());
                r.partner = std::string(qi.call());
                r.differenza = differenza;
                r.km = Km(qi.km);
                r.riga_esame = i;
                r.riga_partner = j;
                out.righe.push_back(std::move(r));
            }
        }
        if (avanzamento)
            avanzamento->riga_fatta(i);
    }
    return out;
}

std::optional<std::string> intestazione_err_orario(std::size_t lunghezza) {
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
        break;
    }
    if (lunghezza < 4)
        return std::nullopt;
    // A longer call moves the row's columns one place to the right for each character past eight.
    std::string titolo =
        "QSO      Log di                TIME     orario nel log di:               Time error     qrb";
    titolo.insert(titolo.find("TIME"), lunghezza - 8, ' ');
    return titolo;
}

} // namespace volpe
