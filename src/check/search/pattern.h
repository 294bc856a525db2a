#pragma once
// The pattern match of the checks that compare calls.
//
// A text matches a pattern when the whole text matches the whole pattern, upper and lower case distinct.
// "*" stands for any run of characters, none included. In the fuller match (`completo`) also "?" stands for
// one character, "#" for one digit and a bracketed list for one character of the list (not of the list when
// it begins with "!"; a hyphen between two characters gives a range); a "[" without its "]" stands for
// itself. Otherwise every character stands for itself. The match never fails on a pattern: any text is a
// pattern.

#include <string_view>

namespace volpe {

bool corrisponde_modello(std::string_view testo, std::string_view modello, bool completo = false);

} // namespace volpe
