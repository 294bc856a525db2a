// The stages of the store check over the families of copies: the pools (the category pool, its
// somma_qso.slx, the contest pool) and the libraries (the category library, the Italian and the contest
// library). Each copy is walked side by side with the first store of its family, line by line, in the order
// filing writes them; the stations of the first walk are looked up in the station list.
#include "common/line_file.h"
#include "common/parallel_blocks.h"
#include "common/text.h"
#include "contest/coerenza_stadi.h"
#include "contest/store_formats.h"

namespace volpe::coerenza {

namespace fs = std::filesystem;

namespace {

// A line held apart from its store (a store read a piece at a time lets its lines go), with its pieces.
struct RigaTenuta {
    const ArchivioQso* a = nullptr;
    std::size_t k = 0;
    std::string testo;
    Pezzi p;
    bool c_e = false;

    static RigaTenuta di(const Cursore& c) {
        RigaTenuta r;
        r.a = c.a;
        r.k = c.k;
        r.c_e = !c.fine;
        if (r.c_e) {
            r.testo = std::string(c.a->riga(c.k));
            std::string_view motivo;
            pezzi_di(c.a->tipo, r.testo, c.a->categoria_file, r.p, motivo);
        }
        return r;
    }
    // The line after it that the walk would take next.
    static RigaTenuta dopo(const Cursore& c) {
        Cursore n = c;
        if (!n.fine)
            n.avanti();
        if (n.danno)
            n.fine = true;
        return di(n);
    }
};

bool stesse(const RigaTenuta& x, const RigaTenuta& y) {
    return x.c_e && y.c_e && stesso_qso(x.p, y.p);
}

// The station `call12` of category `c` (-1: either) whose lines line `k` of `a` begins is in the station list
// (without one, every station is): nothing, with its locator there in `locatore` (for a category); else the
// refusal of that line.
std::optional<ArchivioRifiutato> non_in_lista(const Elenco& partecipanti, const ArchivioQso& a, std::size_t k,
                                              std::string_view call12, int c, std::string_view& locatore) {
    locatore = {};
    const std::string_view call = rtrim_view(call12);
    const bool cerca_categoria = c >= 0;
    bool in_lista = !partecipanti.presente;
    if (partecipanti.presente) {
        for (int i = 0; i < 2; ++i) {
            if (cerca_categoria && i != c)
                continue;
            const auto it = partecipanti.per_call[i].find(call);
            if (it == partecipanti.per_call[i].end())
                continue;
            in_lista = true;
            if (cerca_categoria)
                locatore = campo(partecipanti.righe[it->second], colonne_partecipante::kLocatore);
        }
    }
    // (The station list and the classifications agree station by station, in their own stage.)
    if (in_lista)
        return std::nullopt;
    return rifiuto_riga(a, k,
                        "la stazione " + stazione_di(call12, c) + " non \xE8 nella lista dei partecipanti " +
                            partecipanti.file.string());
}

// The walk over the category libraries alone, from what the walk that compared their stations with their logs
// found of each (`ArchivioQso::indice`): in the order of their lines, a line with bytes that are no text, or
// the first line of a station that is not in the station list.
std::optional<ArchivioRifiutato> librerie_dall_indice(const Lettura& l,
                                                      const std::array<const ArchivioQso*, 2>& libreria) {
    for (int c = 0; c < 2; ++c) {
        if (!libreria[c])
            continue;
        const ArchivioQso& a = *libreria[c];
        const IndiceArchivio& indice = *a.indice;
        UltimaStazione ultima;
        for (const auto& [k, call12] : indice.corse) {
            // (At one line, its bytes are looked at before its station.)
            if (indice.non_testo && *indice.non_testo <= k)
                break;
            if (ultima.e(call12))
                continue;
            ultima.prendi(call12);
            std::string_view locatore;
            if (auto r = non_in_lista(l.partecipanti, a, k, call12, c, locatore))
                return r;
        }
        if (indice.non_testo)
            return rifiuto_riga(a, *indice.non_testo, std::string(msg_archivi::kNonTesto));
    }
    return std::nullopt;
}

// One copy walked beside the first stores of its family (`primi`, by category; none for a category not
// read): each line of the copy is the next line of its category's store, and at the end every one of them
// has been met. Without a copy, the stores' lines alone. The stations of the stores are looked up as they
// come, when `stazioni`.
class Confronto {
public:
    Confronto(const Lettura& l, std::array<const ArchivioQso*, 2> primi, const ArchivioQso* copia,
              Cursore::Filtro filtro, bool stazioni)
        : l_(l), copia_(copia), filtro_(filtro), stazioni_(stazioni) {
        for (int c = 0; c < 2; ++c)
            if (primi[c]) {
                p_[c].emplace(primi[c], c, filtro, &l.esclusa);
                p_[c]->cerca();
            }
    }

    std::optional<ArchivioRifiutato> esegui() {
        if (copia_ == nullptr)
            return soli_primi();
        Cursore w{copia_, -1, filtro_, &l_.esclusa};
        w.cerca();
        while (true) {
            if (auto d = danno_dei_primi())
                return d;
            if (w.danno)
                return danno(w);
            if (w.fine)
                break;
            const int c = w.categoria_riga() >= 0 ? w.categoria_riga() : copia_->categoria_file;
            if (c < 0 || !p_[c]) {
                salta_altre_categorie(w);
                w.avanti();
                continue;
            }
            Cursore& x = *p_[c];
            if (!x.fine && stesso_qso(x.p, w.p)) {
                if (stazioni_)
                    if (auto r = stazione_nota(x, ultima_[c], locatore_[c]))
                        return r;
                coppie_uguali(x, w, c);
                x.avanti();
                w.avanti();
                continue;
            }
            if (fuori_dai_pool(w)) {
                w.avanti();
                continue;
            }
            if (!x.fine && fuori_dai_pool(x)) {
                if (auto r = avanti(c))
                    return r;
                continue;
            }
            return separazione(x, w);
        }
        for (int c = 0; c < 2; ++c)
            while (p_[c] && !p_[c]->fine) {
                if (!fuori_dai_pool(*p_[c]))
                    return separazione(*p_[c], w);
                if (auto r = avanti(c))
                    return r;
            }
        return danno_dei_primi();
    }

private:
    std::optional<ArchivioRifiutato> soli_primi() {
        for (int c = 0; c < 2; ++c)
            for (; p_[c] && !p_[c]->fine;) {
                // With no copy to tell, a line with bytes that are no text is told by itself.
                if (con_controllo(p_[c]->a->riga(p_[c]->k)))
                    return rifiuto_riga(*p_[c]->a, p_[c]->k, std::string(msg_archivi::kNonTesto));
                if (auto r = avanti(c))
                    return r;
            }
        return danno_dei_primi();
    }

    // From the pair of lines `x` and `w` in hand, which agree, to the last pair after it that agrees byte for
    // byte, of the same station: their pieces and their station's look-up would say what they say of the pair
    // in hand. (A copy read a piece at a time is compared in its bytes.)
    void coppie_uguali(Cursore& x, Cursore& w, int c) const {
        if (!l_.esclusa.call.empty())
            return;
        coerenza::coppie_uguali(*x.a, x.k, *w.a, w.k, c);
    }

    // Past the lines after the one in hand that name a category this walk does not compare (their category
    // read where their layout puts it); a line whose category cannot be read is left to the walk.
    void salta_altre_categorie(Cursore& w) const {
        if (!l_.esclusa.call.empty())
            return;
        while (w.a->ha_riga(w.k + 1)) {
            int categoria = -1;
            call_della_riga(w.a->tipo, w.a->riga(w.k + 1), categoria);
            if (categoria < 0 || p_[categoria])
                return;
            ++w.k;
        }
    }

    // The line in hand of category `c`'s store looked up, then the next.
    std::optional<ArchivioRifiutato> avanti(int c) {
        if (stazioni_)
            if (auto r = stazione_nota(*p_[c], ultima_[c], locatore_[c]))
                return r;
        p_[c]->avanti();
        return std::nullopt;
    }

    // A misshapen line one walk met: its station is the one its call columns name.
    ArchivioRifiutato danno(const Cursore& c) const {
        ArchivioRifiutato r = rifiuto_riga(*c.a, c.danno->k, std::string(c.danno->motivo));
        int categoria = -1;
        const std::string_view call = call_della_riga(c.a->tipo, r.testo, categoria);
        stazione_del_rifiuto(r, call, categoria >= 0 ? categoria : c.a->categoria_file);
        return r;
    }
    std::optional<ArchivioRifiutato> danno_dei_primi() const {
        for (int c = 0; c < 2; ++c)
            if (p_[c] && p_[c]->danno)
                return danno(*p_[c]);
        return std::nullopt;
    }

    // A station whose lines a store holds is in the station list, and a pool's lines carry the station's
    // own locator. Looked up once per station: its lines stand together.
    std::optional<ArchivioRifiutato> stazione_nota(const Cursore& x, UltimaStazione& ultima,
                                                   std::string_view& locatore) const {
        const Elenco& partecipanti = l_.partecipanti;
        const int c = x.categoria_riga();
        if (!ultima.e(x.p.call)) {
            ultima.prendi(x.p.call);
            if (auto r = non_in_lista(partecipanti, *x.a, x.k, x.p.call, c, locatore))
                return r;
        }
        if (!x.p.locatore.empty() && !locatore.empty() && !uguali(x.p.locatore, locatore)) {
            ArchivioRifiutato r =
                rifiuto_riga(*x.a, x.k,
                             "il locatore della stazione " + stazione_di(x.p.call, c) +
                                 " non \xE8 quello della lista dei partecipanti " +
                                 partecipanti.file.string() + " (" + std::string(locatore) + ")");
            stazione_del_rifiuto(r, x.p.call, c);
            return r;
        }
        return std::nullopt;
    }

    // Where the store `x` and the copy `w` part: the file that lost the line, or changed it, is named. A
    // station whose lines in `x` agree with its filed log makes the copy the one; otherwise a line one of
    // them holds just before the line the other holds next was lost by the other, and a changed line is
    // named in the store.
    ArchivioRifiutato separazione(const Cursore& x, const Cursore& w) const {
        const RigaTenuta rx = RigaTenuta::di(x);
        const RigaTenuta rw = RigaTenuta::di(w);
        const RigaTenuta x_dopo = RigaTenuta::dopo(x);
        const RigaTenuta w_dopo = RigaTenuta::dopo(w);
        const int c = x.categoria;
        const bool x_col_log =
            rx.c_e && c >= 0 && l_.col_log[c].contains(rtrim_view(std::string_view(rx.p.call)));
        const bool w_col_log = rw.c_e && rw.p.categoria >= 0 && !rx.c_e &&
                               l_.col_log[rw.p.categoria].contains(rtrim_view(std::string_view(rw.p.call)));
        // A line with bytes that are no text is the damaged one.
        if (rw.c_e && con_controllo(rw.testo))
            return cambiata(rw, rx);
        if (rx.c_e && con_controllo(rx.testo))
            return cambiata(rx, rw);
        if (!rx.c_e)
            return w_col_log ? in_piu(rw, *x.a) : persa(*x.a, x.k, rw);
        if (!rw.c_e)
            return persa(*w.a, w.k, rx);
        if (x_col_log) {
            if (stesse(x_dopo, rw))
                return persa(*w.a, w.k, rx);
            if (stesse(w_dopo, rx))
                return in_piu(rw, *x.a);
            return cambiata(rw, rx);
        }
        if (stesse(w_dopo, rx))
            return persa(*x.a, x.k, rw);
        if (stesse(x_dopo, rw))
            return persa(*w.a, w.k, rx);
        return cambiata(rx, rw);
    }

    // `a` lost the line `altra` holds: it would stand at `a`'s line `k` (from 0).
    static ArchivioRifiutato persa(const ArchivioQso& a, std::size_t k, const RigaTenuta& altra) {
        ArchivioRifiutato r;
        r.file = a.file;
        r.riga = k + 1;
        r.riga_persa = true;
        r.citata = RigaCitata{altra.a->file, altra.k + 1, altra.testo};
        r.motivo = "manca la riga della stazione " +
                   stazione_di(altra.p.call, altra.p.categoria >= 0 ? altra.p.categoria : a.categoria_file) +
                   " che " + altra.a->file.string() + " ha alla riga " + std::to_string(altra.k + 1);
        stazione_del_rifiuto(r, altra.p.call, altra.p.categoria >= 0 ? altra.p.categoria : a.categoria_file);
        return r;
    }
    // The line `riga` is one its store has and `altro` has not.
    static ArchivioRifiutato in_piu(const RigaTenuta& riga, const ArchivioQso& altro) {
        const int c = riga.p.categoria >= 0 ? riga.p.categoria : altro.categoria_file;
        ArchivioRifiutato r = rifiuto_riga(riga.a->file, riga.k, riga.testo,
                                           "questa riga della stazione " + stazione_di(riga.p.call, c) +
                                               " non \xE8 in " + altro.file.string());
        stazione_del_rifiuto(r, riga.p.call, c);
        return r;
    }
    // The line `riga` disagrees with the line `altra` holds where it stands.
    static ArchivioRifiutato cambiata(const RigaTenuta& riga, const RigaTenuta& altra) {
        const int c = riga.p.categoria >= 0 ? riga.p.categoria : riga.a->categoria_file;
        std::string motivo;
        if (con_controllo(riga.testo)) {
            motivo = std::string(msg_archivi::kNonTesto);
        } else if (altra.c_e) {
            motivo = "questa riga della stazione " + stazione_di(riga.p.call, c) + " non concorda con " +
                     altra.a->file.string();
        } else {
            motivo = "questa riga della stazione " + stazione_di(riga.p.call, c) + " non \xE8 in " +
                     (altra.a ? altra.a->file.string() : std::string());
        }
        ArchivioRifiutato r = rifiuto_riga(riga.a->file, riga.k, riga.testo, std::move(motivo));
        if (altra.c_e)
            r.citata = RigaCitata{altra.a->file, altra.k + 1, altra.testo};
        int categoria = -1;
        const std::string_view call = call_della_riga(riga.a->tipo, riga.testo, categoria);
        stazione_del_rifiuto(r, call, categoria >= 0 ? categoria : riga.a->categoria_file);
        return r;
    }

    const Lettura& l_;
    const ArchivioQso* copia_;
    Cursore::Filtro filtro_;
    bool stazioni_;
    std::array<std::optional<Cursore>, 2> p_;
    std::array<UltimaStazione, 2> ultima_;
    std::array<std::string_view, 2> locatore_;
};

// The walks over the first stores of a family (`primi`), each leaving its refusal in `esiti`: side by side,
// or in turn when a first store is read a piece at a time (it has one reader). The first refusal in their
// order.
std::optional<ArchivioRifiutato> prima_dei_giri(const std::array<const ArchivioQso*, 2>& primi,
                                                const std::vector<std::function<void()>>& walks,
                                                std::vector<std::optional<ArchivioRifiutato>>& esiti) {
    if ((primi[0] && primi[0]->a_pezzi) || (primi[1] && primi[1]->a_pezzi)) {
        for (const auto& walk : walks)
            walk();
    } else {
        run_together(walks);
    }
    for (auto& esito : esiti)
        if (esito)
            return std::move(esito);
    return std::nullopt;
}

} // namespace

std::optional<ArchivioRifiutato> stadio_pool(const Lettura& l) {
    std::array<const ArchivioQso*, 2> pool = {nullptr, nullptr};
    std::vector<const ArchivioQso*> copie;
    for (int c = 0; c < 2; ++c) {
        const ArchivioQso* categoria = l.archivio(Tipo::Pool, c);
        const ArchivioQso* slx = l.archivio(Tipo::Slx, c);
        pool[c] = categoria ? categoria : slx;
        if (categoria && slx)
            copie.push_back(slx);
    }
    for (const ArchivioQso* a : l.archivi(Tipo::PoolContest, -1))
        copie.push_back(a);
    if (copie.empty() && (pool[0] || pool[1]))
        return Confronto(l, pool, nullptr, Cursore::Filtro::Tutte, true).esegui();
    // Each copy walked on its own beside the stores (a copy of one category beside that category's store
    // alone); the first walk over a category's store looks its stations up. The first refusal in the order of
    // the copies.
    std::vector<std::optional<ArchivioRifiutato>> esiti(copie.size());
    std::vector<std::function<void()>> walks;
    std::array<bool, 2> cercate = {false, false};
    for (std::size_t i = 0; i < copie.size(); ++i) {
        std::array<const ArchivioQso*, 2> primi = pool;
        if (copie[i]->categoria_file >= 0)
            primi[1 - copie[i]->categoria_file] = nullptr;
        bool stazioni = false;
        for (int c = 0; c < 2; ++c)
            if (primi[c] && !cercate[c])
                stazioni = cercate[c] = true;
        walks.push_back([&, i, primi, stazioni] {
            esiti[i] = Confronto(l, primi, copie[i], Cursore::Filtro::Tutte, stazioni).esegui();
        });
    }
    return prima_dei_giri(pool, walks, esiti);
}

namespace {

// The two libraries of the contest hold the same lines (the deleted station's lines left out).
std::optional<ArchivioRifiutato> librerie_del_contest(const ArchivioQso& a, const ArchivioQso& b,
                                                      const Esclusa& esclusa) {
    // (Two libraries read a piece at a time were compared as bytes first: they differ.)
    // The lines the two hold alike from the first on are passed over together: the walk below would pass
    // them side by side, leaving out the same ones in both.
    std::size_t i = 0;
    if (!a.a_pezzi && !b.a_pezzi)
        while (a.ha_riga(i) && b.ha_riga(i) && uguali(a.riga(i), b.riga(i)))
            ++i;
    std::size_t j = i;
    // Whether a library has a line from `k` on that is not all blanks, which `k` then stands at.
    const auto prossima = [&](const ArchivioQso& x, std::size_t& k) {
        for (; x.ha_riga(k); ++k) {
            const std::string_view riga = x.riga(k);
            if (riga.find_first_not_of(' ') == std::string_view::npos)
                continue;
            int categoria = -1;
            const std::string_view call = call_della_riga(Tipo::Totale, riga, categoria);
            if (esclusa.di(call, categoria))
                continue;
            return true;
        }
        return false;
    };
    while (true) {
        const bool in_a = prossima(a, i);
        const bool in_b = prossima(b, j);
        if (!in_a && !in_b)
            return std::nullopt;
        if (in_a && in_b && uguali(a.riga(i), b.riga(j))) {
            ++i;
            ++j;
            continue;
        }
        // (A station the deletion takes away has the same lines in both.)
        const ArchivioQso& da = in_a ? a : b;
        const ArchivioQso& altro = in_a ? b : a;
        const std::size_t k = in_a ? i : j;
        ArchivioRifiutato r =
            rifiuto_riga(da, k,
                         con_controllo(da.riga(k))
                             ? std::string(msg_archivi::kNonTesto)
                             : "questa riga manca in " + altro.file.string() + " o non concorda con la sua");
        int categoria = -1;
        const std::string_view call = call_della_riga(Tipo::Totale, r.testo, categoria);
        stazione_del_rifiuto(r, call, categoria);
        return r;
    }
}

} // namespace

std::optional<ArchivioRifiutato> stadio_librerie(const Lettura& l) {
    const std::vector<const ArchivioQso*> totali = l.archivi(Tipo::Totale, -1);
    std::array<const ArchivioQso*, 2> libreria = {l.archivio(Tipo::Libreria, 0),
                                                  l.archivio(Tipo::Libreria, 1)};
    if ((libreria[0] || libreria[1]) && totali.empty()) {
        // Walked already, line by line, when their stations were compared with their logs.
        if ((!libreria[0] || libreria[0]->indice) && (!libreria[1] || libreria[1]->indice))
            return librerie_dall_indice(l, libreria);
        return Confronto(l, libreria, nullptr, Cursore::Filtro::Tutte, true).esegui();
    }
    // Two contest libraries read a piece at a time that hold the same bytes hold the same lines: the walk of
    // the first beside the categories' would find what the second's finds, and finds it first.
    const bool gemelle = totali.size() > 1 && totali[0]->a_pezzi && totali[1]->a_pezzi &&
                         same_bytes(totali[0]->file, totali[1]->file);
    if (libreria[0] || libreria[1]) {
        // Each contest library walked on its own beside the categories' (the first walk looks the stations
        // up); the first refusal in their order.
        const std::size_t da_camminare = gemelle ? 1 : totali.size();
        std::vector<std::optional<ArchivioRifiutato>> esiti(da_camminare);
        std::vector<std::function<void()>> walks;
        for (std::size_t i = 0; i < da_camminare; ++i)
            walks.push_back([&, i] {
                esiti[i] = Confronto(l, libreria, totali[i], Cursore::Filtro::Confrontabili, i == 0).esegui();
            });
        if (auto esito = prima_dei_giri(libreria, walks, esiti))
            return esito;
    }
    if (gemelle)
        return std::nullopt;
    if (totali.size() > 1)
        return librerie_del_contest(*totali[0], *totali[1], l.esclusa);
    return std::nullopt;
}

} // namespace volpe::coerenza
