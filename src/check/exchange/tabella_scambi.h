#pragma once
// The QSO table that the report and province checks compare: every line of the 1A category pool followed by
// every line of the 2A pool, one row per line, split once.
//
// A line shorter than 12 characters keeps its row but holds no QSO. Every other line must split into its
// eleven fields; the build throws `TabellaNonValida` for one that does not, so the check can end the
// program with its message. The table and the duplicate list have no size limit. Rows are indexed by titolare
// and worked call in file order, and counted by mode and sent value, so a check compares a station with its
// partners without scanning the table per QSO.

#include "contest/record_qso.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace volpe {

class StoreSnapshot;

// The numeric value of the last three characters of a value (its leading digits; 0 when it does not start
// with a digit): what the +/-1 rule compares.
int valore_ultime_tre(std::string_view valore);

// One row of the table. The titolare and the worked call are views into the line the table was built from:
// the lines must outlive the table. The compared values are held in the row itself, so a row is small and
// reading it reads no line.
struct RigaScambio {
    std::string_view titolare; // last 12 characters, trailing blanks removed
    std::string_view call;     // worked call, cut to 12, trailing blanks removed
    double km = 0;             // the points field's value
    // The titolare and the worked call as numbers the table gives each call text (one number for one text,
    // whether it stands as titolare or as worked call).
    std::uint32_t id_titolare = 0;
    std::uint32_t id_call = 0;
    ValoreScambio valore_inviato;        // sent report (3) and sent serial in normal form
    ValoreScambio valore_ricevuto;       // received report (3) and received serial in normal form
    std::array<char, 6> testo_scambio{}; // received exchange (cut to 6), blanks removed at both ends
    std::uint8_t n_scambio = 0;
    char iniziale_modo = 0; // first character of the mode field as logged
    // The mode as one number (its character, 256 for none): what the checks compare.
    std::uint16_t codice_modo = 256;
    bool qso = false;    // false for a line shorter than 12 characters
    bool doppio = false; // ";D" just before the 18-character locator and titolare suffix

    std::string_view inviato() const { return valore_inviato.vista(); }
    std::string_view ricevuto() const { return valore_ricevuto.vista(); }
    // The received serial in normal form.
    std::string_view numero_ricevuto() const { return ricevuto().substr(3); }
    std::string_view scambio() const { return {testo_scambio.data(), n_scambio}; }
    // The first character of the mode field as logged (empty for an empty field).
    std::string_view modo() const {
        return codice_modo == 256 ? std::string_view() : std::string_view(&iniziale_modo, 1);
    }
};

// A line the checks cannot take, with what its message shows.
class TabellaNonValida : public std::runtime_error {
public:
    enum class Motivo { RecordNonDivisibile };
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
    // `righe`: the 1A pool's lines followed by the 2A pool's; `doppi`: the lines of `Ita_qsodoppi.qso`. The
    // lines must outlive the table.
    TabellaScambi(const std::vector<std::string_view>& righe, const std::vector<std::string_view>& doppi);
    // The table over a snapshot's pools and duplicate lines. When every pool line of 12 characters or more
    // holds a QSO for the snapshot, the rows take the snapshot's numbers of titolari and calls and its
    // indexes by titolare and by call, so the pools are numbered and indexed once; otherwise the table
    // numbers them itself. The snapshot must outlive the table and not change while it is used.
    explicit TabellaScambi(const StoreSnapshot& snapshot);

    std::span<const RigaScambio> righe() const { return righe_.vista(); }
    std::size_t size() const { return righe_.size(); }
    // The rows owned by `titolare`, in file order.
    const std::vector<std::size_t>& del_titolare(std::string_view titolare) const;
    // The rows whose worked call is `call`, in file order.
    const std::vector<std::size_t>& con_call(std::string_view call) const;
    // A row and the place of its titolare among the titolari in file order, with the row's values a check
    // reads from the records of its partners, so going through the records other logs hold of a station's
    // QSOs reads no row but those listed.
    struct RigaDi {
        std::uint32_t ordine_titolare;
        std::uint32_t riga;
        ValoreScambio inviato;           // the row's `valore_inviato`
        bool doppio = false;             // the row's `doppio`
        bool senza_km = false;           // the row's `km` is 0
        std::uint16_t codice_modo = 256; // the row's `codice_modo`
    };
    // The rows whose worked call is `call`, ordered by titolare and, for one titolare, in file order: the
    // records other logs hold of QSOs with `call`, one titolare's found by `di_titolare`. Ordered once when
    // the table is built; the view is valid while the table is.
    std::span<const RigaDi> per_titolare_con_call(std::string_view call) const;
    // The rows of the titolare numbered `id_titolare` among rows ordered as `per_titolare_con_call` gives
    // them.
    std::span<const RigaDi> di_titolare(std::span<const RigaDi> ordinate, std::uint32_t id_titolare) const;
    // The rows whose worked call is one call, each titolare's found in one step: what a check walks for every
    // QSO of the station under check. Valid while the table is.
    class VersoCall {
    public:
        // The rows of the titolare numbered `id_titolare`, in file order (as `di_titolare` gives them).
        std::span<const RigaDi> di(std::uint32_t id_titolare) const;

    private:
        friend class TabellaScambi;
        const TabellaScambi* tabella_ = nullptr;
        std::span<const RigaDi> ordinate_;
        // By a titolare's place: where its rows start in `ordinate_`, one more entry closing the last. Empty
        // when the titolari far outnumber the rows: a search by halving then finds them.
        std::vector<std::uint32_t> inizio_;
    };
    VersoCall verso_call(std::string_view call) const;
    // True when some duplicate line holds both texts anywhere.
    bool in_doppi(std::string_view a, std::string_view b) const;

    // QSO rows of mode `modo`.
    std::size_t n_modo(std::string_view modo) const { return n_modo(codice_di(modo)); }
    // QSO rows of mode `modo` whose sent value in the compared form is `valore` (`completo`: report and
    // number; otherwise three blanks and the number's last three characters).
    std::size_t n_modo_inviato(std::string_view modo, std::string_view valore, bool completo) const;
    // QSO rows of mode `modo` whose sent value's last three characters read `numero`.
    std::size_t n_modo_numero(std::string_view modo, int numero) const {
        return n_modo_numero(codice_di(modo), numero);
    }
    // The same counts for a mode given as a row's `codice_modo`, and (`n_modo_inviato`) for the sent value
    // equal to `valore` in the compared form: what a check asks for each of its rows.
    std::size_t n_modo(std::uint16_t codice_modo) const;
    std::size_t n_modo_inviato(std::uint16_t codice_modo, const ValoreScambio& valore, bool completo) const;
    std::size_t n_modo_numero(std::uint16_t codice_modo, int numero) const;

private:
    // Counts of the rows of one mode. A value whose number is three digits is counted in arrays by the
    // number (one per report); any other value, packed into one integer (at most 8 characters), in a map.
    struct ConteggiModo {
        std::size_t n = 0;
        std::array<std::uint32_t, 1000> per_numero{}; // by the value of the last three characters
        std::array<std::uint32_t, 1000> tre_cifre{};  // last three characters all digits, by their value
        std::vector<std::uint32_t> rapporti;          // the reports met (three characters packed)
        std::vector<std::array<std::uint32_t, 1000>> per_rapporto; // report, then three-digit number
        std::unordered_map<std::uint64_t, std::uint32_t> altri_completi;
        std::unordered_map<std::uint64_t, std::uint32_t> altri_numeri;
        void conta(const ValoreScambio& inviato);
        // Adds the counts of other rows.
        void unisci(const ConteggiModo& altri);
        std::size_t completi(std::string_view valore) const;
        // The values whose last three characters are `tre`.
        std::size_t numeri(std::string_view tre) const;
    };
    // The counts of every mode, found by the mode's number.
    struct Conteggi {
        std::vector<ConteggiModo> per_modo;
        std::array<int, 257> indice = [] {
            std::array<int, 257> a{};
            a.fill(-1);
            return a;
        }();
        void conta(std::uint16_t codice_modo, const ValoreScambio& inviato);
        void unisci(const Conteggi& altri);
        const ConteggiModo* di(std::uint16_t codice_modo) const;
    };
    // Room for a fixed number of items, each made in place once (`metti`) by whichever core builds it, so a
    // large table is neither filled twice nor first touched by one thread alone. Every item must be made
    // before it is read. A copy of the exchange table copies the items.
    template <class T> class TabellaInPosto {
        static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);

    public:
        TabellaInPosto() = default;
        explicit TabellaInPosto(std::size_t n)
            : spazio_(n == 0 ? nullptr : static_cast<T*>(::operator new(n * sizeof(T)))), n_(n) {}
        TabellaInPosto(const TabellaInPosto& altra) : TabellaInPosto(altra.n_) {
            if (n_ != 0)
                std::memcpy(static_cast<void*>(spazio_.get()), altra.spazio_.get(), n_ * sizeof(T));
        }
        TabellaInPosto(TabellaInPosto&& altra) noexcept
            : spazio_(std::move(altra.spazio_)), n_(std::exchange(altra.n_, 0)) {}
        TabellaInPosto& operator=(const TabellaInPosto& altra) {
            if (this != &altra)
                *this = TabellaInPosto(altra);
            return *this;
        }
        TabellaInPosto& operator=(TabellaInPosto&& altra) noexcept {
            spazio_ = std::move(altra.spazio_);
            n_ = std::exchange(altra.n_, 0);
            return *this;
        }
        void metti(std::size_t k, const T& v) { ::new (static_cast<void*>(spazio_.get() + k)) T(v); }
        std::size_t size() const { return n_; }
        const T& operator[](std::size_t k) const { return spazio_.get()[k]; }
        T* begin() { return spazio_.get(); }
        std::span<const T> vista() const { return {spazio_.get(), n_}; }

    private:
        // The room is taken in ordinary pages: each core first touches the pages of its own rows, which large
        // pages were measured to slow.
        struct Libera {
            void operator()(T* p) const { ::operator delete(static_cast<void*>(p)); }
        };
        std::unique_ptr<T, Libera> spazio_;
        std::size_t n_ = 0;
    };
    struct Blocco;
    // Calls `lavoro(da, a, blocco)` for the contiguous blocks of rows, one per entry of `blocchi` (cut as
    // `block_count` gives them), each on a core of its own.
    void per_blocco(const std::function<void(std::size_t, std::size_t, Blocco&)>& lavoro,
                    std::vector<Blocco>& blocchi) const;
    static std::uint16_t codice_di(std::string_view modo) {
        return modo.empty() ? 256 : static_cast<unsigned char>(modo[0]);
    }
    static constexpr std::uint32_t kNessunId = 0xFFFFFFFF;
    std::uint32_t id_di(std::string_view call) const;
    std::uint32_t id_nuovo(std::string_view call);
    // Fills the row of a line of 12 characters or more (throws for one that cannot be split).
    void riempi(RigaScambio& r, std::string_view linea, std::size_t n_righe);
    // Takes the compared values of a record into its row.
    static void prendi_valori(RigaScambio& r, const ValoriScambio& v);
    // Places each titolare, joins the blocks' counts and orders the rows of each worked call by titolare.
    void indicizza(std::vector<Blocco>& blocchi);

    // The snapshot whose numbers and indexes the rows use (null when the table numbers them itself).
    const StoreSnapshot* snapshot_ = nullptr;

    TabellaInPosto<RigaScambio> righe_;
    std::vector<std::string_view> doppi_;
    std::unordered_map<std::string_view, std::uint32_t> ids_;
    std::vector<std::vector<std::size_t>> per_titolare_; // by id
    std::vector<std::vector<std::size_t>> per_call_;     // by id
    std::vector<std::uint32_t> ordine_titolare_;         // by id: the place of its first block of lines
    std::uint32_t n_posti_ = 0;                          // the titolari' places given
    // The QSO rows grouped by worked call, each group ordered by titolare: the group of id `k` stands at
    // `inizio_per_call_[k]` up to `inizio_per_call_[k + 1]`.
    TabellaInPosto<RigaDi> per_call_ordinate_;
    std::vector<std::uint32_t> inizio_per_call_;
    Conteggi conteggi_;
};

// The compared form of a value: whole (`completo`) or three blanks and the last three characters.
std::string valore_confrontato(std::string_view valore, bool completo);

} // namespace volpe
