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

// Reads both pools (a missing one counts 0), writes "144tempi.txt" and its copy "tempi_totali.txt"
// atomically and returns the lines the list shows. The pools are those of `coerenza`, a check of the
// statistics' stores that passed, or were already counted from it (`contate`); without either, the stores
// are checked first (coerenza_archivi.h) and, when they disagree, nothing is counted or written (told,
// nullopt). A failure is reported through `dialogs` with the report's own tail and gives nullopt; a folder
// not reserved to this program gives nullopt after its message.
std::optional<std::vector<std::string>> qso_ora(const ContestPaths& paths, Dialogs& dialogs,
                                                const CoerenzaArchivi* coerenza = nullptr,
                                                const ConteggioOre* contate = nullptr);

// A category pool's lines as `coerenza`, a check that passed, read them; none for a pool not found.
const std::vector<std::string_view>& pool_di(const ContestPaths& paths, const CoerenzaArchivi& coerenza,
                                             std::string_view categoria);

} // namespace volpe::stats
