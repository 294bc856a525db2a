#include "check/time/duration.h"

#include "common/fs_util.h"
#include "common/line_file.h"
#include "common/text.h"
#include "contest/transazione.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <set>
#include <utility>

namespace volpe {

namespace fs = std::filesystem;

std::optional<int> minuti_del_giorno(std::string_view hh_mm) {
    const std::size_t due_punti = hh_mm.find(':');
    if (due_punti == std::string_view::npos)
        return std::nullopt;
    const std::string_view h = trim_view(hh_mm.substr(0, due_punti));
    const std::string_view m = trim_view(hh_mm.substr(due_punti + 1));
    if (h.empty() || m.empty() || !is_all_digits(h) || !is_all_digits(m) || h.size() > 2 || m.size() > 2)
        return std::nullopt;
    const int ore = static_cast<int>(val(h));
    const int minuti = static_cast<int>(val(m));
    if (ore > 23 || minuti > 59)
        return std::nullopt;
    return ore * 60 + minuti;
}

std::string ora_con_due_punti(std::string_view ora) {
    return left(ora, 2) + ":" + right(ora, 2);
}

RisultatoDurata durata_contest(const StoreSnapshot& snapshot, std::string_view categoria,
                               std::string_view call) {
    RisultatoDurata out;
    std::vector<std::string> ore;
    for (const std::size_t k : snapshot.pool_del_titolare(call)) {
        const RigaPool& p = snapshot.pool()[k];
        if (p.categoria() != categoria)
            continue;
        ore.push_back(ora_con_due_punti(p.ora()));
        out.ultima_riga = std::string(p.riga);
    }
    out.durata.n_qso = static_cast<int>(ore.size());
    if (ore.empty())
        return out;
    out.durata.primo = ore.front();
    out.durata.ultimo = ore.back();
    const auto primo = minuti_del_giorno(ore.front());
    const auto ultimo = minuti_del_giorno(ore.back());
    if (!primo || !ultimo) {
        out.esito = EsitoDurata::OraNonValida;
        return out;
    }
    int d = *ultimo - *primo;
    if (d < 0)
        d = 1440 - (-d);
    out.durata.ore = d / 60;
    out.durata.minuti = d - 60 * out.durata.ore;
    if (out.durata.n_qso > 10 && out.durata.ore == 0 && out.durata.minuti == 0)
        out.durata.ore = 24;
    out.esito = EsitoDurata::Calcolata;
    return out;
}

std::vector<std::string> righe_durata(const DurataContest& d, std::string_view call) {
    return {
        " il tempo intercorso fra il primo qso e",
        " l'ultimo qso del contest \xE8 stato di: ",
        " ",
        "      " + std::to_string(d.ore) + " ore  e  " + std::to_string(d.minuti) + "  minuti",
        " ",
        "      call = " + std::string(call),
        "      primo  qso ore :" + d.primo,
        "      ultimo qso ore :" + d.ultimo,
    };
}

namespace {

// A station's key in tempi.txt: the category and the call of its line (`stazione_di_tempi`).
using ChiaveTempi = std::pair<std::string, std::string>;

// What this process knows of a tempi.txt: the file's identity when it last read or wrote it, the stations its
// lines hold and whether it ends with a line end (or is empty). The file holds one line per station already
// checked: reading it whole at every station only to learn that the station is not there yet made each
// station's check cost what the whole contest holds.
struct TempiNoti {
    IdentitaFile identita;
    std::set<ChiaveTempi> stazioni;
    bool chiuso = true;
};

// The notes kept, by file; one lock, held only to take a note out or put it back.
struct MemoriaTempi {
    std::mutex mutex;
    std::map<fs::path, TempiNoti> per_file;
};

MemoriaTempi& memoria_tempi() {
    static MemoriaTempi memoria;
    return memoria;
}

// The note of `file` when the file is still as it was noted (`identita` taken now), else nothing. The note is
// taken out of the cache either way: while the file is being written none is kept, so a write that fails
// leaves none and the next call reads the file.
std::optional<TempiNoti> togli_nota(const fs::path& file, const IdentitaFile& identita) {
    MemoriaTempi& m = memoria_tempi();
    std::lock_guard lock(m.mutex);
    const auto it = m.per_file.find(file);
    if (it == m.per_file.end())
        return std::nullopt;
    TempiNoti nota = std::move(it->second);
    m.per_file.erase(it);
    if (!(nota.identita == identita))
        return std::nullopt;
    return nota;
}

// The note of what was read (`contenuto` nothing: the file could not be read, and holds no station).
TempiNoti nota_di(const IdentitaFile& identita, const std::optional<std::string>& contenuto) {
    TempiNoti nota;
    nota.identita = identita;
    if (!contenuto)
        return nota;
    for (std::string_view l : split_line_views(*contenuto)) {
        const auto [categoria, call] = stazione_di_tempi(l);
        nota.stazioni.emplace(categoria, call);
    }
    nota.chiuso = contenuto->empty() || contenuto->back() == '\n';
    return nota;
}

// Keeps `nota` (what this process's own write left in the file) under the file's identity taken again now.
// The folder is held by this process while it writes, so the identity after the write is the write's own;
// a size other than the one the write left means another writer too, and then nothing is kept.
void rimetti_nota(const fs::path& file, TempiNoti nota, std::uintmax_t dimensione) {
    nota.identita = identita_file(file);
    if (!nota.identita.regolare || nota.identita.dimensione != dimensione)
        return;
    MemoriaTempi& m = memoria_tempi();
    std::lock_guard lock(m.mutex);
    m.per_file.insert_or_assign(file, std::move(nota));
}

} // namespace

void appendi_tempi(const ContestPaths& paths, const std::string& riga) {
    // One line per station: the line an earlier or interrupted check of the same station left (same category
    // in columns 1-2, same call in 5-16) is replaced, so a check run again never adds a second one.
    const fs::path file = paths.in_field_day("tempi.txt");
    const auto stazione = stazione_di_tempi;
    const auto questa = stazione(riga);
    const ChiaveTempi chiave(questa.first, questa.second);
    // The identity is taken before the read: a change made meanwhile leaves one that no longer matches, and
    // the next call reads the file again.
    const IdentitaFile prima = identita_file(file);
    std::optional<TempiNoti> nota = togli_nota(file, prima);
    std::optional<std::string> ora;
    if (!nota) {
        ora = try_read_bytes(file);
        nota = nota_di(prima, ora);
    }
    if (!nota->stazioni.contains(chiave) && nota->chiuso) {
        // A station's first line is appended: what the file holds is not written again.
        Transazione t(paths);
        t.aggiungi(file, riga + "\r\n");
        t.esegui();
        const std::uintmax_t dimensione = (ora ? ora->size() : nota->identita.dimensione) + riga.size() + 2;
        nota->stazioni.insert(chiave);
        rimetti_nota(file, std::move(*nota), dimensione);
        return;
    }
    if (!ora) {
        // The note said the station is there: its line is taken out of the file as it is now.
        ora = try_read_bytes(file);
        nota = nota_di(prima, ora);
    }
    std::string testo;
    if (ora)
        for (std::string_view l : split_line_views(*ora))
            if (stazione(l) != questa) {
                testo += l;
                testo += "\r\n";
            }
    testo += riga + "\r\n";
    const std::uintmax_t dimensione = testo.size();
    sostituisci_file(paths, file, std::move(testo));
    nota->stazioni.insert(chiave);
    nota->chiuso = true;
    rimetti_nota(file, std::move(*nota), dimensione);
}

RisultatoDurata calcola_durata_contest(const ContestPaths& paths, const StoreSnapshot& snapshot,
                                       std::string_view categoria, std::string_view call,
                                       std::vector<std::string>& righe) {
    RisultatoDurata r = durata_contest(snapshot, categoria, call);
    if (r.esito != EsitoDurata::Calcolata)
        return r;
    righe = righe_durata(r.durata, call);
    appendi_tempi(paths, tracciato_tempi(categoria, call, r.durata.n_qso, r.durata.ore, r.durata.minuti));
    return r;
}

} // namespace volpe
