/*
 * Judges pool lines, as `leggi_riga_pool` types them, against what filing writes, and builds the
 * Italian messages that name a damaged pool or the stations that lost their lines.
 * `prima_riga_danneggiata` runs `riga_pool_danneggiata` over each line in order and stops at the
 * first hit.
 */
#include "contest/pool_danneggiato.h"

#include "common/text.h"
#include "contest/classification_file.h"
#include "contest/store_formats.h"

#include <algorithm>

namespace volpe {

namespace {

// A control character is a byte below a space other than the tab. The cast to unsigned char keeps
// bytes from 0x80 on out of the test, so accented text is not counted as damage.
bool carattere_di_controllo(char c) {
    return static_cast<unsigned char>(c) < ' ' && c != '\t';
}

// The characters of a damaged line a message shows.
constexpr std::size_t kMostrati = 60;

} // namespace

bool riga_pool_danneggiata(const RigaPool& p) {
    const std::string_view riga = p.riga;
    // An empty line or one of blanks is tested first, so it counts as no damage even though it is
    // no QSO.
    if (riga.find_first_not_of(' ') == std::string_view::npos)
        return false;
    if (!p.qso || std::any_of(riga.begin(), riga.end(), carattere_di_controllo))
        return true;
    // This point is reached only when `p.qso` is set, which `leggi_riga_pool` sets only after its
    // own length check on the line.
    const std::string_view coda = riga.substr(riga.size() - kCodaSommaQso);
    const std::string_view call = call_di_pool(riga);
    // A blank first character of the station's call means the call is missing.
    return coda.find(';') != std::string_view::npos || call.front() == ' ';
}

std::optional<std::size_t> prima_riga_danneggiata(std::span<const std::string_view> righe) {
    for (std::size_t k = 0; k < righe.size(); ++k)
        if (riga_pool_danneggiata(leggi_riga_pool(righe[k])))
            return k;
    return std::nullopt;
}

bool stazione_con_qso(std::string_view riga_classifica) {
    return qso_di_riga(riga_classifica) > 0;
}

namespace msg_pool {

std::string pool_danneggiato(const PoolDanneggiato& p, std::string_view conseguenza) {
    // The line as far as a message shows it, each byte that is no plain text shown as "?".
    std::string mostrata = cut(p.riga, kMostrati);
    // Unlike `carattere_di_controllo`, this also turns bytes above '~' and the tab into "?", so
    // the message holds plain ASCII only.
    std::replace_if(
        mostrata.begin(), mostrata.end(),
        [](char c) { return static_cast<unsigned char>(c) < ' ' || static_cast<unsigned char>(c) > '~'; },
        '?');
    return " Il file dei qso della categoria \xE8 danneggiato:\r " + p.file.string() + "\r alla riga " +
           std::to_string(p.linea) + ":\r " + mostrata + (p.riga.size() > kMostrati ? " ..." : "") +
           "\r non c'\xE8 un qso come lo scrive l'inserimento dei log\r (file rovinato o troncato).\r " +
           std::string(conseguenza);
}

std::string stazioni_senza_righe(const std::vector<std::string>& call, const std::filesystem::path& file,
                                 std::string_view conseguenza) {
    // The first calls name them; the count of the rest follows.
    constexpr std::size_t kNominate = 10;
    std::string elenco;
    // With twelve calls the list names the first ten, joined by ", ", then adds " e altre 2".
    for (std::size_t k = 0; k < call.size() && k < kNominate; ++k)
        elenco += (k == 0 ? "" : ", ") + call[k];
    if (call.size() > kNominate)
        elenco += " e altre " + std::to_string(call.size() - kNominate);
    // The singular wording is used only for exactly one call; an empty list gets the plural
    // wording.
    const bool una = call.size() == 1;
    return std::string(una ? " La stazione " : " Le stazioni ") + elenco +
           (una ? " ha qso in classifica ma nessuna riga" : " hanno qso in classifica ma nessuna riga") +
           " nel file dei qso\r " + file.string() + "\r Il file \xE8 incompleto (righe perse).\r " +
           std::string(conseguenza);
}

} // namespace msg_pool

} // namespace volpe
