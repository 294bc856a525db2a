#pragma once
// The file name of a station's log, "<category>-<call>.edi": the rename pass names every log so, and the
// partner-log view of the check console and the deletion of a station look for a filed log under the same
// name.

#include <string>
#include <string_view>

namespace volpe {

// The text that stands in for a call that cannot name a file.
inline constexpr std::string_view kLogNonValido = "Log non valido";

// Writes "_" for every "/", "-", "(", "|", "@", "_" and "\" of a call.
void replace_call_separators(std::string& call);

// The call clean-up of a log's call text before it goes into a file name: a text longer than 12 characters
// is `kLogNonValido`; separators become "_", trailing blanks go; a tab ends the call. A call holds a digit
// and ends in a letter, so a part between the "_" (from the third place on) that ends in a digit is an area
// or a prefix ("IT9", "IS0", "HB9", "2"): every such part goes, wherever it stands, when another part is a
// call ("IT9_IK2ABE_P" gives "IK2ABE_P", "I4AB_IT9_P" gives "I4AB_P"). Then, of the two sides of the last
// "_" (when it stands third or later), the side that is a call is kept: "I3BD_2" gives "I3BD", "IW9U_P"
// gives "IW9U", "I3BD_IT9" and "IT9_I3BD" give "I3BD", "OE_DL_QZ9ABC" gives "QZ9ABC". When both sides are
// calls or neither is, a part of two to four characters before it is a prefix and goes ("9A_QZ2ABC" gives
// "QZ2ABC") and after a longer one the suffix goes ("QZ2ABC_P" gives "QZ2ABC"). A "_" first or second stays
// ("I_QZ2ABC").
std::string pulisci_call(std::string call);

// False when the call text holds a "/" (or another separator) from its third place on and no part between
// them is a call ("IT9/P", "HB/QRP", "IT9/IS0"): the name `pulisci_call` gives it then names no station.
// True otherwise; a text without such a separator is not judged here.
bool call_trovato(std::string_view call);

// The file name of the log of a station of category `categoria` ("1A" or "2A") whose call is `call`:
// `categoria`, "-", the call as `pulisci_call` leaves it and ".edi" ("2A-IW9U.edi" for IW9U/P). The caller
// makes sure the call may name a file.
std::string nome_file_log(std::string_view categoria, std::string_view call);

} // namespace volpe
