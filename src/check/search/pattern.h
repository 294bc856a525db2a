#pragma once
// The pattern match of the checks: a text matches a pattern when the whole text matches the whole pattern.
//
// "*" stands for any run of characters, none included, in both forms. The full form also knows "?" (any one
// character), "#" (any one digit) and a bracketed list (one character of the list; "!" first negates it, a
// hyphen between two characters gives a range). Every other character stands for itself, upper and lower case
// distinct. The match never fails on a pattern: a "[" without its "]" stands for itself.

#include <string_view>

namespace volpe {

enum class Modello {
    solo_asterisco, // only "*" is special
    completo,       // "*", "?", "#" and bracketed lists
};

bool corrisponde(std::string_view testo, std::string_view modello, Modello forma);

} // namespace volpe
