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
    return RigaLocatoreUnico(l.locatore(), l.call_lavorato(), fit(l.call_primi(10), 10) + std::string(coda));
}

void aggiungi_ordinata(std::vector<RigaLocatoreUnico>& lista, RigaLocatoreUnico riga) {
    lista.insert(std::upper_bound(lista.begin(), lista.end(), riga), std::move(riga));
}

RigaSimile riga_libreria_estera(std::string_view riga) {
    const LineaLibreriaTotale l{riga};
    return RigaSimile{call_in_colonna(l.call()) + fit(l.call_lavorato_primi(6), 6) + " " +
                          fit(l.dal_quarto_del_locatore(6), 6) + " log est.",
                      trim(l.call()), trim(l.call_lavorato_primi(6))};
}

namespace {

bool stessa_call(std::string_view call12, std::string_view call) {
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

void cerca_su_tutto_Click(FrameUnici& f, ElencoScelto<RigaSimile>& simili, const DatiUnici& d) {
    f.lista_call_unici.clear();
    simili.clear();
    const ElencoLibreriaTotale& libreria = d.libreria;
    const std::size_t n_ita = libreria.n_italiane();
    const std::string& loc = f.locatore_selezionato;
    for (std::size_t k : libreria.contenenti(loc, 0, n_ita)) {
        const VoceLibreriaTotale& r = libreria[k];
        if (trim_view(r.linea().call_primi(10)) != d.call_in_esame)
            f.lista_call_unici.righe.push_back(riga_locatore(r.riga()));
    }
    std::sort(f.lista_call_unici.righe.begin(), f.lista_call_unici.righe.end());
    for (std::size_t k : libreria.contenenti(loc, n_ita, libreria.size()))
        simili.righe.push_back(riga_libreria_estera(libreria[k].riga()));
    for (const RigaLogEstero& e : d.log_esteri)
        if (stessa_call(e.call, f.call_selezionato))
            simili.righe.push_back(riga_log_estero(e, mostrata_breve_log_estero(e.riga), " Log esteri"));
    f.list2_unici.righe = righe_presenze(f.lista_call_unici.righe);
    f.list2_unici.scelta = -1;
}

void cerca_unico_nei_log_esteri(FrameUnici& f, ElencoScelto<RigaSimile>& simili, const DatiUnici& d,
                                const QsoDellaStazione& voce) {
    f.trovato_in_log_esteri = 0;
    prendi_voce(f, voce);
    const std::string& call = f.call_selezionato;
    bool trovato = false;
    for (const RigaLogEstero& e : d.log_esteri) {
        if (stessa_call(e.call, call)) {
            simili.righe.push_back(riga_log_estero(e, mostrata_log_estero(e.riga), " Log est."));
            trovato = true;
            f.colore_casella_rossa = colours::kGreen;
            f.trovato_in_log_esteri = 1;
        }
        if (!trovato && rtrim(e.call).find(left(call, 4)) != std::string::npos) {
            simili.righe.push_back(riga_log_estero(e, mostrata_log_estero(e.riga), " Log esteri"));
            trovato = true;
        }
    }
    if (trovato) {
        simili.righe.push_back(RigaSimile::separatore("--------------------*----------------------"));
        simili.righe.push_back(RigaSimile{"     Verifica se esiste. " + call, "", call});
    }
}

void riempi_lista_simili(FrameUnici& f, ElencoScelto<RigaSimile>& simili, const DatiUnici& d,
                         bool voce_selezionata) {
    if (!voce_selezionata)
        return;
    const std::string& call = f.call_selezionato;
    const auto& book = d.archivi.archivio_call;
    const std::string ultime4 = right(call, 4);
    const std::string ultime3 = right(call, 3);
    for (const VoceBook& v : book)
        if (v.colonna_call().find(ultime4) != std::string::npos && v.riga().find('/') != std::string::npos)
            simili.righe.push_back(riga_book(v));
    for (const VoceBook& v : book)
        if (v.colonna_call().find(ultime3) != std::string::npos && v.riga().find('/') == std::string::npos)
            simili.righe.push_back(riga_book(v));
    for (const VoceBook& v : book)
        if (trim_view(v.colonna_call()).find(call) != std::string::npos) {
            f.unico_confermato = 1;
            break;
        }
    for (const Partecipante& p : d.partecipanti)
        if (f.messaggio_unici.empty() && p.riga().find(call) != std::string::npos)
            f.messaggio_unici = "Nel proprio log : " + call_in_colonna(p.colonna_call()) + "ha dichiarato  " +
                                std::string(p.locatore());
}

void ric_in_quel_locatore_Click(FrameUnici& f, const DatiUnici& d) {
    f.lista_call_unici.clear();
    const ElencoLibreriaTotale& libreria = d.libreria;
    const std::string quadrato = left(f.locatore_selezionato, 4);
    for (std::size_t k = 0; k < libreria.n_italiane(); ++k)
        if (rtrim(libreria[k].riga()).find(quadrato) != std::string::npos)
            f.lista_call_unici.righe.push_back(riga_locatore(libreria[k].riga()));
    std::sort(f.lista_call_unici.righe.begin(), f.lista_call_unici.righe.end());
    if (!f.lista_call_unici.empty())
        f.log_calldacercare_abilitato = true;
}

void prepara_ricerca_log(FrameUnici& f, const std::string& call, const ElencoPartecipanti& partecipanti) {
    if (!partecipanti.con_call(call).empty()) {
        f.call_log_da_cercare = call;
        f.cerca_qso_rst = " cerca qso fatto con " + call;
        f.call_da_cercare = call;
        f.log_calldacercare_abilitato = true;
        f.colore_log_calldacercare = colours::kYellow;
    } else {
        f.call_log_da_cercare.clear();
        f.log_calldacercare_abilitato = false;
        f.colore_log_calldacercare = Colour::button_face();
    }
}

void lista_call_unici_Click(FrameUnici& f, const ElencoPartecipanti& partecipanti) {
    const RigaLocatoreUnico* riga = f.lista_call_unici.scelto();
    if (riga == nullptr)
        return;
    prepara_ricerca_log(f, rtrim(riga->call), partecipanti);
}

void prendi_voce(FrameUnici& f, const QsoDellaStazione& voce) {
    f.call_selezionato = voce.call_lavorato();
    f.locatore_selezionato = voce.locatore;
    f.indica_unico = " " + call_in_colonna(voce.call) + fit(voce.locatore, 6);
    f.km_selezionato = voce.km();
}

} // namespace volpe
