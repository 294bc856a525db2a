/*
 * Places the two serial numbers of a report row by the length of the call.
 */
#include "check/run/report_row.h"

#include "common/text.h"

namespace volpe {

void scrivi_numeri_riga_report(std::string& riga, std::size_t n, std::string_view ricevuto,
                               std::string_view trasmesso) {
    // Width n + 20 keeps both replaces in range: n 6 gives 26.
    if (riga.size() < n + 20)
        riga.resize(n + 20, ' ');
    riga.replace(n + 8, 3, fit(ricevuto, 3));
    riga.replace(n + 17, 3, fit(trasmesso, 3));
}

} // namespace volpe
