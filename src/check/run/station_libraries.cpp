/*
 * Splits a snapshot's library lines into those one station owns and the rest, then checks that
 * station's QSO locators against the other logs. StationLibraries keeps pointers into the
 * snapshot's rows, so the snapshot must outlive it; a default-constructed instance has no
 * snapshot, and its readers return empty results. controllo_locatori lists the own QSOs whose
 * locator fails the rule. It then uses each worked call's counts record, less the station's own
 * lines, to pick the doubtful ones.
 */
#include "check/run/station_libraries.h"

#include "common/locator.h"
#include "common/text.h"
#include "contest/store_formats.h"

#include <algorithm>
#include <functional>
#include <unordered_set>

namespace volpe {

StationLibraries::StationLibraries(const StoreSnapshot& snapshot, std::string_view call_in_esame)
    : snapshot_(&snapshot), call_(call_in_esame) {
    // The indices from del_titolare point into this rows vector, so the stored pointers last as
    // long as the snapshot's rows do.
    const auto& righe = snapshot.librerie().righe();
    for (std::size_t k : snapshot.librerie().del_titolare(call_))
        esame_.push_back(&righe[k]);
    n_altre_ = righe.size() - esame_.size();
}

std::vector<const RigaLibreria*> StationLibraries::altre_con_call(std::string_view call12) const {
    std::vector<const RigaLibreria*> out;
    if (snapshot_ == nullptr)
        return out;
    const auto& righe = snapshot_->librerie().righe();
    for (std::size_t k : snapshot_->librerie().con_call(call12))
        if (righe[k].titolare() != call_)
            out.push_back(&righe[k]);
    return out;
}

const ElencoPartecipanti& StationLibraries::partecipanti() const {
    // A static empty list gives the no-snapshot case something to return by reference.
    static const ElencoPartecipanti nessuno;
    return snapshot_ == nullptr ? nessuno : snapshot_->partecipanti().elenco();
}

std::string messaggio_locatore_errato(const RigaLibreria& qso, std::size_t n) {
    return " il locatore " + std::string(qso.locatore()) + " del QSO n\xB0 " + std::to_string(n) + " di " +
           std::string(qso.call()) +
           " \xE8 SBAGLIATO  controlla numeri e lettere\r"
           " non ci possono essere numeri oltre ai due centrali, verifica la lettera O con lo zero \r"
           " le lettere valide sono da AA a XX, non validi Y e Z\r"
           " IL PUNTEGGIO E' STATO DECURTATO IN INSERIMENTO LOG, se il qso non viene visualizzato \xE8 "
           "perch\xE8,\r"
           " nessuno ha collegato questo call in questo locatore ERRATO\r"
           " verifica se nei prossimi controlli il medesimo qso \xE8 presente nelle finestre degli errori,\r"
           " in questo caso consideralo qso valido per non togliere 2 volte il punteggio";
}

namespace {

// The worked call is an entrant of the category in hand that declared the logged locator.
bool dichiarato_da_partecipante(const StationLibraries& libs, const RigaLibreria& qso,
                                std::string_view categoria) {
    const auto& lista = libs.partecipanti();
    // The caller has already checked the snapshot for null. The worked call is trimmed for the
    // look-up, and the locator must match exactly, case included.
    for (std::size_t k : libs.snapshot()->partecipanti().con_call(trim(qso.call()))) {
        const Partecipante& p = lista[k];
        if (p.categoria() == categoria && p.locatore() == qso.locatore())
            return true;
    }
    return false;
}

} // namespace

RisultatoLocatori controllo_locatori(const StationLibraries& libs, std::string_view categoria) {
    RisultatoLocatori esito;
    if (libs.snapshot() == nullptr)
        return esito;
    const auto& esame = libs.esame();
    for (std::size_t i = 0; i < esame.size(); ++i)
        if (!locatore_valido(esame[i]->locatore_maiuscolo()))
            esito.locatori_errati.push_back(messaggio_locatore_errato(*esame[i], i + 1));
    // The station's own lines grouped by worked call (its QSOs are left out of the other logs' counts). Each
    // worked call has one counts record in the snapshot, so the lines are grouped by its address: a compare
    // of two pointers instead of two calls.
    std::vector<const RigaLibreria*> proprie_per_call(esame.begin(), esame.end());
    const auto per_call = [](const RigaLibreria* a, const RigaLibreria* b) {
        // std::less gives the total order on unrelated pointers that sort and equal_range need.
        return std::less<const LocatoriDiUnCall*>{}(a->locatori_call, b->locatori_call);
    };
    std::sort(proprie_per_call.begin(), proprie_per_call.end(), per_call);
    std::unordered_set<std::string> elencati;
    for (std::size_t i = 0; i < esame.size(); ++i) {
        const RigaLibreria& qso = *esame[i];
        // The other logs' lines of this worked call: every line of the call less the station's own.
        const LocatoriDiUnCall* tutte = qso.locatori_call;
        if (tutte == nullptr)
            continue;
        const auto [da, a] =
            std::equal_range(proprie_per_call.begin(), proprie_per_call.end(), &qso, per_call);
        // This QSO's own line is in the range, so n_proprie is at least 1.
        const std::size_t n_proprie = static_cast<std::size_t>(a - da);
        std::size_t proprie_stesso = 0, proprie_stesso_ci = 0;
        for (auto it = da; it != a; ++it) {
            const RigaLibreria* p = *it;
            proprie_stesso += p->locatore() == qso.locatore() ? 1 : 0;
            proprie_stesso_ci += p->locatore_maiuscolo() == qso.locatore_maiuscolo() ? 1 : 0;
        }
        const std::string_view maiuscolo = qso.locatore_maiuscolo();
        std::size_t tutte_stesso = 0, tutte_stesso_ci = 0;
        for (const auto& [l, n] : tutte->esatti)
            if (l == qso.locatore())
                tutte_stesso = n;
        for (const auto& [l, n] : tutte->maiuscoli)
            if (l == maiuscolo)
                tutte_stesso_ci = n;
        // The record's counts include the station's own lines, so subtracting them leaves the
        // other logs' figures.
        const std::size_t altre = tutte->righe - n_proprie;
        // Example: the record has 10 lines, 2 of them own with this locator, and 6 with it
        // upper-cased. That gives 8 other lines against 4 matching, so diverso is true.
        const bool diverso = altre > tutte_stesso_ci - proprie_stesso_ci;
        const std::size_t uguali = tutte_stesso - proprie_stesso;
        // With the example's exact count of 6, uguali is 4 and the QSO is dropped as confirmed.
        // With 5 it is 3, and this test keeps it.
        if (!diverso || dichiarato_da_partecipante(libs, qso, categoria) || uguali > 3)
            continue;
        // A QSO whose points read as zero is not listed.
        if (val(qso.linea().da_punti(0, 3)) == 0.0)
            continue;
        // QSOs whose lines agree up to their points are one doubt: the first is listed.
        const std::size_t n_testa = LineaLibBanda::kFinoAiPunti;
        // Padding makes a short row and its blank-padded form one key, and insert fails on a
        // repeat.
        if (!elencati.insert(pad(cut(qso.riga, n_testa), n_testa)).second)
            continue;
        // QSOs are numbered from 1 in the station's file order.
        esito.dubbi.push_back(QsoDellaStazione::di(qso, i + 1));
    }
    return esito;
}

} // namespace volpe
