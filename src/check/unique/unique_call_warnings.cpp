/*
 * Builds the warning texts for a unique call without booking anything: a locator check, the base
 * of a portable call with the entrant line that holds it, and four digit-and-slash tests on the
 * call.
 */
#include "check/unique/unique_call_warnings.h"

#include "common/locator.h"
#include "common/text.h"
#include "contest/store_formats.h"

#include <algorithm>

namespace volpe {

std::optional<std::string> avviso_locatore(std::string_view locatore_selezionato) {
    const std::string in_esame = upper_ascii(locatore_selezionato);
    // A locator passes only with exactly six characters that pass `locatore_valido` once
    // upper-cased; the message quotes it as read.
    if (in_esame.size() == 6 && locatore_valido(in_esame))
        return std::nullopt;
    return " il locatore " + std::string(locatore_selezionato) +
           " \xE8 SBAGLIATO \r"
           " non ci possono essere numeri oltre ai due centrali, verifica la lettera O con lo zero \r"
           "      \r"
           " IL PUNTEGGIO E' GIA' STATO DECURTATO IN ''INSERIMENTO LOG''\r"
           " \r"
           " considera il qso valido per non togliere 2 volte il lo stesso punteggio";
}

std::string call_base_portatile(std::string_view call) {
    const auto barre = std::count(call.begin(), call.end(), '/');
    const std::size_t p = call.find('/');
    // With one slash at index 0 to 3 the base follows it: "IK/I1ABC" gives "I1ABC". With a slash
    // further right the base precedes it: "I1ABC/P" gives "I1ABC". With two slashes, "IK/I1ABC/P"
    // also gives "I1ABC".
    if (barre == 1) {
        if (p + 1 < 5)
            return std::string(call.substr(p + 1, 12));
        return std::string(call.substr(0, p));
    }
    if (barre == 2) {
        const std::size_t q = call.find('/', p + 1);
        return std::string(call.substr(p + 1, q - p - 1));
    }
    return {};
}

std::string messaggio_partecipante(std::string_view call, const ElencoPartecipanti& partecipanti) {
    const std::string base = call_base_portatile(call);
    std::string caption;
    if (base.empty())
        return caption;
    for (const Partecipante& r : partecipanti)
        if (r.riga().find(base) != std::string::npos)
            caption = "Partecipante:   " + pad(r.call_e_locatore(), 18) + "       " +
                      std::string(r.categoria_e_spazio());
    return caption;
}

std::optional<AvvisoSintassi> avviso_sintassi(std::string_view call) {
    int cifre = 0;
    std::string elenco;
    bool barra = false;
    std::size_t ultima_barra = 0;
    for (std::size_t i = 0; i < call.size(); ++i) {
        const char c = call[i];
        if (c >= '0' && c <= '9') {
            ++cifre;
            elenco += c;
            elenco += ' ';
        } else if (c == '/') {
            barra = true;
            // `ultima_barra` is the 1-based position of the last slash, 0 when there is none.
            ultima_barra = i + 1;
        }
    }
    // A call counts as Italian only when its first character is 'I'.
    const bool italiano = !call.empty() && call.front() == 'I';
    // The tests run in order and the first that holds is returned. "I10ABC" fails test 1 with two
    // digits and no slash. "ABC" fails test 2. "IABCD/P" fails test 3, having no digit and its
    // slash at position 6. "I1A/2/3" fails test 4, listing "1 2 3 ".
    if (italiano && !barra && cifre > 1)
        return AvvisoSintassi{1, " Troppi numeri controlla lo ZERO (0) con lettera O",
                              " Troppi numeri nel call controlla lo ZERO(0) con lettera 'O'", true};
    if (cifre == 0 && !barra)
        return AvvisoSintassi{2, "!! ATTENZIONE  !!  MANCA IL NUMERO NEL CALL",
                              "  controlla lo ZERO(0) con lettera 'O'", false};
    if (italiano && barra && ultima_barra > 3 && cifre == 0)
        return AvvisoSintassi{3, " !!! ATTENZIONE   !!!   CALL senza numero dopo la barra", "", false};
    if (italiano && barra && cifre > 2)
        return AvvisoSintassi{4, " !!! ATTENZIONE   !!!  troppi numeri " + elenco, "", false};
    return std::nullopt;
}

} // namespace volpe
