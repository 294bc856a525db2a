/*
 * Reads a zip archive from its bytes and gives back each member's text by name, or the first fault
 * found. leggi_zip calls leggi_membri, which finds the closing record, checks that it describes a
 * single archive without zip64 fields whose central directory ends exactly at that record, then
 * walks the directory entries in order. For each entry it matches the local record, keeps the data
 * before the directory, unpacks it through contenuto and compares its CRC-32. Lettura does the
 * little-endian reads, and entro is the bounds test applied before them. On any fault the map is
 * emptied, so a caller only sees members of a whole archive.
 */
#include "zip_check.h"

#include <zlib.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace volpe {

namespace {

constexpr std::string_view kFineArchivio = "PK\x05\x06";
constexpr std::string_view kVoceDirectory = "PK\x01\x02";
constexpr std::string_view kVoceLocale = "PK\x03\x04";
constexpr std::size_t kLunghezzaFine = 22;
constexpr std::size_t kLunghezzaVoceDirectory = 46;
constexpr std::size_t kLunghezzaVoceLocale = 30;
constexpr std::size_t kCommentoMassimo = 0xFFFF;
// A field at its largest value stands for a zip64 record, which a workbook of this program never needs.
constexpr std::uint32_t kZip64 = 0xFFFFFFFF;

// Little-endian fields read within the archive's bounds.
class Lettura {
public:
    explicit Lettura(std::string_view b) : b_(b) {}
    // Tests n against size minus da only after da is within size, so no sum can wrap: with size
    // 100, da 98 and n 4, 4 > 2 gives false.
    bool entro(std::size_t da, std::size_t n) const { return da <= b_.size() && n <= b_.size() - da; }
    std::uint16_t u16(std::size_t da) const {
        return static_cast<std::uint16_t>(byte(da) | byte(da + 1) << 8);
    }
    std::uint32_t u32(std::size_t da) const {
        return static_cast<std::uint32_t>(u16(da)) | static_cast<std::uint32_t>(u16(da + 2)) << 16;
    }
    std::string_view parte(std::size_t da, std::size_t n) const { return b_.substr(da, n); }

private:
    unsigned byte(std::size_t da) const { return static_cast<unsigned char>(b_[da]); }
    std::string_view b_;
};

// The member's data inflated (method 8) or as stored (method 0); nullopt when it does not give exactly
// `dimensione` bytes from exactly its compressed bytes.
std::optional<std::string> contenuto(std::string_view dati, unsigned metodo, std::uint32_t dimensione) {
    // A stored member is taken as it is, and its byte count must equal the directory's size.
    if (metodo == 0)
        return dati.size() == dimensione ? std::optional(std::string(dati)) : std::nullopt;
    if (metodo != Z_DEFLATED)
        return std::nullopt;
    // One byte more than expected: a member that inflates to more is found too long.
    std::string out(static_cast<std::size_t>(dimensione) + 1, '\0');
    z_stream z{};
    if (inflateInit2(&z, -MAX_WBITS) != Z_OK)
        return std::nullopt;
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(dati.data()));
    z.avail_in = static_cast<uInt>(dati.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    const int esito = inflate(&z, Z_FINISH);
    // All three conditions are needed: the stream must end, use up every compressed byte and give
    // exactly `dimensione` bytes. With room for one extra byte, a member that inflates to more
    // fills that byte and fails the total_out test.
    const bool intero = esito == Z_STREAM_END && z.avail_in == 0 && z.total_out == dimensione;
    inflateEnd(&z);
    if (!intero)
        return std::nullopt;
    out.resize(dimensione);
    return out;
}

// The members of `archivio` into `membri`; what is wrong, or empty.
std::string leggi_membri(std::string_view archivio, std::map<std::string, std::string>& membri) {
    const Lettura l(archivio);
    if (archivio.size() < kLunghezzaFine)
        return "no closing record";
    // The closing record: the last one whose comment reaches exactly the end of the file.
    std::optional<std::size_t> fine;
    const std::size_t ultimo = archivio.size() - kLunghezzaFine;
    // Counts p down from `ultimo` to 0; the post-decrement lets p reach 0. The search stops once
    // the comment would exceed 65535 bytes: for a 122-byte file, ultimo is 100 and p starts at
    // 100.
    for (std::size_t p = ultimo + 1; p-- > 0 && ultimo - p <= kCommentoMassimo;) {
        // A signature counts only if its own comment length makes the record end exactly at the
        // end of the file.
        if (l.parte(p, 4) == kFineArchivio && p + kLunghezzaFine + l.u16(p + 20) == archivio.size()) {
            fine = p;
            break;
        }
    }
    if (!fine)
        return "no closing record";
    const std::size_t voci = l.u16(*fine + 10);
    const std::uint32_t dimensione_dir = l.u32(*fine + 12);
    const std::uint32_t inizio_dir = l.u32(*fine + 16);
    // The disk numbers must be zero, and the entries on this disk must equal the total, as in a
    // single archive.
    if (l.u16(*fine + 4) != 0 || l.u16(*fine + 6) != 0 || l.u16(*fine + 8) != voci || voci == 0xFFFF ||
        dimensione_dir == kZip64 || inizio_dir == kZip64)
        return "closing record of a split or zip64 archive";
    // Widened so that the sum of two 32-bit fields cannot wrap before it is compared.
    if (static_cast<std::uintmax_t>(inizio_dir) + dimensione_dir != *fine)
        return "central directory does not end at the closing record";
    std::size_t p = inizio_dir;
    for (std::size_t k = 0; k < voci; ++k) {
        if (!l.entro(p, kLunghezzaVoceDirectory) || l.parte(p, 4) != kVoceDirectory)
            return "central directory entry " + std::to_string(k + 1) + " cut";
        const unsigned bandiere = l.u16(p + 8);
        const unsigned metodo = l.u16(p + 10);
        const std::uint32_t crc = l.u32(p + 16);
        const std::uint32_t compressa = l.u32(p + 20);
        const std::uint32_t dimensione = l.u32(p + 24);
        const std::size_t n_nome = l.u16(p + 28);
        const std::size_t n_extra = l.u16(p + 30);
        const std::size_t n_commento = l.u16(p + 32);
        const std::uint32_t locale = l.u32(p + 42);
        if (!l.entro(p + kLunghezzaVoceDirectory, n_nome + n_extra + n_commento))
            return "central directory entry " + std::to_string(k + 1) + " cut";
        const std::string_view nome = l.parte(p + kLunghezzaVoceDirectory, n_nome);
        const std::string chi = "member " + std::string(nome);
        // Moves past the fixed part, name, extra field and comment; the next line keeps the walk
        // before the closing record.
        p += kLunghezzaVoceDirectory + n_nome + n_extra + n_commento;
        if (p > *fine)
            return "central directory overruns the closing record";
        if ((bandiere & 1) != 0 || compressa == kZip64 || dimensione == kZip64)
            return chi + ": encrypted or zip64";
        if (!l.entro(locale, kLunghezzaVoceLocale) || l.parte(locale, 4) != kVoceLocale ||
            l.u16(locale + 8) != metodo || l.u16(locale + 26) != n_nome ||
            !l.entro(locale + kLunghezzaVoceLocale, n_nome) ||
            l.parte(locale + kLunghezzaVoceLocale, n_nome) != nome)
            return chi + ": local record missing or different";
        // Data starts after the local record's own extra length, which may differ from the
        // directory's.
        const std::size_t dati = locale + kLunghezzaVoceLocale + n_nome + l.u16(locale + 28);
        // `dati` is compared first, so that `inizio_dir - dati` cannot underflow.
        if (dati > inizio_dir || compressa > inizio_dir - dati)
            return chi + ": data overrun the central directory";
        const auto testo = contenuto(l.parte(dati, compressa), metodo, dimensione);
        if (!testo)
            return chi + ": data cut or not inflatable";
        const uLong calcolato = crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(testo->data()),
                                      static_cast<uInt>(testo->size()));
        if (calcolato != crc)
            return chi + ": CRC differs";
        // A name met a second time fails emplace and makes the archive faulty.
        if (!membri.emplace(std::string(nome), std::move(*testo)).second)
            return chi + ": named twice";
    }
    // The last entry must end exactly where the closing record starts.
    if (p != *fine)
        return "central directory holds more than its entries";
    return {};
}

} // namespace

std::string difetto_zip(std::string_view archivio) {
    return leggi_zip(archivio).difetto;
}

ArchivioLetto leggi_zip(std::string_view archivio) {
    ArchivioLetto letto;
    letto.difetto = leggi_membri(archivio, letto.membri);
    // Dropped so that members read before a fault are never returned.
    if (!letto.difetto.empty())
        letto.membri.clear();
    return letto;
}

} // namespace volpe
