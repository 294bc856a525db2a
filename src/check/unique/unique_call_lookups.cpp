#include "check/unique/unique_call_lookups.h"

#include "check/unique/unique_call_presences.h"
#include "common/tabella_fissa.h"
#include "common/text.h"
#include "contest/foreign_files.h"
#include "contest/store_formats.h"

#include <algorithm>
#include <cstdint>

namespace volpe {

std::string riga_locatore(std::string_view riga) {
    return fit(campo(riga, colonne_libreria_totale::kLocatore), 6) + "    " +
           fit(campo(riga, colonne_libreria_totale::kCallLavorato), 12) +
           fit(campo(riga, colonne_libreria_totale::kCall.prime(10)), 10);
}

void aggiungi_ordinata(std::vector<std::string>& lista, std::string riga) {
    lista.insert(std::upper_bound(lista.begin(), lista.end(), riga), std::move(riga));
}

std::string riga_libreria_estera(std::string_view riga) {
    namespace k = colonne_libreria_totale;
    return fit(campo(riga, k::kCall), 12) + fit(campo(riga, k::kCallLavorato.prime(6)), 6) + " " +
           fit(campo(riga, k::kLocatore.senza_prime(3).prime(6)), 6) + " log est.";
}

namespace {

// Column `c` of a foreign log's line, blank-filled to its width.
std::string mostrata(std::string_view riga, Colonna c) {
    return fit(campo(riga, c), c.larghezza);
}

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
            c_b.push_back({rtrim_view(campo(libreria[k], colonne_libreria_totale::kCallLavorato)), n});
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
                rtrim_view(campo((*libreria_)[p->riga], colonne_libreria_totale::kCallLavorato)) == call)
                out.push_back(p->riga);
    return out;
}

void cerca_su_tutto_Click(FrameUnici& f, const DatiUnici& d) {
    f.lista_call_unici.clear();
    f.sel_call_unici = -1;
    f.lista_simili.clear();
    f.sel_simili = -1;
    const auto& libreria = d.archivi.libreria_totale;
    const std::size_t n_ita =
        std::min<std::size_t>(static_cast<std::size_t>(d.archivi.n_libreria_italiana), libreria.size());
    const std::string& loc = f.locatore_selezionato;
    std::optional<IndiceLibreria> proprio;
    const IndiceLibreria& indice = d.indice_libreria(proprio);
    for (std::size_t k : indice.contenenti(loc, 0, n_ita)) {
        const std::string& r = libreria[k];
        if (trim_view(campo(r, colonne_libreria_totale::kCall.prime(10))) != d.call_in_esame)
            f.lista_call_unici.push_back(riga_locatore(r));
    }
    std::sort(f.lista_call_unici.begin(), f.lista_call_unici.end());
    for (std::size_t k : indice.contenenti(loc, n_ita, libreria.size()))
        f.lista_simili.push_back(riga_libreria_estera(libreria[k]));
    for (const RigaLogEstero& e : d.log_esteri)
        if (stessa_call(e.call, f.call_selezionato))
            f.lista_simili.push_back(mostrata(e.riga, colonne_log_estero::kMostrataBreve) +
                                     mostrata(e.riga, colonne_log_estero::kMostrataCoda) + " Log esteri");
    f.list2_unici = righe_presenze(f.lista_call_unici);
    f.sel_list2 = -1;
}

void cerca_unico_nei_log_esteri(FrameUnici& f, const DatiUnici& d, std::string_view voce) {
    f.trovato_in_log_esteri = 0;
    f.call_selezionato = rtrim(campo(voce, colonne_lib_banda::kCallLavorato));
    f.locatore_selezionato = campo(voce, colonne_lib_banda::kLocatore);
    f.indica_unico =
        " " + std::string(campo(voce, colonne_lib_banda::kCallLavorato.fino_a(colonne_lib_banda::kLocatore)));
    f.km_selezionato = val(campo(voce, colonne_lib_banda::kPunti));
    const std::string& call = f.call_selezionato;
    bool trovato = false;
    for (const RigaLogEstero& e : d.log_esteri) {
        if (stessa_call(e.call, call)) {
            f.lista_simili.push_back(mostrata(e.riga, colonne_log_estero::kMostrata) + " Log est.");
            trovato = true;
            f.colore_casella_rossa = colours::kGreen;
            f.trovato_in_log_esteri = 1;
        }
        if (!trovato && rtrim(e.call).find(left(call, 4)) != std::string::npos) {
            f.lista_simili.push_back(mostrata(e.riga, colonne_log_estero::kMostrata) + " Log esteri");
            trovato = true;
        }
    }
    if (trovato) {
        f.lista_simili.push_back("--------------------*----------------------");
        f.lista_simili.push_back("     Verifica se esiste. " + call);
    }
}

void riempi_lista_simili(FrameUnici& f, const DatiUnici& d, bool voce_selezionata) {
    if (!voce_selezionata)
        return;
    const std::string& call = f.call_selezionato;
    const auto& book = d.archivi.archivio_call;
    const std::string ultime4 = right(call, 4);
    const std::string ultime3 = right(call, 3);
    for (const std::string& r : book)
        if (campo(r, colonne_book::kCall).find(ultime4) != std::string::npos &&
            r.find('/') != std::string::npos)
            f.lista_simili.push_back(r + " <--Volpe Book");
    for (const std::string& r : book)
        if (campo(r, colonne_book::kCall).find(ultime3) != std::string::npos &&
            r.find('/') == std::string::npos)
            f.lista_simili.push_back(r + " <--Volpe Book");
    for (const std::string& r : book)
        if (trim(campo(r, colonne_book::kCall)).find(call) != std::string::npos) {
            f.unico_confermato = 1;
            break;
        }
    for (const std::string& p : d.archivi.partecipanti)
        if (f.messaggio_unici.empty() && p.find(call) != std::string::npos)
            f.messaggio_unici = "Nel proprio log : " + fit(campo(p, colonne_partecipante::kCall), 12) +
                                "ha dichiarato  " + std::string(campo(p, colonne_partecipante::kLocatore));
}

void ric_in_quel_locatore_Click(FrameUnici& f, const DatiUnici& d) {
    f.lista_call_unici.clear();
    f.sel_call_unici = -1;
    const auto& libreria = d.archivi.libreria_totale;
    const std::size_t n_ita =
        std::min<std::size_t>(static_cast<std::size_t>(d.archivi.n_libreria_italiana), libreria.size());
    const std::string quadrato = left(f.locatore_selezionato, 4);
    for (std::size_t k = 0; k < n_ita; ++k)
        if (rtrim(libreria[k]).find(quadrato) != std::string::npos)
            f.lista_call_unici.push_back(riga_locatore(libreria[k]));
    std::sort(f.lista_call_unici.begin(), f.lista_call_unici.end());
    if (!f.lista_call_unici.empty())
        f.log_calldacercare_abilitato = true;
}

void prepara_ricerca_log(FrameUnici& f, const std::string& call,
                         const std::vector<std::string>& partecipanti) {
    bool trovato = false;
    for (const std::string& p : partecipanti)
        if (rtrim(campo(p, colonne_partecipante::kCall)) == call) {
            f.log_calldacercare = "cerca  sul log di " + call;
            f.cerca_qso_rst = " cerca qso fatto con " + call;
            f.call_da_cercare = call;
            f.log_calldacercare_abilitato = true;
            f.colore_log_calldacercare = colours::kYellow;
            trovato = true;
        }
    if (!trovato) {
        f.log_calldacercare = "cerca  sul log di ";
        f.log_calldacercare_abilitato = false;
        f.colore_log_calldacercare = Colour::button_face();
    }
}

void lista_call_unici_Click(FrameUnici& f, const std::vector<std::string>& partecipanti) {
    if (f.sel_call_unici < 0 || static_cast<std::size_t>(f.sel_call_unici) >= f.lista_call_unici.size())
        return;
    f.riga_selezionata = f.lista_call_unici[static_cast<std::size_t>(f.sel_call_unici)];
    f.call_unico_selezionato = rtrim(mid(f.riga_selezionata, 11, 12));
    prepara_ricerca_log(f, f.call_unico_selezionato, partecipanti);
}

} // namespace volpe
