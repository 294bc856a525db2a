#pragma once
// The two serial numbers of a row of the report and serial-number view of `Lista_err_orario`: for a call
// under exam of n characters, the number received by the station under exam stands at columns n + 9 to
// n + 11 and the number sent by the partner at columns n + 18 to n + 20. The report check writes them and
// the searches read them, through these two functions only.

#include <string>
#include <string_view>

namespace volpe {

struct NumeriRigaReport {
    std::string ricevuto;  // columns n + 9 to n + 11
    std::string trasmesso; // columns n + 18 to n + 20
};

// The two numbers of `riga` for a call under exam of `n` characters. A call of fewer than 3 or more than 10
// characters gives two empty texts; a row too short gives what it holds of each field (never past its end).
NumeriRigaReport numeri_riga_report(std::string_view riga, std::size_t n);

// Writes the two numbers (each blank-padded or cut to 3 characters) into `riga` at their columns, padding the
// row with blanks when it is shorter.
void scrivi_numeri_riga_report(std::string& riga, std::size_t n, std::string_view ricevuto,
                               std::string_view trasmesso);

} // namespace volpe
