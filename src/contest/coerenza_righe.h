#pragma once
// The lines of the stores of QSOs as the store check reads them (coerenza_archivi.h): each line cut into the
// pieces its copies hold (the station, its category, the QSO), a store held whole or a piece at a time, and a
// walk over the lines of one category. Used by the check's stages only.

#include "common/line_file.h"
#include "contest/call_column.h"
#include "contest/categories.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace volpe::coerenza {

// A byte that no text line holds (a tabulation is text).
inline bool carattere_di_controllo(char c) {
    return static_cast<unsigned char>(c) < ' ' && c != '\t';
}
bool con_controllo(std::string_view riga);

inline bool uguali(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size()) == 0;
}
// Two calls of 12 columns, as every store's pieces give them (an empty view for none yet).
inline bool stesso_call(std::string_view a, std::string_view b) {
    return a.size() == kLarghezzaCall && b.size() == kLarghezzaCall &&
           std::memcmp(a.data(), b.data(), kLarghezzaCall) == 0;
}

// The call of a 12-column field, trailing blanks removed; empty when it begins with a blank.
std::string_view call_di_colonna(std::string_view campo);

enum class Tipo {
    Pool,        // <cat>Ita_somma_qso.qso: record, own locator (6), call (12)
    Slx,         // <cat>somma_qso.slx: call (12), ";", record
    PoolContest, // Ita_somma_qso.qso: record, category (2), own locator (6), call (12)
    Doppi,       // Ita_qsodoppi.qso: call (12), record
    Libreria,    // <cat>Ita_Lib_banda.qso: call (12), worked call (12), locator, points (5), exchange
    Totale,      // Ita_Libreria_totale.tot and libreria_ita_est.tot: the same with " <category> " after the
                 // locator
};

// What a line of a store holds for the comparison with its copies: views into the line.
struct Pezzi {
    bool vuota = false;        // a line of blanks holds nothing
    std::string_view call;     // the station's 12 columns
    int categoria = -1;        // 0 for 1A, 1 for 2A; -1 for a store that does not say it
    std::string_view qso;      // the QSO record; in a library, the worked call and the locator
    std::string_view resto;    // in a library, the points and the exchange
    std::string_view locatore; // in a pool, the station's own locator (6)
    bool confrontabile = true; // a library QSO whose locator fills six columns (the others have no copy)
};

// The pieces of line `riga` of a store of kind `tipo` (`categoria_file`: the category of a store of one
// category) go into `p`; false, with `motivo` saying why, for a line that has not the shape its writer gives
// it. Only what the comparison needs is looked at.
bool pezzi_di(Tipo tipo, std::string_view riga, int categoria_file, Pezzi& p, std::string_view& motivo);

// The station a line names in its call columns (12 columns, blanks kept), whatever the rest of the line
// holds; empty when the line is too short to hold them. For a store that says the category, `categoria`
// gets it (-1 when it cannot be read).
std::string_view call_della_riga(Tipo tipo, std::string_view riga, int& categoria);

// Where the locator of a category library line ends: at the first blank or "-" (the points field begins with
// one of them) of columns 31 to 33; nothing for a locator of fewer than six columns, or one holding a blank.
std::optional<std::size_t> fine_locatore_libreria(std::string_view riga);

// Whether line `w` of a copy (of kind `tw`) holds the QSO that line `x` of the first store of its family (of
// kind `tx`, category `categoria`) holds, compared byte for byte where the two layouts share the bytes; false
// also for a pair this comparison does not know (the walk then looks at their pieces).
bool stesse_righe(Tipo tx, std::string_view x, int categoria, Tipo tw, std::string_view w);
// Whether two lines of one store of kind `tipo` name the same station with the same own locator.
bool stesso_titolare(Tipo tipo, std::string_view a, std::string_view b);

// A record of the pools, which hold no "ERR", declared a duplicate: ";D" among its last five characters.
bool doppio_di_record_pool(std::string_view record);

// The bytes a copy read a piece at a time is read by at once: enough to read in few calls, little to hold,
// and room the heap gives back to the next piece.
inline constexpr std::size_t kPezzoCopia = std::size_t{1} << 16;

// What the walk that compares a store's stations with their logs found of every line of it, for a walk over
// the store alone: the first line (from 0, blank lines and the deleted station's left out) holding bytes that
// are no text, and where each run of one station's lines begins, in order, with the station's 12 columns.
struct IndiceArchivio {
    std::optional<std::size_t> non_testo;
    std::vector<std::pair<std::size_t, std::string>> corse;
};

// One store of QSOs as read: whole, or, for a copy that only vouches for the stores a step reads, a piece at
// a time as its one walk goes on (`a_pezzi`; `righe` then holds the lines of the piece cut so far, from line
// `prima`, and `resto` the piece's bytes after them, cut into lines as the walk asks for them).
struct ArchivioQso {
    Tipo tipo = Tipo::Pool;
    int categoria_file = -1;
    std::filesystem::path file;
    bool presente = false;
    mutable std::vector<std::string_view> righe;
    mutable std::size_t prima = 0;
    mutable std::unique_ptr<LinesInPieces> a_pezzi;
    mutable std::string_view resto;
    // Given every line of the store by the walk that compares its stations with their logs, which then sets
    // `osservato` once it has given the last.
    const std::function<void(std::string_view)>* osservatore = nullptr;
    mutable bool osservato = false;
    // Set by that walk once it has passed the last line, for a category library.
    mutable std::optional<IndiceArchivio> indice;

    // Whether the store has a line `k` (from 0), which becomes the one held. A store read a piece at a time
    // goes forward; a walk that goes back reads it again from the start.
    bool ha_riga(std::size_t k) const {
        if (!a_pezzi)
            return k < righe.size();
        return (k >= prima && k - prima < righe.size()) || ha_riga_a_pezzi(k);
    }
    // Line `k`, once `ha_riga(k)`.
    std::string_view riga(std::size_t k) const { return righe[k - prima]; }
    // For a store read a piece at a time: where in the file line `k` begins, once `ha_riga(k)`; and the
    // file's `count` bytes from `offset` on, appended to `into` (false when the file holds fewer), which
    // several threads may ask for at once while no walk goes on.
    std::uintmax_t posizione(std::size_t k) const { return a_pezzi->place(riga(k)); }
    bool leggi_byte(std::uintmax_t offset, std::size_t count, std::string& into) const {
        return a_pezzi->read_at(offset, count, into);
    }

    // For a store read a piece at a time whose line `k` is the first one not cut yet: the bytes from that
    // line to the end of the piece held (the next piece read when the held one ends just before it). Empty
    // at the end of the file, for a store held whole, or when line `k` is not the first one not cut.
    std::string_view byte_da(std::size_t k) const;
    // Line `k` begins at `da`, within the bytes `byte_da` gave last: the lines before it are passed over
    // without being cut, and are no longer held.
    void riprendi_da(std::size_t k, const char* da) const;

private:
    bool ha_riga_a_pezzi(std::size_t k) const;
};

// The station whose lines the deletion takes away: they are not compared.
struct Esclusa {
    std::string_view call;
    int categoria = -1;
    bool di(std::string_view call12, int c) const;
};

// A walk over the lines of a store that count for one category (`categoria`, -1 for all), each cut into its
// pieces; a misshapen line ends the walk (`danno` holds the line and its reason).
struct Cursore {
    enum class Filtro { Tutte, Confrontabili, Doppi };
    struct Danno {
        std::size_t k;
        std::string_view motivo;
    };
    Cursore(const ArchivioQso* archivio, int c, Filtro f, const Esclusa* e)
        : a(archivio), categoria(c), filtro(f), esclusa(e) {}
    const ArchivioQso* a = nullptr;
    int categoria = -1;
    Filtro filtro = Filtro::Tutte;
    const Esclusa* esclusa = nullptr;
    std::size_t k = 0;
    Pezzi p;
    bool fine = false;
    std::optional<Danno> danno;

    // To the first line from `k` on that counts (itself when it does).
    void cerca();
    void avanti() {
        ++k;
        cerca();
    }
    // The category of the line in hand: its own, or the walk's.
    int categoria_riga() const { return p.categoria >= 0 ? p.categoria : categoria; }
};

// From the pair of lines `kx` of the store `x` and `kw` of its copy `w`, which agree, to the last pair after
// it whose lines agree byte for byte (`stesse_righe`, category `categoria`), `x`'s line of the same station
// as line `kx` (`stesso_titolare`): `kx` and `kw` are moved to it. A copy read a piece at a time is compared
// in its bytes, its lines not cut; a first store read so has its lines cut as the walk goes (line `kx` may
// be let go).
void coppie_uguali(const ArchivioQso& x, std::size_t& kx, const ArchivioQso& w, std::size_t& kw,
                   int categoria);

// The same QSO in two stores of a family.
bool stesso_qso(const Pezzi& x, const Pezzi& y);

// A line of somma_qso.slx that no pool holds: its record carries "ERR" or "DELETET".
bool fuori_dai_pool(const Cursore& c);

// The call of the station whose lines a walk is on, kept apart from its line (a store read a piece at a time
// lets its lines go).
struct UltimaStazione {
    std::array<char, kLarghezzaCall> call{};
    bool presente = false;
    bool e(std::string_view call12) const {
        return presente && call12.size() == kLarghezzaCall &&
               std::memcmp(call.data(), call12.data(), kLarghezzaCall) == 0;
    }
    void prendi(std::string_view call12) {
        presente = call12.size() == kLarghezzaCall;
        if (presente)
            std::memcpy(call.data(), call12.data(), kLarghezzaCall);
    }
    std::string_view vista() const { return presente ? std::string_view(call.data(), kLarghezzaCall) : ""; }
};

} // namespace volpe::coerenza
