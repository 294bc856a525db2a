/*
 * Checks each station's error list against its row in the classification and runs that check for
 * every included station of both categories. rifiuto_lista_errori refuses control characters, then
 * a header that does not name the row's call, then a malformed entry. It then counts the costly
 * entries and their km and compares them, and the score block's final if present, with the row's
 * columns. stadio_liste_errori reads the lists in parallel blocks, keeping results by row index.
 * It returns the refusal of the earliest row, and records every list read only when its category
 * has none.
 */
#include "contest/coerenza_lista_errori.h"

#include "common/call_rule.h"
#include "common/fs_util.h"
#include "common/line_file.h"
#include "common/parallel_blocks.h"
#include "common/text.h"
#include "contest/classification_file.h"
#include "contest/coerenza_stadi.h"
#include "contest/error_list_file.h"
#include "contest/error_list_path.h"
#include "contest/store_formats.h"

#include <algorithm>
#include <vector>

namespace volpe {

namespace fs = std::filesystem;

namespace {

using coerenza::con_controllo;

// Whether the header names the station `call`: its call column holds the call, or the call as a file name
// writes it (the intake's form).
bool intestazione_di(const IntestazioneListaErrori& intestazione, std::string_view call) {
    // Either form is accepted, so a call whose file-name form differs from the call itself still
    // matches.
    return intestazione.call == call || intestazione.call == call_in_file_name(call);
}

// A "call unico" entry costs nothing: it counts no error and takes no km away.
bool voce_senza_costo(std::string_view riga) {
    return tipo_di_voce(riga) == tipo_errore::kUnico;
}

} // namespace

std::optional<ArchivioRifiutato> rifiuto_lista_errori(const fs::path& file,
                                                      const std::optional<std::string_view>& byte,
                                                      std::string_view riga_cla, std::string_view categoria,
                                                      const fs::path& classifica) {
    const std::string call = call_di_riga(riga_cla);
    // Every refusal carries the same file, call and category; only the line, its text, the reason
    // and the remedy change.
    const auto rifiuto = [&](std::size_t k, std::string_view testo, std::string motivo, Rimedio rimedio) {
        ArchivioRifiutato r;
        r.file = file;
        r.riga = k;
        r.testo = std::string(testo);
        r.motivo = std::move(motivo);
        r.call = call;
        r.categoria = std::string(categoria);
        r.rimedio = rimedio;
        return r;
    };
    // A list that is not there is not compared (the step that needs it says so).
    if (!byte)
        return std::nullopt;
    const std::vector<std::string_view> righe = split_line_views(*byte);
    // Lines are reported from 1. A control character inside the header lines asks for the list to
    // be reinserted; one further down asks for a new check.
    for (std::size_t k = 0; k < righe.size(); ++k)
        if (con_controllo(righe[k]))
            return rifiuto(k + 1, righe[k], std::string(msg_archivi::kNonTesto),
                           k < kRigheIntestazioneLista ? Rimedio::CancellaEReinserisci
                                                       : Rimedio::Ricontrollare);
    const std::optional<PartiListaErrori> parti = parti_lista_errori(righe);
    if (!parti || !intestazione_di(parti->intestazione, call))
        return rifiuto(righe.empty() ? 0 : 1, righe.empty() ? std::string_view() : righe[0],
                       "l'intestazione della lista errori di " + call +
                           " non \xE8 come la scrive l'inserimento dei log",
                       Rimedio::CancellaEReinserisci);
    // The check's entries, numbered from 1, after the lines the intake wrote.
    const std::optional<BloccoPunteggio>& blocco = parti->blocco;
    int errori = 0;
    int voci = 0;
    double km = 0;
    // `voci` numbers the entries from 1 and goes to voce_ben_formata, so an entry out of sequence
    // is refused where it stands.
    for (std::size_t k = parti->inizio_voci; k < parti->fine_voci; ++k) {
        ++voci;
        if (!voce_ben_formata(righe[k], voci))
            return rifiuto(k + 1, righe[k],
                           "non \xE8 la voce " + std::to_string(voci) +
                               " della lista errori come la scrive il controllo",
                           Rimedio::Ricontrollare);
        // Only entries that are not "call unico" add to the error count and the lost km. For
        // example, entries of 2 km, "call unico" and 3.5 km give 2 errors for 5.5 km.
        if (!voce_senza_costo(righe[k])) {
            ++errori;
            km += val(campo_km_di_voce(righe[k]));
        }
    }
    const double dichiarati = val(num_plain(km_dichiarati_di_riga(riga_cla)));
    const double finale = val(RigaClassifica{riga_cla}.finale());
    // The disagreement is between the whole list and the row, so it names no line (0) and quotes
    // no text.
    const auto disaccordo = [&](const std::string& cosa) {
        return rifiuto(0, {},
                       "la lista errori di " + call + " e la sua riga della classifica" +
                           (classifica.empty() ? std::string() : " " + classifica.string()) +
                           " non concordano: " + cosa,
                       Rimedio::Ricontrollare);
    };
    // The block exists only once the score was confirmed; without it the final km are checked
    // through the row alone.
    if (blocco && blocco->finale != finale)
        return disaccordo("il punteggio finale della lista \xE8 " + num_plain(blocco->finale) +
                          ", quello della classifica " + num_plain(finale));
    if (riga_gia_controllata(riga_cla)) {
        const double errori_riga = val(campo(riga_cla, colonne_cla::kErr));
        const double km_riga = val(campo(riga_cla, colonne_cla::kErrQrb));
        // Both km values are narrowed to float, so sums of decimal km that differ only in the last
        // bits of a double still agree.
        if (errori_riga != errori || static_cast<float>(km_riga) != static_cast<float>(km))
            return disaccordo("la lista ha " + std::to_string(errori) + " errori per " + num_plain(km) +
                              " km, la classifica " + num_plain(errori_riga) + " errori per " +
                              num_plain(km_riga) + " km");
        // The difference is written by num_plain and read back before it is compared, so it is
        // compared as a written value would be.
        if (val(num_plain(dichiarati - km_riga)) != finale)
            return disaccordo("i km finali (" + num_plain(finale) + ") non sono i dichiarati (" +
                              num_plain(dichiarati) + ") meno i persi (" + num_plain(km_riga) + ")");
        return std::nullopt;
    }
    // A station not checked: its final km are the claimed ones (a check under way writes its row only when it
    // ends), or, once its check was saved after "SALTA", the claimed ones less what its entries took away.
    if (finale != dichiarati && val(num_plain(dichiarati - km)) != finale)
        return disaccordo("i km finali (" + num_plain(finale) + ") non sono i dichiarati (" +
                          num_plain(dichiarati) + ") n\xE9 i dichiarati meno quelli della lista (" +
                          num_plain(km) + ")");
    return std::nullopt;
}

namespace coerenza {

std::optional<ArchivioRifiutato> stadio_liste_errori(Lettura& l) {
    // Index 0 and 1 select the category in `classifiche`, `richiesti`, `per_call` and `kCategorie`
    // alike.
    for (int c = 0; c < 2; ++c) {
        const Elenco& e = l.classifiche[c];
        if (l.richiesti.liste_errori[c] == Uso::No || !e.presente)
            continue;
        std::vector<std::size_t> righe;
        for (const auto& [call, k] : e.per_call[c])
            if (!l.esclusa.di(call, c))
                righe.push_back(k);
        // Sorting by row index makes the first refusal found below the one of the earliest row in
        // the classification.
        std::sort(righe.begin(), righe.end());
        std::vector<std::optional<ArchivioRifiutato>> esiti(righe.size());
        std::vector<std::pair<fs::path, FileIdentity>> lette(righe.size());
        for_blocks(
            righe.size(),
            [&](std::size_t da, std::size_t a) {
                std::string buffer; // each list read into it, one after the other
                for (std::size_t i = da; i < a; ++i) {
                    const std::string_view riga = e.righe[righe[i]];
                    const fs::path lista = percorso_lista_errori(l.paths, kCategorie[c], call_di_riga(riga));
                    FileIdentity identita; // as the list was opened, before it was read
                    // `byte` views `buffer`, which the next read overwrites, so the list is
                    // compared before the loop moves on.
                    const std::optional<std::string_view> byte =
                        try_read_bytes_into(lista, buffer, &identita);
                    lette[i] = {lista, identita};
                    esiti[i] = rifiuto_lista_errori(lista, byte, riga, kCategorie[c], e.file);
                }
            },
            64);
        // A refusal ends the stage before any list of this category is recorded as read.
        for (auto& esito : esiti)
            if (esito)
                return esito;
        // Moved only after all results are in, so the lists read in parallel are recorded in row
        // order.
        for (auto& letta : lette)
            l.letti_uno_per_stazione.push_back(std::move(letta));
    }
    return std::nullopt;
}

} // namespace coerenza

} // namespace volpe
