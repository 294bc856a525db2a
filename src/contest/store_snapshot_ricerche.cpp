// The files of the searches held by the snapshot: each file of QSO lines indexed by titolare
// (`PoolIndicizzato`), brought up to date for the category in hand.
#include "contest/store_snapshot.h"

#include "common/errors.h"
#include "common/line_file.h"
#include "common/text.h"
#include "contest/contest_paths.h"
#include "contest/foreign_files.h"
#include "contest/store_formats.h"

#include <algorithm>
#include <array>
#include <memory>

namespace volpe {

std::string_view PoolIndicizzato::titolare_di(std::string_view riga) const {
    if (titolare_ == Titolare::PrimiDodici)
        return trim_view(campo(riga, colonne_slx::kCall));
    return rtrim_view(call_di_pool(riga));
}

void PoolIndicizzato::indicizza(bool esiste, std::shared_ptr<const std::string> byte) {
    esiste_ = esiste;
    per_titolare_.clear();
    byte_ = std::move(byte);
    righe_ = split_line_views(*byte_);
    call_righe_.clear();
    primo_difettoso_ = righe_.size();
    if (titolare_ == Titolare::PrimiDodici)
        for (std::size_t k = 0; k < righe_.size(); ++k) {
            const std::string_view letto = record_est_tutti(righe_[k]);
            if (letto.empty() || std::count(letto.begin(), letto.end(), ';') < 3) {
                primo_difettoso_ = k;
                break;
            }
        }
    if (titolare_ == Titolare::UltimiDodici) {
        call_righe_.resize(righe_.size());
        // Each line's call on its own: the lines are shared among the cores.
        for_blocks(righe_.size(), [&](std::size_t da, std::size_t a) {
            for (std::size_t k = da; k < a; ++k) {
                const std::string_view r = righe_[k];
                const auto campo = call_del_record(r);
                if (!campo)
                    continue;
                const std::string_view call = trim_view(*campo);
                CallDellaRiga& c = call_righe_[k];
                c.valida = true;
                c.inizio =
                    static_cast<std::uint32_t>((call.empty() ? campo->data() : call.data()) - r.data());
                c.lunghezza = static_cast<std::uint32_t>(call.size());
                call.copy(c.testa, sizeof c.testa);
                const std::size_t n_coda = std::min<std::size_t>(call.size(), sizeof c.coda);
                call.substr(call.size() - n_coda).copy(c.coda, n_coda);
            }
        });
    }
    // A station's lines stand together in a pool: the titolare's entry is looked up again only when the
    // titolare changes from the line before.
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

const std::vector<std::size_t>& PoolIndicizzato::del_titolare(std::string_view titolare) const {
    static const std::vector<std::size_t> nessuna;
    auto it = per_titolare_.find(titolare);
    return it == per_titolare_.end() ? nessuna : it->second;
}

void StoreSnapshot::rileggi(FilePool& f) {
    const Impronta ora = impronta_di(f.percorso);
    if (f.letto && ora == f.impronta)
        return;
    // A category pool the snapshot already holds, read at this same status, is indexed from the bytes it
    // holds: the file is not read again.
    std::shared_ptr<const std::string> byte;
    for (const File* tenuto : {&pool_1a_, &pool_2a_})
        if (ora.exists && tenuto->letto && tenuto->byte && tenuto->impronta == ora &&
            tenuto->percorso == f.percorso)
            byte = tenuto->byte;
    if (!byte && ora.exists) {
        auto letti = try_read_bytes(f.percorso);
        if (!letti)
            throw VolpeError(errnum::kPathFileAccess, "cannot read " + f.percorso.string(),
                             f.percorso.string(), ErrorCause::Unreadable);
        byte = std::make_shared<const std::string>(std::move(*letti));
    }
    if (!byte)
        byte = std::make_shared<const std::string>();
    f.pool.indicizza(ora.exists, std::move(byte));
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
    // The three foreign files and the station list are looked up together: Field_day changes at every
    // confirmed station, so its listing is seldom kept and each separate look-up of an absent file would
    // list it again.
    const std::array<std::string_view, 4> nomi_esteri{nome_banda, names::kEstTuttiLog,
                                                      names::kEstPartecipanti, store_names::kPartecipantiIta};
    std::vector<std::filesystem::path> percorsi_esteri =
        file_di_riferimento(paths_->field_day(), nomi_esteri);
    FilePool& banda = file_banda_[nome_banda];
    banda.percorso = std::move(percorsi_esteri[0]);
    rileggi(banda);
    file_banda_attuale_ = &banda;
    est_tutti_.percorso = std::move(percorsi_esteri[1]);
    rileggi(est_tutti_);
    est_partecipanti_file_.percorso = std::move(percorsi_esteri[2]);
    if (rileggi(est_partecipanti_file_)) {
        est_partecipanti_.esiste = est_partecipanti_file_.impronta.exists;
        est_partecipanti_.locatore.clear();
        // The last line of a call gives its locator.
        for (std::string_view r : est_partecipanti_file_.righe)
            est_partecipanti_.locatore.insert_or_assign(
                trim(campo(r, colonne_partecipante::kCall)),
                std::string(campo(r, colonne_partecipante::kLocatore)));
    }
    partecipanti_file_.percorso = std::move(percorsi_esteri[3]);
    rileggi_partecipanti();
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

} // namespace volpe
