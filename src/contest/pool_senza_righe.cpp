/*
 * Decides whether a classification row's station worked QSOs, and builds the message that names
 * stations with QSOs in the classification but no line in the pool.
 */
#include "contest/pool_senza_righe.h"

#include "common/text.h"
#include "contest/classification_file.h"

namespace volpe {

bool stazione_con_qso(std::string_view riga_classifica) {
    return qso_di_riga(riga_classifica) > 0;
}

namespace msg_pool {

std::string stazioni_senza_righe(const std::vector<std::string>& call, const std::filesystem::path& file,
                                 std::string_view conseguenza) {
    // The first calls name them; the count of the rest follows.
    constexpr std::size_t kNominate = 10;
    std::string elenco;
    // Calls are joined with ", ", the first with no separator before it.
    for (std::size_t k = 0; k < call.size() && k < kNominate; ++k)
        elenco += (k == 0 ? "" : ", ") + call[k];
    // With 12 calls, ten are named and " e altre 2" follows.
    if (call.size() > kNominate)
        elenco += " e altre " + std::to_string(call.size() - kNominate);
    // One call takes the singular wording; any other count takes the plural.
    const bool una = call.size() == 1;
    return std::string(una ? " La stazione " : " Le stazioni ") + elenco +
           (una ? " ha qso in classifica ma nessuna riga" : " hanno qso in classifica ma nessuna riga") +
           " nel file dei qso\r " + file.string() + "\r Il file \xE8 incompleto (righe perse).\r " +
           std::string(conseguenza);
}

} // namespace msg_pool

} // namespace volpe
