// The stage of the store check over the classifications and the station list: each line has its writer's
// shape, each station stands once, and the stations of the list and of each classification are the same,
// with the same locator.
#include "common/call_rule.h"
#include "common/text.h"
#include "contest/classification_file.h"
#include "contest/coerenza_stadi.h"
#include "contest/store_formats.h"

namespace volpe::coerenza {

namespace {

std::string_view forma_riga_classifica(std::string_view riga) {
    static constexpr std::string_view kMotivo =
        "non \xE8 una riga di classifica come la scrive il programma (tagliata o cambiata)";
    if (con_controllo(riga))
        return msg_archivi::kNonTesto;
    const std::string_view call = call_di_colonna(RigaClassifica{riga}.call());
    if (riga.size() < kLunghezzaRigaCla || riga.size() > kLunghezzaRigaConTotale || call.empty() ||
        !is_allowed_call(call))
        return kMotivo;
    return {};
}

std::string_view forma_riga_partecipante(std::string_view riga) {
    static constexpr std::string_view kMotivo =
        "non \xE8 una riga della lista dei partecipanti come la scrive l'inserimento dei log";
    if (con_controllo(riga))
        return msg_archivi::kNonTesto;
    // What the readers take of a line: the call, the locator and the category after it.
    if (riga.size() < colonne_partecipante::kCategoria.fine() ||
        call_di_colonna(campo(riga, colonne_partecipante::kCall)).empty() ||
        riga[colonne_partecipante::kLocatore.fine()] != ' ' ||
        indice_categoria(campo(riga, colonne_partecipante::kCategoria)) < 0)
        return kMotivo;
    return {};
}

// A line refused in a list, with the station its call columns name.
ArchivioRifiutato rifiuto_elenco(const Elenco& e, std::size_t k, std::string motivo, std::string_view call12,
                                 int categoria) {
    ArchivioRifiutato r = rifiuto_riga(e.file, k, e.righe[k], std::move(motivo));
    stazione_del_rifiuto(r, call12, categoria);
    return r;
}

// The classification of category `c`: its header and rows, each station once.
std::optional<ArchivioRifiutato> classifica(Lettura& l, int c) {
    Elenco& e = l.classifiche[c];
    std::size_t prima = e.righe.size();
    for (std::size_t k = 0; k < e.righe.size() && prima == e.righe.size(); ++k)
        if (!e.righe[k].empty())
            prima = k;
    // (Whether the first line is a classification's header is each step's own test, as it loads it.)
    if (prima < e.righe.size() && con_controllo(e.righe[prima]))
        return rifiuto_riga(e.file, prima, e.righe[prima], std::string(msg_archivi::kNonTesto));
    for (std::size_t k = prima + 1; k < e.righe.size(); ++k) {
        if (e.righe[k].empty())
            continue;
        const std::string_view colonna = RigaClassifica{e.righe[k]}.call();
        if (l.esclusa.di(colonna, c))
            continue;
        if (const std::string_view m = forma_riga_classifica(e.righe[k]); !m.empty())
            return rifiuto_elenco(e, k, std::string(m), colonna, c);
        const std::string_view call = call_di_colonna(colonna);
        if (!e.per_call[c].emplace(call, k).second)
            return rifiuto_elenco(
                e, k, "la stazione " + std::string(call) + " compare due volte nella classifica", colonna, c);
    }
    return std::nullopt;
}

// The station list: each station once in its category.
std::optional<ArchivioRifiutato> partecipanti(Lettura& l) {
    Elenco& e = l.partecipanti;
    for (std::size_t k = 0; k < e.righe.size(); ++k) {
        const std::string_view riga = e.righe[k];
        if (riga.find_first_not_of(' ') == std::string_view::npos)
            continue;
        const std::string_view colonna = campo(riga, colonne_partecipante::kCall);
        const int categoria = indice_categoria(campo(riga, colonne_partecipante::kCategoria));
        if (l.esclusa.di(colonna, categoria))
            continue;
        if (const std::string_view m = forma_riga_partecipante(riga); !m.empty())
            return rifiuto_elenco(e, k, std::string(m), colonna, categoria);
        const std::string_view call = call_di_colonna(colonna);
        if (!e.per_call[categoria].emplace(call, k).second)
            return rifiuto_elenco(e, k,
                                  "la stazione " + std::string(call) +
                                      categoria_tra_parentesi(kCategorie[categoria]) +
                                      " compare due volte nella lista dei partecipanti",
                                  colonna, categoria);
    }
    return std::nullopt;
}

// Every station of the station list and of the classification of category `c` is in the other, with the
// same locator.
std::optional<ArchivioRifiutato> lista_e_classifica(const Lettura& l, int c) {
    const Elenco& e = l.classifiche[c];
    const Elenco& p = l.partecipanti;
    for (const auto& [call, k] : e.per_call[c]) {
        const auto it = p.per_call[c].find(call);
        if (it == p.per_call[c].end())
            return rifiuto_elenco(e, k,
                                  "la stazione " + std::string(call) +
                                      " \xE8 in classifica ma non nella lista dei partecipanti " +
                                      p.file.string(),
                                  call, c);
        const std::string_view loc = campo(p.righe[it->second], colonne_partecipante::kLocatore);
        if (RigaClassifica{e.righe[k]}.locatore() != loc)
            return rifiuto_elenco(e, k,
                                  "il locatore della stazione " + std::string(call) +
                                      " non \xE8 quello della lista dei partecipanti " + p.file.string() +
                                      " (" + std::string(loc) + ")",
                                  call, c);
    }
    for (const auto& [call, k] : p.per_call[c])
        if (!e.per_call[c].contains(call))
            return rifiuto_elenco(
                p, k,
                "la stazione " + std::string(call) + categoria_tra_parentesi(kCategorie[c]) +
                    " \xE8 nella lista dei partecipanti ma non nella classifica " + e.file.string(),
                call, c);
    return std::nullopt;
}

} // namespace

std::optional<ArchivioRifiutato> stadio_elenchi(Lettura& l) {
    for (int c = 0; c < 2; ++c)
        if (l.classifiche[c].presente)
            if (auto r = classifica(l, c))
                return r;
    if (l.partecipanti.presente)
        if (auto r = partecipanti(l))
            return r;
    for (int c = 0; c < 2; ++c)
        if (l.classifiche[c].presente && l.partecipanti.presente)
            if (auto r = lista_e_classifica(l, c))
                return r;
    return std::nullopt;
}

} // namespace volpe::coerenza
