#pragma once
// The work files of the statistics, in the contest folder, and their removal when the window is left.

#include "contest/contest_paths.h"
#include "contest/stats_work_files.h"

#include <array>
#include <string_view>

namespace volpe::stats {

namespace names {
using stats_names::kCampi;
using stats_names::kLocNoDoppi;
using stats_names::kNoDoppi;
using stats_names::kQuadrati;
using stats_names::kTuttiLocatori;
inline constexpr std::string_view kTempi = "144tempi.txt";
inline constexpr std::string_view kTempiTotali = "tempi_totali.txt";
} // namespace names

// The four files the window's exit deletes, in the order it deletes them (Tuttilocatori.txt stays until the
// program ends).
inline constexpr std::array<std::string_view, 4> kFileDellaFinestra = {names::kNoDoppi, names::kLocNoDoppi,
                                                                       names::kQuadrati, names::kCampi};

// Deletes those four files by their exact paths; a missing one is skipped. Throws VolpeError 75 when one
// exists but cannot be removed.
void elimina_file_di_lavoro(const ContestPaths& paths);

} // namespace volpe::stats
