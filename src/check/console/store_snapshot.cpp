#include "check/console/store_snapshot.h"

#include "common/errors.h"
#include "common/line_file.h"
#include "common/text.h"
#include "contest/contest_paths.h"
#include "contest/foreign_files.h"
#include "contest/store_formats.h"

#include <sys/stat.h>

#include <algorithm>

namespace volpe {

bool riga_libreria_usabile(std::string_view riga) {
    return riga.size() >= 30 && riga.find("ERROR") == std::string_view::npos &&
           riga.find("DELETED") == std::string_view::npos;
}

StoreSnapshot::StoreSnapshot(const ContestPaths& paths) : paths_(&paths) {
    lib_1a_.percorso = store_paths(paths, "1A").lib_banda;
    lib_2a_.percorso = store_paths(paths, "2A").lib_banda;
    partecipanti_file_.percorso = store_paths(paths, "1A").partecipanti_ita;
    contest_.percorso = store_paths(paths, "1A").somma_qso_tutti;
}

StoreSnapshot::Impronta StoreSnapshot::impronta_di(const std::filesystem::path& file) {
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0)
        return {};
    Impronta i;
    i.esiste = true;
    i.dimensione = static_cast<std::uintmax_t>(st.st_size);
    i.modificato_ns = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
    i.inode = static_cast<std::uintmax_t>(st.st_ino);
    return i;
}

bool StoreSnapshot::rileggi(File& f) {
    const Impronta ora = impronta_di(f.percorso);
    if (f.letto && ora == f.impronta)
        return false;
    // The file is held as read and its lines are views into it: no copy of each line.
    f.righe.clear();
    f.byte.clear();
    if (ora.esiste) {
        auto byte = try_read_bytes(f.percorso);
        if (byte)
            f.byte = std::move(*byte);
        f.righe = split_line_views(f.byte);
    }
    // The status taken before the read: a change made while reading shows at the next look.
    f.impronta = ora;
    f.letto = true;
    ++letture_;
    return true;
}

void StoreSnapshot::aggiorna() {
    const bool lib_1a = rileggi(lib_1a_);
    const bool lib_2a = rileggi(lib_2a_);
    if (lib_1a || lib_2a)
        indicizza();
    aggiorna_partecipanti();
}

void StoreSnapshot::aggiorna_partecipanti() {
    if (rileggi(partecipanti_file_)) {
        partecipanti_.assign(partecipanti_file_.righe.begin(), partecipanti_file_.righe.end());
        per_partecipante_.clear();
        for (std::size_t k = 0; k < partecipanti_.size(); ++k)
            per_partecipante_[trim(mid(partecipanti_[k], 1, 12))].push_back(k);
    }
}

// ---------------------------------------------------------------------------------------------------------
// The files of the searches.

std::string_view PoolIndicizzato::titolare_di(std::string_view riga) const {
    if (titolare_ == Titolare::PrimiDodici)
        return trim_view(riga.substr(0, 12));
    return rtrim_view(riga.size() > 12 ? riga.substr(riga.size() - 12) : riga);
}

void PoolIndicizzato::indicizza(bool esiste, std::string byte) {
    esiste_ = esiste;
    per_titolare_.clear();
    byte_ = std::move(byte);
    righe_ = split_line_views(byte_);
    call_righe_.clear();
    primo_difettoso_ = righe_.size();
    if (titolare_ == Titolare::PrimiDodici)
        for (std::size_t k = 0; k < righe_.size(); ++k) {
            const std::string_view r = righe_[k];
            // The record is read from character 14, at most 60 characters less the last two.
            const std::string_view record = r.size() < 15 ? std::string_view{} : r.substr(13, 60);
            const std::string_view letto = record.substr(0, record.size() >= 2 ? record.size() - 2 : 0);
            if (r.size() < 15 || std::count(letto.begin(), letto.end(), ';') < 3) {
                primo_difettoso_ = k;
                break;
            }
        }
    if (titolare_ == Titolare::UltimiDodici) {
        call_righe_.resize(righe_.size());
        for (std::size_t k = 0; k < righe_.size(); ++k) {
            const std::string_view r = righe_[k];
            const std::size_t p1 = r.find(';');
            const std::size_t p2 = p1 == std::string_view::npos ? p1 : r.find(';', p1 + 1);
            const std::size_t p3 = p2 == std::string_view::npos ? p2 : r.find(';', p2 + 1);
            if (p3 == std::string_view::npos)
                continue;
            const std::string_view campo = r.substr(p2 + 1, p3 - p2 - 1);
            const std::string_view call = trim_view(campo);
            CallDellaRiga& c = call_righe_[k];
            c.valida = true;
            c.inizio = static_cast<std::uint32_t>(call.empty() ? p2 + 1 : call.data() - r.data());
            c.lunghezza = static_cast<std::uint32_t>(call.size());
            call.copy(c.testa, sizeof c.testa);
            const std::size_t n_coda = std::min<std::size_t>(call.size(), sizeof c.coda);
            call.substr(call.size() - n_coda).copy(c.coda, n_coda);
        }
    }
    // A station's lines stand together in a pool: the owner's entry is looked up again only when the
    // owner changes from the line before.
    std::string_view ultimo;
    std::vector<std::size_t>* del_titolare = nullptr;
    for (std::size_t k = 0; k < righe_.size(); ++k) {
        const std::string_view t = titolare_di(righe_[k]);
        if (del_titolare == nullptr || t != ultimo) {
            del_titolare = &per_titolare_[t];
            ultimo = t;
        }
        del_titolare->push_back(k);
    }
}

const std::vector<std::size_t>& PoolIndicizzato::del_titolare(std::string_view owner) const {
    static const std::vector<std::size_t> nessuna;
    auto it = per_titolare_.find(owner);
    return it == per_titolare_.end() ? nessuna : it->second;
}

void StoreSnapshot::rileggi(FilePool& f) {
    const Impronta ora = impronta_di(f.percorso);
    if (f.letto && ora == f.impronta)
        return;
    std::string byte;
    if (ora.esiste) {
        auto letti = try_read_bytes(f.percorso);
        if (!letti)
            throw VolpeError(errnum::kPathFileAccess, "cannot read " + f.percorso.string(),
                             f.percorso.string(), CausaErrore::FileNonLeggibile);
        byte = std::move(*letti);
    }
    f.pool.indicizza(ora.esiste, std::move(byte));
    f.impronta = ora;
    f.letto = true;
    ++letture_;
}

void StoreSnapshot::aggiorna_ricerche(std::string_view categoria) {
    categoria_ricerche_ = std::string(categoria);
    FilePool& cat = pool_categoria_[categoria_ricerche_];
    cat.percorso = store_paths(*paths_, categoria).somma_qso;
    rileggi(cat);
    pool_categoria_attuale_ = &cat;
    rileggi(contest_);
    const std::string nome_banda = nome_file_estero_banda(categoria);
    FilePool& banda = file_banda_[nome_banda];
    banda.percorso = file_di_riferimento(paths_->field_day(), nome_banda);
    rileggi(banda);
    file_banda_attuale_ = &banda;
    est_tutti_.percorso = file_di_riferimento(paths_->field_day(), names::kEstTuttiLog);
    rileggi(est_tutti_);
    est_partecipanti_file_.percorso = file_di_riferimento(paths_->field_day(), names::kEstPartecipanti);
    if (rileggi(est_partecipanti_file_)) {
        est_partecipanti_.esiste = est_partecipanti_file_.impronta.esiste;
        est_partecipanti_.locatore.clear();
        // The last line of a call gives its locator.
        for (std::string_view r : est_partecipanti_file_.righe)
            est_partecipanti_.locatore.insert_or_assign(trim(mid(r, 1, 12)), mid(r, 13, 6));
    }
    aggiorna_partecipanti();
}

const PoolIndicizzato& StoreSnapshot::pool_categoria() const {
    static const PoolIndicizzato vuoto;
    return pool_categoria_attuale_ ? pool_categoria_attuale_->pool : vuoto;
}

const PoolIndicizzato& StoreSnapshot::file_banda() const {
    static const PoolIndicizzato vuoto;
    return file_banda_attuale_ ? file_banda_attuale_->pool : vuoto;
}

const std::string* StoreSnapshot::locatore_estero(std::string_view call) const {
    auto it = est_partecipanti_.locatore.find(call);
    return it == est_partecipanti_.locatore.end() ? nullptr : &it->second;
}

void StoreSnapshot::indicizza() {
    righe_.clear();
    righe_.reserve(lib_1a_.righe.size() + lib_2a_.righe.size());
    per_titolare_.clear();
    per_call_.clear();
    const auto conta = [](std::vector<std::pair<std::string, std::size_t>>& v, const std::string& loc) {
        for (auto& [l, n] : v)
            if (l == loc) {
                ++n;
                return;
            }
        v.emplace_back(loc, 1);
    };
    // A station's lines stand together in a library: the owner's entry is looked up again only when the
    // owner changes from the line before.
    std::string_view ultimo_titolare;
    std::vector<std::size_t>* del_titolare = nullptr;
    for (const File* f : {&lib_1a_, &lib_2a_})
        for (const std::string_view v : f->righe) {
            if (!riga_libreria_usabile(v))
                continue;
            RigaLibreria l{v, std::string(rtrim_view(v.substr(0, 12))), std::string(v.substr(12, 12)),
                           std::string(v.substr(24, 6))};
            l.locatore_maiuscolo = upper_ascii(l.locatore);
            const std::size_t k = righe_.size();
            if (del_titolare == nullptr || l.owner != ultimo_titolare) {
                auto& voce = *per_titolare_.try_emplace(l.owner).first;
                ultimo_titolare = voce.first;
                del_titolare = &voce.second;
            }
            del_titolare->push_back(k);
            PerCall& pc = per_call_[l.call];
            pc.righe.push_back(k);
            LocatoriDiUnCall& c = pc.locatori;
            l.locatori_call = &c;
            ++c.righe;
            conta(c.esatti, l.locatore);
            conta(c.maiuscoli, l.locatore_maiuscolo);
            righe_.push_back(std::move(l));
        }
}

const std::vector<std::size_t>& StoreSnapshot::del_titolare(std::string_view owner) const {
    static const std::vector<std::size_t> nessuna;
    auto it = per_titolare_.find(owner);
    return it == per_titolare_.end() ? nessuna : it->second;
}

const std::vector<std::size_t>& StoreSnapshot::con_call(std::string_view call12) const {
    static const std::vector<std::size_t> nessuna;
    auto it = per_call_.find(call12);
    return it == per_call_.end() ? nessuna : it->second.righe;
}

const std::vector<std::size_t>& StoreSnapshot::partecipante(std::string_view call) const {
    static const std::vector<std::size_t> nessuna;
    auto it = per_partecipante_.find(call);
    return it == per_partecipante_.end() ? nessuna : it->second;
}

} // namespace volpe
