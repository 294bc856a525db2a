#pragma once
// The wildcard match of calls against patterns, one function for both kinds the checks use.
//
// - `Jolly::SoloAsterisco` (the searches): "*" stands for any run of characters, none included; every other
//   character, "?", "#" and "[" among them, matches only itself.
// - `Jolly::Completi` (the unique-call checks): "*" as above, "?" any one character, "#" one digit 0-9, and
//   "[...]" one character of the class (ranges "A-Z", "!" first negates it). A "[" without its closing "]" is
//   an ordinary character.
//
// Comparison is exact (letter case counts). The match never fails: any pattern gives true or false.

#include <string_view>

namespace volpe {

enum class Jolly { SoloAsterisco, Completi };

bool corrisponde(std::string_view testo, std::string_view pattern, Jolly jolly = Jolly::SoloAsterisco);

} // namespace volpe
