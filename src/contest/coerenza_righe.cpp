#include "contest/coerenza_righe.h"

#include "common/byte_scan.h"
#include "common/text.h"
#include "contest/coerenza_archivi.h"
#include "contest/store_formats.h"

#include <algorithm>
#include <cstdint>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace volpe::coerenza {

bool con_controllo(std::string_view riga) {
    // A byte below 0x20 has its three high bits clear.
    return ogni_byte(
        riga, [](std::uint64_t v) { return v & otto(0xE0); },
        [&](std::size_t i) { return carattere_di_controllo(riga[i]); });
}

std::string_view call_di_colonna(std::string_view campo) {
    if (campo.empty() || campo.front() == ' ')
        return {};
    return rtrim_view(campo);
}

bool doppio_di_record_pool(std::string_view record) {
    const std::size_t da = record.size() >= 5 ? record.size() - 5 : 0;
    for (std::size_t i = da; i + 1 < record.size(); ++i)
        if (record[i] == ';' && record[i + 1] == 'D')
            return true;
    return false;
}

namespace {

// Whether a locator's six columns (`sei` holds six characters) hold a blank or a "-" (a shorter locator, then
// the points field).
inline bool locatore_corto(std::string_view sei) {
    const char* c = sei.data();
    const auto no = [](char x) { return x == ' ' || x == '-'; };
    return no(c[0]) || no(c[1]) || no(c[2]) || no(c[3]) || no(c[4]) || no(c[5]);
}

} // namespace

std::optional<std::size_t> fine_locatore_libreria(std::string_view riga) {
    const std::size_t inizio = colonne_lib_banda::kLocatore.inizio - 1;
    if (riga.size() <= inizio + 6 || locatore_corto(riga.substr(inizio, 6)))
        return std::nullopt;
    for (std::size_t i = inizio + 6; i <= inizio + 8 && i < riga.size(); ++i)
        if (riga[i] == ' ' || riga[i] == '-')
            return i;
    return std::nullopt;
}

namespace {

// `n` characters of `riga` from `da`, which the caller knows are there.
inline std::string_view pezzo(std::string_view riga, std::size_t da, std::size_t n) {
    return {riga.data() + da, n};
}
inline int categoria_di_testo(const char* t) {
    return t[1] != 'A' ? -1 : t[0] == '1' ? 0 : t[0] == '2' ? 1 : -1;
}

} // namespace

bool pezzi_di(Tipo tipo, std::string_view riga, int categoria_file, Pezzi& p, std::string_view& motivo) {
    p = Pezzi{};
    if (riga.empty() || (riga.front() == ' ' && riga.find_first_not_of(' ') == std::string_view::npos)) {
        p.vuota = true;
        return true;
    }
    const auto danno = [&](std::string_view m) {
        motivo = con_controllo(riga) ? msg_archivi::kNonTesto : m;
        return false;
    };
    const std::size_t n = riga.size();
    switch (tipo) {
    case Tipo::Pool:
    case Tipo::PoolContest: {
        const std::size_t coda = tipo == Tipo::Pool ? kCodaSommaQso : kCodaSommaQsoTutti;
        if (n <= coda)
            return danno(msg_archivi::kRigaQso);
        const char* fine = riga.data() + n - coda;
        p.call = pezzo(riga, n - kLarghezzaCall, kLarghezzaCall);
        p.categoria = tipo == Tipo::Pool ? categoria_file : categoria_di_testo(fine);
        if (p.call.front() == ' ' || p.categoria < 0 || std::memchr(fine, ';', coda) != nullptr)
            return danno(msg_archivi::kRigaQso);
        p.qso = pezzo(riga, 0, n - coda);
        p.locatore = pezzo(riga, n - kCodaSommaQso, 6);
        return true;
    }
    case Tipo::Slx:
    case Tipo::Doppi: {
        const std::size_t inizio = tipo == Tipo::Slx ? kLarghezzaCall + 1 : kLarghezzaCall;
        if (n <= inizio || riga.front() == ' ' || (tipo == Tipo::Slx && riga[kLarghezzaCall] != ';'))
            return danno(msg_archivi::kRigaQso);
        p.call = pezzo(riga, 0, kLarghezzaCall);
        p.categoria = tipo == Tipo::Slx ? categoria_file : -1;
        p.qso = pezzo(riga, inizio, n - inizio);
        return true;
    }
    case Tipo::Libreria: {
        if (n < 30 || riga.front() == ' ')
            return danno(msg_archivi::kRigaLibreria);
        p.call = pezzo(riga, 0, kLarghezzaCall);
        p.categoria = categoria_file;
        const auto dopo = fine_locatore_libreria(riga);
        p.confrontabile = dopo.has_value();
        if (dopo) {
            p.qso = pezzo(riga, kLarghezzaCall, *dopo - kLarghezzaCall);
            p.resto = pezzo(riga, *dopo, n - *dopo);
        } else {
            p.qso = pezzo(riga, kLarghezzaCall, n - kLarghezzaCall);
        }
        return true;
    }
    case Tipo::Totale: {
        // The locator fills six to eight columns from column 25; " <category> " follows it. A line without
        // it (a foreign logs' line of the contest library) is compared whole only.
        if (riga.front() == ' ' || n < 30)
            return danno(msg_archivi::kRigaLibreria);
        p.call = pezzo(riga, 0, kLarghezzaCall);
        const std::optional<std::size_t> dopo = posizione_categoria_libreria_totale(riga);
        if (!dopo) {
            p.confrontabile = false;
            p.qso = pezzo(riga, kLarghezzaCall, n - kLarghezzaCall);
            return true;
        }
        p.categoria = categoria_di_testo(riga.data() + *dopo + 1);
        const std::string_view loc = pezzo(riga, colonne_lib_banda::kLocatore.inizio - 1, 6);
        p.confrontabile = !locatore_corto(loc);
        p.qso = pezzo(riga, kLarghezzaCall, *dopo - kLarghezzaCall);
        p.resto = pezzo(riga, *dopo + 4, n - *dopo - 4);
        return true;
    }
    }
    return true;
}

std::string_view call_della_riga(Tipo tipo, std::string_view riga, int& categoria) {
    categoria = -1;
    const std::size_t n = riga.size();
    switch (tipo) {
    case Tipo::Pool:
        return n >= kCodaSommaQso ? riga.substr(n - kLarghezzaCall) : std::string_view();
    case Tipo::PoolContest:
        if (n < kCodaSommaQsoTutti)
            return {};
        categoria = categoria_di_testo(riga.data() + n - kCodaSommaQsoTutti);
        return riga.substr(n - kLarghezzaCall);
    case Tipo::Totale:
        if (const auto dopo = posizione_categoria_libreria_totale(riga))
            categoria = categoria_di_testo(riga.data() + *dopo + 1);
        [[fallthrough]];
    case Tipo::Slx:
    case Tipo::Doppi:
    case Tipo::Libreria:
        return n >= kLarghezzaCall ? riga.substr(0, kLarghezzaCall) : std::string_view();
    }
    return {};
}

bool ArchivioQso::ha_riga_a_pezzi(std::size_t k) const {
    if (k < prima) {
        a_pezzi = std::make_unique<LinesInPieces>(file, kPezzoCopia);
        righe.clear();
        prima = 0;
        resto = {};
    }
    // The piece held stays held past the end of the file: a walk that starts again from a line of it (a file
    // of one piece) reads nothing again. Its lines are cut one at a time, as far as the walk asks.
    while (k >= prima + righe.size()) {
        if (resto.empty()) {
            const std::size_t dopo = prima + righe.size();
            std::string_view pezzo;
            if (!a_pezzi->next_bytes(pezzo))
                return false;
            righe.clear();
            prima = dopo;
            resto = pezzo;
        }
        righe.push_back(take_line(resto));
    }
    return true;
}

std::string_view ArchivioQso::byte_da(std::size_t k) const {
    if (!a_pezzi || k != prima + righe.size())
        return {};
    if (resto.empty()) {
        std::string_view pezzo;
        if (!a_pezzi->next_bytes(pezzo))
            return {};
        righe.clear();
        prima = k;
        resto = pezzo;
    }
    return resto;
}

void ArchivioQso::riprendi_da(std::size_t k, const char* da) const {
    resto = std::string_view(da, static_cast<std::size_t>(resto.data() + resto.size() - da));
    righe.clear();
    prima = k;
}

bool Esclusa::di(std::string_view call12, int c) const {
    return !call.empty() && c == categoria && rtrim_view(call12) == call;
}

void Cursore::cerca() {
    danno.reset();
    for (; a != nullptr && a->ha_riga(k); ++k) {
        const std::string_view riga = a->riga(k);
        // The station the deletion takes away: every line that names it goes, whatever its shape.
        if (esclusa && !esclusa->call.empty()) {
            int c = -1;
            const std::string_view call = call_della_riga(a->tipo, riga, c);
            if (c < 0)
                c = a->categoria_file >= 0 ? a->categoria_file : categoria;
            if (esclusa->di(call, c))
                continue;
        }
        std::string_view motivo;
        if (!pezzi_di(a->tipo, riga, a->categoria_file, p, motivo)) {
            danno = Danno{k, motivo};
            fine = true;
            return;
        }
        if (p.vuota || (categoria >= 0 && p.categoria >= 0 && p.categoria != categoria))
            continue;
        if (filtro == Filtro::Confrontabili && !p.confrontabile)
            continue;
        if (filtro == Filtro::Doppi && !(doppio_di_record_pool(p.qso) && record_per_pool(p.qso)))
            continue;
        return;
    }
    fine = true;
}

namespace {

// Whether the `n` bytes at `a` and at `b` agree, compared sixteen at a time where the processor can (the
// last sixteen over the ones before them), else eight, without a call for the short runs a line is cut into.
inline bool stessi_byte(const char* a, const char* b, std::size_t n) {
#ifdef __SSE2__
    if (n >= 16) {
        const auto uguali16 = [&](std::size_t i) {
            const __m128i u = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + i));
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i));
            return _mm_movemask_epi8(_mm_cmpeq_epi8(u, v)) == 0xFFFF;
        };
        for (std::size_t i = 0; i + 16 < n; i += 16)
            if (!uguali16(i))
                return false;
        return uguali16(n - 16);
    }
#endif
    if (n < 8) {
        for (std::size_t i = 0; i < n; ++i)
            if (a[i] != b[i])
                return false;
        return true;
    }
    std::uint64_t u = 0;
    std::uint64_t v = 0;
    for (std::size_t i = 0; i + 8 < n; i += 8) {
        std::memcpy(&u, a + i, 8);
        std::memcpy(&v, b + i, 8);
        if (u != v)
            return false;
    }
    std::memcpy(&u, a + n - 8, 8);
    std::memcpy(&v, b + n - 8, 8);
    return u == v;
}

constexpr std::size_t kDiverse = std::string_view::npos;

// How a copy's line is made of the line `x` of the first store of its family that holds the same QSO, where
// the two layouts share the bytes: each shape gives the length of the copy's line made of `x` when the
// `resta` bytes at `w` begin with it, kDiverse otherwise (or when `x` is too short to hold its pieces). Its
// `titolare` says whether two lines of the first store name the same station (with the same own locator).

// call (12) ";" record  against  record locator (6) call (12)
struct FormaSlx {
    std::size_t operator()(std::string_view x, const char* w, std::size_t resta) const {
        const std::size_t n = x.size();
        if (n <= kCodaSommaQso || resta < n - 5 || w[kLarghezzaCall] != ';' ||
            !stessi_byte(w, x.data() + n - kLarghezzaCall, kLarghezzaCall) ||
            !stessi_byte(w + kLarghezzaCall + 1, x.data(), n - kCodaSommaQso))
            return kDiverse;
        return n - 5;
    }
    static bool titolare(std::string_view a, std::string_view b) {
        return a.size() > kCodaSommaQso && b.size() > kCodaSommaQso &&
               stessi_byte(a.data() + a.size() - kCodaSommaQso, b.data() + b.size() - kCodaSommaQso,
                           kCodaSommaQso);
    }
};

// record category (2) locator (6) call (12)  against  record locator (6) call (12)
struct FormaPoolContest {
    const char* cat;
    std::size_t operator()(std::string_view x, const char* w, std::size_t resta) const {
        const std::size_t n = x.size();
        if (n <= kCodaSommaQso || resta < n + 2)
            return kDiverse;
        const std::size_t r = n - kCodaSommaQso;
        if (w[r] != cat[0] || w[r + 1] != cat[1] || !stessi_byte(w, x.data(), r) ||
            !stessi_byte(w + r + 2, x.data() + r, kCodaSommaQso))
            return kDiverse;
        return n + 2;
    }
    static bool titolare(std::string_view a, std::string_view b) { return FormaSlx::titolare(a, b); }
};

// call, worked call, locator, " <category> ", points and exchange  against  the same without the category
// (the locator holds no blank: the first " 1A " or " 2A " after it is the category's)
struct FormaTotale {
    const char* cat;
    std::size_t operator()(std::string_view x, const char* w, std::size_t resta) const {
        const std::size_t n = x.size();
        const std::optional<std::size_t> e = fine_locatore_libreria(x);
        if (!e || resta < n + 4 || w[*e] != ' ' || w[*e + 1] != cat[0] || w[*e + 2] != cat[1] ||
            w[*e + 3] != ' ' || !stessi_byte(w, x.data(), *e) ||
            !stessi_byte(w + *e + 4, x.data() + *e, n - *e))
            return kDiverse;
        return n + 4;
    }
    static bool titolare(std::string_view a, std::string_view b) {
        return a.size() > kLarghezzaCall && b.size() > kLarghezzaCall &&
               stessi_byte(a.data(), b.data(), kLarghezzaCall);
    }
};

// `fai` given the shape of a copy of kind `tw` made of a first store of kind `tx` (category `categoria`);
// false for a pair of kinds that shares no bytes this way.
template <class Fai> bool con_forma(Tipo tx, Tipo tw, int categoria, Fai&& fai) {
    if (categoria < 0 || categoria > 1)
        return false;
    const char* cat = kCategorie[static_cast<std::size_t>(categoria)].data();
    if (tx == Tipo::Pool && tw == Tipo::Slx)
        fai(FormaSlx{});
    else if (tx == Tipo::Pool && tw == Tipo::PoolContest)
        fai(FormaPoolContest{cat});
    else if (tx == Tipo::Libreria && tw == Tipo::Totale)
        fai(FormaTotale{cat});
    else
        return false;
    return true;
}

// The walk of `coppie_uguali` for one shape.
template <class Forma>
void coppie_della_forma(const Forma& forma, const ArchivioQso& x, std::size_t& kx, const ArchivioQso& w,
                        std::size_t& kw) {
    // The line in hand, kept apart: a first store read a piece at a time lets it go with its piece.
    const std::string in_mano(x.riga(kx));
    while (x.ha_riga(kx + 1)) {
        const std::string_view byte = w.byte_da(kw + 1);
        if (byte.empty()) {
            // A copy held whole, or whose next line is cut already: line by line.
            if (!w.ha_riga(kw + 1))
                return;
            const std::string_view rx = x.riga(kx + 1);
            const std::string_view rw = w.riga(kw + 1);
            if (!Forma::titolare(rx, in_mano) || forma(rx, rw.data(), rw.size()) != rw.size())
                return;
            ++kx;
            ++kw;
            continue;
        }
        // The copy's bytes from its next line on, to the end of its piece: each line of `x` makes the bytes
        // the copy's line must hold, followed by a line end (CR LF, LF or CR) or the end of the file (a piece
        // ends just after a line end, but for the file's last). The bytes compared hold no line end: a line
        // of `x` holds none, nor do the bytes a shape puts among them.
        const char* q = byte.data();
        const char* const fine = q + byte.size();
        bool diverse = false;
        while (q != fine && x.ha_riga(kx + 1)) {
            const std::string_view rx = x.riga(kx + 1);
            const std::size_t n =
                Forma::titolare(rx, in_mano) ? forma(rx, q, static_cast<std::size_t>(fine - q)) : kDiverse;
            if (n == kDiverse) {
                diverse = true;
                break;
            }
            const char* e = q + n;
            if (e != fine) {
                if (*e != '\r' && *e != '\n') {
                    diverse = true;
                    break;
                }
                if (*e++ == '\r' && e != fine && *e == '\n')
                    ++e;
            }
            q = e;
            ++kx;
            ++kw;
        }
        if (q != byte.data())
            w.riprendi_da(kw + 1, q);
        if (diverse || q != fine)
            return;
    }
}

} // namespace

bool stesse_righe(Tipo tx, std::string_view x, int categoria, Tipo tw, std::string_view w) {
    bool stesse = false;
    con_forma(tx, tw, categoria,
              [&](const auto& forma) { stesse = forma(x, w.data(), w.size()) == w.size(); });
    return stesse;
}

bool stesso_titolare(Tipo tipo, std::string_view a, std::string_view b) {
    switch (tipo) {
    case Tipo::Pool:
        return FormaSlx::titolare(a, b);
    case Tipo::Slx:
    case Tipo::Libreria:
        return FormaTotale::titolare(a, b);
    default:
        return false;
    }
}

void coppie_uguali(const ArchivioQso& x, std::size_t& kx, const ArchivioQso& w, std::size_t& kw,
                   int categoria) {
    con_forma(x.tipo, w.tipo, categoria, [&](const auto& forma) { coppie_della_forma(forma, x, kx, w, kw); });
}

bool stesso_qso(const Pezzi& x, const Pezzi& y) {
    return stesso_call(x.call, y.call) && uguali(x.qso, y.qso) &&
           (x.resto.empty() ? y.resto.empty() : uguali(x.resto, y.resto)) &&
           (x.locatore.size() != 6 || y.locatore.size() != 6 ||
            std::memcmp(x.locatore.data(), y.locatore.data(), 6) == 0);
}

bool fuori_dai_pool(const Cursore& c) {
    return c.a->tipo == Tipo::Slx && !record_per_pool(c.p.qso);
}

} // namespace volpe::coerenza
