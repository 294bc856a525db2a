#pragma once
// The two serial numbers in a row of the report and serial-number view of `Lista_err_orario`: for a call
// under exam of n characters, the number received by the station under exam stands at columns n + 9 to n + 11
// and the number sent by the partner at columns n + 18 to n + 20, where the report check writes them.

#include <string>
#include <string_view>

namespace volpe {

// Writes the two numbers (each blank-padded or cut to 3 characters) into `riga` at their columns, padding the
// row with blanks when it is shorter.
void scrivi_numeri_riga_report(std::string& riga, std::size_t n, std::string_view ricevuto,
                               std::string_view trasmesso);

} // namespace volpe
