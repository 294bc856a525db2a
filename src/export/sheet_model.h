#pragma once
// The workbook of the export as values: sheets of typed cells with their styles, merged ranges, rich text
// runs, column widths, row heights, manual page breaks, print area and page set-up.
//
// The layout procedures and the export run build a workbook here; the writers (volpe_report) turn it into the
// xlsx file and the PDF. Rows and columns are 1-based, as the sheet shows them (column 1 is A). Texts are the
// program's bytes (Windows-1252); a writer converts them.
//
// Styles follow the spreadsheet's rule: a cell that has never been formatted shows the style of its column;
// formatting a range gives each of its cells a style of its own (starting from its column's), and formatting
// whole columns changes the columns and every cell of them that already has a style. A cell "is empty" when
// it holds no value, whatever its style.

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace volpe {

// 0xRRGGBB.
using ColoreRgb = std::uint32_t;

// A colour value of the spreadsheet's automation layout, red + 256 x green + 65536 x blue (only its low three
// bytes count), as 0xRRGGBB.
constexpr ColoreRgb rgb_da_excel(std::int64_t valore) {
    const auto v = static_cast<std::uint32_t>(valore) & 0xFFFFFFu;
    return ((v & 0xFFu) << 16) | (v & 0xFF00u) | ((v >> 16) & 0xFFu);
}

enum class Allineamento { Generale, Sinistra, Centro, Destra };
enum class Bordo { Nessuno, Sottile, Capello };
// The four edges of a cell.
enum Lato { kSinistro = 0, kSopra = 1, kSotto = 2, kDestro = 3 };

struct Carattere {
    std::string nome = "Arial";
    double punti = 8;
    bool grassetto = false;
    bool corsivo = false;
    ColoreRgb colore = 0x000000;
    friend bool operator==(const Carattere&, const Carattere&) = default;
    friend auto operator<=>(const Carattere&, const Carattere&) = default;
};

struct Stile {
    Carattere carattere;
    std::optional<ColoreRgb> sfondo; // solid fill; none when empty
    Allineamento orizzontale = Allineamento::Generale;
    Allineamento verticale = Allineamento::Generale; // Generale: bottom
    std::string formato_numero;                      // empty: general
    std::array<Bordo, 4> bordi{};                    // by Lato
    friend bool operator==(const Stile&, const Stile&) = default;
    friend auto operator<=>(const Stile&, const Stile&) = default;
};

// A run of characters of a text cell in a font of its own: characters `inizio` (1-based) to
// `inizio` + `lunghezza` - 1.
struct Frammento {
    std::size_t inizio = 1;
    std::size_t lunghezza = 0;
    Carattere carattere;
    friend bool operator==(const Frammento&, const Frammento&) = default;
};

using Valore = std::variant<std::monostate, double, std::string>;

struct Cella {
    Valore valore;
    Stile stile;
    std::vector<Frammento> frammenti; // only for a text value
};

struct Area {
    int riga1 = 1;
    int colonna1 = 1;
    int riga2 = 1;
    int colonna2 = 1;
    bool contiene(int r, int c) const { return r >= riga1 && r <= riga2 && c >= colonna1 && c <= colonna2; }
    friend bool operator==(const Area&, const Area&) = default;
};

// "A1:R4" or "A5:R40" (columns A to Z); throws std::invalid_argument on anything else.
Area area(std::string_view riferimento);
// The cell of a reference, "B12" -> (row 12, column 2); nullopt for anything else: no column letters, no row
// number, a row written with a leading zero, a column past the sheet's last (16384) or a row past its last
// (1048576).
std::optional<std::pair<int, int>> cella_di_riferimento(std::string_view rif);
// The letter(s) of column `colonna` (1 is "A").
std::string lettera_colonna(int colonna);

struct ImpostaPagina {
    bool orizzontale = false; // landscape
    // Inches.
    double margine_sinistro = 0.7;
    double margine_destro = 0.7;
    double margine_alto = 0.75;
    double margine_basso = 0.75;
    double margine_intestazione = 0.3;
    double margine_pie = 0.3;
    std::string intestazione_sinistra, intestazione_centro, intestazione_destra;
    // Footer sections; in the right one "&P" is the page number and "&N" the page count.
    std::string pie_sinistra, pie_centro, pie_destra;
    bool centra_orizzontale = false;
    bool centra_verticale = false;
    bool stampa_griglia = false;
    bool stampa_intestazioni = false;
};

class Foglio {
public:
    explicit Foglio(std::string nome, Stile predefinito = {})
        : nome_(std::move(nome)), predefinito_(predefinito) {}

    const std::string& nome() const { return nome_; }
    void rinomina(std::string nome) { nome_ = std::move(nome); }

    // Values. An empty text empties the cell (its style stays).
    void scrivi(int riga, int colonna, Valore valore);
    const Valore& valore(int riga, int colonna) const;
    // The text of a text cell, "" otherwise.
    std::string testo(int riga, int colonna) const;
    std::optional<double> numero(int riga, int colonna) const;
    bool vuota(int riga, int colonna) const;

    // The style a cell shows: its own, or its column's.
    const Stile& stile(int riga, int colonna) const;
    // Changes the style of every cell of `a`.
    template <class F> void formatta(const Area& a, F&& modifica) {
        for (int r = a.riga1; r <= a.riga2; ++r)
            for (int c = a.colonna1; c <= a.colonna2; ++c)
                modifica(cella(r, c).stile);
    }
    // Changes whole columns `c1` to `c2`: their style and the style of every cell of them that has one.
    template <class F> void formatta_colonne(int c1, int c2, F&& modifica) {
        for (int c = c1; c <= c2; ++c) {
            auto it = stili_colonna_.try_emplace(c, predefinito_).first;
            modifica(it->second);
        }
        for (auto& [pos, cell] : celle_)
            if (pos.second >= c1 && pos.second <= c2)
                modifica(cell.stile);
    }
    // Sets one edge of the cells of `a`: 7 left, 8 top, 9 bottom, 10 right, 11 inside vertical, 12 inside
    // horizontal (the edge between two cells of the range, set on both); 5 and 6 (diagonals) are not drawn.
    void bordo(const Area& a, int indice, Bordo tipo);

    void frammenti(int riga, int colonna, std::vector<Frammento> runs);
    const std::vector<Frammento>& frammenti(int riga, int colonna) const;

    // Merged ranges; a new range replaces those it overlaps.
    void unisci(const Area& a);
    const std::vector<Area>& unioni() const { return unioni_; }

    void larghezza_colonna(int colonna, double caratteri) { larghezze_[colonna] = caratteri; }
    std::optional<double> larghezza(int colonna) const;
    void altezza_riga(int riga, double punti) { altezze_[riga] = punti; }
    std::optional<double> altezza(int riga) const;
    const std::map<int, double>& altezze() const { return altezze_; }
    const std::map<int, double>& larghezze() const { return larghezze_; }
    const std::map<int, Stile>& stili_colonne() const { return stili_colonna_; }

    // A manual page break above `riga`.
    void interruzione(int riga) { interruzioni_.insert(riga); }
    const std::set<int>& interruzioni() const { return interruzioni_; }

    // The row of the last non-empty cell of column A; 1 when the column is empty.
    int ultima_riga_colonna_a() const;

    // `n` rows inserted above `riga`: every row from `riga` down moves `n` rows lower with its cells, height,
    // merges and breaks; the new rows take the styles and height of the row above them and hold no value.
    void inserisci_righe(int riga, int n);
    // Rows `r1` to `r2` of `da` become rows `destinazione`... of this sheet: values, styles, runs, merges and
    // heights; what the target rows held before is dropped.
    void copia_righe(const Foglio& da, int r1, int r2, int destinazione);

    // The print area: rows 1 to the value, columns A to R; none when empty.
    void area_stampa(int ultima_riga) { area_stampa_ = ultima_riga; }
    std::optional<int> area_stampa() const { return area_stampa_; }

    ImpostaPagina& pagina() { return pagina_; }
    const ImpostaPagina& pagina() const { return pagina_; }
    bool griglia() const { return griglia_; }
    void griglia(bool visibile) { griglia_ = visibile; }

    const std::map<std::pair<int, int>, Cella>& celle() const { return celle_; }
    const Stile& predefinito() const { return predefinito_; }

private:
    Cella& cella(int riga, int colonna);

    std::string nome_;
    Stile predefinito_;
    std::map<std::pair<int, int>, Cella> celle_; // by (row, column)
    std::map<int, Stile> stili_colonna_;
    std::map<int, double> larghezze_;
    std::map<int, double> altezze_;
    std::vector<Area> unioni_;
    std::set<int> interruzioni_;
    std::optional<int> area_stampa_;
    ImpostaPagina pagina_;
    bool griglia_ = true;
};

// A workbook: its sheets in tab order, the one shown when it is opened, its standard font and its default row
// height (points).
struct CartellaLavoro {
    Carattere carattere_standard;
    double altezza_riga_standard = 11.25;
    std::vector<Foglio> fogli;
    std::size_t attivo = 0;

    Foglio& foglio(std::string_view nome);
    const Foglio& foglio(std::string_view nome) const;
};

} // namespace volpe
