#pragma once
// The contest statistics: one run over the two category classifications and the two category libraries
// that gives the figures of the statistics window, its two country grids and the hour report, and rewrites
// the work files the maps draw from. The run takes libraries of any length: every list it builds grows with
// the contest. The stores are first checked against one another (coerenza_archivi.h): nothing is counted
// from one that disagrees, and the run counts what the check read.

#include "common/dialogs.h"
#include "contest/contest_paths.h"
#include "stats/country_classifier.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace volpe::stats {

inline constexpr std::string_view kCodaStatistica = "     Contatta il fornitore del software";
// What the statistics do not do when the stores disagree.
inline constexpr std::string_view kNonCalcolate =
    "Le statistiche non sono state calcolate: nessun file \xE8 stato scritto.";

// The distance classes, from the longest down: >= 1100, 901-1099, 701-900, 501-700, 301-500, 101-300, < 101.
inline constexpr std::size_t kClassiDistanza = 7;
std::size_t classe_distanza(long long km);

enum class EsitoStatistica {
    Completa,
    SenzaLibrerie,    // neither library exists: only the QSO total is known
    Errore,           // the error trap's message was shown
    NonRiservata,     // the folder is not this program's: nothing read or written
    ArchiviRifiutati, // a store disagrees with the others (told, naming its file and line): nothing counted
                      // or written
};

struct FigureStatistiche {
    EsitoStatistica esito = EsitoStatistica::Errore;
    // The figures the run had set when it ended; an empty one leaves its display as it was.
    std::optional<long long> qso_totale;     // declared QSO counts of both classifications
    std::optional<long long> voci_caricate;  // call entries loaded
    std::optional<long long> righe_libreria; // library lines of both libraries
    std::optional<long long> dx;             // largest distance
    std::optional<long long> qrb;            // sum of the distances
    // Set only by a complete run.
    long long on_air = 0;
    long long locatori = 0;
    long long quadrati = 0;
    long long campi = 0;
    std::array<long long, kClassiDistanza> classi{};
    std::vector<std::string> call_nodoppi; // the distinct call fields, in list order
    ConteggiPaesi conteggi;
    GrigliePaesi griglie;
    std::optional<std::vector<std::string>> tempi; // the hour report's lines (nullopt: its run failed)
};

FigureStatistiche calcola_statistiche(const ContestPaths& paths, Dialogs& dialogs);

} // namespace volpe::stats
