#pragma once
// The QSOs of the contest by hour of the day, fixed and portable stations apart, from the two category QSO
// pools, of any length. The report lists every hour of the contest, 14 to 23 and 00 to 13, then the totals.

#include "common/dialogs.h"
#include "contest/coerenza_archivi.h"
#include "contest/contest_paths.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace volpe::stats {

inline constexpr std::string_view kCodaQsoOra = " 30 (qso ora) Contatta il fornitore del software";
// What the report does not do when the stores disagree.
inline constexpr std::string_view kNonContate =
    "I qso per ora non sono stati contati: nessun file \xE8 stato scritto.";

struct ConteggioOre {
    std::array<long long, 24> fissi{};     // index = hour of the day
    std::array<long long, 24> portatili{}; // index = hour of the day
};

// Counts the lines of two pools' contents by their characters 8-9 (the hour of the QSO time); a line whose
// hour is not "00" to "23" counts nowhere.
ConteggioOre conta_qso_ora(std::string_view pool_fissi, std::string_view pool_portatili);
ConteggioOre conta_qso_ora(const std::vector<std::string_view>& pool_fissi,
                           const std::vector<std::string_view>& pool_portatili);

// The 29 lines of the report: title, blank, column titles, the 24 hours in contest order, rule, totals.
std::vector<std::string> righe_qso_ora(const ConteggioOre& conta);

// The QSOs by hour of both category pools, each read whole in turn, while each is the file `prima` names
// (its identity, 1A then 2A, taken before a check read it): nothing when one changed since.
std::optional<ConteggioOre> conta_qso_ora_come_letti(const ContestPaths& paths,
                                                     const std::vector<FileIdentity>& prima);

// The statistics' stores checked (coerenza_archivi.h) into `coerenza` (made here), then the QSOs by hour of
// both category pools (a missing one counts 0). The check reads the pools a piece at a time, and their lines
// are counted as it reads them. When it did not walk every line of both (it stood on an earlier check), each
// is read again a piece at a time, one after the other, and counted only while it is the file the check
// read (a pool changed meanwhile is checked again, read whole). Nothing when the stores disagree: told
// through `dialogs`, followed by `conseguenza`.
std::optional<ConteggioOre> controlla_e_conta_qso_ora(const ContestPaths& paths, Dialogs& dialogs,
                                                      std::optional<CoerenzaArchivi>& coerenza,
                                                      std::string_view conseguenza);

// Writes "144tempi.txt" and its copy "tempi_totali.txt" atomically from the QSOs by hour (`contate`, or,
// without them, those `controlla_e_conta_qso_ora` counts, nothing counted or written when the stores
// disagree: told, nullopt) and returns the lines the list shows. A failure is reported through `dialogs`
// with the report's own tail and gives nullopt; a folder not reserved to this program gives nullopt after
// its message.
std::optional<std::vector<std::string>> qso_ora(const ContestPaths& paths, Dialogs& dialogs,
                                                const ConteggioOre* contate = nullptr);

} // namespace volpe::stats
