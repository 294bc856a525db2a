/*
 * Checks participant-list lines against a fixed column layout, reports the first bad line, and
 * reads a line's columns as views; the list indexes each participant by its call trimmed on both
 * sides, and `con_call` then compares the call column exactly.
 */
#include "station_list.h"

#include "common/text.h"
#include "contest/store_formats.h"

namespace volpe {

namespace {

constexpr std::size_t kCall = 12;
constexpr std::size_t kLunghezzaMinima = 21; // up to the category code: a line may lose its trailing blanks

bool carattere_di_call(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '/';
}

bool stampabile(char c) {
    // Windows-1252 text: no control character.
    return static_cast<unsigned char>(c) >= 0x20 && c != 0x7F;
}

} // namespace

bool riga_partecipante_valida(std::string_view riga) {
    // Shorter lines cannot reach positions 19 and 20, which are read unguarded below.
    if (riga.size() < kLunghezzaMinima)
        return false;
    // The call: at least one character, then only blanks up to its width.
    std::size_t i = 0;
    // The call is a run of letters, digits and '/' from the start, up to 12 characters.
    while (i < kCall && carattere_di_call(riga[i]))
        ++i;
    if (i == 0)
        return false;
    // After the call, blanks must fill up to position 12: "IK2ABC" needs positions 6 to 11 to be
    // blanks, while a blank inside the call, as in "IK2 ABC", leaves a letter in that span and
    // fails.
    for (; i < kCall; ++i)
        if (riga[i] != ' ')
            return false;
    // Positions 21 and 26 are checked only when the line reaches them, so a 21-character line
    // whose trailing blanks were removed still passes.
    if (riga[18] != ' ' || (riga.size() > 21 && riga[21] != ' ') || (riga.size() > 26 && riga[26] != ' '))
        return false;
    if (riga[19] == ' ' || riga[20] == ' ')
        return false;
    // Every character is tested, including any after the last checked column.
    for (const char c : riga)
        if (!stampabile(c))
            return false;
    return true;
}

std::size_t prima_riga_partecipante_non_valida(const std::vector<std::string>& righe) {
    // Empty lines are skipped; the result is the 1-based number of the first bad line (a bad third
    // line gives 3), or 0 when none is bad.
    for (std::size_t k = 0; k < righe.size(); ++k)
        if (!righe[k].empty() && !riga_partecipante_valida(righe[k]))
            return k + 1;
    return 0;
}

std::size_t prima_riga_partecipante_non_valida(const ElencoPartecipanti& elenco) {
    for (std::size_t k = 0; k < elenco.size(); ++k)
        if (!elenco[k].riga().empty() && !riga_partecipante_valida(elenco[k].riga()))
            return k + 1;
    return 0;
}

std::string_view Partecipante::colonna_call_di(std::string_view riga) {
    return campo(riga, colonne_partecipante::kCall);
}

// Only trailing blanks are removed, so a leading blank stays part of the call.
std::string_view Partecipante::call() const {
    return rtrim_view(colonna_call());
}

std::string_view Partecipante::locatore() const {
    return campo(riga_, colonne_partecipante::kLocatore);
}

std::string_view Partecipante::call_e_locatore() const {
    return campo(riga_, colonne_partecipante::kCall.fino_a(colonne_partecipante::kLocatore));
}

std::string_view Partecipante::categoria_di(std::string_view riga) {
    return campo(riga, colonne_partecipante::kCategoria);
}

std::string_view Partecipante::categoria_e_spazio() const {
    return campo(riga_, colonne_partecipante::kCategoria.prime(3));
}

std::string_view Partecipante::banda() const {
    return campo(riga_, colonne_partecipante::kBanda);
}

std::string_view Partecipante::provincia() const {
    return campo(riga_, colonne_partecipante::kProvincia);
}

ElencoPartecipanti::ElencoPartecipanti(std::vector<std::string> righe) {
    riserva(righe.size());
    for (std::string& r : righe) {
        Partecipante p(std::move(r));
        // The key is trimmed on both sides, so " IK2" and "IK2" share one index entry.
        std::string chiave(trim_view(p.colonna_call()));
        aggiungi(std::move(p), std::move(chiave));
    }
}

std::vector<std::size_t> ElencoPartecipanti::con_call(std::string_view call) const {
    // A call whose trailing blanks are removed reads alike once its leading blanks are removed too: the
    // index gives every candidate, the call's own column decides.
    std::vector<std::size_t> out;
    // The trimmed search finds every candidate, and the untrimmed comparison decides: asking for
    // "IK2" drops a line whose call column reads " IK2".
    for (std::size_t k : con_call_pulito(trim_view(call)))
        if ((*this)[k].call() == call)
            out.push_back(k);
    return out;
}

// `riga` is the 1-based number given by `prima_riga_partecipante_non_valida`.
std::string msg_partecipanti::non_valido(const std::filesystem::path& file, std::size_t riga) {
    return " Elenco delle stazioni corrotto o non valido, controlla.\r file: " + file.string() + " - riga " +
           std::to_string(riga) + " non valida";
}

} // namespace volpe
