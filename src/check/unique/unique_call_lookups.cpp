/*
 * Runs the look-ups that fill the unique-call frame and the similar-calls list, and arms the
 * search in another station's log. `prendi_voce` copies an entry's call, locator and km into the
 * verdict values, and the other look-ups read those values, so it must run first;
 * `cerca_unico_nei_log_esteri` calls it itself. `cerca_su_tutto_Click` and
 * `ric_in_quel_locatore_Click` rebuild `lista_call_unici` from the total library's Italian lines,
 * and only the first also rebuilds the presence rows and the similar list. `prepara_ricerca_log`
 * decides whether the partner-log search is offered and returns the call to arm it with.
 */
#include "check/unique/unique_call_lookups.h"

#include "check/unique/unique_call_presences.h"
#include "common/text.h"
#include "contest/call_column.h"
#include "contest/foreign_files.h"
#include "contest/store_formats.h"

#include <algorithm>

namespace volpe {

RigaLocatoreUnico riga_locatore(std::string_view riga, std::string_view coda) {
    const LineaLibreriaTotale l{riga};
    // The titolare's first ten characters are padded or cut to exactly ten, so `coda` always
    // starts at the same column.
    return RigaLocatoreUnico(l.locatore(), l.call_lavorato(), fit(l.call_primi(10), 10) + std::string(coda));
}

void aggiungi_ordinata(std::vector<RigaLocatoreUnico>& lista, RigaLocatoreUnico riga) {
    // `upper_bound` requires the list to be sorted already, and it puts the new row after any
    // equal rows, so equal rows stay in the order they were added.
    lista.insert(std::upper_bound(lista.begin(), lista.end(), riga), std::move(riga));
}

RigaSimile riga_libreria_estera(std::string_view riga) {
    const LineaLibreriaTotale l{riga};
    // The two fields after the text carry the line's call and the first six characters of its
    // worked call, both trimmed.
    return RigaSimile{call_in_colonna(l.call()) + fit(l.call_lavorato_primi(6), 6) + " " +
                          fit(l.dal_quarto_del_locatore(6), 6) + " log est.",
                      trim(l.call()), trim(l.call_lavorato_primi(6))};
}

namespace {

bool stessa_call(std::string_view call12, std::string_view call) {
    // Compares the length after trimming, so the call must fill the whole trimmed column: "I1ABC"
    // matches "I1ABC       " but not "I1ABCD      ", which holds it with one character more.
    return rtrim(call12).find(call) != std::string::npos && trim(call12).size() == call.size();
}

// A row of a foreign log's line showing `testo` of it and then `coda`. It names the line's first call.
RigaSimile riga_log_estero(const RigaLogEstero& e, const std::string& testo, std::string_view coda) {
    return RigaSimile{testo + std::string(coda), trim(call_di_log_estero(e.riga)), ""};
}

// A call-book row (call 1-12, locator 13-18) marked as the call book's.
RigaSimile riga_book(const VoceBook& v) {
    return RigaSimile{v.riga() + " <--Volpe Book", trim(v.colonna_call()), ""};
}

} // namespace

void cerca_su_tutto_Click(FrameUnici& f, const DatiVerdetto& v, ElencoScelto<RigaSimile>& simili,
                          const DatiUnici& d) {
    // Both lists are emptied first, so each click shows only this search's results.
    f.lista_call_unici.clear();
    simili.clear();
    const ElencoLibreriaTotale& libreria = d.libreria;
    const std::size_t n_ita = libreria.n_italiane();
    const std::string& loc = v.locatore_selezionato;
    for (std::size_t k : libreria.contenenti(loc, 0, n_ita)) {
        const VoceLibreriaTotale& r = libreria[k];
        // Skips the lines whose titolare, trimmed to its first ten characters, is the station
        // being checked, so only the other stations' QSOs are counted.
        if (trim_view(r.linea().call_primi(10)) != d.call_in_esame)
            f.lista_call_unici.righe.push_back(riga_locatore(r.riga()));
    }
    // `righe_presenze` only merges adjacent rows with the same call, so the rows are sorted before
    // the presences are derived from them.
    std::sort(f.lista_call_unici.righe.begin(), f.lista_call_unici.righe.end());
    // Lines from `n_italiane()` to the end are the foreign library's; they go to the similar list
    // and not to the locator list.
    for (std::size_t k : libreria.contenenti(loc, n_ita, libreria.size()))
        simili.righe.push_back(riga_libreria_estera(libreria[k].riga()));
    for (const RigaLogEstero& e : d.log_esteri)
        if (stessa_call(e.call, v.call_selezionato))
            simili.righe.push_back(riga_log_estero(e, mostrata_breve_log_estero(e.riga), " Log esteri"));
    f.list2_unici.righe = righe_presenze(f.lista_call_unici.righe);
    // The presence rows were just replaced, so the old selection index is cleared.
    f.list2_unici.scelta = -1;
}

void cerca_unico_nei_log_esteri(FrameUnici& f, DatiVerdetto& v, ElencoScelto<RigaSimile>& simili,
                                const DatiUnici& d, const QsoDellaStazione& voce) {
    v.trovato_in_log_esteri = 0;
    prendi_voce(f, v, voce);
    const std::string& call = v.call_selezionato;
    bool trovato = false;
    for (const RigaLogEstero& e : d.log_esteri) {
        // An exact match is listed as " Log est.", turns the red box green and sets the verdict
        // value, and matches keep being listed after the first.
        if (stessa_call(e.call, call)) {
            simili.righe.push_back(riga_log_estero(e, mostrata_log_estero(e.riga), " Log est."));
            trovato = true;
            f.colore_casella_rossa = colours::kGreen;
            v.trovato_in_log_esteri = 1;
        }
        // A log whose call holds the first four characters of the call is listed only while
        // nothing has been found yet. With "I1ABC", "I1ABD" is listed only if no earlier log
        // matched.
        if (!trovato && rtrim(e.call).find(left(call, 4)) != std::string::npos) {
            simili.righe.push_back(riga_log_estero(e, mostrata_log_estero(e.riga), " Log esteri"));
            trovato = true;
        }
    }
    if (trovato) {
        simili.righe.push_back(RigaSimile::separatore("--------------------*----------------------"));
        // The last field of this row holds the call, unlike the separator above it.
        simili.righe.push_back(RigaSimile{"     Verifica se esiste. " + call, "", call});
    }
}

void riempi_lista_simili(FrameUnici& f, DatiVerdetto& v, ElencoScelto<RigaSimile>& simili, const DatiUnici& d,
                         bool voce_selezionata) {
    if (!voce_selezionata)
        return;
    const std::string& call = v.call_selezionato;
    const auto& book = d.archivi.archivio_call;
    const std::string ultime4 = right(call, 4);
    const std::string ultime3 = right(call, 3);
    // The first pass lists call-book rows with a "/" that hold the call's last four characters.
    // The second lists rows without a "/" that hold its last three, so no row can be listed twice.
    // For "I1ABC" these are "1ABC" and "ABC".
    for (const VoceBook& r : book)
        if (r.colonna_call().find(ultime4) != std::string::npos && r.riga().find('/') != std::string::npos)
            simili.righe.push_back(riga_book(r));
    for (const VoceBook& r : book)
        if (r.colonna_call().find(ultime3) != std::string::npos && r.riga().find('/') == std::string::npos)
            simili.righe.push_back(riga_book(r));
    for (const VoceBook& r : book)
        if (trim_view(r.colonna_call()).find(call) != std::string::npos) {
            v.unico_confermato = 1;
            break;
        }
    for (const Partecipante& p : d.partecipanti)
        if (f.messaggio_unici.empty() && p.riga().find(call) != std::string::npos)
            f.messaggio_unici = "Nel proprio log : " + call_in_colonna(p.colonna_call()) + "ha dichiarato  " +
                                std::string(p.locatore());
}

void ric_in_quel_locatore_Click(FrameUnici& f, const DatiVerdetto& v, const DatiUnici& d) {
    f.lista_call_unici.clear();
    const ElencoLibreriaTotale& libreria = d.libreria;
    // The big square is the locator's first four characters, so "JN45AB" lists every Italian line
    // holding "JN45", the station's own lines included.
    const std::string quadrato = left(v.locatore_selezionato, 4);
    for (std::size_t k = 0; k < libreria.n_italiane(); ++k)
        if (rtrim(libreria[k].riga()).find(quadrato) != std::string::npos)
            f.lista_call_unici.righe.push_back(riga_locatore(libreria[k].riga()));
    std::sort(f.lista_call_unici.righe.begin(), f.lista_call_unici.righe.end());
    // An empty list leaves the search flag as it was.
    if (!f.lista_call_unici.empty())
        f.log_calldacercare_abilitato = true;
}

std::optional<std::string> prepara_ricerca_log(FrameUnici& f, const std::string& call,
                                               const ElencoPartecipanti& partecipanti) {
    // A call with no station-list line sent no log, so the search is greyed out and the caller
    // keeps the call it holds.
    if (partecipanti.con_call(call).empty()) {
        f.log_calldacercare_abilitato = false;
        f.colore_log_calldacercare = Colour::button_face();
        return std::nullopt;
    }
    f.cerca_qso_rst = " cerca qso fatto con " + call;
    f.log_calldacercare_abilitato = true;
    f.colore_log_calldacercare = colours::kYellow;
    return call;
}

std::optional<std::string> lista_call_unici_Click(FrameUnici& f, const ElencoPartecipanti& partecipanti) {
    const RigaLocatoreUnico* riga = f.lista_call_unici.scelto();
    if (riga == nullptr)
        return std::nullopt;
    // Trailing blanks are removed so the station-list look-up sees the bare call.
    return prepara_ricerca_log(f, rtrim(riga->call), partecipanti);
}

void prendi_voce(FrameUnici& f, DatiVerdetto& v, const QsoDellaStazione& voce) {
    v.call_selezionato = voce.call_lavorato();
    v.locatore_selezionato = voce.locatore;
    // The hint is the call in its column width followed by the locator fitted to six characters.
    f.indica_unico = " " + call_in_colonna(voce.call) + fit(voce.locatore, 6);
    v.km_selezionato = voce.km();
}

} // namespace volpe
