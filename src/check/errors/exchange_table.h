#pragma once
// The QSO table that the report and province checks compare: every line of the 1A category pool followed by
// every line of the 2A pool, one row per line, split once.
//
// A line shorter than 12 characters keeps its row but holds no QSO. Every other line must split into its
// eleven fields; the build throws `TabellaNonValida` for one that does not, and for a table or duplicate
// list past the sizes the checks hold (`kMaxRigheTabella`, `kMaxRigheDoppi`), so the check can end the
// program with its message. Rows are indexed by owner and worked call in file order, and counted by mode
// and sent value, so a check compares a station with its partners without scanning the table per QSO.

#include <array>
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace volpe {

// The table's rows and the duplicate lines the checks hold; one more ends the program.
inline constexpr std::size_t kMaxRigheTabella = 299000;
inline constexpr std::size_t kMaxRigheDoppi = 10000;

// A serial-number field in its normal form: cut to 5 characters, blanks removed; then none gives "000", one
// or two characters get zeros in front up to three, four keep their last three, three and five stay.
std::string numero_normale(std::string_view campo);

// The numeric value of the last three characters of a value (its leading digits; 0 when it does not start
// with a digit): what the +/-1 rule compares.
int valore_ultime_tre(std::string_view valore);

// One row of the table.
struct RigaScambio {
    bool qso = false;            // false for a line shorter than 12 characters
    std::string owner;           // last 12 characters, trailing blanks removed
    std::string call;            // worked call, cut to 12, trailing blanks removed
    std::string modo;            // first character of the mode field as logged (empty for an empty field)
    std::string inviato;         // sent report (3) and sent serial in normal form
    std::string ricevuto;        // received report (3) and received serial in normal form
    std::string numero_ricevuto; // received serial in normal form
    std::string scambio;         // received exchange (cut to 6), blanks removed at both ends
    double km = 0;               // the points field's value
    bool doppio = false;         // ";D" just before the 18-character locator and owner suffix
};

// A line the checks cannot take, with what its message shows.
class TabellaNonValida : public std::runtime_error {
public:
    enum class Motivo { RecordNonDivisibile, TroppeRighe, TroppiDoppi };
    TabellaNonValida(Motivo motivo, std::size_t righe_pool, std::string ultima_riga);
    Motivo motivo() const { return motivo_; }
    // Pool lines taken in (both pools) when the build stopped.
    std::size_t righe_pool() const { return righe_pool_; }
    // The last line read.
    const std::string& ultima_riga() const { return ultima_riga_; }
    // 1-based positions of the first five ";" of that line (0 for one missing).
    const std::array<int, 5>& separatori() const { return pv_; }

private:
    Motivo motivo_;
    std::size_t righe_pool_;
    std::string ultima_riga_;
    std::array<int, 5> pv_{};
};

class TabellaScambi {
public:
    TabellaScambi() = default;
    // `righe`: the 1A pool's lines followed by the 2A pool's; `doppi`: the lines of `Ita_qsodoppi.qso`.
    TabellaScambi(const std::vector<std::string_view>& righe, const std::vector<std::string_view>& doppi);

    const std::vector<RigaScambio>& righe() const { return righe_; }
    std::size_t size() const { return righe_.size(); }
    // The rows owned by `owner` whose worked call is `call`, in file order.
    const std::vector<std::size_t>& coppie(std::string_view owner, std::string_view call) const;
    // The rows owned by `owner`, in file order.
    const std::vector<std::size_t>& del_titolare(std::string_view owner) const;
    // True when some duplicate line holds both texts anywhere.
    bool in_doppi(std::string_view a, std::string_view b) const;

    // QSO rows of mode `modo`.
    std::size_t n_modo(std::string_view modo) const;
    // QSO rows of mode `modo` whose sent value in the compared form is `valore` (`completo`: report and
    // number; otherwise three blanks and the number's last three characters).
    std::size_t n_modo_inviato(std::string_view modo, std::string_view valore, bool completo) const;
    // QSO rows of mode `modo` whose sent value's last three characters read `numero`.
    std::size_t n_modo_numero(std::string_view modo, int numero) const;

private:
    struct HashTesto {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
    };
    template <class T> using PerTesto = std::unordered_map<std::string, T, HashTesto, std::equal_to<>>;
    static std::string chiave(std::string_view a, std::string_view b);
    static std::string chiave(std::string_view a, int n);

    std::vector<RigaScambio> righe_;
    std::vector<std::string> doppi_;
    PerTesto<std::vector<std::size_t>> per_coppia_;
    PerTesto<std::vector<std::size_t>> per_titolare_;
    PerTesto<std::size_t> per_modo_;
    PerTesto<std::size_t> per_inviato_completo_;
    PerTesto<std::size_t> per_inviato_numero_;
    PerTesto<std::size_t> per_valore_numero_;
};

// The compared form of a value: whole (`completo`) or three blanks and the last three characters.
std::string valore_confrontato(std::string_view valore, bool completo);

} // namespace volpe
