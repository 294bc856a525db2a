// The stage of the store check that compares each station's lines in its category pool and its category
// library with its filed log, the source of every line the filing wrote for it.
//
// The pools and the libraries are copies of the log in two families that share no line layout: a pool holds
// the log's records (those without "ERR" and "DELETET"), a library one line per QSO row of the log, made of
// its worked call, locator, points and exchange. Compared with the log, a change that every copy of one
// family took alike (a QSO removed from the three pools, a locator changed in all six stores) still shows.
// A station whose log is not in its category's folder is compared copy with copy: each QSO of its pool is a
// line of its library, in order (the QSOs after the count its log declared have none, so QSOs of the pool
// left without one are taken only at its end).
#include "common/errors.h"
#include "common/fs_util.h"
#include "common/line_file.h"
#include "common/parallel_blocks.h"
#include "common/text.h"
#include "contest/coerenza_stadi.h"
#include "contest/foreign_files.h"
#include "contest/log_archiviato.h"
#include "contest/log_call_name.h"
#include "contest/store_formats.h"

#include <algorithm>
#include <deque>
#include <unordered_set>

namespace volpe::coerenza {

namespace fs = std::filesystem;

namespace {

// A station's lines in one store, blank ones left out: their indices in the store (from 0) and their text
// (views into the store, or into `byte` for a store read a piece at a time).
struct RigheStazione {
    std::vector<std::size_t> k;
    std::vector<std::string_view> testo;
    std::string byte;
};

// Where each station's lines stand in a store: the runs of lines, from the first to the last of a run that
// are the station's, with the place in the file of a store read a piece at a time, whose lines are read
// again from there station by station.
struct Blocchi {
    struct Corsa {
        std::size_t da = 0, a = 0;              // lines [da, a)
        std::uintmax_t byte_da = 0, byte_a = 0; // a store read a piece at a time: its bytes [byte_da, byte_a)
    };
    const ArchivioQso* a = nullptr;
    std::unordered_map<std::string_view, std::vector<Corsa>> per_call; // by call, trailing blanks removed
    // The calls of a store read a piece at a time outlive its pieces.
    std::deque<std::string> call_tenuti;

    // The station's lines into `r`.
    void di(std::string_view call, RigheStazione& r) const {
        r.k.clear();
        r.testo.clear();
        r.byte.clear();
        const auto it = per_call.find(call);
        if (it == per_call.end())
            return;
        if (!a->a_pezzi) {
            for (const Corsa& c : it->second)
                for (std::size_t i = c.da; i < c.a; ++i)
                    if (a->righe[i].find_first_not_of(' ') != std::string_view::npos) {
                        r.k.push_back(i);
                        r.testo.push_back(a->righe[i]);
                    }
            return;
        }
        // Each run read again from the file, the bytes of all first (the lines are views into them).
        std::vector<std::pair<std::size_t, std::size_t>> dove; // start in `byte`, size
        for (const Corsa& c : it->second) {
            const std::size_t da = r.byte.size();
            if (!a->leggi_byte(c.byte_da, static_cast<std::size_t>(c.byte_a - c.byte_da), r.byte))
                // (The walk just read those bytes: a file cut meanwhile cannot be read as it was.)
                throw VolpeError(errnum::kPathFileAccess, "cannot read " + a->file.string(), a->file.string(),
                                 ErrorCause::Unreadable);
            dove.emplace_back(da, r.byte.size() - da);
        }
        std::size_t n = 0;
        for (const Corsa& c : it->second) {
            std::vector<std::string_view> righe =
                split_line_views(std::string_view(r.byte).substr(dove[n].first, dove[n].second));
            ++n;
            // (The run's bytes end with its last line's text, so they split into its lines, one by one.)
            for (std::size_t i = 0; i < righe.size() && c.da + i < c.a; ++i)
                if (righe[i].find_first_not_of(' ') != std::string_view::npos) {
                    r.k.push_back(c.da + i);
                    r.testo.push_back(righe[i]);
                }
        }
    }
};

// Each line of `a` cut into its pieces, and filed under its station; the first line that has not its
// writer's shape is refused. The excluded station's lines are left out. A store read a piece at a time is
// walked once from its first line.
std::optional<ArchivioRifiutato> indicizza(const ArchivioQso& a, const Esclusa& esclusa, Blocchi& out) {
    out.a = &a;
    Pezzi p;
    std::string ultima;
    Blocchi::Corsa* corsa = nullptr;
    const bool con_esclusa = !esclusa.call.empty();
    // For a category library, what a walk over it alone looks at.
    std::optional<IndiceArchivio> indice;
    if (a.tipo == Tipo::Libreria)
        indice.emplace();
    for (std::size_t k = 0; a.ha_riga(k); ++k) {
        const std::string_view riga = a.riga(k);
        if (a.osservatore)
            (*a.osservatore)(riga);
        // The station a line names is looked at before its pieces only when a station is left out.
        const auto colonna = [&] {
            int categoria = -1;
            return call_della_riga(a.tipo, riga, categoria);
        };
        if (con_esclusa && esclusa.di(colonna(), a.categoria_file)) {
            corsa = nullptr;
            continue;
        }
        std::string_view motivo;
        if (!pezzi_di(a.tipo, riga, a.categoria_file, p, motivo)) {
            ArchivioRifiutato r = rifiuto_riga(a.file, k, riga, std::string(motivo));
            stazione_del_rifiuto(r, colonna(), a.categoria_file);
            return r;
        }
        if (p.vuota)
            continue;
        if (indice && !indice->non_testo && con_controllo(riga))
            indice->non_testo = k;
        if (corsa == nullptr || !stesso_call(p.call, ultima)) {
            ultima = std::string(p.call);
            if (indice)
                indice->corse.emplace_back(k, ultima);
            std::string_view chiave = rtrim_view(p.call);
            if (a.a_pezzi)
                chiave = out.call_tenuti.emplace_back(chiave);
            corsa = &out.per_call[chiave].emplace_back();
            corsa->da = k;
            if (a.a_pezzi)
                corsa->byte_da = a.posizione(k);
        }
        corsa->a = k + 1;
        if (a.a_pezzi)
            corsa->byte_a = a.posizione(k) + riga.size();
    }
    a.osservato = a.osservatore != nullptr;
    a.indice = std::move(indice);
    return std::nullopt;
}

// The record of a category pool's line.
std::string_view record_di(std::string_view riga_pool) {
    return riga_pool.substr(0, riga_pool.size() - kCodaSommaQso);
}

// One line a store should hold as the log gives it: its text and the log's line it comes from.
struct Attesa {
    std::string_view testo;
    std::size_t riga_log = 0;
};

// Where a station's lines in store `a` (`k`, its line indices) part from what its log gives (`attese`):
// nothing when they agree. `riga_di` gives what of a store line is compared.
template <class RigaDi>
std::optional<ArchivioRifiutato> dove_si_separano(const ArchivioQso& a, const RigheStazione& righe,
                                                  const std::vector<Attesa>& attese, const fs::path& log,
                                                  std::string_view stazione, RigaDi riga_di) {
    const std::vector<std::size_t>& k = righe.k;
    const auto uguale = [&](std::size_t i, std::size_t j) {
        return i < k.size() && j < attese.size() && uguali(riga_di(righe.testo[i]), attese[j].testo);
    };
    std::size_t i = 0;
    while (i < k.size() && i < attese.size() && uguale(i, i))
        ++i;
    if (i == k.size() && i == attese.size())
        return std::nullopt;
    const auto citata = [&](std::size_t j) {
        return RigaCitata{log, attese[j].riga_log, std::string(attese[j].testo)};
    };
    const std::string del_log = " del log archiviato di " + std::string(stazione);
    // The store lost the log's line `i`: where it would stand, and the line as the log holds it.
    const auto persa = [&](std::size_t dove) {
        ArchivioRifiutato r;
        r.file = a.file;
        r.riga = dove + 1;
        r.riga_persa = true;
        r.citata = citata(i);
        r.motivo = "manca il qso della riga " + std::to_string(attese[i].riga_log) + del_log;
        return r;
    };
    if (i == k.size())
        return persa(k.empty() ? 0 : k.back() + 1);
    if (i == attese.size() || uguale(i + 1, i))
        return rifiuto_riga(a.file, k[i], righe.testo[i],
                            "questa riga della stazione " + std::string(stazione) + " non \xE8 un qso" +
                                del_log + " " + log.string());
    if (uguale(i, i + 1))
        return persa(k[i]);
    ArchivioRifiutato r =
        rifiuto_riga(a.file, k[i], righe.testo[i],
                     "questa riga della stazione " + std::string(stazione) +
                         " non \xE8 come il qso della riga " + std::to_string(attese[i].riga_log) + del_log);
    r.citata = citata(i);
    return r;
}

// Whether a station's pool lines (`k`) are the records of its log that the pools take, in order.
bool pool_come_il_log(const RigheStazione& pool, const LogArchiviato& log) {
    std::size_t i = 0;
    for (const LogArchiviato::Record& rec : log.record()) {
        if (!record_per_pool(rec.testo))
            continue;
        if (i == pool.testo.size() || !uguali(record_di(pool.testo[i]), rec.testo))
            return false;
        ++i;
    }
    return i == pool.testo.size();
}

// Whether a station's library lines (`k`) are the lines its log's QSOs give, in order. `maiuscolo` and
// `fatta` are buffers.
bool libreria_come_il_log(const RigheStazione& lib, const LogArchiviato& log, std::string_view call12,
                          std::string& maiuscolo, std::string& fatta) {
    const std::vector<std::string_view>& k = lib.testo;
    std::size_t i = 0;
    for (const LogArchiviato::Riga& r : log.righe_librerie()) {
        const std::string_view riga_lib = i < k.size() ? k[i] : std::string_view();
        switch (confronta_riga_libreria(riga_lib, call12, r.testo, maiuscolo, fatta)) {
        case RigaLibreriaDelLog::Nessuna:
            continue;
        case RigaLibreriaDelLog::Diversa:
            return false;
        case RigaLibreriaDelLog::Uguale:
            ++i;
        }
    }
    return i == k.size();
}

// What one station's comparison found.
struct Esito {
    std::optional<ArchivioRifiutato> rifiuto;
    bool col_log = false;
    std::optional<std::pair<fs::path, FileIdentity>> letto; // the log read, as it was before
};

// A station without its log: each QSO of its pool is a line of its library, in order; the QSOs of the pool
// left without one stand at its end.
std::optional<ArchivioRifiutato> pool_e_libreria(const ArchivioQso& pool, const RigheStazione& kp,
                                                 const ArchivioQso& lib, const RigheStazione& kl,
                                                 std::string_view call12) {
    std::string maiuscolo, attesa;
    std::size_t j = 0;
    std::optional<std::size_t> senza; // the first QSO of the pool without its library line
    for (std::size_t n = 0; n < kp.k.size(); ++n) {
        riga_libreria_del_log(record_di(kp.testo[n]), call12, maiuscolo, attesa);
        if (attesa.empty())
            continue;
        std::size_t trovata = j;
        while (trovata < kl.testo.size() && !uguali(kl.testo[trovata], attesa))
            ++trovata;
        if (trovata == kl.testo.size()) {
            if (!senza)
                senza = n;
            continue;
        }
        // A QSO with its line after one without: the one without is no QSO past the declared count.
        if (senza)
            return rifiuto_riga(pool.file, kp.k[*senza], kp.testo[*senza],
                                "il qso di questa riga della stazione " + std::string(rtrim_view(call12)) +
                                    " non \xE8 nella libreria " + lib.file.string());
        j = trovata + 1;
    }
    return std::nullopt;
}

} // namespace

std::optional<ArchivioRifiutato> stadio_log(Lettura& l) {
    for (int c = 0; c < 2; ++c) {
        if (l.richiesti.log[c] == Uso::No)
            continue;
        const ArchivioQso* pool = l.archivio(Tipo::Pool, c);
        const ArchivioQso* lib = l.archivio(Tipo::Libreria, c);
        if (!pool && !lib)
            continue;
        Blocchi del_pool, della_lib;
        if (pool)
            if (auto r = indicizza(*pool, l.esclusa, del_pool))
                return r;
        if (lib)
            if (auto r = indicizza(*lib, l.esclusa, della_lib))
                return r;

        // The stations of the category, in the order of the station list (without it, of the stores).
        std::vector<std::pair<std::size_t, std::string_view>> in_ordine;
        if (l.partecipanti.presente) {
            for (const auto& [call, k] : l.partecipanti.per_call[c])
                in_ordine.emplace_back(k, call);
        } else {
            for (const Blocchi* b : {&del_pool, &della_lib})
                for (const auto& [call, corse] : b->per_call)
                    in_ordine.emplace_back(corse.front().da, call);
        }
        std::sort(in_ordine.begin(), in_ordine.end());
        // (A station with lines in both stores stands once, where its first lines stand.)
        std::unordered_set<std::string_view> viste;
        std::erase_if(in_ordine, [&](const auto& s) { return !viste.insert(s.second).second; });

        // Each station's log under the name step 3 gives its call, whatever the case of its letters, the
        // folder listed once for them all.
        std::vector<std::string> nomi;
        nomi.reserve(in_ordine.size());
        for (const auto& [k, call] : in_ordine)
            nomi.push_back(nome_file_log(kCategorie[c], call));
        const std::vector<std::string_view> viste_nomi(nomi.begin(), nomi.end());
        const std::vector<fs::path> log_file =
            file_di_riferimento(l.paths.categoria(kCategorie[c]), viste_nomi);
        std::vector<Esito> esiti(in_ordine.size());
        for_blocks(
            in_ordine.size(),
            [&](std::size_t da, std::size_t a) {
                std::string attese_lib, maiuscolo;
                std::string byte_log; // each log read into it, one after the other
                RigheStazione kp, kl; // the station's lines of the pool and of the library
                for (std::size_t i = da; i < a; ++i) {
                    const std::string_view call = in_ordine[i].second;
                    if (l.esclusa.di(call, c))
                        continue;
                    const std::string call12 = call_in_colonna(call);
                    const std::string stazione = stazione_di(call12, c);
                    del_pool.di(call, kp);
                    della_lib.di(call, kl);
                    Esito& esito = esiti[i];
                    const fs::path& file = log_file[i];
                    FileIdentity identita; // as the log was opened, before it was read
                    const std::optional<std::string_view> byte =
                        try_read_bytes_into(file, byte_log, &identita);
                    if (byte)
                        esito.letto.emplace(file, identita);
                    const std::optional<LogArchiviato> log =
                        byte ? LogArchiviato::leggi(*byte) : std::optional<LogArchiviato>();
                    // No file under the station's name (or no regular one), a file that is no log the intake
                    // could have filed, or the log of another call (renamed by hand): not this station's log.
                    if (!log || log->call_log() != call12) {
                        if (pool && lib)
                            esito.rifiuto = pool_e_libreria(*pool, kp, *lib, kl, call12);
                        continue;
                    }
                    // The lines as the log gives them, one by one; where they part, the lines looked at again
                    // side by side to tell which line was lost or changed.
                    if (pool && !pool_come_il_log(kp, *log)) {
                        std::vector<Attesa> attese;
                        attese.reserve(log->record().size());
                        for (const LogArchiviato::Record& rec : log->record())
                            if (record_per_pool(rec.testo))
                                attese.push_back({rec.testo, rec.riga});
                        esito.rifiuto = dove_si_separano(*pool, kp, attese, file, stazione, record_di);
                    }
                    if (lib && !esito.rifiuto &&
                        !libreria_come_il_log(kl, *log, call12, maiuscolo, attese_lib)) {
                        attese_lib.clear();
                        std::vector<std::pair<std::size_t, std::size_t>> pezzi; // start, line of the log
                        std::string riga;
                        for (const LogArchiviato::Riga& r : log->righe_librerie()) {
                            riga_libreria_del_log(r.testo, call12, maiuscolo, riga);
                            if (riga.empty())
                                continue;
                            pezzi.emplace_back(attese_lib.size(), r.riga);
                            attese_lib += riga;
                        }
                        std::vector<Attesa> attese;
                        attese.reserve(pezzi.size());
                        for (std::size_t p = 0; p < pezzi.size(); ++p) {
                            const std::size_t fine =
                                p + 1 < pezzi.size() ? pezzi[p + 1].first : attese_lib.size();
                            attese.push_back(
                                {std::string_view(attese_lib).substr(pezzi[p].first, fine - pezzi[p].first),
                                 pezzi[p].second});
                        }
                        esito.rifiuto = dove_si_separano(*lib, kl, attese, file, stazione,
                                                         [](std::string_view r) { return r; });
                    }
                    esito.col_log = !esito.rifiuto;
                }
            },
            16);
        for (std::size_t i = 0; i < esiti.size(); ++i) {
            if (esiti[i].letto)
                l.letti_uno_per_stazione.push_back(std::move(*esiti[i].letto));
            if (esiti[i].rifiuto) {
                if (esiti[i].rifiuto->call.empty())
                    stazione_del_rifiuto(*esiti[i].rifiuto, in_ordine[i].second, c);
                return esiti[i].rifiuto;
            }
            if (esiti[i].col_log)
                l.col_log[c].insert(in_ordine[i].second);
        }
    }
    return std::nullopt;
}

} // namespace volpe::coerenza
