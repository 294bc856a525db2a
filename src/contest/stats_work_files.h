#pragma once
// The work files that the statistics run writes in the contest folder and the map drawing reads.

#include <string_view>

namespace volpe::stats_names {
inline constexpr std::string_view kNoDoppi = "144nodoppi.txt";
inline constexpr std::string_view kLocNoDoppi = "144loc_nodoppi.txt"; // one distinct locator a line
inline constexpr std::string_view kQuadrati = "144sqr_144.txt";       // one distinct square a line
inline constexpr std::string_view kCampi = "144fld_144.txt";
inline constexpr std::string_view kTuttiLocatori = "Tuttilocatori.txt";
} // namespace volpe::stats_names
