/*
 * Turns the pool lines into a table of small rows and indexes them for the report and province
 * checks. Rows come either from text lines, split once by `riempi`, or from a snapshot's rows.
 * Each block of rows is filled and counted on its own core into a `Blocco`. `indicizza` then
 * merges the blocks: it places each titolare by first appearance, joins the per-mode counts, and
 * writes every QSO row into `per_call_ordinate_`, grouped by worked call and ordered by titolare.
 * The lookups (`per_titolare_con_call`, `verso_call`, `di_titolare`, `n_modo_*`) only read these
 * indexes, so they are valid only after a constructor has finished.
 */
#include "check/exchange/tabella_scambi.h"

#include "contest/store_snapshot.h"

#include "common/parallel_blocks.h"
#include "common/text.h"
#include "contest/record_qso.h"
#include "contest/store_formats.h"

#include <algorithm>
#include <atomic>

namespace volpe {

int valore_ultime_tre(std::string_view valore) {
    // A value of three characters or fewer is taken whole; for example, with "A12" the digit
    // prefix below is empty and the result is 0.
    const std::string_view tre = valore.size() > 3 ? valore.substr(valore.size() - 3) : valore;
    // The digits they start with; none counts 0.
    const std::string_view cifre = tre.substr(0, tre.find_first_not_of("0123456789"));
    return cifre.empty() ? 0 : short_number(cifre, 3);
}

TabellaNonValida::TabellaNonValida(Motivo motivo, std::size_t righe_pool, std::string ultima_riga)
    : std::runtime_error("tabella dei qso non valida"), motivo_(motivo), righe_pool_(righe_pool),
      ultima_riga_(std::move(ultima_riga)) {
    // Scans from just after each ";" found and stops at the first one missing, so entries after it
    // stay 0. For example, "AB;C;" gives 3 and 5, then 0, 0, 0.
    std::size_t da = 0;
    for (int& p : pv_) {
        const std::size_t k = ultima_riga_.find(';', da);
        if (k == std::string::npos)
            break;
        p = static_cast<int>(k + 1);
        da = k + 1;
    }
}

std::string valore_confrontato(std::string_view valore, bool completo) {
    if (completo)
        return std::string(valore);
    // A value shorter than three characters gives a shorter result. For example, "12" becomes "
    // 12", five characters, not six.
    std::string v = "   ";
    v.append(valore.size() > 3 ? valore.substr(valore.size() - 3) : valore);
    return v;
}

namespace {

// A value of at most 8 characters as one integer (its bytes in order; a shorter value leaves zeros, which no
// character of a value is).
std::uint64_t impacchetta(std::string_view v) {
    // The first character ends up in the highest byte. Characters past the eighth are not read, so
    // two values that agree on their first eight characters share a key.
    std::uint64_t k = 0;
    for (std::size_t i = 0; i < 8; ++i)
        k = (k << 8) | (i < v.size() ? static_cast<unsigned char>(v[i]) : 0U);
    return k;
}

// The value of three digits, or -1 when the text is not three digits.
int valore_tre_cifre(std::string_view t) {
    return t.size() == 3 ? short_number(t, 3) : -1;
}

std::uint32_t rapporto_impaccato(std::string_view v) {
    // Reads the first three characters (the report) into 24 bits. Callers use it only on
    // six-character values.
    return static_cast<std::uint32_t>(static_cast<unsigned char>(v[0])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(v[1])) << 8 |
           static_cast<unsigned char>(v[2]);
}

std::string_view ultime_tre(std::string_view v) {
    return v.size() > 3 ? v.substr(v.size() - 3) : v;
}

} // namespace

void TabellaScambi::ConteggiModo::conta(const ValoreScambio& valore) {
    const std::string_view inviato = valore.vista();
    // Every value is counted three ways: by the numeric value of its last three characters, by its
    // unticked form, and by its whole form. `numeri` and `completi` must pick the same branches as
    // this method, or a counted value would be looked up in the wrong place and read as 0.
    ++n;
    ++per_numero[static_cast<std::size_t>(valore_ultime_tre(inviato))];
    const std::string_view tre = ultime_tre(inviato);
    const int numero = valore_tre_cifre(tre);
    if (numero >= 0)
        ++tre_cifre[static_cast<std::size_t>(numero)];
    else
        ++altri_numeri[impacchetta(valore_confrontato(inviato, false))];
    if (inviato.size() == 6 && numero >= 0) {
        const std::uint32_t r = rapporto_impaccato(inviato);
        // A linear scan of the reports met so far. A new report gets a zeroed array of 1000 counts
        // in the same step, so `rapporti[k]` and `per_rapporto[k]` stay paired.
        std::size_t k = 0;
        while (k < rapporti.size() && rapporti[k] != r)
            ++k;
        if (k == rapporti.size()) {
            rapporti.push_back(r);
            per_rapporto.emplace_back().fill(0);
        }
        ++per_rapporto[k][static_cast<std::size_t>(numero)];
    } else {
        ++altri_completi[impacchetta(inviato)];
    }
}

std::size_t TabellaScambi::ConteggiModo::completi(std::string_view valore) const {
    const int numero = valore_tre_cifre(ultime_tre(valore));
    // Takes the same branch as `conta`: six characters ending in a three-digit number are read
    // from the report's array, everything else from the packed-key map. A report never met gives
    // 0.
    if (valore.size() == 6 && numero >= 0) {
        const std::uint32_t r = rapporto_impaccato(valore);
        for (std::size_t k = 0; k < rapporti.size(); ++k)
            if (rapporti[k] == r)
                return per_rapporto[k][static_cast<std::size_t>(numero)];
        return 0;
    }
    const auto it = altri_completi.find(impacchetta(valore));
    return it == altri_completi.end() ? 0 : it->second;
}

std::size_t TabellaScambi::ConteggiModo::numeri(std::string_view tre) const {
    const int numero = valore_tre_cifre(tre);
    if (numero >= 0)
        return tre_cifre[static_cast<std::size_t>(numero)];
    // Counted in the unticked form: three blanks and the last three characters.
    char v[6] = {' ', ' ', ' '};
    // `tre` may hold fewer than three characters; the key then has only `3 + tre.size()`
    // characters, which matches the form `conta` stored.
    tre.copy(v + 3, 3);
    const auto it = altri_numeri.find(impacchetta(std::string_view(v, 3 + tre.size())));
    return it == altri_numeri.end() ? 0 : it->second;
}

void TabellaScambi::ConteggiModo::unisci(const ConteggiModo& altri) {
    n += altri.n;
    for (std::size_t k = 0; k < per_numero.size(); ++k) {
        per_numero[k] += altri.per_numero[k];
        tre_cifre[k] += altri.tre_cifre[k];
    }
    // The two sides may have met the same reports in a different order, so each incoming report is
    // matched by value, and appended with zeroed counts if it is new, before its 1000 counts are
    // added.
    for (std::size_t j = 0; j < altri.rapporti.size(); ++j) {
        std::size_t k = 0;
        while (k < rapporti.size() && rapporti[k] != altri.rapporti[j])
            ++k;
        if (k == rapporti.size()) {
            rapporti.push_back(altri.rapporti[j]);
            per_rapporto.emplace_back().fill(0);
        }
        for (std::size_t i = 0; i < per_rapporto[k].size(); ++i)
            per_rapporto[k][i] += altri.per_rapporto[j][i];
    }
    for (const auto& [v, quanti] : altri.altri_completi)
        altri_completi[v] += quanti;
    for (const auto& [v, quanti] : altri.altri_numeri)
        altri_numeri[v] += quanti;
}

void TabellaScambi::Conteggi::conta(std::uint16_t codice_modo, const ValoreScambio& inviato) {
    // `indice` maps a mode code (0–256) to a slot in `per_modo`, with -1 meaning not yet met.
    // Slots are created in the order modes are first counted.
    int& i = indice[codice_modo];
    if (i < 0) {
        i = static_cast<int>(per_modo.size());
        per_modo.emplace_back();
    }
    per_modo[static_cast<std::size_t>(i)].conta(inviato);
}

void TabellaScambi::Conteggi::unisci(const Conteggi& altri) {
    // Walks every mode code of the other counts and creates a local slot for any this side has not
    // met, so the slot orders of the two sides may differ.
    for (std::size_t codice = 0; codice < altri.indice.size(); ++codice) {
        const int j = altri.indice[codice];
        if (j < 0)
            continue;
        int& i = indice[codice];
        if (i < 0) {
            i = static_cast<int>(per_modo.size());
            per_modo.emplace_back();
        }
        per_modo[static_cast<std::size_t>(i)].unisci(altri.per_modo[static_cast<std::size_t>(j)]);
    }
}

const TabellaScambi::ConteggiModo* TabellaScambi::Conteggi::di(std::uint16_t codice_modo) const {
    // A code past the index (above 256) is treated as a mode never met.
    const int i = codice_modo < indice.size() ? indice[codice_modo] : -1;
    return i < 0 ? nullptr : &per_modo[static_cast<std::size_t>(i)];
}

void TabellaScambi::riempi(RigaScambio& r, std::string_view linea, std::size_t n_righe) {
    const auto campi = campi_record_vista(linea);
    if (!campi)
        throw TabellaNonValida(TabellaNonValida::Motivo::RecordNonDivisibile, n_righe, std::string(linea));
    const auto& c = campi->campo;
    r.qso = true;
    r.titolare = rtrim_view(call_di_pool(linea));
    r.call = campi->call_lavorato();
    // The eleventh field's value becomes the row's km. A zero here is later kept in `RigaDi` as
    // `senza_km`.
    r.km = val(c[10]);
    r.doppio = doppio_di_pool(linea);
    prendi_valori(r, valori_scambio(*campi));
}

void TabellaScambi::prendi_valori(RigaScambio& r, const ValoriScambio& v) {
    r.codice_modo = v.codice_modo;
    // For code 256 (no mode) the low byte is 0, and `modo()` returns an empty view for that case.
    r.iniziale_modo = static_cast<char>(v.codice_modo & 0xFF);
    r.valore_inviato = v.inviato;
    r.valore_ricevuto = v.ricevuto;
    // Copies at most 6 characters of the exchange; `n_scambio` keeps how many were taken, so
    // `scambio()` never reads past them.
    r.n_scambio = static_cast<std::uint8_t>(v.scambio.copy(r.testo_scambio.data(), r.testo_scambio.size()));
}

// What one block of rows gives the indexes: its counts by mode and sent value and by worked call, and its
// titolari in order.
struct TabellaScambi::Blocco {
    Conteggi conteggi;
    // Counts a run only when the titolare changes from the previous row, so a titolare whose lines
    // stand in two places appears twice.
    std::vector<std::uint32_t> titolari; // the titolare of each run of rows of one titolare
    // First filled with counts by call id; `indicizza` then replaces each count with this block's
    // start in the grouped array, and writing then moves it forward one row at a time.
    std::vector<std::uint32_t> per_call; // rows by worked call; then where the block's first one goes
    std::size_t n_id = 0;                // the highest number met, plus one

    void conta(const RigaScambio& r) {
        // Rows shorter than 12 characters are neither counted nor indexed.
        if (!r.qso)
            return;
        conteggi.conta(r.codice_modo, r.valore_inviato);
        if (titolari.empty() || titolari.back() != r.id_titolare)
            titolari.push_back(r.id_titolare);
        if (r.id_call >= per_call.size())
            per_call.resize(std::size_t{r.id_call} + 1, 0);
        ++per_call[r.id_call];
        n_id = std::max<std::size_t>(n_id, std::max(r.id_titolare, r.id_call) + std::size_t{1});
    }
};

void TabellaScambi::per_blocco(const std::function<void(std::size_t, std::size_t, Blocco&)>& lavoro,
                               std::vector<Blocco>& blocchi) const {
    // Block `b` covers rows `n*b/n_b` up to `n*(b+1)/n_b`; for example, 10 rows in 3 blocks give
    // 0–3, 3–6 and 6–10. The same cut must be used when counting and when writing, since the write
    // cursors in each `Blocco` assume exactly the rows it counted.
    const std::size_t n = righe_.size();
    const std::size_t n_b = blocchi.size();
    for_blocks(
        n_b,
        [&](std::size_t b_da, std::size_t b_a) {
            for (std::size_t b = b_da; b < b_a; ++b)
                lavoro(n * b / n_b, n * (b + 1) / n_b, blocchi[b]);
        },
        1);
}

void TabellaScambi::indicizza(std::vector<Blocco>& blocchi) {
    std::size_t n_id = 0;
    for (const Blocco& x : blocchi)
        n_id = std::max(n_id, x.n_id);
    // Each titolare's place: the order of the first runs of its rows.
    ordine_titolare_.assign(n_id, kNessunId);
    // Carries the last titolare across block boundaries, so a run split between two blocks is not
    // treated as a new one. Places are handed out in order of first appearance, i.e. in file
    // order.
    std::uint32_t ultimo_titolare = kNessunId;
    std::uint32_t posti = 0;
    for (const Blocco& x : blocchi)
        for (const std::uint32_t id : x.titolari)
            if (id != ultimo_titolare) {
                ultimo_titolare = id;
                if (ordine_titolare_[id] == kNessunId)
                    ordine_titolare_[id] = posti++;
            }
    n_posti_ = posti;
    // Reset before merging, so building the indexes again does not add the counts twice.
    conteggi_ = Conteggi();
    for (const Blocco& x : blocchi)
        conteggi_.unisci(x.conteggi);
    // The rows grouped by worked call, file order within a group (a counting sort: each block writes its rows
    // after those of the blocks before it), then each group ordered by titolare. In file order the titolari'
    // runs already come in their order; only a group holding a titolare whose rows stand in two places needs
    // the sort.
    inizio_per_call_.assign(n_id + 1, 0);
    // Turns counts into start positions: call id by call id, block after block. For example, if id
    // 5 starts at 40 with 2 rows in block 0 and 3 in block 1, block 0 writes at 40–41 and block 1
    // at 42–44, and the group closes at 45.
    std::uint32_t posto = 0;
    for (std::size_t id = 0; id < n_id; ++id) {
        inizio_per_call_[id] = posto;
        for (Blocco& x : blocchi) {
            if (id >= x.per_call.size())
                continue;
            const std::uint32_t quanti = x.per_call[id];
            x.per_call[id] = posto;
            posto += quanti;
        }
    }
    // The extra closing entry lets a group's end always be read as `inizio_per_call_[id + 1]`.
    inizio_per_call_[n_id] = posto;
    // Each block writes its rows where they go; the pages of the array are first touched there, on every
    // core.
    per_call_ordinate_ = TabellaInPosto<RigaDi>(posto);
    per_blocco(
        [&](std::size_t da, std::size_t a, Blocco& x) {
            for (std::size_t k = da; k < a; ++k) {
                const RigaScambio& r = righe_[k];
                if (r.qso)
                    per_call_ordinate_.metti(x.per_call[r.id_call]++,
                                             RigaDi{ordine_titolare_[r.id_titolare],
                                                    static_cast<std::uint32_t>(k), r.valore_inviato, r.doppio,
                                                    r.km == 0, r.codice_modo});
            }
        },
        blocchi);
    const auto per_ordine = [](const RigaDi& a, const RigaDi& b) {
        return a.ordine_titolare < b.ordine_titolare;
    };
    // A stable sort keeps file order among one titolare's rows. `is_sorted` skips groups already
    // in order, which is the common case described above.
    for_blocks(
        n_id,
        [&](std::size_t g_da, std::size_t g_a) {
            for (std::size_t g = g_da; g < g_a; ++g) {
                RigaDi* da = per_call_ordinate_.begin() + inizio_per_call_[g];
                RigaDi* a = per_call_ordinate_.begin() + inizio_per_call_[g + 1];
                if (!std::is_sorted(da, a, per_ordine))
                    std::stable_sort(da, a, per_ordine);
            }
        },
        256);
}

TabellaScambi::TabellaScambi(const std::vector<std::string_view>& righe,
                             const std::vector<std::string_view>& doppi) {
    doppi_ = doppi;
    std::vector<RigaScambio> fatte(righe.size());
    // A station's lines stand together in a pool: the titolare's number is looked up again only when it
    // changes.
    std::string_view ultimo_titolare;
    std::uint32_t id_titolare = kNessunId;
    for (std::size_t k = 0; k < righe.size(); ++k) {
        const std::string_view linea = righe[k];
        // A short line keeps its default row, with `qso` false and never indexed.
        if (linea.size() < 12)
            continue;
        RigaScambio& r = fatte[k];
        riempi(r, linea, righe.size());
        // Comparing with the previous titolare's text saves a map lookup for each line of a run.
        if (id_titolare == kNessunId || r.titolare != ultimo_titolare) {
            id_titolare = id_nuovo(r.titolare);
            ultimo_titolare = r.titolare;
        }
        r.id_titolare = id_titolare;
        r.id_call = id_nuovo(r.call);
        // Row lists per id are appended in file order, and `id_nuovo` has already grown both lists
        // for any new id.
        per_titolare_[r.id_titolare].push_back(k);
        per_call_[r.id_call].push_back(k);
    }
    // Rows are built in a plain vector first and then copied in, because `riempi` and `id_nuovo`
    // run serially here.
    righe_ = TabellaInPosto<RigaScambio>(fatte.size());
    for (std::size_t k = 0; k < fatte.size(); ++k)
        righe_.metti(k, fatte[k]);
    std::vector<Blocco> blocchi(block_count(righe_.size()));
    per_blocco(
        [this](std::size_t da, std::size_t a, Blocco& x) {
            for (std::size_t k = da; k < a; ++k)
                x.conta(righe_[k]);
        },
        blocchi);
    indicizza(blocchi);
}

TabellaScambi::TabellaScambi(const StoreSnapshot& snapshot) {
    const auto pool = snapshot.pool().righe();
    const std::vector<std::string_view>& doppi = snapshot.doppi().righe();
    // The snapshot split the lines and numbered the titolari and calls: each row takes its values, and is
    // counted, in blocks on every core.
    std::atomic<bool> non_divise{false};
    // Every slot is written by `metti` inside the blocks, including slots for non-QSO lines, which
    // take a default row.
    righe_ = TabellaInPosto<RigaScambio>(pool.size());
    std::vector<Blocco> blocchi(block_count(pool.size()));
    per_blocco(
        [&](std::size_t da, std::size_t a, Blocco& x) {
            for (std::size_t k = da; k < a; ++k) {
                const RigaPool& p = pool[k];
                RigaScambio r;
                if (p.qso) {
                    r.qso = true;
                    r.titolare = p.titolare();
                    r.call = p.call();
                    r.km = p.km;
                    r.doppio = p.doppio;
                    r.id_titolare = p.id_titolare;
                    r.id_call = p.id_call;
                    prendi_valori(
                        r, ValoriScambio{p.codice_modo, p.valore_inviato, p.valore_ricevuto, p.scambio()});
                    x.conta(r);
                } else if (p.riga.size() >= 12) {
                    // A line of 12 or more characters that the snapshot did not see as a QSO. Only
                    // a flag is set here; the relaxed order is enough because it is read after
                    // `per_blocco` has returned.
                    non_divise.store(true, std::memory_order_relaxed);
                }
                righe_.metti(k, r);
            }
        },
        blocchi);
    // A line the snapshot could not split may still split here (its last ";" in the titolare suffix) or end
    // the program: such a table numbers its own rows.
    if (non_divise.load()) {
        std::vector<std::string_view> linee;
        linee.reserve(pool.size());
        for (const RigaPool& p : pool)
            linee.push_back(p.riga);
        *this = TabellaScambi(linee, doppi);
        return;
    }
    // Set only once every row has taken the snapshot's numbers, so lookups go through the snapshot
    // only when the ids agree with it.
    snapshot_ = &snapshot;
    doppi_ = doppi;
    indicizza(blocchi);
}

std::uint32_t TabellaScambi::id_nuovo(std::string_view call) {
    // Ids are given in the order texts are first met. The key is a view into the line, so the
    // lines must outlive the table.
    const auto [it, nuovo] = ids_.try_emplace(call, static_cast<std::uint32_t>(ids_.size()));
    if (nuovo) {
        // The per-id row lists grow alongside the map, so every id handed out can index them.
        per_titolare_.emplace_back();
        per_call_.emplace_back();
    }
    return it->second;
}

std::uint32_t TabellaScambi::id_di(std::string_view call) const {
    if (snapshot_ != nullptr) {
        // The snapshot's number of a text, read from a row that holds it.
        if (const auto& righe = snapshot_->pool().con_call(call); !righe.empty())
            return righe_[righe.front()].id_call;
        if (const auto& righe = snapshot_->pool().del_titolare(call); !righe.empty())
            return righe_[righe.front()].id_titolare;
        return kNessunId;
    }
    const auto it = ids_.find(call);
    return it == ids_.end() ? kNessunId : it->second;
}

const std::vector<std::size_t>& TabellaScambi::del_titolare(std::string_view titolare) const {
    if (snapshot_ != nullptr)
        return snapshot_->pool().del_titolare(titolare);
    // An unknown titolare gets a reference to this shared empty list, never a temporary.
    static const std::vector<std::size_t> nessuna;
    const std::uint32_t id = id_di(titolare);
    return id == kNessunId ? nessuna : per_titolare_[id];
}

const std::vector<std::size_t>& TabellaScambi::con_call(std::string_view call) const {
    if (snapshot_ != nullptr)
        return snapshot_->pool().con_call(call);
    static const std::vector<std::size_t> nessuna;
    const std::uint32_t id = id_di(call);
    return id == kNessunId ? nessuna : per_call_[id];
}

std::span<const TabellaScambi::RigaDi> TabellaScambi::per_titolare_con_call(std::string_view call) const {
    const std::uint32_t id = id_di(call);
    // Also rejects an id with no group in the index, so the subspan below never reads past
    // `inizio_per_call_`.
    if (id == kNessunId || std::size_t{id} + 1 >= inizio_per_call_.size())
        return {};
    return per_call_ordinate_.vista().subspan(inizio_per_call_[id],
                                              inizio_per_call_[id + 1] - inizio_per_call_[id]);
}

std::span<const TabellaScambi::RigaDi> TabellaScambi::di_titolare(std::span<const RigaDi> ordinate,
                                                                  std::uint32_t id_titolare) const {
    if (id_titolare >= ordine_titolare_.size() || ordine_titolare_[id_titolare] == kNessunId)
        return {};
    const std::uint32_t ordine = ordine_titolare_[id_titolare];
    // The first row not before the titolare, found by halving with no branch on the rows' values: a check
    // asks once per QSO, and a search whose every step is a guess costs more than the steps themselves.
    const RigaDi* da = ordinate.data();
    // Each step keeps the half that can still hold the first row not before `ordine`. For example,
    // with places [0,0,2,3,3] and ordine 3: `da` moves to index 2, then 3, then stays, and the
    // scan below ends at 5, giving rows 3–4.
    for (std::size_t n = ordinate.size(); n > 1;) {
        const std::size_t meta = n / 2;
        da = da[meta - 1].ordine_titolare < ordine ? da + meta : da;
        n -= meta;
    }
    const RigaDi* fine = ordinate.data() + ordinate.size();
    // The halving leaves one candidate unchecked; if it is still before `ordine`, the answer is
    // the next row, which may be the end.
    if (da != fine && da->ordine_titolare < ordine)
        ++da;
    const RigaDi* a = da;
    while (a != fine && a->ordine_titolare == ordine)
        ++a;
    return {da, a};
}

TabellaScambi::VersoCall TabellaScambi::verso_call(std::string_view call) const {
    VersoCall v;
    v.tabella_ = this;
    v.ordinate_ = per_titolare_con_call(call);
    // One entry per titolare's place, made by counting the rows of each place: worth it unless the titolari
    // far outnumber the rows.
    if (n_posti_ <= 4 * v.ordinate_.size() + 64) {
        v.inizio_.assign(std::size_t{n_posti_} + 1, 0);
        for (const RigaDi& r : v.ordinate_)
            ++v.inizio_[r.ordine_titolare + 1];
        for (std::size_t o = 0; o < n_posti_; ++o)
            v.inizio_[o + 1] += v.inizio_[o];
    }
    return v;
}

std::span<const TabellaScambi::RigaDi> TabellaScambi::VersoCall::di(std::uint32_t id_titolare) const {
    // A default `VersoCall` has no table and gives empty results.
    if (inizio_.empty())
        return tabella_ == nullptr ? std::span<const RigaDi>()
                                   : tabella_->di_titolare(ordinate_, id_titolare);
    const auto& ordine_titolare = tabella_->ordine_titolare_;
    if (id_titolare >= ordine_titolare.size() || ordine_titolare[id_titolare] == kNessunId)
        return {};
    const std::uint32_t o = ordine_titolare[id_titolare];
    return ordinate_.subspan(inizio_[o], inizio_[o + 1] - inizio_[o]);
}

bool TabellaScambi::in_doppi(std::string_view a, std::string_view b) const {
    for (const std::string_view d : doppi_)
        if (d.find(a) != std::string_view::npos && d.find(b) != std::string_view::npos)
            return true;
    return false;
}

std::size_t TabellaScambi::n_modo(std::uint16_t codice_modo) const {
    const ConteggiModo* m = conteggi_.di(codice_modo);
    return m == nullptr ? 0 : m->n;
}

std::size_t TabellaScambi::n_modo_inviato(std::string_view modo, std::string_view valore,
                                          bool completo) const {
    const ConteggiModo* m = conteggi_.di(codice_di(modo));
    if (m == nullptr || valore.size() > 8)
        return 0;
    if (completo)
        return m->completi(valore);
    // The unticked form: three blanks and the last three characters.
    if (valore.size() != 6 || valore.substr(0, 3) != "   ")
        return 0;
    return m->numeri(valore.substr(3));
}

std::size_t TabellaScambi::n_modo_inviato(std::uint16_t codice_modo, const ValoreScambio& valore,
                                          bool completo) const {
    const ConteggiModo* m = conteggi_.di(codice_modo);
    if (m == nullptr)
        return 0;
    // The row form takes the last three characters directly, without checking for the three
    // leading blanks.
    return completo ? m->completi(valore.vista()) : m->numeri(ultime_tre(valore.vista()));
}

std::size_t TabellaScambi::n_modo_numero(std::uint16_t codice_modo, int numero) const {
    const ConteggiModo* m = conteggi_.di(codice_modo);
    // Numbers outside 0–999 have no slot and count 0.
    if (m == nullptr || numero < 0 || numero > 999)
        return 0;
    return m->per_numero[static_cast<std::size_t>(numero)];
}

} // namespace volpe
