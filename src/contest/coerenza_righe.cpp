#include "contest/coerenza_righe.h"

#include "common/byte_scan.h"
#include "common/text.h"
#include "contest/coerenza_archivi.h"
#include "contest/store_formats.h"

#include <algorithm>
#include <cstdint>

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
        a_pezzi = std::make_unique<LinesInPieces>(file);
        righe.clear();
        prima = 0;
    }
    // The piece held stays held past the end of the file: a walk that starts again from a line of it (a file
    // of one piece) reads nothing again.
    std::vector<std::string_view> pezzo;
    while (k >= prima + righe.size()) {
        const std::size_t dopo = prima + righe.size();
        if (!a_pezzi->next(pezzo))
            return false;
        righe.swap(pezzo);
        prima = dopo;
    }
    return true;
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

bool stesse_righe(Tipo tx, std::string_view x, int categoria, Tipo tw, std::string_view w) {
    if (categoria < 0 || categoria > 1)
        return false;
    const char* cat = kCategorie[static_cast<std::size_t>(categoria)].data();
    const std::size_t n = x.size();
    if (tx == Tipo::Pool && tw == Tipo::Slx) {
        // call (12) ";" record  against  record locator (6) call (12)
        return n > kCodaSommaQso && w.size() + 5 == n && w[kLarghezzaCall] == ';' &&
               std::memcmp(w.data(), x.data() + n - kLarghezzaCall, kLarghezzaCall) == 0 &&
               std::memcmp(w.data() + kLarghezzaCall + 1, x.data(), n - kCodaSommaQso) == 0;
    }
    if (tx == Tipo::Pool && tw == Tipo::PoolContest) {
        // record category (2) locator (6) call (12)  against  record locator (6) call (12)
        const std::size_t r = n - kCodaSommaQso;
        return n > kCodaSommaQso && w.size() == n + 2 && w[r] == cat[0] && w[r + 1] == cat[1] &&
               std::memcmp(w.data(), x.data(), r) == 0 &&
               std::memcmp(w.data() + r + 2, x.data() + r, kCodaSommaQso) == 0;
    }
    if (tx == Tipo::Libreria && tw == Tipo::Totale) {
        // call, worked call, locator, " <category> ", points and exchange  against  the same without the
        // category (the locator holds no blank: the first " 1A " or " 2A " after it is the category's)
        const std::optional<std::size_t> e = fine_locatore_libreria(x);
        return e && w.size() == n + 4 && w[*e] == ' ' && w[*e + 1] == cat[0] && w[*e + 2] == cat[1] &&
               w[*e + 3] == ' ' && std::memcmp(w.data(), x.data(), *e) == 0 &&
               std::memcmp(w.data() + *e + 4, x.data() + *e, n - *e) == 0;
    }
    return false;
}

bool stesso_titolare(Tipo tipo, std::string_view a, std::string_view b) {
    switch (tipo) {
    case Tipo::Pool:
        return a.size() > kCodaSommaQso && b.size() > kCodaSommaQso &&
               std::memcmp(a.data() + a.size() - kCodaSommaQso, b.data() + b.size() - kCodaSommaQso,
                           kCodaSommaQso) == 0;
    case Tipo::Slx:
    case Tipo::Libreria:
        return a.size() > kLarghezzaCall && b.size() > kLarghezzaCall &&
               std::memcmp(a.data(), b.data(), kLarghezzaCall) == 0;
    default:
        return false;
    }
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
