/*
 * Decides which stage of a station's check has the turn, and what a stage's button says when it is
 * pressed. `stadio_in_turno` walks the stages in chain order over the counts in `StatoCatena`.
 * `pulsante_fermo` compares the pressed stage with that turn and builds its message from
 * `righe_in_attesa`, which lists the waiting rows of the stage in turn. Nothing is kept between
 * calls: each one works from the snapshot it is given.
 */
#include "check/run/turno_stadi.h"

#include "check/run/station_messages.h"

#include <string_view>
#include <vector>

namespace volpe {

namespace {

// "1 errore di orario", "3 errori di orario".
std::string conteggio(std::size_t n, std::string_view uno, std::string_view tanti) {
    // For example, n = 1 gives "1 dubbio di locatore" and n = 3 gives "3 dubbi di locatore".
    return std::to_string(n) + " " + std::string(n == 1 ? uno : tanti);
}

// The rows of the stage in turn that wait, counted by kind, joined as the message reads them.
std::string righe_in_attesa(const StatoCatena& s, StadioCatena turno) {
    std::vector<std::string> pezzi;
    // Kinds with zero rows are left out, so a stage with nothing waiting yields an empty text,
    // which `pulsante_fermo` reads as "no rows waiting".
    const auto conta = [&](std::size_t n, std::string_view uno, std::string_view tanti) {
        if (n > 0)
            pezzi.push_back(conteggio(n, uno, tanti));
    };
    switch (turno) {
    case StadioCatena::locatori_e_orari:
        conta(s.dubbi, "dubbio di locatore", "dubbi di locatore");
        conta(s.orari, "errore di orario", "errori di orario");
        break;
    case StadioCatena::unici:
        conta(s.unici, "call unico", "call unici");
        conta(s.not_in_log, "NOT in LOG", "NOT in LOG");
        break;
    case StadioCatena::rapporto:
        conta(s.rapporti, "errore di rapporto", "errori di rapporto");
        break;
    case StadioCatena::province:
        conta(s.province, "errore di provincia", "errori di provincia");
        break;
    // The confirmation stage has no rows of its own, so its text is always empty.
    case StadioCatena::conferma:
        break;
    }
    std::string testo;
    // Pieces are joined with ", " and with " e " before the last one, so three pieces A, B, C read
    // "A, B e C" and a single piece stands alone.
    for (std::size_t k = 0; k < pezzi.size(); ++k) {
        if (k > 0)
            testo += k + 1 == pezzi.size() ? " e " : ", ";
        testo += pezzi[k];
    }
    return testo;
}

} // namespace

StadioCatena stadio_in_turno(const StatoCatena& s) {
    // The stages are tested in chain order and the first with anything pending wins, so a later
    // stage never gets the turn while an earlier one still waits.
    if (s.dubbi > 0 || s.orari > 0)
        return StadioCatena::locatori_e_orari;
    // "SALTA" leaves the stage out, whatever it still listed.
    if (!s.saltato && (!s.unici_terminati || s.unici > 0 || s.not_in_log > 0))
        return StadioCatena::unici;
    // The report stage keeps the turn until it has run once, even when it has zero rows waiting.
    if (!s.rapporto_controllato || s.rapporti > 0)
        return StadioCatena::rapporto;
    if (s.province > 0)
        return StadioCatena::province;
    return StadioCatena::conferma;
}

std::optional<std::string> pulsante_fermo(StadioCatena stadio, const StatoCatena& s) {
    const StadioCatena turno = stadio_in_turno(s);
    const std::string righe = righe_in_attesa(s, turno);
    if (stadio == turno) {
        // The stage's own rows listed: they are what is left of its check, decided one by one.
        if (righe.empty())
            return std::nullopt;
        return std::string(msg_stazione::kRigheInAttesa) + righe + std::string(msg_stazione::kGiaElencate);
    }
    // Another stage has the turn and rows waiting: the message names them and asks that they be
    // decided first.
    if (!righe.empty())
        return std::string(msg_stazione::kRigheInAttesa) + righe + std::string(msg_stazione::kDecidiPrima);
    // The stage in turn has no rows waiting. Only unici (not yet terminated), rapporto (not yet
    // run) or conferma can reach this point, because the other two stages take the turn only while
    // their rows wait. The default branch covers conferma.
    switch (turno) {
    case StadioCatena::unici:
        return std::string(msg_stazione::kTurnoUnici);
    case StadioCatena::rapporto:
        return std::string(msg_stazione::kTurnoRapporto);
    default:
        return std::string(msg_stazione::kTurnoConferma);
    }
}

} // namespace volpe
