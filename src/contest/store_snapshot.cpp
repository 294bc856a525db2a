#include "contest/store_snapshot.h"

#include "common/errors.h"
#include "common/line_file.h"
#include "common/tabella_fissa.h"
#include "common/text.h"
#include "contest/contest_paths.h"
#include "contest/foreign_files.h"
#include "contest/record_qso.h"
#include "contest/store_formats.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>

#include <sys/stat.h>

namespace volpe {

bool riga_libreria_usabile(std::string_view riga) {
    return riga.size() >= 30 && riga.find("ERROR") == std::string_view::npos &&
           riga.find("DELETED") == std::string_view::npos;
}

StoreSnapshot::StoreSnapshot(const ContestPaths& paths) : paths_(&paths) {
    lib_1a_.percorso = store_paths(paths, "1A").lib_banda;
    lib_2a_.percorso = store_paths(paths, "2A").lib_banda;
    partecipanti_file_.percorso = store_paths(paths, "1A").partecipanti_ita;
    lib_ita_est_.percorso = store_paths(paths, "1A").libreria_ita_est;
    contest_.percorso = store_paths(paths, "1A").somma_qso_tutti;
    pool_1a_.percorso = store_paths(paths, "1A").somma_qso;
    pool_2a_.percorso = store_paths(paths, "2A").somma_qso;
    doppi_.percorso = store_paths(paths, "1A").qso_doppi;
}

std::uint64_t testo_breve(std::string_view testo) {
    if (testo.size() > 7)
        return 0;
    std::uint64_t n = testo.size() + 1;
    for (std::size_t k = 0; k < testo.size(); ++k)
        n |= static_cast<std::uint64_t>(static_cast<unsigned char>(testo[k])) << (8 * (k + 1));
    return n;
}

bool stessa_ora(const RigaPool& a, const RigaPool& b) {
    return stesso_breve(a.ora_breve, b.ora_breve, [&] { return a.ora() == b.ora(); });
}

bool stesso_modo(const RigaPool& a, const RigaPool& b) {
    return stesso_breve(a.modo_breve, b.modo_breve, [&] { return a.modo() == b.modo(); });
}

RigaPool leggi_riga_pool(std::string_view riga) {
    RigaPool p;
    p.riga = riga;
    if (riga.size() < kCodaCallPool)
        return p;
    const std::string_view record = record_di_pool(riga, kCodaSommaQso);
    const auto campi = campi_record_vista(record);
    if (!campi)
        return p;
    p.qso = true;
    // Where a view into the line stands in it.
    const auto campo = [riga](std::string_view v) {
        return RigaPool::Campo{static_cast<std::uint32_t>(v.empty() ? 0 : v.data() - riga.data()),
                               static_cast<std::uint32_t>(v.size())};
    };
    p.n_owner = static_cast<std::uint8_t>(rtrim_view(call_di_pool(riga)).size());
    // The worked call as every reader cuts it: 12 characters.
    p.campo_call = campo(rtrim_view(campi->campo[2].substr(0, 12)));
    const std::string_view campo_ora = campi->campo[1];
    p.campo_ora_ = campo(campo_ora);
    for (std::size_t k = 0; k < 4 && k < campo_ora.size(); ++k)
        if (campo_ora[k] < '0' || campo_ora[k] > '9') {
            p.ora_non_numerica = static_cast<std::int8_t>(k + 1);
            break;
        }
    p.n_ora = static_cast<std::uint8_t>(rtrim_view(campo_ora.substr(0, 8)).size());
    p.minuti = minuti_ora_qso(p.ora());
    p.campo_modo = campo(trim_view(campi->campo[3]));
    p.ora_breve = testo_breve(p.ora());
    p.modo_breve = testo_breve(p.modo());
    p.km = val(campi->campo[10]);
    const double ricevuto = val(campi->campo[7]);
    if (ricevuto >= 0 && ricevuto < 1e15 && ricevuto == std::floor(ricevuto)) {
        // A whole number prints as its plain digits: the last three, zeros in front, without formatting it.
        auto resto = static_cast<long long>(ricevuto) % 1000;
        for (int k = 2; k >= 0; --k, resto /= 10)
            p.ricevuto[k] = static_cast<char>('0' + resto % 10);
    } else {
        const std::string numero = num_plain(ricevuto);
        const std::string tre = right("0000" + numero, 3);
        for (std::size_t k = 0; k < 3; ++k)
            p.ricevuto[k] = k < tre.size() ? tre[k] : '0';
    }
    p.doppio = doppio_di_pool(riga);
    const ValoriScambio valori = valori_scambio(*campi);
    p.codice_modo = valori.codice_modo;
    p.valore_inviato = valori.inviato;
    p.valore_ricevuto = valori.ricevuto;
    p.campo_scambio = campo(valori.scambio);
    return p;
}

StoreSnapshot::Impronta StoreSnapshot::impronta_di(const std::filesystem::path& file) {
    return identita_file(file);
}

namespace {

// The files' size from which the snapshot reads and indexes them side by side.
constexpr std::uintmax_t kDimensioneInParallelo = 4 << 20;

} // namespace

std::optional<StoreSnapshot::Lettura> StoreSnapshot::leggi_se_cambiato(const File& f, const Impronta& ora) {
    if (f.letto && ora == f.impronta)
        return std::nullopt;
    Lettura l;
    // The status taken before the read: a change made while reading shows at the next look.
    l.impronta = ora;
    if (ora.esiste) {
        auto byte = try_read_bytes(f.percorso);
        if (byte)
            l.byte = std::move(*byte);
    }
    return l;
}

void StoreSnapshot::prendi(File& f, Lettura&& l) {
    // The file is held as read and its lines are views into it: no copy of each line. The lines are split
    // once the bytes stand where they stay.
    f.righe.clear();
    f.byte = std::make_shared<const std::string>(std::move(l.byte));
    f.impronta = l.impronta;
    f.letto = true;
    ++letture_;
}

bool StoreSnapshot::rileggi(File& f) {
    auto letta = leggi_se_cambiato(f, impronta_di(f.percorso));
    if (!letta)
        return false;
    prendi(f, std::move(*letta));
    f.righe = split_line_views(*f.byte);
    return true;
}

void StoreSnapshot::aggiorna() {
    // The files are read side by side; only when every read succeeded does the snapshot take them, so a
    // failed read leaves it as it was.
    File* const file[] = {&lib_1a_, &lib_2a_, &pool_1a_, &pool_2a_, &doppi_, &partecipanti_file_};
    constexpr std::size_t n = std::size(file);
    // Only the files that changed are read, side by side when they are large: small files are read and
    // indexed one after the other, and nothing at all is started when no file changed.
    std::array<Impronta, n> ora;
    std::uintmax_t dimensione = 0;
    bool da_leggere = false;
    for (std::size_t k = 0; k < n; ++k) {
        ora[k] = impronta_di(file[k]->percorso);
        if (!file[k]->letto || !(ora[k] == file[k]->impronta)) {
            da_leggere = true;
            dimensione += ora[k].dimensione;
        }
    }
    if (!da_leggere)
        return;
    const std::size_t uno_per_filo = dimensione >= kDimensioneInParallelo ? 1 : n;
    std::array<std::optional<Lettura>, n> letti;
    per_blocchi(
        n,
        [&](std::size_t da, std::size_t a) {
            for (std::size_t k = da; k < a; ++k)
                letti[k] = leggi_se_cambiato(*file[k], ora[k]);
        },
        uno_per_filo);
    std::array<bool, n> cambiato{};
    for (std::size_t k = 0; k < n; ++k)
        if (letti[k]) {
            prendi(*file[k], std::move(*letti[k]));
            cambiato[k] = true;
        }
    per_blocchi(
        n,
        [&](std::size_t da, std::size_t a) {
            for (std::size_t k = da; k < a; ++k)
                if (cambiato[k])
                    file[k]->righe = split_line_views(*file[k]->byte);
        },
        uno_per_filo);
    // Each index is made from its own files, all of them at once.
    std::vector<std::function<void()>> indici;
    if (cambiato[0] || cambiato[1])
        indici.emplace_back([this] { indicizza(); });
    if (cambiato[2] || cambiato[3])
        indici.emplace_back([this] { indicizza_pool(); });
    if (cambiato[4])
        indici.emplace_back([this] { indicizza_doppi(); });
    if (cambiato[5])
        indici.emplace_back([this] { indicizza_partecipanti(); });
    insieme(indici, uno_per_filo);
}

void StoreSnapshot::aggiorna_partecipanti() {
    if (rileggi(partecipanti_file_))
        indicizza_partecipanti();
}

void StoreSnapshot::indicizza_partecipanti() {
    partecipanti_ = ElencoPartecipanti(
        std::vector<std::string>(partecipanti_file_.righe.begin(), partecipanti_file_.righe.end()));
    indice_province_.svuota();
    province_.clear();
    std::size_t pezzi = 0;
    for (const Partecipante& s : partecipanti_)
        pezzi += s.riga().size() >= 12 ? s.riga().size() - 11 : 0;
    pezzi_partecipanti_.prepara(pezzi);
    filtro_pezzi_.prepara(pezzi);
    for (const Partecipante& s : partecipanti_) {
        const std::string& p = s.riga();
        // A call filed twice takes the province of its later line.
        const std::uint32_t n = indice_province_.aggiungi(trim_view(s.colonna_call()));
        if (n == province_.size())
            province_.emplace_back();
        const std::string_view provincia = std::string_view(p).substr(p.size() < 2 ? 0 : p.size() - 2);
        province_[n].n = static_cast<std::uint8_t>(provincia.copy(province_[n].testo.data(), 2));
        // The pieces a 12-character text can be found as: every 12 characters of the line.
        const std::string categoria(s.categoria());
        for (std::size_t j = 0; j + 12 <= p.size(); ++j) {
            const Chiave14 pezzo = Chiave14::di(std::string_view(p).substr(j, 12), categoria);
            pezzi_partecipanti_.inserisci(pezzo);
            filtro_pezzi_.aggiungi(pezzo);
        }
    }
}

namespace {

// Eight bytes read as one big-endian number, so that the numbers compare as the bytes do.
std::uint64_t big_endian(const unsigned char* b);

// A locator's six characters as one number that compares as the texts do.
std::uint64_t locatore_in_numero(std::string_view locatore) {
    unsigned char b[8] = {};
    locatore.copy(reinterpret_cast<char*>(b), 6);
    return big_endian(b);
}

std::uint64_t big_endian(const unsigned char* b) {
    std::uint64_t n = 0;
    std::memcpy(&n, b, sizeof n);
    if constexpr (std::endian::native == std::endian::little) {
#if defined(__GNUC__)
        n = __builtin_bswap64(n);
#else
        std::uint64_t r = 0;
        for (int i = 0; i < 8; ++i, n >>= 8)
            r = (r << 8) | (n & 0xFF);
        n = r;
#endif
    }
    return n;
}

} // namespace

StoreSnapshot::Chiave14 StoreSnapshot::Chiave14::di(std::string_view dodici, std::string_view categoria) {
    // The bytes in order, those beyond the text 0 (a shorter text is a key of its own).
    unsigned char b[16] = {};
    if (dodici.size() >= 12) {
        // The usual key: read in place, in fixed sizes.
        std::memcpy(b + 8, dodici.data() + 8, 4);
        if (categoria.size() >= 2)
            std::memcpy(b + 12, categoria.data(), 2);
        else if (categoria.size() == 1)
            b[12] = static_cast<unsigned char>(categoria[0]);
        return {big_endian(reinterpret_cast<const unsigned char*>(dodici.data())), big_endian(b + 8)};
    }
    dodici.copy(reinterpret_cast<char*>(b), 12);
    categoria.copy(reinterpret_cast<char*>(b) + 12, 2);
    return {big_endian(b), big_endian(b + 8)};
}

StoreSnapshot::Chiave14 StoreSnapshot::Chiave14::di_testo(std::string_view testo) {
    const char lunghezza = static_cast<char>(std::min<std::size_t>(testo.size(), 12));
    return di(testo, std::string_view(&lunghezza, 1));
}

StoreSnapshot::Chiave14 StoreSnapshot::Chiave14::di_colonna(std::string_view colonna) {
    const std::string_view testo = trim_view(colonna);
    if (colonna.size() != 12 || (!testo.empty() && testo.data() != colonna.data()))
        return di_testo(testo);
    // No blank before the text: the column's bytes as they stand, those after the text set to 0, and the
    // length in place of the category.
    Chiave14 c = di(colonna, {});
    const auto primi = [](std::size_t byte) { return byte == 0 ? 0 : ~std::uint64_t{0} << (64 - 8 * byte); };
    const std::size_t n = testo.size();
    c.alto &= primi(std::min<std::size_t>(n, 8));
    c.basso &= primi(n > 8 ? n - 8 : 0);
    c.basso |= static_cast<std::uint64_t>(n) << 24;
    return c;
}

void StoreSnapshot::TabellaChiavi::prepara(std::size_t n) {
    bit_ = 4;
    while ((std::size_t{1} << bit_) < 2 * n)
        ++bit_;
    posti_.assign(std::size_t{1} << bit_, Chiave14{});
    if (con_numeri_)
        numeri_.assign(posti_.size(), 0);
    usati_ = 0;
}

std::size_t StoreSnapshot::TabellaChiavi::posto(const Chiave14& chiave) const {
    return static_cast<std::size_t>(chiave.mescolata() >> (64 - bit_));
}

void StoreSnapshot::FiltroChiavi::prepara(std::size_t n) {
    bit_ = 9;
    while ((std::size_t{1} << bit_) < 16 * n)
        ++bit_;
    parole_.assign((std::size_t{1} << bit_) / 64, 0);
}

std::pair<std::size_t, std::size_t> StoreSnapshot::FiltroChiavi::bit_di(const Chiave14& chiave) const {
    // Two positions from two mixings of the key, each taken from the top bits.
    const std::uint64_t h = chiave.mescolata();
    const std::uint64_t h2 = (h ^ (h >> 29)) * 0xBF58476D1CE4E5B9ULL;
    return {static_cast<std::size_t>(h >> (64 - bit_)), static_cast<std::size_t>(h2 >> (64 - bit_))};
}

void StoreSnapshot::FiltroChiavi::aggiungi(const Chiave14& chiave) {
    const auto [a, b] = bit_di(chiave);
    parole_[a / 64] |= std::uint64_t{1} << (a % 64);
    parole_[b / 64] |= std::uint64_t{1} << (b % 64);
}

bool StoreSnapshot::FiltroChiavi::forse(const Chiave14& chiave) const {
    if (parole_.empty())
        return true;
    const auto [a, b] = bit_di(chiave);
    return ((parole_[a / 64] >> (a % 64)) & (parole_[b / 64] >> (b % 64)) & 1) != 0;
}

void StoreSnapshot::TabellaChiavi::cresci() {
    const std::vector<Chiave14> posti = std::move(posti_);
    const std::vector<std::uint32_t> numeri = std::move(numeri_);
    prepara(std::max(usati_ + 1, posti.size()));
    for (std::size_t i = 0; i < posti.size(); ++i)
        if (posti[i].basso != 0)
            inserisci({posti[i].alto, posti[i].basso & ~std::uint64_t{1}}, con_numeri_ ? numeri[i] : 0);
}

std::uint32_t StoreSnapshot::TabellaChiavi::inserisci(const Chiave14& chiave, std::uint32_t nuovo) {
    if (2 * (usati_ + 1) > posti_.size())
        cresci();
    const Chiave14 segnata{chiave.alto, chiave.basso | 1};
    const std::size_t maschera = posti_.size() - 1;
    for (std::size_t i = posto(chiave);; i = (i + 1) & maschera) {
        Chiave14& p = posti_[i];
        if (p.basso == 0) {
            p = segnata;
            if (con_numeri_)
                numeri_[i] = nuovo;
            ++usati_;
            return con_numeri_ ? nuovo : 0;
        }
        if (p == segnata)
            return con_numeri_ ? numeri_[i] : 0;
    }
}

std::optional<std::uint32_t> StoreSnapshot::TabellaChiavi::trova(const Chiave14& chiave) const {
    if (posti_.empty())
        return std::nullopt;
    const Chiave14 segnata{chiave.alto, chiave.basso | 1};
    const std::size_t maschera = posti_.size() - 1;
    // At most half the places are used: a free place ends every search.
    for (std::size_t i = posto(chiave);; i = (i + 1) & maschera) {
        const Chiave14& p = posti_[i];
        if (p.basso == 0)
            return std::nullopt;
        if (p == segnata)
            return con_numeri_ ? numeri_[i] : 0;
    }
}

bool StoreSnapshot::TabellaChiavi::contiene(const Chiave14& chiave) const {
    if (posti_.empty())
        return false;
    const Chiave14 segnata{chiave.alto, chiave.basso | 1};
    const std::size_t maschera = posti_.size() - 1;
    for (std::size_t i = posto(chiave);; i = (i + 1) & maschera) {
        const Chiave14& p = posti_[i];
        if (p.alto == segnata.alto && p.basso == segnata.basso)
            return true;
        if (p.basso == 0)
            return false;
    }
}

bool StoreSnapshot::partecipante_contiene(std::string_view testo, std::string_view categoria) const {
    if (testo.size() == 12 && categoria.size() == 2) {
        const Chiave14 chiave = Chiave14::di(testo, categoria);
        return filtro_pezzi_.forse(chiave) && pezzi_partecipanti_.contiene(chiave);
    }
    for (const Partecipante& p : partecipanti_)
        if (p.categoria() == categoria && p.riga().find(testo) != std::string::npos)
            return true;
    return false;
}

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
                             causa_di_errno(errno, CausaErrore::FileNonLeggibile));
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

void StoreSnapshot::aggiorna_libreria_ita_est() {
    File& f = lib_ita_est_;
    const Impronta ora = impronta_di(f.percorso);
    if (f.letto && ora == f.impronta && stato_ita_est_ != StatoLibreria::Illeggibile)
        return;
    f.righe.clear();
    f.byte.reset();
    gruppi_ita_est_.prepara(0);
    ultimo_gruppo_.valido = false;
    inizio_gruppi_.clear();
    lavorati_ita_est_.reset();
    errore_ita_est_.reset();
    f.letto = false;
    ++letture_;
    if (!ora.esiste) {
        stato_ita_est_ = StatoLibreria::Mancante;
        f.impronta = ora;
        f.letto = true;
        return;
    }
    try {
        // The file is read in parts, each on a core of its own and a few tens of kilobytes at a time: the
        // index holds copies of what it needs and the bytes are not kept. A file whose size changed while
        // it was read is read again in one piece.
        struct stat st {};
        const FileDescriptor fd = open_regular(f.percorso, st);
        if (!fd.valid())
            throw VolpeError(errnum::kPathFileAccess, "not a regular file", f.percorso.string(),
                             CausaErrore::NonFileNormale);
        const auto n = static_cast<std::size_t>(st.st_size);
        const std::size_t n_parti = n_blocchi(n, kByteMinimiPerBlocco);
        std::atomic<bool> cambiato = false;
        indicizza_libreria_ita_est(n_parti, [&](std::size_t b,
                                                const std::function<void(std::string_view)>& riga) {
            std::string buf;
            righe_della_parte(fd, f.percorso, n, n * b / n_parti, n * (b + 1) / n_parti, buf, riga, cambiato);
        });
        char oltre = 0;
        if (cambiato || fd.pread_full(&oltre, 1, n) != 0) {
            auto byte = try_read_bytes(f.percorso);
            if (!byte)
                throw VolpeError(errnum::kPathFileAccess, "not a regular file", f.percorso.string(),
                                 CausaErrore::NonFileNormale);
            indicizza_libreria_ita_est(1,
                                       [&](std::size_t, const std::function<void(std::string_view)>& riga) {
                                           for (const std::string_view r : split_line_views(*byte))
                                               riga(r);
                                       });
        }
    } catch (const VolpeError& e) {
        stato_ita_est_ = StatoLibreria::Illeggibile;
        errore_ita_est_ = e;
        gruppi_ita_est_.prepara(0);
        inizio_gruppi_.clear();
        lavorati_ita_est_.reset();
        return;
    }
    f.impronta = ora;
    f.letto = true;
    stato_ita_est_ = StatoLibreria::Letta;
}

void StoreSnapshot::indicizza_libreria_ita_est(std::size_t n_parti, const RighePerParte& righe) {
    // The lines grouped by worked call: one group per call, holding the owner and category of each of its
    // lines in file order. A station's reverse QSOs are all in the group of its own call, so checking one
    // station reads one small group instead of one line of the file per QSO.
    //
    // Each part of the file, on a core of its own, takes its lines' keys and numbers the calls it meets; the
    // parts' numbers are then made one numbering, and each part puts its lines' owners in their groups'
    // places, again on a core of its own.
    struct Voce {
        Chiave14 lavorato;
        std::uint32_t gruppo; // the block's own number of the call
    };
    struct Blocco {
        std::vector<Voce> voci;
        TabellaChiavi numeri;
        std::vector<Chiave14> call;       // per block number, the call
        std::vector<std::uint32_t> posto; // per block number: its count, then where its next line goes
    };
    std::vector<Blocco> blocchi(n_parti);
    per_blocchi(
        n_parti,
        [&](std::size_t da, std::size_t a) {
            for (std::size_t b = da; b < a; ++b) {
                Blocco& blocco = blocchi[b];
                righe(b, [&blocco](std::string_view riga) {
                    // Owner 1-12, worked call 13-24 (blanks around it removed), category 32-33: a line
                    // too short for a whole category has no key.
                    if (riga.size() < 33)
                        return;
                    const Chiave14 call =
                        Chiave14::di_colonna(campo(riga, colonne_libreria_totale::kCallLavorato));
                    const auto nuovo = static_cast<std::uint32_t>(blocco.call.size());
                    const std::uint32_t g = blocco.numeri.inserisci(call, nuovo);
                    if (g == nuovo) {
                        blocco.call.push_back(call);
                        blocco.posto.push_back(0);
                    }
                    ++blocco.posto[g];
                    blocco.voci.push_back({Chiave14::di(campo(riga, colonne_libreria_totale::kCall),
                                                        campo(riga, colonne_libreria_totale::kCategoria)),
                                           g});
                });
            }
        },
        1);
    // One numbering, in order of first appearance in the file; each block's lines of a group follow those
    // of the blocks before it.
    gruppi_ita_est_.prepara(0);
    std::vector<std::uint32_t> conta;
    std::vector<std::vector<std::uint32_t>> gruppo_di(n_parti);
    for (std::size_t b = 0; b < n_parti; ++b) {
        Blocco& blocco = blocchi[b];
        gruppo_di[b].resize(blocco.call.size());
        for (std::size_t l = 0; l < blocco.call.size(); ++l) {
            const auto nuovo = static_cast<std::uint32_t>(conta.size());
            const std::uint32_t g = gruppi_ita_est_.inserisci(blocco.call[l], nuovo);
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
    lavorati_ita_est_.reset(new Chiave14[inizio_gruppi_.back()]);
    per_blocchi(
        n_parti,
        [&](std::size_t da, std::size_t a) {
            for (std::size_t b = da; b < a; ++b) {
                Blocco& blocco = blocchi[b];
                for (std::size_t l = 0; l < blocco.posto.size(); ++l)
                    blocco.posto[l] += inizio_gruppi_[gruppo_di[b][l]];
                for (const Voce& v : blocco.voci)
                    lavorati_ita_est_[blocco.posto[v.gruppo]++] = v.lavorato;
            }
        },
        1);
}

void StoreSnapshot::prepara_gruppo(std::string_view categoria, std::string_view call) const {
    // A station's QSOs are checked one after the other, all against its own call and category: the lines of
    // its group in that category are looked up once and put in a table of their own, small enough to stay
    // in the processor's cache.
    if (!ultimo_gruppo_.valido || ultimo_gruppo_.call != call || ultimo_gruppo_.categoria != categoria) {
        ultimo_gruppo_.valido = true;
        ultimo_gruppo_.call.assign(call);
        ultimo_gruppo_.categoria.assign(categoria);
        // A trimmed worked call holds at most 12 characters: a longer call has no group.
        const auto g = call.size() <= 12 ? gruppi_ita_est_.trova(Chiave14::di_testo(call)) : std::nullopt;
        const std::size_t da = g ? inizio_gruppi_[*g] : 0;
        const std::size_t a = g ? inizio_gruppi_[*g + 1] : 0;
        // A key's category (its 13th and 14th bytes) is bits 16 to 31 of its low half.
        const std::uint64_t cat = Chiave14::di({}, categoria).basso;
        const std::uint64_t maschera_cat = 0xFFFF0000ULL;
        std::size_t n = 0;
        for (std::size_t k = da; k < a; ++k)
            n += (lavorati_ita_est_[k].basso & maschera_cat) == cat;
        ultimo_gruppo_.lavorati.prepara(n);
        for (std::size_t k = da; k < a; ++k)
            if ((lavorati_ita_est_[k].basso & maschera_cat) == cat)
                ultimo_gruppo_.lavorati.inserisci(lavorati_ita_est_[k]);
    }
}

bool StoreSnapshot::qso_in_libreria_ita_est(std::string_view owner12, std::string_view categoria,
                                            std::string_view call) const {
    if (owner12.size() != 12 || categoria.size() != 2)
        return false;
    prepara_gruppo(categoria, call);
    return ultimo_gruppo_.lavorati.contiene(Chiave14::di(owner12, categoria));
}

std::vector<char> StoreSnapshot::qso_inversi_mancanti(std::span<const std::string_view> owners12,
                                                      std::string_view categoria,
                                                      std::string_view call) const {
    std::vector<char> mancanti(owners12.size(), 0);
    if (categoria.size() == 2)
        prepara_gruppo(categoria, call);
    for (std::size_t i = 0; i < owners12.size(); ++i) {
        const std::string_view owner12 = owners12[i];
        if (owner12.size() == 12 && categoria.size() == 2) {
            // One key for both questions.
            const Chiave14 chiave = Chiave14::di(owner12, categoria);
            mancanti[i] = !ultimo_gruppo_.lavorati.contiene(chiave) && filtro_pezzi_.forse(chiave) &&
                          pezzi_partecipanti_.contiene(chiave);
        } else {
            mancanti[i] = !qso_in_libreria_ita_est(owner12, categoria, call) &&
                          partecipante_contiene(owner12, categoria);
        }
    }
    return mancanti;
}

// ---------------------------------------------------------------------------------------------------------
// The files of the searches.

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
        per_blocchi(righe_.size(), [&](std::size_t da, std::size_t a) {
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
    // A category pool the snapshot already holds, read at this same status, is indexed from the bytes it
    // holds: the file is not read again.
    std::shared_ptr<const std::string> byte;
    for (const File* tenuto : {&pool_1a_, &pool_2a_})
        if (ora.esiste && tenuto->letto && tenuto->byte && tenuto->impronta == ora &&
            tenuto->percorso == f.percorso)
            byte = tenuto->byte;
    if (!byte && ora.esiste) {
        auto letti = try_read_bytes(f.percorso);
        if (!letti)
            throw VolpeError(errnum::kPathFileAccess, "cannot read " + f.percorso.string(),
                             f.percorso.string(), CausaErrore::FileNonLeggibile);
        byte = std::make_shared<const std::string>(std::move(*letti));
    }
    if (!byte)
        byte = std::make_shared<const std::string>();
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
    // The three foreign files are looked up together: Field_day changes at every confirmed station, so its
    // listing is seldom kept and each separate look-up of an absent file would list it again.
    const std::array<std::string_view, 3> nomi_esteri{nome_banda, names::kEstTuttiLog,
                                                      names::kEstPartecipanti};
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
        est_partecipanti_.esiste = est_partecipanti_file_.impronta.esiste;
        est_partecipanti_.locatore.clear();
        // The last line of a call gives its locator.
        for (std::string_view r : est_partecipanti_file_.righe)
            est_partecipanti_.locatore.insert_or_assign(
                trim(campo(r, colonne_partecipante::kCall)),
                std::string(campo(r, colonne_partecipante::kLocatore)));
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
    ++indicizzazioni_;
    righe_ = {};
    per_titolare_.clear();
    per_call_.clear();
    per_titolare_locatore_.clear();
    // Both libraries' lines as one run, 1A first. Which lines are usable is worked out on every core; each
    // usable line then takes its place in `righe_` and is split there, again on every core.
    std::vector<std::string_view> tutte;
    tutte.reserve(lib_1a_.righe.size() + lib_2a_.righe.size());
    tutte.insert(tutte.end(), lib_1a_.righe.begin(), lib_1a_.righe.end());
    tutte.insert(tutte.end(), lib_2a_.righe.begin(), lib_2a_.righe.end());
    std::vector<unsigned char> usabile(tutte.size());
    per_blocchi(tutte.size(), [&](std::size_t da, std::size_t a) {
        for (std::size_t k = da; k < a; ++k)
            usabile[k] = riga_libreria_usabile(tutte[k]) ? 1 : 0;
    });
    std::vector<std::size_t> sorgente;
    sorgente.reserve(tutte.size());
    for (std::size_t k = 0; k < tutte.size(); ++k)
        if (usabile[k])
            sorgente.push_back(k);
    const std::size_t n = sorgente.size();
    locatori_maiuscoli_.assign(std::size_t{6} * n, ' ');
    righe_ = TabellaFissa<RigaLibreria>(n, [&](std::size_t j) {
        const std::string_view v = tutte[sorgente[j]];
        RigaLibreria l;
        l.riga = v;
        l.n_owner = static_cast<std::uint8_t>(rtrim_view(campo(v, colonne_lib_banda::kCall)).size());
        char* maiuscolo = locatori_maiuscoli_.data() + std::size_t{6} * j;
        for (std::size_t i = 0; i < 6; ++i)
            maiuscolo[i] = upper_ascii_char(v[24 + i]);
        l.maiuscolo = maiuscolo;
        return l;
    });
    // A station's lines stand together in a library: the owner's entry is looked up again only when the
    // owner changes from the line before.
    std::string_view ultimo_titolare;
    std::vector<std::size_t>* del_titolare = nullptr;
    for (std::size_t k = 0; k < righe_.size(); ++k) {
        const RigaLibreria& l = righe_[k];
        if (del_titolare == nullptr || l.owner() != ultimo_titolare) {
            del_titolare = &per_titolare_[l.owner()];
            ultimo_titolare = l.owner();
        }
        del_titolare->push_back(k);
    }
    // The lines grouped by worked call on every core: each block groups its own lines, in order of first
    // appearance, with their locators counted; the blocks' groups are then joined in file order, so each
    // call's lines and locators stand as one pass over the file would give them.
    const auto aggiungi = [](std::vector<std::pair<std::string_view, std::size_t>>& v, std::string_view loc,
                             std::size_t quanti) {
        for (auto& [l, q] : v)
            if (l == loc) {
                q += quanti;
                return;
            }
        v.emplace_back(loc, quanti);
    };
    struct Gruppo {
        std::string_view call;
        std::vector<std::size_t> righe;
        LocatoriDiUnCall locatori;
    };
    const std::size_t blocchi = n_blocchi(n);
    std::vector<std::vector<Gruppo>> gruppi(blocchi);
    std::vector<std::uint32_t> gruppo_di(n); // each line's group within its block
    per_blocchi_numerati(n, [&](std::size_t b, std::size_t da, std::size_t a) {
        std::unordered_map<std::string_view, std::uint32_t> indice;
        std::vector<Gruppo>& g = gruppi[b];
        for (std::size_t k = da; k < a; ++k) {
            const RigaLibreria& l = righe_[k];
            const auto [it, nuovo] = indice.try_emplace(l.call(), static_cast<std::uint32_t>(g.size()));
            if (nuovo)
                g.push_back(Gruppo{l.call(), {}, {}});
            Gruppo& x = g[it->second];
            x.righe.push_back(k);
            ++x.locatori.righe;
            aggiungi(x.locatori.esatti, l.locatore(), 1);
            aggiungi(x.locatori.maiuscoli, l.locatore_maiuscolo(), 1);
            gruppo_di[k] = it->second;
        }
    });
    std::vector<std::vector<const LocatoriDiUnCall*>> locatori_di(blocchi);
    for (std::size_t b = 0; b < blocchi; ++b)
        for (const Gruppo& g : gruppi[b]) {
            PerCall& pc = per_call_[g.call];
            pc.righe.insert(pc.righe.end(), g.righe.begin(), g.righe.end());
            pc.locatori.righe += g.locatori.righe;
            for (const auto& [l, q] : g.locatori.esatti)
                aggiungi(pc.locatori.esatti, l, q);
            for (const auto& [l, q] : g.locatori.maiuscoli)
                aggiungi(pc.locatori.maiuscoli, l, q);
            locatori_di[b].push_back(&pc.locatori);
        }
    per_blocchi_numerati(n, [&](std::size_t b, std::size_t da, std::size_t a) {
        for (std::size_t k = da; k < a; ++k)
            righe_[k].locatori_call = locatori_di[b][gruppo_di[k]];
    });
}

void StoreSnapshot::indicizza_pool() {
    pool_id_.clear();
    pool_per_titolare_.clear();
    pool_per_call_.clear();
    verso_.clear();
    inizio_verso_.assign(1, 0);
    prima_ora_errata_ = static_cast<std::size_t>(-1);
    // Every line is split on every core, each at its place; the owners and calls are then numbered in file
    // order.
    const std::size_t n_1a = pool_1a_.righe.size();
    pool_ = {};
    pool_ = TabellaFissa<RigaPool>(n_1a + pool_2a_.righe.size(), [&](std::size_t k) {
        const bool di_1a = k < n_1a;
        RigaPool p = leggi_riga_pool(di_1a ? pool_1a_.righe[k] : pool_2a_.righe[k - n_1a]);
        p.n_categoria = di_1a ? 1 : 2;
        return p;
    });
    // The owners and calls numbered on every core: each block lists its texts in order of first appearance
    // (a line's owner before its call) and gives each line its owner's and call's place in that list; the
    // blocks' lists are then joined in file order, so the numbers are those of one pass over the pools.
    const std::size_t n = pool_.size();
    const std::size_t blocchi = n_blocchi(n);
    std::vector<std::vector<std::string_view>> testi(blocchi);
    std::vector<std::pair<std::uint32_t, std::uint32_t>> locali(n);
    per_blocchi_numerati(n, [&](std::size_t b, std::size_t da, std::size_t a) {
        std::unordered_map<std::string_view, std::uint32_t> indice;
        std::vector<std::string_view>& t = testi[b];
        const auto numero = [&](std::string_view x) {
            const auto [it, nuovo] = indice.try_emplace(x, static_cast<std::uint32_t>(t.size()));
            if (nuovo)
                t.push_back(x);
            return it->second;
        };
        // A station's QSOs stand together in a pool: its number is looked up when the owner changes.
        std::string_view ultimo_titolare;
        std::uint32_t numero_titolare = 0;
        bool primo = true;
        for (std::size_t k = da; k < a; ++k) {
            const RigaPool& p = pool_[k];
            if (!p.qso)
                continue;
            if (primo || p.owner() != ultimo_titolare) {
                numero_titolare = numero(p.owner());
                ultimo_titolare = p.owner();
                primo = false;
            }
            locali[k] = {numero_titolare, numero(p.call())};
        }
    });
    std::vector<std::vector<std::uint32_t>> globali(blocchi);
    for (std::size_t b = 0; b < blocchi; ++b)
        for (const std::string_view x : testi[b]) {
            auto it = pool_id_.find(x);
            if (it == pool_id_.end())
                it = pool_id_.emplace(std::string(x), static_cast<std::uint32_t>(pool_id_.size())).first;
            globali[b].push_back(it->second);
        }
    per_blocchi_numerati(n, [&](std::size_t b, std::size_t da, std::size_t a) {
        for (std::size_t k = da; k < a; ++k)
            if (pool_[k].qso) {
                pool_[k].id_owner = globali[b][locali[k].first];
                pool_[k].id_call = globali[b][locali[k].second];
            }
    });
    // Each number's QSOs as owner and as worked call, counted first so that every list is made at its size.
    std::vector<std::uint32_t> come_owner(pool_id_.size()), come_call(pool_id_.size());
    for (std::size_t k = 0; k < n; ++k)
        if (pool_[k].qso) {
            ++come_owner[pool_[k].id_owner];
            ++come_call[pool_[k].id_call];
        }
    pool_per_titolare_.assign(pool_id_.size(), {});
    pool_per_call_.assign(pool_id_.size(), {});
    for (std::size_t id = 0; id < pool_id_.size(); ++id) {
        pool_per_titolare_[id].reserve(come_owner[id]);
        pool_per_call_[id].reserve(come_call[id]);
    }
    for (std::size_t k = 0; k < n; ++k) {
        const RigaPool& p = pool_[k];
        if (!p.qso)
            continue;
        pool_per_titolare_[p.id_owner].push_back(k);
        pool_per_call_[p.id_call].push_back(k);
        if (p.ora_non_numerica != 0 && prima_ora_errata_ == static_cast<std::size_t>(-1))
            prima_ora_errata_ = k;
    }
    // Each call's records ordered by owner without a sort: the owners are taken in the order of their
    // numbers, each with its QSOs in file order, and each QSO is put at the next place of its call.
    inizio_verso_.assign(pool_id_.size() + 1, 0);
    for (std::size_t id = 0; id < pool_id_.size(); ++id)
        inizio_verso_[id + 1] = inizio_verso_[id] + come_call[id];
    verso_.resize(inizio_verso_.back());
    std::vector<std::size_t> prossimo(inizio_verso_.begin(), inizio_verso_.end() - 1);
    for (std::size_t id = 0; id < pool_per_titolare_.size(); ++id)
        for (const std::size_t k : pool_per_titolare_[id]) {
            const RigaPool& p = pool_[k];
            verso_[prossimo[p.id_call]++] = QsoDi{static_cast<std::uint32_t>(id),
                                                  static_cast<std::uint32_t>(k), p.ora_breve, p.modo_breve};
        }
}

std::span<const StoreSnapshot::QsoDi> StoreSnapshot::pool_verso(std::string_view call) const {
    auto it = pool_id_.find(call);
    if (it == pool_id_.end())
        return {};
    return {verso_.data() + inizio_verso_[it->second], verso_.data() + inizio_verso_[it->second + 1]};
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
        const std::string owner(trim_view(campo(v, colonne_qso_doppio::kCall)));
        const auto campi = campi_record_vista(campo(v, colonne_qso_doppio::kRecord));
        if (!campi)
            continue;
        const std::string call(trim_view(campi->campo[2]));
        coppie_doppie_.try_emplace(chiave_coppia(owner, call), 1);
        coppie_doppie_.try_emplace(chiave_coppia(call, owner), 1);
    }
}

bool StoreSnapshot::coppia_doppia(std::string_view call_a, std::string_view call_b) const {
    return coppie_doppie_.find(chiave_coppia(call_a, call_b)) != coppie_doppie_.end();
}

const std::vector<std::size_t>& StoreSnapshot::pool_del_titolare(std::string_view owner) const {
    static const std::vector<std::size_t> nessuna;
    auto it = pool_id_.find(owner);
    return it == pool_id_.end() ? nessuna : pool_per_titolare_[it->second];
}

const std::vector<std::size_t>& StoreSnapshot::pool_con_call(std::string_view call) const {
    static const std::vector<std::size_t> nessuna;
    auto it = pool_id_.find(call);
    return it == pool_id_.end() ? nessuna : pool_per_call_[it->second];
}

const std::vector<std::size_t>& StoreSnapshot::del_titolare(std::string_view owner) const {
    static const std::vector<std::size_t> nessuna;
    auto it = per_titolare_.find(owner);
    return it == per_titolare_.end() ? nessuna : it->second;
}

std::span<const std::size_t> StoreSnapshot::del_titolare_nel_locatore(std::string_view owner,
                                                                      std::string_view locatore) const {
    // Every locator of the libraries has six characters.
    if (locatore.size() != 6)
        return {};
    auto it = per_titolare_locatore_.find(owner);
    if (it == per_titolare_locatore_.end()) {
        // An owner's lines ordered by locator, file order kept within one locator; made at the owner's first
        // look-up, since only the partners of missing QSOs are ever looked up.
        std::vector<std::pair<std::uint64_t, std::size_t>> ordinate;
        for (const std::size_t k : del_titolare(owner))
            ordinate.emplace_back(locatore_in_numero(righe_[k].locatore()), k);
        std::sort(ordinate.begin(), ordinate.end());
        PerLocatore v;
        for (const auto& [l, k] : ordinate) {
            v.locatori.push_back(l);
            v.righe.push_back(k);
        }
        it = per_titolare_locatore_.emplace(std::string(owner), std::move(v)).first;
    }
    const PerLocatore& v = it->second;
    const auto [da, a] = std::equal_range(v.locatori.begin(), v.locatori.end(), locatore_in_numero(locatore));
    return std::span<const std::size_t>(v.righe).subspan(static_cast<std::size_t>(da - v.locatori.begin()),
                                                         static_cast<std::size_t>(a - da));
}

const std::vector<std::size_t>& StoreSnapshot::con_call(std::string_view call12) const {
    static const std::vector<std::size_t> nessuna;
    auto it = per_call_.find(call12);
    return it == per_call_.end() ? nessuna : it->second.righe;
}

std::string StoreSnapshot::provincia(std::string_view call) const {
    const std::uint32_t n = indice_province_.trova(call);
    return n == IndiceTesti::kNessuno ? std::string()
                                      : std::string(province_[n].testo.data(), province_[n].n);
}

} // namespace volpe
