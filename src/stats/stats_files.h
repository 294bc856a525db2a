#pragma once
// The work files of the statistics, in the contest folder, and their removal when the window is left.

#include "contest/contest_paths.h"

#include <array>
#include <string_view>

namespace volpe::stats {

namespace names {
inline constexpr std::string_view kNoDoppi = "144nodoppi.txt";
inline constexpr std::string_view kLocNoDoppi = "144loc_nodoppi.txt";
inline constexpr std::string_view kQuadrati = "144sqr_144.txt";
inline constexpr std::string_view kCampi = "144fld_144.txt";
inline constexpr std::string_view kTuttiLocatori = "Tuttilocatori.txt";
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
