#include "contest/store_snapshot.h"

#include "contest/contest_paths.h"
#include "contest/foreign_files.h"
#include "contest/store_formats.h"

#include <array>
#include <string>

namespace volpe {

StoreSnapshot::StoreSnapshot(const ContestPaths& paths)
    : paths_(&paths), librerie_(paths), pool_(paths), doppi_(paths), partecipanti_(paths),
      libreria_totale_(paths), libreria_ita_est_(paths), ricerche_(paths) {}

void StoreSnapshot::aggiorna() {
    const WatchedStore store[] = {librerie_.da_aggiornare(), pool_.da_aggiornare(), doppi_.da_aggiornare(),
                                  partecipanti_.da_aggiornare()};
    refresh_together(store);
}

void StoreSnapshot::aggiorna_ricerche(std::string_view categoria) {
    ricerche_.aggiorna(categoria, pool_);
    const std::string nome_banda = nome_file_estero_banda(categoria);
    // The three foreign files and the station list are looked up together: Field_day changes at every
    // confirmed station, so its listing is seldom kept and each separate look-up of an absent file would
    // list it again.
    const std::array<std::string_view, 4> nomi{nome_banda, names::kEstTuttiLog, names::kEstPartecipanti,
                                               store_names::kPartecipantiIta};
    std::vector<std::filesystem::path> trovati = file_di_riferimento(paths_->field_day(), nomi);
    esteri_.aggiorna(nome_banda, {std::move(trovati[0]), std::move(trovati[1]), std::move(trovati[2])});
    partecipanti_.aggiorna(std::move(trovati[3]));
}

std::vector<char> StoreSnapshot::qso_inversi_mancanti(std::span<const std::string_view> titolari12,
                                                      std::string_view categoria,
                                                      std::string_view call) const {
    std::vector<char> mancanti(titolari12.size(), 0);
    const KeyTable* titolari =
        categoria.size() == 2 ? &libreria_ita_est_.titolari_del_call(categoria, call) : nullptr;
    for (std::size_t i = 0; i < titolari12.size(); ++i) {
        const std::string_view titolare12 = titolari12[i];
        if (titolare12.size() == 12 && titolari != nullptr) {
            // One key for both questions.
            const Key14 chiave = Key14::of(titolare12, categoria);
            mancanti[i] = !titolari->contains(chiave) && partecipanti_.contiene(chiave);
        } else {
            mancanti[i] = !libreria_ita_est_.contiene(titolare12, categoria, call) &&
                          partecipanti_.contiene(titolare12, categoria);
        }
    }
    return mancanti;
}

int StoreSnapshot::letture() const {
    return librerie_.letture() + pool_.letture() + doppi_.letture() + partecipanti_.letture() +
           libreria_totale_.letture() + libreria_ita_est_.letture() + ricerche_.letture() + esteri_.letture();
}

} // namespace volpe
