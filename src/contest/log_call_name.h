#pragma once
// The call of a log as it goes into the log's file name "<category>-<call>.edi": the rename pass names every
// log so, and the deletion of a station looks for its log under the same name.

#include <string>
#include <string_view>

namespace volpe {

// The text that stands in for a call that cannot name a file.
inline constexpr std::string_view kLogNonValido = "Log non valido";

// Writes "_" for every "/", "-", "(", "|", "@", "_" and "\" of a call.
void replace_call_separators(std::string& call);

// The call clean-up of a log's call text before it goes into a file name: a text longer than 12 characters
// is `kLogNonValido`; separators become "_", trailing blanks go; after the last "_", a prefix of two to four
// characters is dropped ("F_IZ0AAA" gives "IZ0AAA") and a suffix after five or more is dropped ("QZ9ABC_P"
// gives "QZ9ABC"), except that the side kept must hold a digit when the other one does: the other side is
// the call then ("IW9U_P" gives "IW9U", "OE_DL_QZ9ABC" gives "QZ9ABC"); a tab ends the call.
std::string pulisci_call(std::string call);

} // namespace volpe
