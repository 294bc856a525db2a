/*
 * Builds the drawing for the station clicked in the participants list. disegna first asks the
 * coherence check whether the stores may be used, then looks the station up in the station list
 * and marks its locator. It then walks the total library for lines with the same call and
 * category. Each worked locator that can be placed is marked and, unless only points are asked
 * for, joined to the station by a line. The public function runs disegna inside the error trap, so
 * the commands appended before an error are returned with the message.
 */
#include "map/station_drawing.h"

#include "common/error_trap.h"
#include "common/errors.h"
#include "common/line_file.h"
#include "common/text.h"
#include "contest/coerenza_archivi.h"
#include "contest/station_list.h"
#include "contest/store_formats.h"
#include "contest/total_library_store.h"
#include "map/map_layers.h"

namespace volpe::mappe {

namespace {

void marca(Comandi& c, Punto p, int raggio) {
    c.emplace_back(Cerchio{double(p.x), double(p.y), raggio, colori::kGiallo, colori::kRosso});
}

void disegna(const ContestPaths& paths, const OpzioniStazione& o, StatoMappa& stato, RisultatoDisegno& e) {
    // The labels are always hidden; the drawing is cleared only when NO reset map is not ticked.
    e.comandi.emplace_back(Etichette{false});
    if (!o.no_reset)
        e.comandi.emplace_back(Pulisci{});
    const std::string& call = o.call;
    const std::string& categoria = o.categoria;

    // A station and its QSOs are drawn only from stores coherent with their copies, as the check read them.
    CoerenzaArchivi coerenza(paths);
    if (const auto rifiuto = coerenza.rifiuto(ArchiviRichiesti::del_passo(Passo::Mappe))) {
        e.messaggio = msg_archivi::rifiutato(*rifiuto, kMsgNonDisegnate);
        return;
    }
    const auto letto = [&](std::string_view nome) -> std::optional<std::string_view> {
        const auto c = coerenza.contenuto(paths.in_field_day(nome));
        // Content the check did not find or could not read counts as missing.
        if (!c || !c->trovato || !c->byte)
            return std::nullopt;
        return std::string_view(*c->byte);
    };
    const std::optional<std::string_view> lista = letto(store_names::kPartecipantiIta);
    if (!lista) {
        e.messaggio = std::string(kMsgNessunLog);
        return;
    }
    std::optional<std::vector<std::string>> stazioni = split_lines(*lista);
    std::optional<std::string> locatore;
    const ElencoPartecipanti elenco(std::move(*stazioni));
    for (std::size_t k : elenco.con_call_pulito(call))
        if (elenco[k].categoria() == categoria)
            locatore = std::string(elenco[k].locatore()); // the last matching line wins
    // No matching line, or a locator that cannot be placed, ends the drawing with no mark and no
    // message.
    const auto stazione = locatore ? posizione_piazzabile(*locatore, o.mappa, stato) : std::nullopt;
    if (!stazione)
        return;
    marca(e.comandi, *stazione, 2);

    // The library as the check read it; under a name of other case (which the check does not compare), as
    // the file holds it.
    std::vector<std::string_view> righe;
    // Built in any case but updated only when the check holds no library content. It then reads
    // the file under its own name, and a file it could not read gives the no-log message.
    TotalLibraryStore altro_nome(paths, TotalLibraryStore::Contenuto::RigheItaliane);
    if (const std::optional<std::string_view> libreria = letto(store_names::kLibreriaTotale)) {
        righe = split_line_views(*libreria);
    } else {
        altro_nome.aggiorna();
        if (!altro_nome.letta()) {
            e.messaggio = std::string(kMsgNessunLog);
            return;
        }
        righe = altro_nome.righe_italiane();
    }
    for (const std::string_view riga : righe) {
        const LineaLibreriaTotale l{riga};
        // The library call is trimmed before the exact comparison with the chosen call, and the
        // category must match exactly too.
        if (trim(l.call()) != call || l.categoria() != categoria)
            continue;
        const auto lavorato = posizione_piazzabile(std::string(l.locatore()), o.mappa, stato);
        if (!lavorato)
            continue;
        marca(e.comandi, *lavorato, 2);
        if (!o.solo_punti)
            e.comandi.emplace_back(Linea{double(stazione->x), double(stazione->y), double(lavorato->x),
                                         double(lavorato->y), colori::kBlu, 1});
    }
    // The station is marked again, larger (radius 3), after all the lines, so its mark lies over
    // them.
    marca(e.comandi, *stazione, 3);
    if (geometria12(o.mappa) && o.field) {
        // Here the borders are five solid lines two units wide, not the bands drawn by the layer
        // runs.
        for (auto& c : bordi_campi(2))
            e.comandi.push_back(c);
        e.comandi.emplace_back(Etichette{true});
    }
}

} // namespace

RisultatoDisegno Lista_partecipanti_Click(const ContestPaths& paths, const OpzioniStazione& o,
                                          StatoMappa& stato) {
    RisultatoDisegno e;
    // A file that exists but cannot be read: what was drawn stays, the message names the file's cause.
    const auto segnala = [&](const std::exception& ex) {
        // Step 0, because this drawing keeps no step numbers of its own.
        e.messaggio = errore_imprevisto(ex, 0, kCodaMappe);
    };
    in_trap(segnala, [&] { disegna(paths, o, stato, e); });
    return e;
}

} // namespace volpe::mappe
