#include "contest/contest_library_store.h"

#include "common/errors.h"
#include "common/fs_util.h"
#include "common/line_file.h"
#include "common/parallel_blocks.h"
#include "contest/contest_paths.h"
#include "contest/store_formats.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>

#include <sys/stat.h>

namespace volpe {

namespace {

// The first position at or after `p` where a line starts: 0, or just after an LF, or just after a CR that no
// LF follows (the line ends `split_line_views` knows); `byte.size()` when none.
std::size_t inizio_riga(std::string_view byte, std::size_t p) {
    if (p == 0)
        return 0;
    for (; p < byte.size(); ++p) {
        const char prima = byte[p - 1];
        if (prima == '\n' || (prima == '\r' && byte[p] != '\n'))
            return p;
    }
    return byte.size();
}

// Bytes of the contest library per block below which the lines are not shared among the cores.
constexpr std::size_t kByteMinimiPerBlocco = std::size_t{1} << 18;

// The bytes a block reads at a time.
constexpr std::size_t kByteLettiAllaVolta = std::size_t{1} << 16;

// The last position after `da` and before `byte.size()` where a line starts; `da` when none.
std::size_t ultimo_inizio_riga(std::string_view byte, std::size_t da) {
    for (std::size_t p = byte.size(); p-- > da + 1;) {
        const char prima = byte[p - 1];
        if (prima == '\n' || (prima == '\r' && byte[p] != '\n'))
            return p;
    }
    return da;
}

// Hands to `riga`, in file order, the lines of the first `n` bytes of the open file that start at or after
// `da` and before `a`, reading a few tens of kilobytes at a time into `buf`. Sets `cambiato` when the file
// ends before `n` bytes (it changed while read); throws VolpeError 75 on a read error.
void righe_della_parte(const FileDescriptor& fd, const std::filesystem::path& file, std::size_t n,
                       std::size_t da, std::size_t a, std::string& buf,
                       const std::function<void(std::string_view)>& riga, std::atomic<bool>& cambiato) {
    // `buf` holds `len` bytes of the file from `base` on; the next line starts at `cur` in it.
    std::size_t base = da == 0 ? 0 : da - 1;
    std::size_t len = 0;
    const auto fine_file = [&] { return base + len >= n; };
    // Keeps the bytes from `da_tenere` on at the front of the buffer and reads more after them.
    const auto leggi = [&](std::size_t da_tenere) {
        std::memmove(buf.data(), buf.data() + da_tenere, len - da_tenere);
        base += da_tenere;
        len -= da_tenere;
        if (len == buf.size())
            buf.resize(2 * buf.size()); // a line longer than the buffer
        const std::size_t quanti = std::min(buf.size() - len, n - (base + len));
        const long long letti = fd.pread_full(buf.data() + len, quanti, base + len);
        if (letti < 0)
            throw VolpeError(errnum::kPathFileAccess, "cannot read " + file.string(), file.string(),
                             cause_of_errno(errno, ErrorCause::Unreadable));
        len += static_cast<std::size_t>(letti);
        if (static_cast<std::size_t>(letti) != quanti) {
            cambiato = true;
            n = base + len;
        }
    };
    buf.resize(std::max(buf.size(), kByteLettiAllaVolta));
    leggi(0);
    std::size_t cur = da - base;
    if (da > 0)
        for (;;) {
            cur = inizio_riga(std::string_view(buf.data(), len), cur);
            if (cur < len)
                break;
            if (fine_file())
                return;     // no line starts in the part
            leggi(len - 1); // the last byte tells whether the next one starts a line
            cur = 1;
        }
    while (base + cur < a) {
        const std::string_view tenuti(buf.data(), len);
        // Whole lines only: up to the last line start the buffer shows, or to the end of the file.
        const std::size_t taglio = fine_file() ? len : ultimo_inizio_riga(tenuti, cur);
        if (taglio > cur) {
            for (const std::string_view r : split_line_views(tenuti.substr(cur, taglio - cur))) {
                if (base + static_cast<std::size_t>(r.data() - buf.data()) >= a)
                    return;
                riga(r);
            }
            cur = taglio;
        }
        if (fine_file())
            return;
        leggi(cur);
        cur = 0;
    }
}

} // namespace

ContestLibraryStore::ContestLibraryStore(const ContestPaths& paths)
    : file_(store_paths(paths, "1A").libreria_ita_est) {}

void ContestLibraryStore::svuota() {
    gruppi_.prepare(0);
    inizio_gruppi_.clear();
    lavorati_.reset();
}

void ContestLibraryStore::aggiorna() {
    const FileIdentity ora = file_identity(file_.path());
    if (!file_.changed(ora) && stato_ != Stato::Illeggibile)
        return;
    file_.forget();
    svuota();
    ultimo_.valido = false;
    errore_.reset();
    ++letture_;
    if (!ora.exists) {
        stato_ = Stato::Mancante;
        file_.take(ora, nullptr, false);
        return;
    }
    const std::filesystem::path& percorso = file_.path();
    try {
        // A file whose size changed while it was read is read again in one piece.
        struct stat st {};
        const FileDescriptor fd = open_regular(percorso, st);
        if (!fd.valid())
            throw_not_regular(percorso);
        const auto n = static_cast<std::size_t>(st.st_size);
        const std::size_t n_parti = block_count(n, kByteMinimiPerBlocco);
        std::atomic<bool> cambiato = false;
        indicizza(n_parti, [&](std::size_t b, const std::function<void(std::string_view)>& riga) {
            std::string buf;
            righe_della_parte(fd, percorso, n, n * b / n_parti, n * (b + 1) / n_parti, buf, riga, cambiato);
        });
        char oltre = 0;
        if (cambiato || fd.pread_full(&oltre, 1, n) != 0) {
            auto byte = try_read_bytes(percorso);
            if (!byte)
                throw_not_regular(percorso);
            indicizza(1, [&](std::size_t, const std::function<void(std::string_view)>& riga) {
                for (const std::string_view r : split_line_views(*byte))
                    riga(r);
            });
        }
    } catch (const VolpeError& e) {
        stato_ = Stato::Illeggibile;
        errore_ = e;
        svuota();
        return;
    }
    file_.take(ora, nullptr, true);
    stato_ = Stato::Letta;
}

void ContestLibraryStore::indicizza(std::size_t n_parti, const RighePerParte& righe) {
    // The lines grouped by worked call: one group per call, holding the titolare and category of each of its
    // lines in file order. A station's reverse QSOs are all in the group of its own call, so checking one
    // station reads one small group instead of one line of the file per QSO.
    //
    // Each part of the file, on a core of its own, takes its lines' keys and numbers the calls it meets; the
    // parts' numbers are then made one numbering, and each part puts its lines' titolari in their groups'
    // places, again on a core of its own.
    struct Voce {
        Key14 lavorato;
        std::uint32_t gruppo; // the block's own number of the call
    };
    struct Blocco {
        std::vector<Voce> voci;
        KeyTable numeri;
        std::vector<Key14> call;          // per block number, the call
        std::vector<std::uint32_t> posto; // per block number: its count, then where its next line goes
    };
    std::vector<Blocco> blocchi(n_parti);
    for_blocks(
        n_parti,
        [&](std::size_t da, std::size_t a) {
            for (std::size_t b = da; b < a; ++b) {
                Blocco& blocco = blocchi[b];
                righe(b, [&blocco](std::string_view riga) {
                    // Titolare 1-12, worked call 13-24 (blanks around it removed), category 32-33: a line
                    // too short for a whole category has no key.
                    if (riga.size() < 33)
                        return;
                    const Key14 call = Key14::of_column(campo(riga, colonne_libreria_totale::kCallLavorato));
                    const auto nuovo = static_cast<std::uint32_t>(blocco.call.size());
                    const std::uint32_t g = blocco.numeri.insert(call, nuovo);
                    if (g == nuovo) {
                        blocco.call.push_back(call);
                        blocco.posto.push_back(0);
                    }
                    ++blocco.posto[g];
                    blocco.voci.push_back({Key14::of(campo(riga, colonne_libreria_totale::kCall),
                                                     campo(riga, colonne_libreria_totale::kCategoria)),
                                           g});
                });
            }
        },
        1);
    // One numbering, in order of first appearance in the file; each block's lines of a group follow those
    // of the blocks before it.
    gruppi_.prepare(0);
    std::vector<std::uint32_t> conta;
    std::vector<std::vector<std::uint32_t>> gruppo_di(n_parti);
    for (std::size_t b = 0; b < n_parti; ++b) {
        Blocco& blocco = blocchi[b];
        gruppo_di[b].resize(blocco.call.size());
        for (std::size_t l = 0; l < blocco.call.size(); ++l) {
            const auto nuovo = static_cast<std::uint32_t>(conta.size());
            const std::uint32_t g = gruppi_.insert(blocco.call[l], nuovo);
            if (g == nuovo)
                conta.push_back(0);
            gruppo_di[b][l] = g;
            const std::uint32_t prima = conta[g];
            conta[g] += blocco.posto[l];
            blocco.posto[l] = prima; // for now: the lines of the group in the blocks before
        }
    }
    inizio_gruppi_.assign(conta.size() + 1, 0);
    for (std::size_t g = 0; g < conta.size(); ++g)
        inizio_gruppi_[g + 1] = inizio_gruppi_[g] + conta[g];
    // Every place is written below, each block's on its own core.
    lavorati_.reset(new Key14[inizio_gruppi_.back()]);
    for_blocks(
        n_parti,
        [&](std::size_t da, std::size_t a) {
            for (std::size_t b = da; b < a; ++b) {
                Blocco& blocco = blocchi[b];
                for (std::size_t l = 0; l < blocco.posto.size(); ++l)
                    blocco.posto[l] += inizio_gruppi_[gruppo_di[b][l]];
                for (const Voce& v : blocco.voci)
                    lavorati_[blocco.posto[v.gruppo]++] = v.lavorato;
            }
        },
        1);
}

const KeyTable& ContestLibraryStore::titolari_del_call(std::string_view categoria,
                                                       std::string_view call) const {
    // The lines of the call's group in that category are put in a table of their own, small enough to stay in
    // the processor's cache.
    if (!ultimo_.valido || ultimo_.call != call || ultimo_.categoria != categoria) {
        ultimo_.valido = true;
        ultimo_.call.assign(call);
        ultimo_.categoria.assign(categoria);
        // A trimmed worked call holds at most 12 characters: a longer call has no group.
        const auto g = call.size() <= 12 ? gruppi_.find(Key14::of_text(call)) : std::nullopt;
        const std::size_t da = g ? inizio_gruppi_[*g] : 0;
        const std::size_t a = g ? inizio_gruppi_[*g + 1] : 0;
        // A key's category (its 13th and 14th bytes) is bits 16 to 31 of its low half.
        const std::uint64_t cat = Key14::of({}, categoria).low;
        const std::uint64_t maschera_cat = 0xFFFF0000ULL;
        std::size_t n = 0;
        for (std::size_t k = da; k < a; ++k)
            n += (lavorati_[k].low & maschera_cat) == cat;
        ultimo_.titolari.prepare(n);
        for (std::size_t k = da; k < a; ++k)
            if ((lavorati_[k].low & maschera_cat) == cat)
                ultimo_.titolari.insert(lavorati_[k]);
    }
    return ultimo_.titolari;
}

bool ContestLibraryStore::contiene(std::string_view titolare12, std::string_view categoria,
                                   std::string_view call) const {
    if (titolare12.size() != 12 || categoria.size() != 2)
        return false;
    return titolari_del_call(categoria, call).contains(Key14::of(titolare12, categoria));
}

} // namespace volpe
