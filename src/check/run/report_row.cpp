#include "check/run/report_row.h"

#include "common/text.h"

namespace volpe {

NumeriRigaReport numeri_riga_report(std::string_view riga, std::size_t n) {
    if (n < 3 || n > 10)
        return {};
    return {mid(riga, n + 9, 3), mid(riga, n + 18, 3)};
}

void scrivi_numeri_riga_report(std::string& riga, std::size_t n, std::string_view ricevuto,
                               std::string_view trasmesso) {
    if (riga.size() < n + 20)
        riga.resize(n + 20, ' ');
    riga.replace(n + 8, 3, fit(ricevuto, 3));
    riga.replace(n + 17, 3, fit(trasmesso, 3));
}

} // namespace volpe
