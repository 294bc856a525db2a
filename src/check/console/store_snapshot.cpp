/*
 * Holds the contest's library, pool, duplicate and participant files in memory and rereads each
 * one only when its stat fingerprint (existence, size, nanosecond mtime, inode) changes. aggiorna
 * must run before any lookup: it rereads what changed and rebuilds the matching indexes. These map
 * owner, call, owner plus locator, and call pairs to positions in righe_ or pool_. Those rows are
 * string_views into each File's byte buffer, so an index is rebuilt whenever its bytes are
 * replaced. The foreign-Italian library has its own refresh with a Mancante, Illeggibile or Letta
 * state. Each lookup returns a static empty vector when nothing matches.
 */
#include "check/console/store_snapshot.h"

#include "common/line_file.h"
#include "common/text.h"
#include "contest/contest_paths.h"
#include "contest/qso_record.h"
#include "contest/store_formats.h"

#include <sys/stat.h>

namespace volpe {

namespace {

// The key of an owner's lines in one locator.
void chiave_titolare_locatore(std::string& chiave, std::string_view owner, std::string_view locatore) {
    // The newline separator keeps "AB"+"CD" distinct from "A"+"BCD".
    chiave.assign(owner);
    chiave += '\n';
    chiave += locatore;
}

// The key of a QSO of the contest library.
void chiave_qso(std::string& chiave, std::string_view owner12, std::string_view categoria,
                std::string_view call) {
    // Owner, category and call are joined by newlines, so no two different triples build the same
    // key.
    chiave.assign(owner12);
    chiave += '\n';
    chiave += categoria;
    chiave += '\n';
    chiave += call;
}

} // namespace

// A usable line holds at least the 12-character owner, the 12-character call and the 6-character
// locator, and carries no ERROR or DELETED flag.
bool riga_libreria_usabile(std::string_view riga) {
    return riga.size() >= 30 && riga.find("ERROR") == std::string_view::npos &&
           riga.find("DELETED") == std::string_view::npos;
}

// Band libraries and QSO pools come from both categories; the participants, the foreign-Italian
// library and the duplicates come from the 1A paths only.
StoreSnapshot::StoreSnapshot(const ContestPaths& paths) {
    lib_1a_.percorso = store_paths(paths, "1A").lib_banda;
    lib_2a_.percorso = store_paths(paths, "2A").lib_banda;
    partecipanti_file_.percorso = store_paths(paths, "1A").partecipanti_ita;
    lib_ita_est_.percorso = store_paths(paths, "1A").libreria_ita_est;
    pool_1a_.percorso = store_paths(paths, "1A").somma_qso;
    pool_2a_.percorso = store_paths(paths, "2A").somma_qso;
    doppi_.percorso = store_paths(paths, "1A").qso_doppi;
}

// A pool line is a record followed by an 18-character tail whose last 12 characters are the owner.
// Lines under 12 characters are kept but are not marked as QSOs.
RigaPool leggi_riga_pool(std::string_view riga) {
    RigaPool p;
    p.riga = riga;
    if (riga.size() < 12)
        return p;
    // Lines of 18 or fewer characters get an empty record.
    const std::string_view record = riga.size() > 18 ? riga.substr(0, riga.size() - 18) : std::string_view{};
    const auto campi = campi_record_vista(record);
    if (!campi)
        return p;
    p.qso = true;
    p.owner = rtrim_view(riga.substr(riga.size() - 12));
    // The worked call as every reader cuts it: 12 characters.
    p.call = rtrim_view(campi->campo[2].substr(0, 12));
    p.campo_ora = campi->campo[1];
    // ora_non_numerica gets the 1-based position of the first non-digit among the first four time
    // characters, so "12a5" gives 3. When all four are digits it keeps its initial value.
    for (std::size_t k = 0; k < 4 && k < p.campo_ora.size(); ++k)
        if (p.campo_ora[k] < '0' || p.campo_ora[k] > '9') {
            p.ora_non_numerica = static_cast<int>(k) + 1;
            break;
        }
    p.ora = rtrim_view(p.campo_ora.substr(0, 8));
    p.minuti = minuti_ora_qso(p.ora);
    p.modo = trim_view(campi->campo[3]);
    p.km = val(campi->campo[10]);
    // The received number is kept as its last three digits, padded with zeros: 7 becomes "0007"
    // and then "007", while 1234 becomes "234".
    const std::string numero = num_plain(val(campi->campo[7]));
    const std::string tre = right("0000" + numero, 3);
    for (std::size_t k = 0; k < 3; ++k)
        p.ricevuto[k] = k < tre.size() ? tre[k] : '0';
    // The duplicate marker ";D" sits just before the 18-character tail.
    p.doppio = riga.size() >= 20 && riga.substr(riga.size() - 20, 2) == ";D";
    return p;
}

StoreSnapshot::Impronta StoreSnapshot::impronta_di(const std::filesystem::path& file) {
    struct stat st {};
    // A missing file gives a default fingerprint, so a file that stays missing compares equal and
    // is not reread.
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
    // An unchanged file that was already read is left as it is, and false tells the caller no
    // reindex is needed.
    if (f.letto && ora == f.impronta)
        return false;
    // The file is held as read and its lines are views into it: no copy of each line.
    f.righe.clear();
    f.byte.clear();
    // A missing or unreadable file leaves no lines but still counts as read, so its index is
    // rebuilt empty.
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

// Each index is rebuilt only when one of its own files changed. Both categories are indexed
// together, so a change in either one rebuilds the whole index.
void StoreSnapshot::aggiorna() {
    const bool lib_1a = rileggi(lib_1a_);
    const bool lib_2a = rileggi(lib_2a_);
    if (lib_1a || lib_2a)
        indicizza();
    const bool pool_1a = rileggi(pool_1a_);
    const bool pool_2a = rileggi(pool_2a_);
    if (pool_1a || pool_2a)
        indicizza_pool();
    if (rileggi(doppi_))
        indicizza_doppi();
    if (rileggi(partecipanti_file_)) {
        partecipanti_.assign(partecipanti_file_.righe.begin(), partecipanti_file_.righe.end());
        per_partecipante_.clear();
        pezzi_partecipanti_.clear();
        for (std::size_t k = 0; k < partecipanti_.size(); ++k) {
            const std::string& p = partecipanti_[k];
            // Participants are grouped by the call trimmed from mid(p, 1, 12); the category comes
            // from mid(p, 20, 2).
            per_partecipante_[trim(mid(p, 1, 12))].push_back(k);
            // The pieces a 12-character text can be found as: every 12 characters of the line.
            const std::string categoria = mid(p, 20, 2);
            // Every 12-character window of the line is stored with the category appended, so a
            // 40-character line adds 29 keys. This lets a 12-character search take a single
            // lookup.
            for (std::size_t j = 0; j + 12 <= p.size(); ++j)
                pezzi_partecipanti_.insert(p.substr(j, 12) + categoria);
        }
    }
}

bool StoreSnapshot::partecipante_contiene(std::string_view testo, std::string_view categoria) const {
    // The set lookup serves only a 12-character text with a 2-character category; any other query
    // scans every participant line.
    if (testo.size() == 12 && categoria.size() == 2) {
        std::string chiave(testo);
        chiave += categoria;
        return pezzi_partecipanti_.find(std::string_view(chiave)) != pezzi_partecipanti_.end();
    }
    for (const std::string& p : partecipanti_)
        if (mid(p, 20, 2) == categoria && p.find(testo) != std::string::npos)
            return true;
    return false;
}

void StoreSnapshot::aggiorna_libreria_ita_est() {
    File& f = lib_ita_est_;
    const Impronta ora = impronta_di(f.percorso);
    // Unlike rileggi, a previous unreadable state forces a retry even when the fingerprint has not
    // changed.
    if (f.letto && ora == f.impronta && stato_ita_est_ != StatoLibreria::Illeggibile)
        return;
    f.righe.clear();
    f.byte.clear();
    qso_ita_est_.clear();
    errore_ita_est_.reset();
    // While the read is under way the file is not marked read; on failure it stays unread and
    // keeps its old fingerprint, so the next call tries again.
    f.letto = false;
    ++letture_;
    if (!ora.esiste) {
        stato_ita_est_ = StatoLibreria::Mancante;
        f.impronta = ora;
        f.letto = true;
        return;
    }
    try {
        auto byte = try_read_bytes(f.percorso);
        if (!byte)
            throw VolpeError(errnum::kPathFileAccess, "not a regular file", f.percorso.string(),
                             CausaErrore::NonFileNormale);
        f.byte = std::move(*byte);
    } catch (const VolpeError& e) {
        stato_ita_est_ = StatoLibreria::Illeggibile;
        errore_ita_est_ = e;
        f.byte.clear();
        return;
    }
    f.righe = split_line_views(f.byte);
    std::string chiave;
    for (const std::string_view v : f.righe) {
        const auto riga = leggi_libreria_totale(v);
        // Lines the parser rejects, and lines whose category is not exactly two characters, add no
        // key.
        if (!riga || riga->categoria.size() != 2)
            continue;
        chiave_qso(chiave, v.substr(0, 12), riga->categoria, trim_view(riga->call_lavorato));
        if (qso_ita_est_.find(std::string_view(chiave)) == qso_ita_est_.end())
            qso_ita_est_.insert(chiave);
    }
    f.impronta = ora;
    f.letto = true;
    stato_ita_est_ = StatoLibreria::Letta;
}

bool StoreSnapshot::qso_in_libreria_ita_est(std::string_view owner12, std::string_view categoria,
                                            std::string_view call) const {
    std::string chiave;
    chiave_qso(chiave, owner12, categoria, call);
    return qso_ita_est_.find(std::string_view(chiave)) != qso_ita_est_.end();
}

// Rows of the 1A library come first and then the 2A rows; every index stores positions in righe_.
void StoreSnapshot::indicizza() {
    righe_.clear();
    righe_.reserve(lib_1a_.righe.size() + lib_2a_.righe.size());
    per_titolare_.clear();
    per_call_.clear();
    per_titolare_locatore_.clear();
    std::string chiave;
    // conta counts how often each locator occurs for a call, using a linear search. For "JN54",
    // "jn54", "JN54" the exact counts are JN54:2 and jn54:1, and the upper-case count is JN54:3.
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
            // The owner is right-trimmed but the call keeps all 12 characters, so per_call_ and
            // con_call expect the padded call.
            RigaLibreria l{v, std::string(rtrim_view(v.substr(0, 12))), std::string(v.substr(12, 12)),
                           std::string(v.substr(24, 6))};
            l.locatore_maiuscolo = upper_ascii(l.locatore);
            const std::size_t k = righe_.size();
            // If one owner's lines are split apart, try_emplace finds the existing entry and
            // appends to it, so the index stays correct and only costs extra lookups.
            if (del_titolare == nullptr || l.owner != ultimo_titolare) {
                auto& voce = *per_titolare_.try_emplace(l.owner).first;
                ultimo_titolare = voce.first;
                del_titolare = &voce.second;
            }
            del_titolare->push_back(k);
            chiave_titolare_locatore(chiave, l.owner, l.locatore);
            auto nel_locatore = per_titolare_locatore_.find(std::string_view(chiave));
            if (nel_locatore == per_titolare_locatore_.end())
                nel_locatore = per_titolare_locatore_.emplace(chiave, std::vector<std::size_t>{}).first;
            nel_locatore->second.push_back(k);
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

// Every pool line goes into pool_ in file order, QSO or not, so positions follow the lines. Only
// QSO lines are indexed, and prima_ora_errata_ keeps the first QSO with a non-numeric time, or the
// maximum size_t if there is none.
void StoreSnapshot::indicizza_pool() {
    pool_.clear();
    pool_.reserve(pool_1a_.righe.size() + pool_2a_.righe.size());
    pool_per_titolare_.clear();
    pool_per_call_.clear();
    prima_ora_errata_ = static_cast<std::size_t>(-1);
    std::string_view ultimo_titolare;
    std::vector<std::size_t>* del_titolare = nullptr;
    for (const File* f : {&pool_1a_, &pool_2a_})
        for (const std::string_view v : f->righe) {
            RigaPool p = leggi_riga_pool(v);
            // The category comes from the file the line was read from.
            p.categoria = f == &pool_1a_ ? "1A" : "2A";
            const std::size_t k = pool_.size();
            if (p.qso) {
                // A station's QSOs stand together in a pool: its entry is looked up when the owner changes.
                if (del_titolare == nullptr || p.owner != ultimo_titolare) {
                    auto& voce = *pool_per_titolare_.try_emplace(std::string(p.owner)).first;
                    ultimo_titolare = voce.first;
                    del_titolare = &voce.second;
                }
                del_titolare->push_back(k);
                pool_per_call_[std::string(p.call)].push_back(k);
                if (p.ora_non_numerica != 0 && prima_ora_errata_ == static_cast<std::size_t>(-1))
                    prima_ora_errata_ = k;
            }
            pool_.push_back(p);
        }
}

std::string StoreSnapshot::chiave_coppia(std::string_view a, std::string_view b) {
    std::string k;
    k.reserve(a.size() + b.size() + 1);
    k.append(a);
    k.push_back('\n');
    k.append(b);
    return k;
}

void StoreSnapshot::indicizza_doppi() {
    coppie_doppie_.clear();
    for (const std::string_view v : doppi_.righe) {
        if (v.size() <= 12)
            continue;
        const std::string owner(trim_view(v.substr(0, 12)));
        const auto campi = campi_record_vista(v.substr(12));
        if (!campi)
            continue;
        const std::string call(trim_view(campi->campo[2]));
        // Each pair is stored in both orders, so coppia_doppia gives the same answer whatever
        // order its calls are in.
        coppie_doppie_.try_emplace(chiave_coppia(owner, call), 1);
        coppie_doppie_.try_emplace(chiave_coppia(call, owner), 1);
    }
}

bool StoreSnapshot::coppia_doppia(std::string_view call_a, std::string_view call_b) const {
    return coppie_doppie_.find(chiave_coppia(call_a, call_b)) != coppie_doppie_.end();
}

const std::vector<std::size_t>& StoreSnapshot::pool_del_titolare(std::string_view owner) const {
    // A static empty vector lets callers always receive a valid reference, even when the owner is
    // unknown.
    static const std::vector<std::size_t> nessuna;
    auto it = pool_per_titolare_.find(owner);
    return it == pool_per_titolare_.end() ? nessuna : it->second;
}

const std::vector<std::size_t>& StoreSnapshot::pool_con_call(std::string_view call) const {
    static const std::vector<std::size_t> nessuna;
    auto it = pool_per_call_.find(call);
    return it == pool_per_call_.end() ? nessuna : it->second;
}

// Filters the call's QSOs down to those whose right-trimmed owner equals owner.
std::vector<std::size_t> StoreSnapshot::pool_coppia(std::string_view owner, std::string_view call) const {
    std::vector<std::size_t> out;
    for (const std::size_t k : pool_con_call(call))
        if (pool_[k].owner == owner)
            out.push_back(k);
    return out;
}

const std::vector<std::size_t>& StoreSnapshot::del_titolare(std::string_view owner) const {
    static const std::vector<std::size_t> nessuna;
    auto it = per_titolare_.find(owner);
    return it == per_titolare_.end() ? nessuna : it->second;
}

const std::vector<std::size_t>& StoreSnapshot::del_titolare_nel_locatore(std::string_view owner,
                                                                         std::string_view locatore) const {
    static const std::vector<std::size_t> nessuna;
    std::string chiave;
    chiave_titolare_locatore(chiave, owner, locatore);
    auto it = per_titolare_locatore_.find(std::string_view(chiave));
    return it == per_titolare_locatore_.end() ? nessuna : it->second;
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

std::string StoreSnapshot::provincia(std::string_view call) const {
    const auto& righe = partecipante(call);
    // The province is the last two characters of the call's last participant line; an unknown call
    // gives an empty string.
    return righe.empty() ? std::string() : right(partecipanti_[righe.back()], 2);
}

} // namespace volpe
