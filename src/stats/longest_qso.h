#pragma once
// The longest QSO of the contest: who logged it, with whom, where and how far.

#include "common/dialogs.h"
#include "contest/contest_paths.h"

#include <string>
#include <string_view>

namespace volpe::stats {

inline constexpr std::string_view kCodaDx = "     nella routine 144 Mhz";
// What the search does not do when the stores disagree.
inline constexpr std::string_view kNonCercato = "Il qso pi\xF9 lungo non \xE8 stato cercato.";

struct QsoPiuLungo {
    long long km = 0;     // 0 when no QSO has a distance
    std::string titolare; // blanks at both ends removed
    std::string lavorato;
    std::string locatore_lavorato;
    std::string locatore_titolare; // as its classification row holds it; empty when in neither
};

// Searches the 1A library, then the 2A library (the first QSO with the largest distance counts, so 1A wins
// a tie), then takes the titolare's locator from the classifications (a 2A row overrides a 1A row). Missing
// files are read as empty.
QsoPiuLungo cerca_qso_piu_lungo(const ContestPaths& paths);

std::string messaggio_dx(const QsoPiuLungo& dx);

// Shows the message of the longest QSO, once the statistics' stores were found to agree
// (coerenza_archivi.h); true when it was shown, false after the refusal or the error trap's message.
bool mostra_qso_piu_lungo(const ContestPaths& paths, Dialogs& dialogs);

} // namespace volpe::stats
