#include "check/unique/unique_calls_check.h"

#include "check/search/pattern.h"
#include "common/text.h"

#include <algorithm>

namespace volpe {

namespace {

std::string chiave_book(std::string_view call_trim, std::string_view locatore) {
    std::string k(call_trim);
    k += '\0';
    k += locatore;
    return k;
}

bool ha_jolly(std::string_view s) {
    return s.find_first_of("*?#[") != std::string_view::npos;
}

} // namespace

std::vector<std::string> voci_estere(const std::vector<std::string>& righe_estere) {
    std::vector<std::string> out;
    for (const std::string& r : righe_estere) {
        std::string v = trim(left(r, 12));
        if (!v.empty())
            out.push_back(std::move(v));
    }
    return out;
}

IndiceUnici::IndiceUnici(const StoreSnapshot& snapshot, const ReferenceArchives& archivi,
                         const std::vector<std::string>& estere)
    : snapshot_(&snapshot) {
    for (const std::string& r : archivi.archivio_call)
        book_.insert(chiave_book(trim(left(r, 12)), mid(r, 13, 6)));
    for (const std::string& p : archivi.partecipanti)
        partecipanti_[fit(left(p, 12), 12)].push_back(mid(p, 13, 6));
    for (std::string& v : voci_estere(estere)) {
        if (ha_jolly(v))
            estere_jolly_.push_back(v);
        estere_.insert(std::move(v));
    }
    // Every distinct portable call of the libraries, filed under each text it holds but itself.
    std::unordered_set<std::string> viste;
    for (const RigaLibreria& r : snapshot.righe()) {
        if (!viste.insert(r.call).second)
            continue;
        const std::string t = trim(r.call);
        if (t.find('/') == std::string::npos)
            continue;
        std::unordered_set<std::string> pezzi;
        for (std::size_t da = 0; da <= t.size(); ++da)
            for (std::size_t n = 0; da + n <= t.size(); ++n)
                if (n != t.size())
                    pezzi.insert(t.substr(da, n));
        for (const std::string& p : pezzi)
            varianti_[p].push_back(r.call);
    }
}

bool IndiceUnici::nel_book(std::string_view call_trim, std::string_view locatore) const {
    return book_.count(chiave_book(call_trim, locatore)) != 0;
}

bool IndiceUnici::partecipante(std::string_view call12) const {
    return partecipanti_.count(std::string(call12)) != 0;
}

bool IndiceUnici::partecipante_con_locatore(std::string_view call12, std::string_view locatore) const {
    const auto it = partecipanti_.find(std::string(call12));
    if (it == partecipanti_.end())
        return false;
    return std::find(it->second.begin(), it->second.end(), locatore) != it->second.end();
}

bool IndiceUnici::estera_dentro(std::string_view call12) const {
    if (estere_.empty())
        return false;
    for (std::size_t da = 0; da < call12.size(); ++da)
        for (std::size_t n = 1; da + n <= call12.size(); ++n)
            if (estere_.count(std::string(call12.substr(da, n))) != 0)
                return true;
    return false;
}

bool IndiceUnici::estera_modello(std::string_view call_trim) const {
    if (estere_.count(std::string(call_trim)) != 0)
        return true;
    for (const std::string& m : estere_jolly_)
        if (corrisponde_modello(call_trim, m, true))
            return true;
    return false;
}

std::size_t IndiceUnici::prima_variante(std::string_view call_trim, std::string_view owner) const {
    const auto it = varianti_.find(std::string(call_trim));
    if (it == varianti_.end())
        return std::string::npos;
    std::size_t prima = std::string::npos;
    const auto& righe = snapshot_->righe();
    for (const std::string& call12 : it->second)
        for (std::size_t k : snapshot_->con_call(call12))
            if (righe[k].owner != owner) {
                prima = std::min(prima, k);
                break;
            }
    return prima;
}

std::vector<const RigaLibreria*> altre_righe(const StationLibraries& libs) {
    std::vector<const RigaLibreria*> out;
    if (libs.snapshot() == nullptr)
        return out;
    for (const RigaLibreria& r : libs.snapshot()->righe())
        if (r.owner != libs.call_in_esame())
            out.push_back(&r);
    return out;
}

EsitoUnici controllo_unici(const IndiceUnici& indice, const StationLibraries& libs, const OpzioniUnici& o) {
    EsitoUnici esito;
    const auto& esame = libs.esame();
    esito.n_qso_esame = std::max<std::size_t>(1, esame.size());
    const std::string& owner = libs.call_in_esame();
    const StoreSnapshot& snap = indice.snapshot();
    const auto& righe = snap.righe();

    // The station's own lines by call and locator: they are left out of the counts of every line.
    std::unordered_map<std::string, std::size_t> proprie;
    for (const RigaLibreria* q : esame)
        ++proprie[q->call + q->locatore];

    std::unordered_set<std::string> elencati; // columns 13-22 of every entry listed, trimmed
    const auto elenca = [&](const RigaLibreria& q, std::size_t n, std::string_view motivo) {
        std::string testo = pad(cut(q.riga, 35), 35);
        elencati.insert(trim(mid(testo, 13, 10)));
        testo += num_text(static_cast<double>(n));
        testo += motivo;
        esito.voci.push_back(VoceUnico{std::move(testo), n});
    };

    // Absent calls.
    for (std::size_t i = 0; i < esame.size(); ++i) {
        const RigaLibreria& q = *esame[i];
        const std::string call_trim = trim(q.call);
        std::size_t esatta = std::string::npos;
        for (std::size_t k : snap.con_call(q.call))
            if (righe[k].owner != owner) {
                esatta = k;
                break;
            }
        const std::size_t variante = indice.prima_variante(call_trim, owner);
        const bool presente = esatta != std::string::npos && esatta < variante;
        if (presente)
            continue;
        if (val(mid(q.riga, 32)) == 0.0)
            continue;
        if (o.opz_unici_database == 1 && indice.nel_book(call_trim, q.locatore))
            continue;
        if (o.opz_unici_log_esteri == 1 && indice.estera_dentro(q.call))
            continue;
        if (o.opz_unici_con_log == 1 && indice.partecipante_con_locatore(q.call, q.locatore))
            continue;
        elenca(q, i + 1, kMotivoAssente);
    }

    // Calls with too few presences.
    for (std::size_t i = 0; i < esame.size(); ++i) {
        const RigaLibreria& q = *esame[i];
        std::size_t tutte = 0;
        if (q.locatori_call != nullptr)
            for (const auto& [l, n] : q.locatori_call->esatti)
                if (l == q.locatore)
                    tutte = n;
        const std::size_t presenze = tutte - proprie[q.call + q.locatore];
        if (presenze == 0)
            continue;
        const std::string call_trim = trim(q.call);
        if (o.opz_unici_database == 1 && indice.nel_book(call_trim, q.locatore))
            continue;
        if (o.opz_unici_con_log == 1 && indice.partecipante(q.call))
            continue;
        if (presenze >= static_cast<std::size_t>(std::max(1, o.limite)))
            continue;
        if (o.opz_unici_log_esteri == 1 && indice.estera_modello(call_trim))
            continue;
        if (elencati.count(trim(mid(pad(cut(q.riga, 35), 35), 13, 10))) != 0)
            continue;
        elenca(q, i + 1, kMotivoPresenze);
    }

    // The call the operator forced into the list.
    if (o.opz_assegna_errore_qso == 1)
        for (std::size_t i = 0; i < esame.size(); ++i)
            if (trim(esame[i]->call) == o.call_forzato) {
                elenca(*esame[i], i + 1, "");
                esito.forzato_elencato = true;
                break;
            }
    return esito;
}

} // namespace volpe
