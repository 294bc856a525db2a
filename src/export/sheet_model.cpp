/*
 * Implements the in-memory workbook: parsing references to (row, column) pairs and back to
 * letters, and a Foglio that keeps its cells in a map keyed by (row, column). Next to the cells it
 * holds column styles, widths, heights, merges and page breaks. Writing methods reach cells
 * through the private cella, which creates a cell on first use with its column's style or the
 * sheet default. The const readers fall back to shared empty values and never create a cell.
 * inserisci_righe and copia_righe rewrite all those maps together, so cells, heights, merges and
 * breaks stay aligned by row.
 */
#include "sheet_model.h"

#include "common/errors.h"
#include "common/text.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace volpe {

namespace {

// These are returned by reference for cells that do not exist, so the const readers need no cell
// of their own.
const Valore kNessunValore{};
const std::vector<Frammento> kNessunFrammento{};

// "A12" -> (12, 1); throws on anything else.
std::pair<int, int> cella_di(std::string_view rif) {
    const auto cella = cella_di_riferimento(rif);
    if (!cella)
        throw std::invalid_argument("riferimento di cella");
    return *cella;
}

} // namespace

Area area(std::string_view riferimento) {
    const std::size_t due_punti = riferimento.find(':');
    const auto [r1, c1] = cella_di(riferimento.substr(0, due_punti));
    // A reference without a colon is a one-cell range, so "B12" gives row 12 to 12 and column 2 to
    // 2.
    if (due_punti == std::string_view::npos)
        return Area{r1, c1, r1, c1};
    const auto [r2, c2] = cella_di(riferimento.substr(due_punti + 1));
    // Corners are put in order, so "R5:A4" and "A4:R5" both give rows 4 to 5 and columns 1 to 18.
    return Area{std::min(r1, r2), std::min(c1, c2), std::max(r1, r2), std::max(c1, c2)};
}

std::optional<std::pair<int, int>> cella_di_riferimento(std::string_view rif) {
    std::size_t i = 0;
    int colonna = 0;
    // Only capital letters count as column letters. The 16384 test stops a long letter run before
    // int overflows. For "AB12", A gives 1 and B gives 1 x 26 + 2 = 28.
    while (i < rif.size() && rif[i] >= 'A' && rif[i] <= 'Z' && colonna <= 16384)
        colonna = colonna * 26 + (rif[i++] - 'A' + 1);
    int riga = 0;
    const std::string_view cifre = rif.substr(i);
    const auto [fine, errore] = std::from_chars(cifre.data(), cifre.data() + cifre.size(), riga);
    // i == 0 rejects a reference without letters, cifre[0] == '0' rejects "A0" and "A012", the end
    // check rejects trailing characters such as in "A1:", and riga < 1 catches a sign.
    if (i == 0 || colonna > 16384 || cifre.empty() || cifre[0] == '0' || errore != std::errc() ||
        fine != cifre.data() + cifre.size() || riga < 1 || riga > 1048576)
        return std::nullopt;
    return std::pair<int, int>{riga, colonna};
}

std::string lettera_colonna(int colonna) {
    std::string s;
    // Letters are built from the last one backwards. For 28, 27 % 26 gives 'B', then 27 / 26 = 1
    // gives 'A', so the result is "AB". Zero or a negative column gives an empty string.
    for (; colonna > 0; colonna = (colonna - 1) / 26)
        s.insert(s.begin(), static_cast<char>('A' + (colonna - 1) % 26));
    return s;
}

Cella& Foglio::cella(int riga, int colonna) {
    // try_emplace leaves an existing cell untouched, so only a new cell takes a starting style.
    auto [it, nuova] = celle_.try_emplace({riga, colonna});
    if (nuova) {
        auto col = stili_colonna_.find(colonna);
        it->second.stile = col != stili_colonna_.end() ? col->second : predefinito_;
    }
    return it->second;
}

void Foglio::scrivi(int riga, int colonna, Valore valore) {
    // An empty text is stored as no value, so vuota and ultima_riga_colonna_a treat the cell as
    // empty.
    if (const auto* s = std::get_if<std::string>(&valore); s && s->empty())
        valore = std::monostate{};
    Cella& c = cella(riga, colonna);
    c.valore = std::move(valore);
    // Any runs belonged to the old text, so every write drops them.
    c.frammenti.clear();
}

const Valore& Foglio::valore(int riga, int colonna) const {
    auto it = celle_.find({riga, colonna});
    return it == celle_.end() ? kNessunValore : it->second.valore;
}

std::string Foglio::testo(int riga, int colonna) const {
    const auto* s = std::get_if<std::string>(&valore(riga, colonna));
    return s ? *s : std::string();
}

std::optional<double> Foglio::numero(int riga, int colonna) const {
    const auto* d = std::get_if<double>(&valore(riga, colonna));
    return d ? std::optional<double>(*d) : std::nullopt;
}

bool Foglio::vuota(int riga, int colonna) const {
    return std::holds_alternative<std::monostate>(valore(riga, colonna));
}

const Stile& Foglio::stile(int riga, int colonna) const {
    // The lookup order matches a new cell's starting style: its own, then its column's, then the
    // sheet default.
    if (auto it = celle_.find({riga, colonna}); it != celle_.end())
        return it->second.stile;
    if (auto col = stili_colonna_.find(colonna); col != stili_colonna_.end())
        return col->second;
    return predefinito_;
}

void Foglio::bordo(const Area& a, int indice, Bordo tipo) {
    for (int r = a.riga1; r <= a.riga2; ++r)
        for (int c = a.colonna1; c <= a.colonna2; ++c) {
            auto& b = cella(r, c).stile.bordi;
            // Each edge is chosen by the cell's position in the range. For 11, a cell gets a left
            // edge unless it is in the first column and a right edge unless it is in the last, so
            // both sides of each inside line are set. Any other index changes nothing but still
            // creates every cell of the range.
            switch (indice) {
            case 7:
                if (c == a.colonna1)
                    b[kSinistro] = tipo;
                break;
            case 8:
                if (r == a.riga1)
                    b[kSopra] = tipo;
                break;
            case 9:
                if (r == a.riga2)
                    b[kSotto] = tipo;
                break;
            case 10:
                if (c == a.colonna2)
                    b[kDestro] = tipo;
                break;
            case 11:
                if (c > a.colonna1)
                    b[kSinistro] = tipo;
                if (c < a.colonna2)
                    b[kDestro] = tipo;
                break;
            case 12:
                if (r > a.riga1)
                    b[kSopra] = tipo;
                if (r < a.riga2)
                    b[kSotto] = tipo;
                break;
            default:
                break;
            }
        }
}

void Foglio::frammenti(int riga, int colonna, std::vector<Frammento> runs) {
    cella(riga, colonna).frammenti = std::move(runs);
}

const std::vector<Frammento>& Foglio::frammenti(int riga, int colonna) const {
    auto it = celle_.find({riga, colonna});
    return it == celle_.end() ? kNessunFrammento : it->second.frammenti;
}

void Foglio::unisci(const Area& a) {
    // Every merge sharing at least one cell with a is removed before a is added, so kept merges
    // never overlap.
    std::erase_if(unioni_, [&](const Area& u) {
        return u.riga1 <= a.riga2 && a.riga1 <= u.riga2 && u.colonna1 <= a.colonna2 &&
               a.colonna1 <= u.colonna2;
    });
    unioni_.push_back(a);
}

std::optional<double> Foglio::larghezza(int colonna) const {
    auto it = larghezze_.find(colonna);
    return it == larghezze_.end() ? std::nullopt : std::optional<double>(it->second);
}

std::optional<double> Foglio::altezza(int riga) const {
    auto it = altezze_.find(riga);
    return it == altezze_.end() ? std::nullopt : std::optional<double>(it->second);
}

int Foglio::ultima_riga_colonna_a() const {
    int ultima = 1;
    // Every cell is scanned, because the map is ordered by row and then column. Cells holding only
    // a style do not count.
    for (const auto& [pos, c] : celle_)
        if (pos.second == 1 && !std::holds_alternative<std::monostate>(c.valore))
            ultima = std::max(ultima, pos.first);
    return ultima;
}

void Foglio::inserisci_righe(int riga, int n) {
    // The keys change with the shift, so a new map is built instead of renaming keys in place.
    std::map<std::pair<int, int>, Cella> spostate;
    for (auto& [pos, c] : celle_)
        spostate.emplace(std::pair{pos.first >= riga ? pos.first + n : pos.first, pos.second}, std::move(c));
    celle_ = std::move(spostate);
    std::map<int, double> altezze;
    for (const auto& [r, h] : altezze_)
        altezze.emplace(r >= riga ? r + n : r, h);
    altezze_ = std::move(altezze);
    // Only merges that start at or below riga move; a merge starting above keeps its rows.
    for (Area& u : unioni_)
        if (u.riga1 >= riga) {
            u.riga1 += n;
            u.riga2 += n;
        }
    std::set<int> interruzioni;
    for (int r : interruzioni_)
        interruzioni.insert(r >= riga ? r + n : r);
    interruzioni_ = std::move(interruzioni);
    // Row 1 has no row above, so rows inserted there stay unstyled and keep no height. With riga =
    // 40 and n = 6, row 39's styled cells, and its height if set, go to rows 40 to 45.
    if (riga > 1) {
        std::vector<std::pair<int, Stile>> sopra;
        for (const auto& [pos, c] : celle_)
            if (pos.first == riga - 1)
                sopra.emplace_back(pos.second, c.stile);
        for (int r = riga; r < riga + n; ++r) {
            for (const auto& [colonna, s] : sopra)
                celle_[{r, colonna}].stile = s;
            if (auto h = altezza(riga - 1))
                altezze_[r] = *h;
        }
    }
}

void Foglio::copia_righe(const Foglio& da, int r1, int r2, int destinazione) {
    // With r1 = 1, r2 = 4 and destinazione = 42, rows 1 to 4 land on rows 42 to 45 (spostamento
    // 41).
    const int spostamento = destinazione - r1;
    const int d1 = destinazione;
    const int d2 = destinazione + (r2 - r1);
    // Target rows are cleared first, so nothing of rows d1 to d2 survives. da is read while this
    // sheet is written, which is why ripeti_da passes a separate copy.
    std::erase_if(celle_, [&](const auto& e) { return e.first.first >= d1 && e.first.first <= d2; });
    std::erase_if(unioni_, [&](const Area& u) { return u.riga1 <= d2 && d1 <= u.riga2; });
    for (int r = d1; r <= d2; ++r)
        altezze_.erase(r);
    for (const auto& [pos, c] : da.celle_)
        if (pos.first >= r1 && pos.first <= r2)
            celle_[{pos.first + spostamento, pos.second}] = c;
    for (const Area& u : da.unioni_)
        if (u.riga1 >= r1 && u.riga2 <= r2)
            unioni_.push_back(Area{u.riga1 + spostamento, u.colonna1, u.riga2 + spostamento, u.colonna2});
    for (const auto& [r, h] : da.altezze_)
        if (r >= r1 && r <= r2)
            altezze_[r + spostamento] = h;
}

Foglio& CartellaLavoro::foglio(std::string_view nome) {
    // Names are compared with equals_ci, ignoring case, and the first match in tab order wins.
    for (Foglio& f : fogli)
        if (equals_ci(f.nome(), nome))
            return f;
    throw VolpeError(errnum::kSubscript, "foglio mancante: " + std::string(nome));
}

const Foglio& CartellaLavoro::foglio(std::string_view nome) const {
    // The non-const lookup only reads the sheets, so the const overload reuses it.
    return const_cast<CartellaLavoro*>(this)->foglio(nome);
}

} // namespace volpe
