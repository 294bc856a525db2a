#include "check/unique/unique_call_lookups.h"

#include "check/unique/unique_call_presences.h"
#include "common/tabella_fissa.h"
#include "common/text.h"
#include "contest/call_column.h"
#include "contest/foreign_files.h"
#include "contest/store_formats.h"

#include <algorithm>
#include <cstdint>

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

bool lettera(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool cifra(char c) {
    return c >= '0' && c <= '9';
}

constexpr std::size_t kLocatore = 6;

// A row of a foreign log's line showing `testo` of it and then `coda`. It names the line's first call.
RigaSimile riga_log_estero(const RigaLogEstero& e, const std::string& testo, std::string_view coda) {
    return RigaSimile{testo + std::string(coda), trim(left(e.riga, 12)), ""};
}

// A call-book row (call 1-12, locator 13-18) marked as the call book's.
RigaSimile riga_book(const VoceBook& v) {
    return RigaSimile{v.riga() + " <--Volpe Book", trim(v.colonna_call()), ""};
}

// Two letters, two digits, two letters (either case).
bool forma_locatore(std::string_view s) {
    return s.size() == kLocatore && lettera(s[0]) && lettera(s[1]) && cifra(s[2]) && cifra(s[3]) &&
           lettera(s[4]) && lettera(s[5]);
}

} // namespace

IndiceLibreria::IndiceLibreria(const std::vector<std::string>& libreria) : libreria_(&libreria) {
    const std::size_t n_blocchi_righe = n_blocchi(libreria.size());
    per_locatore_.resize(n_blocchi_righe);
    per_call_.resize(n_blocchi_righe);
    per_blocchi_numerati(libreria.size(), [&](std::size_t b, std::size_t da, std::size_t a) {
        std::vector<PerLocatore>& l_b = per_locatore_[b];
        std::vector<PerCall>& c_b = per_call_[b];
        c_b.reserve(a - da);
        for (std::size_t k = da; k < a; ++k) {
            const auto n = static_cast<std::uint32_t>(k);
            const std::string_view r = rtrim_view(libreria[k]);
            for (std::size_t i = 0; i + kLocatore <= r.size(); ++i) {
                const std::string_view sei = r.substr(i, kLocatore);
                if (forma_locatore(sei))
                    l_b.push_back({chiave(sei), n});
            }
            c_b.push_back({rtrim_view(LineaLibreriaTotale{libreria[k]}.call_lavorato()), n});
        }
        std::sort(l_b.begin(), l_b.end());
        l_b.erase(std::unique(l_b.begin(), l_b.end()), l_b.end());
        std::sort(c_b.begin(), c_b.end());
    });
}

std::vector<std::size_t> IndiceLibreria::contenenti(std::string_view testo, std::size_t da,
                                                    std::size_t a) const {
    const auto& libreria = *libreria_;
    a = std::min(a, libreria.size());
    std::vector<std::size_t> out;
    const auto contiene = [&](std::size_t k) {
        return rtrim_view(libreria[k]).find(testo) != std::string_view::npos;
    };
    if (!forma_locatore(testo)) {
        for (std::size_t k = da; k < a; ++k)
            if (contiene(k))
                out.push_back(k);
        return out;
    }
    const std::uint64_t c = chiave(testo);
    const PerLocatore primo{c, static_cast<std::uint32_t>(std::min<std::size_t>(da, UINT32_MAX))};
    for (const std::vector<PerLocatore>& blocco : per_locatore_)
        for (auto p = std::lower_bound(blocco.begin(), blocco.end(), primo);
             p != blocco.end() && p->chiave == c && p->riga < a; ++p)
            if (contiene(p->riga))
                out.push_back(p->riga);
    return out;
}

std::uint64_t IndiceLibreria::chiave(std::string_view sei) {
    std::uint64_t k = 0;
    for (std::size_t i = 0; i < kLocatore; ++i)
        k |= static_cast<std::uint64_t>(static_cast<unsigned char>(sei[i])) << (8 * i);
    return k;
}

std::vector<std::size_t> IndiceLibreria::con_call(std::string_view call) const {
    std::vector<std::size_t> out;
    for (const std::vector<PerCall>& blocco : per_call_)
        for (auto p = std::lower_bound(blocco.begin(), blocco.end(), PerCall{call, 0});
             p != blocco.end() && p->call == call; ++p)
            if (p->riga < libreria_->size() &&
                rtrim_view(LineaLibreriaTotale{(*libreria_)[p->riga]}.call_lavorato()) == call)
                out.push_back(p->riga);
    return out;
}

void cerca_su_tutto_Click(FrameUnici& f, ElencoScelto<RigaSimile>& simili, const DatiUnici& d) {
    f.lista_call_unici.clear();
    simili.clear();
    const auto& libreria = d.archivi.libreria_totale;
    const std::size_t n_ita =
        std::min<std::size_t>(static_cast<std::size_t>(d.archivi.n_libreria_italiana), libreria.size());
    const std::string& loc = f.locatore_selezionato;
    std::optional<IndiceLibreria> proprio;
    const IndiceLibreria& indice = d.indice_libreria(proprio);
    for (std::size_t k : indice.contenenti(loc, 0, n_ita)) {
        const std::string& r = libreria[k];
        if (trim_view(LineaLibreriaTotale{r}.call_primi(10)) != d.call_in_esame)
            f.lista_call_unici.righe.push_back(riga_locatore(r));
    }
    std::sort(f.lista_call_unici.righe.begin(), f.lista_call_unici.righe.end());
    for (std::size_t k : indice.contenenti(loc, n_ita, libreria.size()))
        simili.righe.push_back(riga_libreria_estera(libreria[k]));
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
    const auto& libreria = d.archivi.libreria_totale;
    const std::size_t n_ita =
        std::min<std::size_t>(static_cast<std::size_t>(d.archivi.n_libreria_italiana), libreria.size());
    const std::string quadrato = left(f.locatore_selezionato, 4);
    for (std::size_t k = 0; k < n_ita; ++k)
        if (rtrim(libreria[k]).find(quadrato) != std::string::npos)
            f.lista_call_unici.righe.push_back(riga_locatore(libreria[k]));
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
    f.call_unico_selezionato = rtrim(riga->call);
    prepara_ricerca_log(f, f.call_unico_selezionato, partecipanti);
}

void prendi_voce(FrameUnici& f, const QsoDellaStazione& voce) {
    f.call_selezionato = voce.call_lavorato();
    f.locatore_selezionato = voce.locatore;
    f.indica_unico = " " + call_in_colonna(voce.call) + fit(voce.locatore, 6);
    f.km_selezionato = voce.km();
}

} // namespace volpe
