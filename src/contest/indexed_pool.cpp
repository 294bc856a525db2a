/*
 * Keeps the pool in step with its file and rebuilds its indexes after each read. `aggiorna`
 * compares the file's identity with the one last taken, reuses bytes held by a matching watched
 * file or reads the file, then splits the lines and calls `indicizza`. `indicizza` fills the call
 * cache (UltimiDodici only), the first defective line (PrimiDodici only) and the titolare map. The
 * map's keys are views into the held bytes, so they last only until the next read.
 */
#include "contest/indexed_pool.h"

#include "common/errors.h"
#include "common/line_file.h"
#include "common/parallel_blocks.h"
#include "common/text.h"
#include "contest/record_qso.h"
#include "contest/store_formats.h"

#include <algorithm>
#include <memory>
#include <string>

namespace volpe {

std::string_view PoolIndicizzato::titolare_di(std::string_view riga) const {
    if (titolare_ == Titolare::PrimiDodici)
        return trim_view(campo(riga, colonne_slx::kCall));
    return rtrim_view(call_di_pool(riga));
}

void PoolIndicizzato::aggiorna(std::filesystem::path file, std::span<const WatchedFile* const> tenuti) {
    file_.set_path(std::move(file));
    const FileIdentity ora = file_identity(file_.path());
    // Unchanged identity: the lines and indexes of the last read stay as they are.
    if (!file_.changed(ora))
        return;
    std::shared_ptr<const std::string> byte;
    // When several of `tenuti` match, the last one's bytes are taken.
    for (const WatchedFile* tenuto : tenuti)
        if (ora.exists && tenuto->bytes() && tenuto->identity() == ora && tenuto->path() == file_.path())
            byte = tenuto->bytes();
    if (!byte && ora.exists) {
        auto letti = try_read_bytes(file_.path());
        if (!letti)
            throw VolpeError(errnum::kPathFileAccess, "cannot read " + file_.path().string(),
                             file_.path().string(), ErrorCause::Unreadable);
        byte = std::make_shared<const std::string>(std::move(*letti));
    }
    // A missing file gets empty bytes, so the split gives no lines and every index ends up empty.
    if (!byte)
        byte = std::make_shared<const std::string>();
    file_.take(ora, std::move(byte), ora.exists);
    file_.split();
    indicizza();
}

void PoolIndicizzato::indicizza() {
    const std::vector<std::string_view>& righe = file_.lines();
    per_titolare_.clear();
    call_righe_.clear();
    // `righe.size()` stands for no defective line; only the first one found is kept.
    primo_difettoso_ = righe.size();
    if (titolare_ == Titolare::PrimiDodici)
        for (std::size_t k = 0; k < righe.size(); ++k) {
            const std::string_view letto = record_est_tutti(righe[k]);
            if (letto.empty() || std::count(letto.begin(), letto.end(), ';') < 3) {
                primo_difettoso_ = k;
                break;
            }
        }
    if (titolare_ == Titolare::UltimiDodici) {
        call_righe_.resize(righe.size());
        // Each line's call on its own: the lines are shared among the cores.
        for_blocks(righe.size(), [&](std::size_t da, std::size_t a) {
            for (std::size_t k = da; k < a; ++k) {
                const std::string_view r = righe[k];
                const auto campo = call_del_record(r);
                if (!campo)
                    continue;
                const std::string_view call = trim_view(*campo);
                CallDellaRiga& c = call_righe_[k];
                c.valida = true;
                // The offset is from the line's start; an all-blank field gives the field's start
                // with length 0, so `call_di` returns an empty view.
                c.inizio =
                    static_cast<std::uint32_t>((call.empty() ? campo->data() : call.data()) - r.data());
                c.lunghezza = static_cast<std::uint32_t>(call.size());
                // `copy` writes at most ten characters; a shorter call leaves the zeros of the
                // fresh entry after it.
                call.copy(c.testa, sizeof c.testa);
                const std::size_t n_coda = std::min<std::size_t>(call.size(), sizeof c.coda);
                // For "IK2ABC" the tail is "ABC"; for "K1" it is "K1" followed by a zero.
                call.substr(call.size() - n_coda).copy(c.coda, n_coda);
            }
        });
    }
    // A station's lines stand together in a pool: the titolare's entry is looked up again only when the
    // titolare changes from the line before.
    std::string_view ultimo;
    std::vector<std::size_t>* del_titolare = nullptr;
    for (std::size_t k = 0; k < righe.size(); ++k) {
        const std::string_view t = titolare_di(righe[k]);
        if (del_titolare == nullptr || t != ultimo) {
            // Elements of an unordered_map keep their address across a rehash, so the pointer
            // stays valid while later titolari are inserted.
            del_titolare = &per_titolare_[t];
            ultimo = t;
        }
        del_titolare->push_back(k);
    }
}

const std::vector<std::size_t>& PoolIndicizzato::del_titolare(std::string_view titolare) const {
    // A static empty vector, so a reference can be returned for a titolare with no lines.
    static const std::vector<std::size_t> nessuna;
    auto it = per_titolare_.find(titolare);
    return it == per_titolare_.end() ? nessuna : it->second;
}

} // namespace volpe
