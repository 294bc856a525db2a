/*
 * Indexes the snapshot's library lines and lists the station's unique calls. `IndiceUnici`
 * computes once, for each distinct worked call (keyed by its `locatori_call` pointer), its lines,
 * its portable variants, whether it is an entrant's, and its matches with the foreign entries.
 * `IndiceRighe` indexes lines by locator, by call and by three-character piece, and `AltreRighe`
 * filters out the station's own lines from those results. `controllo_unici` walks the station's
 * QSOs twice, first for calls no other log holds and then for calls with too few presences, and
 * adds any forced call, reading `IndiceUnici` built from the same snapshot.
 */
#include "check/unique/unique_calls_check.h"

#include "common/text.h"
#include "contest/call_column.h"
#include "contest/call_match.h"
#include "contest/foreign_files.h"
#include "contest/store_formats.h"

#include <algorithm>
#include <cstdint>

namespace volpe {

namespace {

std::string chiave_book(std::string_view call_trim, std::string_view locatore) {
    std::string k(call_trim);
    // The '\0' keeps call and locator apart, so "I1AB" with "CJN45" and "I1ABC" with "JN45" give
    // different keys.
    k += '\0';
    k += locatore;
    return k;
}

// Foreign entries holding any of these characters are matched as patterns with `corrisponde`, not
// only by equality.
bool ha_jolly(std::string_view s) {
    return s.find_first_of("*?#[") != std::string_view::npos;
}

} // namespace

std::vector<std::string> voci_estere(const ElencoLibreriaTotale& libreria) {
    std::vector<std::string> out;
    for (std::size_t k = libreria.n_italiane(); k < libreria.size(); ++k) {
        std::string v = trim(libreria[k].linea().call());
        // Foreign lines with a blank call give no entry.
        if (!v.empty())
            out.push_back(std::move(v));
    }
    return out;
}

IndiceUnici::IndiceUnici(const StoreSnapshot& snapshot, const ReferenceArchives& archivi,
                         const ElencoLibreriaTotale& libreria)
    : snapshot_(&snapshot) {
    for (const VoceBook& v : archivi.archivio_call)
        book_.insert(chiave_book(trim(v.colonna_call()), v.locatore()));
    for (const Partecipante& p : snapshot.partecipanti().elenco())
        partecipanti_[call_in_colonna(p.colonna_call())].push_back(std::string(p.locatore()));
    std::unordered_set<std::string> voci;
    std::vector<std::string> jolly;
    for (std::string& v : voci_estere(libreria)) {
        if (ha_jolly(v))
            jolly.push_back(v);
        voci.insert(std::move(v));
    }

    // One entry per distinct worked call (each has one counts record in the snapshot).
    const auto& righe = snapshot.librerie().righe();
    // The size is the smallest power of two from 64 up that is at least twice the number of lines,
    // capped at 2^24. With 100 lines it is 256. `posto` masks with size − 1, so a power of two is
    // needed.
    std::size_t posti = 64;
    while (posti < 2 * righe.size())
        posti *= 2;
    tavola_.assign(std::min<std::size_t>(posti, std::size_t{1} << 24), 0);
    std::vector<const RigaLibreria*> distinte;
    for (const RigaLibreria& r : righe) {
        // A line without a counts record gets no entry, and `info` returns the empty record for
        // it.
        if (r.locatori_call == nullptr)
            continue;
        const std::size_t p = posto(r.locatori_call);
        if (tavola_[p] != 0)
            continue;
        chiavi_.push_back(r.locatori_call);
        // The slot holds the position plus one, so 0 marks a free slot. The first line of each
        // call becomes its representative in `distinte`.
        tavola_[p] = static_cast<std::uint32_t>(chiavi_.size());
        distinte.push_back(&r);
    }
    info_.resize(distinte.size());
    // Every text inside a portable call (the whole call excepted), with the lines of the calls holding it.
    std::unordered_map<std::string, std::vector<const std::vector<std::size_t>*>> dentro_portatili;
    for (const RigaLibreria* r : distinte) {
        const std::string t = trim(r->call());
        // Only portable calls, those with a "/", give pieces.
        if (t.find('/') == std::string::npos)
            continue;
        std::unordered_set<std::string> pezzi;
        // Every substring is taken, the empty one included, except the whole call. "I1ABC/P"
        // yields "I1ABC", so the info of "I1ABC" gets the lines of "I1ABC/P" as a variant. The set
        // counts repeated pieces once.
        for (std::size_t da = 0; da <= t.size(); ++da)
            for (std::size_t n = 0; da + n <= t.size(); ++n)
                if (n != t.size())
                    pezzi.insert(t.substr(da, n));
        const std::vector<std::size_t>* sue = &snapshot.librerie().con_call(r->call());
        for (const std::string& p : pezzi)
            dentro_portatili[p].push_back(sue);
    }
    for (std::size_t d = 0; d < distinte.size(); ++d) {
        const RigaLibreria* r = distinte[d];
        InfoCall& i = info_[d];
        i.call_trim = trim(r->call());
        i.righe = &snapshot.librerie().con_call(r->call());
        if (!i.righe->empty())
            i.titolare_primo = righe[i.righe->front()].titolare();
        if (const auto it = dentro_portatili.find(i.call_trim); it != dentro_portatili.end())
            i.varianti = it->second;
        i.partecipante = partecipanti_.count(std::string(r->call())) != 0;
        // A call is marked when any non-empty substring of its untrimmed column equals a foreign
        // entry. The loops stop at the first hit, and do not run at all when there are no entries.
        for (std::size_t da = 0; da < r->call().size() && !i.estera_dentro && !voci.empty(); ++da)
            for (std::size_t n = 1; da + n <= r->call().size() && !i.estera_dentro; ++n)
                i.estera_dentro = voci.count(std::string(r->call().substr(da, n))) != 0;
        i.estera_modello = voci.count(i.call_trim) != 0;
        // A pattern match is tried only when no entry equals the trimmed call.
        for (std::size_t k = 0; k < jolly.size() && !i.estera_modello; ++k)
            i.estera_modello = corrisponde(i.call_trim, jolly[k], Jolly::Completi);
    }
}

std::size_t IndiceUnici::posto(const LocatoriDiUnCall* chiave) const {
    const std::size_t maschera = tavola_.size() - 1;
    // The pointer's low four bits are dropped, the rest is multiplied by a fixed constant, shifted
    // and masked to a slot. Collisions probe the next slots until a free slot or the same pointer
    // is found.
    std::size_t p = static_cast<std::size_t>(
                        (reinterpret_cast<std::uintptr_t>(chiave) >> 4) * 0x9E3779B97F4A7C15ull >> 20) &
                    maschera;
    while (tavola_[p] != 0 && chiavi_[tavola_[p] - 1] != chiave)
        p = (p + 1) & maschera;
    return p;
}

const InfoCall& IndiceUnici::info(const RigaLibreria& riga) const {
    // The empty record also answers lines whose call was not in the snapshot the index was built
    // from.
    if (riga.locatori_call == nullptr || tavola_.empty())
        return nessuna_;
    const std::uint32_t k = tavola_[posto(riga.locatori_call)];
    return k == 0 ? nessuna_ : info_[k - 1];
}

bool IndiceUnici::nel_book(std::string_view call_trim, std::string_view locatore) const {
    // With an empty book no key is built.
    return !book_.empty() && book_.count(chiave_book(call_trim, locatore)) != 0;
}

bool IndiceUnici::partecipante_con_locatore(std::string_view call12, std::string_view locatore) const {
    const auto it = partecipanti_.find(std::string(call12));
    if (it == partecipanti_.end())
        return false;
    return std::find(it->second.begin(), it->second.end(), locatore) != it->second.end();
}

IndiceRighe::IndiceRighe(const StoreSnapshot& snapshot) {
    const auto righe = snapshot.librerie().righe();
    std::unordered_map<std::string_view, std::uint32_t> distinte;
    for (std::size_t k = 0; k < righe.size(); ++k) {
        const RigaLibreria& r = righe[k];
        // Locators are keyed right-trimmed, with every line index, the station's own lines
        // included.
        per_locatore_[rtrim_view(r.locatore())].push_back(static_cast<std::uint32_t>(k));
        // Calls are told apart by their untrimmed column; the first line of each call gives it its
        // number.
        const auto [it, nuova] = distinte.try_emplace(r.call(), static_cast<std::uint32_t>(call_.size()));
        if (!nuova)
            continue;
        const std::string_view rt = rtrim_view(r.call());
        call_.push_back(Call{rt, &snapshot.librerie().con_call(r.call())});
        per_trim_[trim_view(rt)].push_back(it->second);
        tutte_.push_back(it->second);
        // Each three characters once per call, so that a call is listed once under each.
        std::vector<std::uint32_t> visti;
        // A repeated three-character piece is listed once: "AAAA" goes under "AAA" a single time.
        for (std::size_t i = 0; i + 3 <= rt.size(); ++i) {
            const std::uint32_t t = trigramma(rt.substr(i, 3));
            if (std::find(visti.begin(), visti.end(), t) != visti.end())
                continue;
            visti.push_back(t);
            per_trigramma_[t].push_back(it->second);
        }
    }
}

std::span<const std::uint32_t> IndiceRighe::nel_locatore(std::string_view locatore) const {
    auto it = per_locatore_.find(locatore);
    if (it == per_locatore_.end())
        return {};
    return it->second;
}

const std::vector<std::uint32_t>& IndiceRighe::candidati(std::string_view testo) const {
    static const std::vector<std::uint32_t> nessuno;
    // Text shorter than three characters gives every call.
    if (testo.size() < 3)
        return tutte_;
    const std::vector<std::uint32_t>* meglio = nullptr;
    for (std::size_t i = 0; i + 3 <= testo.size(); ++i) {
        auto it = per_trigramma_.find(trigramma(testo.substr(i, 3)));
        // A piece with no call means no call can hold the whole text, so none is returned.
        if (it == per_trigramma_.end())
            return nessuno;
        if (meglio == nullptr || it->second.size() < meglio->size())
            meglio = &it->second;
    }
    // Any call holding the text holds each of its pieces, so it is in the shortest list. That list
    // can also hold calls that do not contain the text.
    return *meglio;
}

std::vector<const RigaLibreria*> AltreRighe::nel_locatore(std::string_view locatore) const {
    std::vector<const RigaLibreria*> out;
    // Without an index there are no lines.
    if (!indice_)
        return out;
    for (std::uint32_t k : indice_->nel_locatore(locatore))
        if (!propria(k))
            out.push_back(&tutte_[k]);
    return out;
}

std::size_t AltreRighe::presenze(std::string_view call) const {
    std::size_t n = 0;
    if (indice_)
        indice_->con_call(call, [&](const std::vector<std::size_t>& righe) {
            for (std::size_t k : righe)
                n += propria(k) ? 0 : 1;
        });
    return n;
}

std::vector<const RigaLibreria*> AltreRighe::contenenti(std::string_view testo, std::size_t quante) const {
    std::vector<std::size_t> trovate;
    if (indice_)
        indice_->contenenti(testo, [&](const std::vector<std::size_t>& righe) {
            for (std::size_t k : righe)
                if (!propria(k))
                    trovate.push_back(k);
        });
    const std::size_t n = std::min(quante, trovate.size());
    // Only the `quante` lowest positions are sorted, so the result is the earliest lines in file
    // order, ascending. When `quante` is 0 the result is empty.
    std::partial_sort(trovate.begin(), trovate.begin() + static_cast<std::ptrdiff_t>(n), trovate.end());
    std::vector<const RigaLibreria*> out;
    for (std::size_t i = 0; i < n; ++i)
        out.push_back(&tutte_[trovate[i]]);
    return out;
}

AltreRighe altre_righe(const StationLibraries& libs, std::shared_ptr<const IndiceRighe> indice) {
    if (libs.snapshot() == nullptr)
        return {};
    if (!indice)
        indice = std::make_shared<const IndiceRighe>(*libs.snapshot());
    return AltreRighe(libs.snapshot()->librerie().righe(),
                      libs.snapshot()->librerie().del_titolare(libs.call_in_esame()), std::move(indice));
}

namespace {

// The first of `righe` (positions in file order) owned by another station than `titolare`; npos when none.
std::size_t prima_altrui(const std::vector<std::size_t>* righe, std::span<const RigaLibreria> tutte,
                         const std::string& titolare) {
    // A null list gives npos.
    if (righe != nullptr)
        for (std::size_t k : *righe)
            if (tutte[k].titolare() != titolare)
                return k;
    return std::string::npos;
}

// A locator's six characters as one number, to count the station's own lines by call and locator.
std::uint64_t numero_locatore(std::string_view l) {
    std::uint64_t n = 0;
    for (char c : l)
        n = n << 8 | static_cast<unsigned char>(c);
    return n;
}

} // namespace

RisultatoUnici controllo_unici(const IndiceUnici& indice, const StationLibraries& libs,
                               const OpzioniUnici& o) {
    RisultatoUnici esito;
    const auto& esame = libs.esame();
    // The count is never below 1, even for an empty log.
    esito.n_qso_esame = std::max<std::size_t>(1, esame.size());
    const std::string& titolare = libs.call_in_esame();
    const auto& righe = indice.snapshot().librerie().righe();

    // The station's own lines by call and locator, left out of the counts of every line; sorted when first
    // needed (an entrant's call never needs them with the station list option on).
    using Chiave = std::pair<const LocatoriDiUnCall*, std::uint64_t>;
    std::vector<Chiave> proprie;
    const auto conta_proprie = [&](const RigaLibreria& q) {
        // The table is built and sorted at the first call only. `equal_range` then counts the
        // station's own lines with the same call record and locator.
        if (proprie.empty()) {
            proprie.reserve(esame.size());
            for (const RigaLibreria* p : esame)
                proprie.emplace_back(p->locatori_call, numero_locatore(p->locatore()));
            std::sort(proprie.begin(), proprie.end());
        }
        const Chiave k{q.locatori_call, numero_locatore(q.locatore())};
        const auto [da, a] = std::equal_range(proprie.begin(), proprie.end(), k);
        return static_cast<std::size_t>(a - da);
    };
    std::vector<const InfoCall*> info_qso(esame.size());
    for (std::size_t i = 0; i < esame.size(); ++i)
        info_qso[i] = &indice.info(*esame[i]);

    // The first ten characters of the worked call of every entry listed, trimmed.
    std::unordered_set<std::string> elencati;
    const auto chiave_elencata = [](const RigaLibreria& q) { return trim(q.linea().da_call_lavorato(10)); };
    const auto elenca = [&](const RigaLibreria& q, std::size_t n, std::string_view motivo) {
        elencati.insert(chiave_elencata(q));
        esito.voci.push_back(VoceUnico{QsoDellaStazione::di(q, n), std::string(motivo)});
    };

    // Absent calls: no other log holds the call, or a portable variant of it comes first.
    for (std::size_t i = 0; i < esame.size(); ++i) {
        const RigaLibreria& q = *esame[i];
        const InfoCall& info = *info_qso[i];
        // When the call's first line is another station's it is taken directly; otherwise the
        // lines are scanned for the first one that is not the station's own.
        const std::size_t esatta =
            info.righe != nullptr && !info.righe->empty() && info.titolare_primo != titolare
                ? info.righe->front()
                : prima_altrui(info.righe, righe, titolare);
        if (esatta != std::string::npos) {
            bool variante_prima = false;
            // npos is larger than any position, so a variant with no other station's line never
            // counts as earlier.
            for (const auto* v : info.varianti)
                variante_prima = variante_prima || prima_altrui(v, righe, titolare) < esatta;
            // The call is in another log and no portable variant of it comes earlier, so it is not
            // absent.
            if (!variante_prima)
                continue;
        }
        // The number is read from the points' second column to the end of the line.
        if (val(q.linea().da_punti(1, std::string_view::npos)) == 0.0)
            continue;
        if (o.opz_unici_database == 1 && indice.nel_book(info.call_trim, q.locatore()))
            continue;
        if (o.opz_unici_log_esteri == 1 && info.estera_dentro)
            continue;
        if (o.opz_unici_con_log == 1 && indice.partecipante_con_locatore(q.call(), q.locatore()))
            continue;
        elenca(q, i + 1, kMotivoAssente);
    }

    // Calls with too few presences: other QSOs with the same call and locator. The tests only leave a QSO
    // out, so the cheap ones come first.
    const auto limite = static_cast<std::size_t>(std::max(1, o.limite));
    for (std::size_t i = 0; i < esame.size(); ++i) {
        const RigaLibreria& q = *esame[i];
        const InfoCall& info = *info_qso[i];
        if (o.opz_unici_con_log == 1 && info.partecipante)
            continue;
        std::size_t tutte = 0;
        if (q.locatori_call != nullptr)
            for (const auto& [l, n] : q.locatori_call->esatti)
                if (l == q.locatore())
                    tutte = n;
        // The count is the call-and-locator total less the station's own lines. With a limit of 3,
        // a total of 4 and 2 own lines gives 2 presences, so the QSO goes on to the next tests.
        const std::size_t presenze = tutte - conta_proprie(q);
        // Zero presences means no other log holds the pair, a case left to the first pass.
        if (presenze == 0 || presenze >= limite)
            continue;
        if (o.opz_unici_database == 1 && indice.nel_book(info.call_trim, q.locatore()))
            continue;
        if (o.opz_unici_log_esteri == 1 && info.estera_modello)
            continue;
        // A QSO whose worked-call key the first pass already listed is not listed again.
        if (elencati.count(chiave_elencata(q)) != 0)
            continue;
        elenca(q, i + 1, kMotivoPresenze);
    }

    // The call the operator forced into the list.
    if (o.opz_assegna_errore_qso == 1)
        for (std::size_t i = 0; i < esame.size(); ++i)
            if (trim(esame[i]->call()) == o.call_forzato) {
                // The forced call is listed with an empty reason even when a pass already listed
                // it, and only its first QSO is listed.
                elenca(*esame[i], i + 1, "");
                esito.forzato_elencato = true;
                break;
            }
    return esito;
}

} // namespace volpe
