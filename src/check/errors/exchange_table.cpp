/*
 * Splits each pool line once into a `RigaScambio` and indexes the rows by owner and worked call.
 * It also counts the sent values per mode in several keyed forms, so the checks can ask how many
 * rows match without scanning. The table can be built from raw lines, which it numbers itself, or
 * from a `StoreSnapshot`, whose owner and call numbers it reuses and to which it forwards the
 * owner and call lookups. Limits on rows and duplicates are checked before any row is built, and
 * failures surface as `TabellaNonValida`.
 */
#include "check/errors/exchange_table.h"

#include "check/console/store_snapshot.h"

#include "common/text.h"
#include "contest/qso_record.h"

#include <algorithm>

namespace volpe {

// For example, " 12" gives "012", "1234" gives "234" and "123456" is first cut to "12345", which
// stays as it is.
std::string numero_normale(std::string_view campo) {
    std::string n = without_blanks(campo.substr(0, std::min<std::size_t>(5, campo.size())));
    switch (n.size()) {
    case 0:
        return "000";
    case 1:
        return "00" + n;
    case 2:
        return "0" + n;
    case 4:
        return n.substr(1);
    default:
        return n;
    }
}

// For example, "AB07X" reads "07X" and stops at X, giving 7, while "X12" gives 0 because the first
// character is not a digit. The result lies in 0..999.
int valore_ultime_tre(std::string_view valore) {
    const std::string_view tre = valore.size() > 3 ? valore.substr(valore.size() - 3) : valore;
    int n = 0;
    for (const char c : tre) {
        if (c < '0' || c > '9')
            break;
        n = n * 10 + (c - '0');
    }
    return n;
}

TabellaNonValida::TabellaNonValida(Motivo motivo, std::size_t righe_pool, std::string ultima_riga)
    : std::runtime_error("tabella dei qso non valida"), motivo_(motivo), righe_pool_(righe_pool),
      ultima_riga_(std::move(ultima_riga)) {
    // Fills at most five positions; a ";" at index k is stored as k+1, and missing ones keep 0.
    // For example, "a;b;c" gives 2, 4, 0, 0, 0.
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
    // For example, "599012" gives "   012", and "12" gives "   12", five characters.
    std::string v = "   ";
    v.append(valore.size() > 3 ? valore.substr(valore.size() - 3) : valore);
    return v;
}

namespace {

// A value of at most 8 characters as one integer (its bytes in order; a shorter value leaves zeros, which no
// character of a value is).
std::uint64_t impacchetta(std::string_view v) {
    // Characters past the eighth are not looked at. "AB" packs as 0x4142000000000000.
    std::uint64_t k = 0;
    for (std::size_t i = 0; i < 8; ++i)
        k = (k << 8) | (i < v.size() ? static_cast<unsigned char>(v[i]) : 0U);
    return k;
}

void scrivi_numero_normale(std::string& out, std::string_view campo) {
    char n[5];
    std::size_t k = 0;
    // Follows the case table of `numero_normale` but appends in place; only ' ' counts as a blank
    // here, and only the first 5 characters are read. For example, " 7" gives "007".
    for (std::size_t i = 0; i < campo.size() && i < 5; ++i)
        if (campo[i] != ' ')
            n[k++] = campo[i];
    switch (k) {
    case 0:
        out.append("000");
        break;
    case 1:
        out.append("00").append(n, 1);
        break;
    case 2:
        out.append("0").append(n, 2);
        break;
    case 4:
        out.append(n + 1, 3);
        break;
    default:
        out.append(n, k);
    }
}

// The value of three digits, or -1 when the text is not three digits.
int valore_tre_cifre(std::string_view t) {
    if (t.size() != 3)
        return -1;
    int n = 0;
    for (const char c : t) {
        if (c < '0' || c > '9')
            return -1;
        n = n * 10 + (c - '0');
    }
    return n;
}

std::uint32_t rapporto_impaccato(std::string_view v) {
    // Packs the first three characters into 24 bits. Callers pass only six-character values, so
    // v[0..2] exist.
    return static_cast<std::uint32_t>(static_cast<unsigned char>(v[0])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(v[1])) << 8 |
           static_cast<unsigned char>(v[2]);
}

std::string_view ultime_tre(std::string_view v) {
    return v.size() > 3 ? v.substr(v.size() - 3) : v;
}

} // namespace

void TabellaScambi::ConteggiModo::conta(std::string_view inviato) {
    // Each sent value is counted by its leading digits, by its unticked form, and by its whole
    // form. For example, "599012" adds to per_numero[12] and tre_cifre[12], and to
    // per_rapporto[index of "599"][12].
    ++n;
    ++per_numero[static_cast<std::size_t>(valore_ultime_tre(inviato))];
    const int numero = valore_tre_cifre(ultime_tre(inviato));
    if (numero >= 0)
        ++tre_cifre[static_cast<std::size_t>(numero)];
    else
        ++altri_numeri[impacchetta(valore_confrontato(inviato, false))];
    if (inviato.size() == 6 && numero >= 0) {
        const std::uint32_t r = rapporto_impaccato(inviato);
        std::size_t k = 0;
        // A linear search over the distinct reports, which are kept in first-seen order.
        while (k < rapporti.size() && rapporti[k] != r)
            ++k;
        if (k == rapporti.size()) {
            rapporti.push_back(r);
            // A report seen for the first time gets a zeroed row of counts.
            per_rapporto.emplace_back().fill(0);
        }
        ++per_rapporto[k][static_cast<std::size_t>(numero)];
    } else {
        ++altri_completi[impacchetta(inviato)];
    }
}

std::size_t TabellaScambi::ConteggiModo::completi(std::string_view valore) const {
    // Takes the same split as `conta`, so a query lands in the bucket where that value was
    // counted. A report never seen gives 0.
    const int numero = valore_tre_cifre(ultime_tre(valore));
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

std::size_t TabellaScambi::ConteggiModo::numeri(std::string_view valore) const {
    // The unticked form: three blanks and the last three characters.
    if (valore.size() != 6 || valore.substr(0, 3) != "   ")
        return 0;
    // "   012" reads tre_cifre[12]. "   1A2" falls to `altri_numeri`, whose key packs the same six
    // characters that `conta` packed from `valore_confrontato`.
    const int numero = valore_tre_cifre(valore.substr(3));
    if (numero >= 0)
        return tre_cifre[static_cast<std::size_t>(numero)];
    const auto it = altri_numeri.find(impacchetta(valore));
    return it == altri_numeri.end() ? 0 : it->second;
}

void TabellaScambi::riempi(RigaScambio& r, std::string_view linea, std::size_t n_righe) {
    // Expects a line of at least 12 characters, because the owner is taken from its last 12.
    // `n_righe` is the whole table's size, reported in the exception.
    const auto campi = campi_record_vista(linea);
    if (!campi)
        throw TabellaNonValida(TabellaNonValida::Motivo::RecordNonDivisibile, n_righe, std::string(linea));
    const auto& c = campi->campo;
    r.qso = true;
    r.owner = rtrim_view(linea.substr(linea.size() - 12));
    r.call = rtrim_view(c[2].substr(0, std::min<std::size_t>(12, c[2].size())));
    r.modo = c[3].substr(0, std::min<std::size_t>(1, c[3].size()));
    r.codice_modo = codice_di(r.modo);
    append_fit(r.inviato, c[4], 3);
    scrivi_numero_normale(r.inviato, c[5]);
    append_fit(r.ricevuto, c[6], 3);
    scrivi_numero_normale(r.ricevuto, c[7]);
    r.scambio = trim_view(c[8].substr(0, std::min<std::size_t>(6, c[8].size())));
    r.km = val(c[10]);
    // ";D" must stand right before the last 18 characters; for a 40-character line that is
    // characters 20 and 21.
    r.doppio = linea.size() >= 20 && linea.substr(linea.size() - 20, 2) == ";D";
}

void TabellaScambi::conta(const RigaScambio& r) {
    // A negative index marks a mode not seen yet. Modes get counters in the order they first
    // appear, keyed by `codice_di` of the mode.
    int& indice = indice_modo_[r.codice_modo];
    if (indice < 0) {
        indice = static_cast<int>(per_modo_.size());
        per_modo_.emplace_back().modo = std::string(r.modo);
    }
    per_modo_[static_cast<std::size_t>(indice)].conta(r.inviato);
}

TabellaScambi::TabellaScambi(const std::vector<std::string_view>& righe,
                             const std::vector<std::string_view>& doppi) {
    // Both limits are checked before any row is built, and the message names the first line past
    // the limit. For the duplicate limit, `righe_pool` is still the pool's size.
    if (righe.size() > kMaxRigheTabella)
        throw TabellaNonValida(TabellaNonValida::Motivo::TroppeRighe, righe.size(),
                               std::string(righe[kMaxRigheTabella]));
    if (doppi.size() > kMaxRigheDoppi)
        throw TabellaNonValida(TabellaNonValida::Motivo::TroppiDoppi, righe.size(),
                               std::string(doppi[kMaxRigheDoppi]));
    doppi_ = doppi;
    // Every line gets a row, and short lines keep `qso` false, so a row's index equals its line's
    // index.
    righe_.resize(righe.size());
    // A station's lines stand together in a pool: the owner's number is looked up again only when it changes.
    std::string_view ultimo_titolare;
    std::uint32_t id_titolare = kNessunId;
    std::uint32_t blocchi = 0;
    for (std::size_t k = 0; k < righe.size(); ++k) {
        const std::string_view linea = righe[k];
        if (linea.size() < 12)
            continue;
        RigaScambio& r = righe_[k];
        riempi(r, linea, righe.size());
        // An owner is numbered in the order its first block appears. For owners A, A, B, A, A gets
        // 0 and B gets 1, and A's later block keeps 0.
        if (id_titolare == kNessunId || r.owner != ultimo_titolare) {
            id_titolare = id_nuovo(r.owner);
            ultimo_titolare = r.owner;
            if (ordine_owner_[id_titolare] == kNessunId)
                ordine_owner_[id_titolare] = blocchi++;
        }
        r.id_owner = id_titolare;
        // Owners and calls share one id space, so a call that is also an owner gets the same id.
        r.id_call = id_nuovo(r.call);
        per_titolare_[r.id_owner].push_back(k);
        per_call_[r.id_call].push_back(k);
        conta(r);
    }
}

TabellaScambi::TabellaScambi(const StoreSnapshot& snapshot) {
    const auto pool = snapshot.pool();
    // A line the snapshot could not split may still split here (its last ";" in the owner suffix) or end the
    // program: such a table numbers its own rows.
    const bool stesse_righe = std::none_of(pool.begin(), pool.end(),
                                           [](const RigaPool& p) { return !p.qso && p.riga.size() >= 12; });
    // Takes the line path when the snapshot left a line of 12 or more characters unsplit. That
    // constructor splits the line again and may throw.
    if (!stesse_righe) {
        std::vector<std::string_view> righe;
        righe.reserve(pool.size());
        for (const RigaPool& p : pool)
            righe.push_back(p.riga);
        *this = TabellaScambi(righe, snapshot.qso_doppi());
        return;
    }
    const std::vector<std::string_view>& doppi = snapshot.qso_doppi();
    if (pool.size() > kMaxRigheTabella)
        throw TabellaNonValida(TabellaNonValida::Motivo::TroppeRighe, pool.size(),
                               std::string(pool[kMaxRigheTabella].riga));
    if (doppi.size() > kMaxRigheDoppi)
        throw TabellaNonValida(TabellaNonValida::Motivo::TroppiDoppi, pool.size(),
                               std::string(doppi[kMaxRigheDoppi]));
    // Kept as a pointer, so the snapshot must outlive this table: `del_titolare` and `con_call`
    // forward to it.
    snapshot_ = &snapshot;
    doppi_ = doppi;
    righe_.resize(pool.size());
    // The snapshot numbered the owners and calls; the table only places each owner's first block of lines.
    std::uint32_t ultimo_titolare = kNessunId;
    std::uint32_t blocchi = 0;
    for (std::size_t k = 0; k < pool.size(); ++k) {
        const RigaPool& p = pool[k];
        if (!p.qso)
            continue;
        RigaScambio& r = righe_[k];
        riempi(r, p.riga, pool.size());
        r.id_owner = p.id_owner;
        r.id_call = p.id_call;
        // Grows `ordine_owner_` to cover the largest owner or call id seen, marking new slots
        // unplaced.
        const std::size_t serve = std::max(p.id_owner, p.id_call) + std::size_t{1};
        if (ordine_owner_.size() < serve)
            ordine_owner_.resize(serve, kNessunId);
        if (p.id_owner != ultimo_titolare) {
            ultimo_titolare = p.id_owner;
            if (ordine_owner_[p.id_owner] == kNessunId)
                ordine_owner_[p.id_owner] = blocchi++;
        }
        conta(r);
    }
}

std::uint32_t TabellaScambi::id_nuovo(std::string_view call) {
    // The new id is the count of ids so far, so ids run 0, 1, 2… and index the parallel vectors,
    // which grow by one slot for each new id.
    const auto [it, nuovo] = ids_.try_emplace(call, static_cast<std::uint32_t>(ids_.size()));
    if (nuovo) {
        per_titolare_.emplace_back();
        per_call_.emplace_back();
        ordine_owner_.push_back(kNessunId);
    }
    return it->second;
}

std::uint32_t TabellaScambi::id_di(std::string_view call) const {
    const auto it = ids_.find(call);
    return it == ids_.end() ? kNessunId : it->second;
}

const TabellaScambi::ConteggiModo* TabellaScambi::conteggi(std::string_view modo) const {
    const int indice = indice_modo_[codice_di(modo)];
    return indice < 0 ? nullptr : &per_modo_[static_cast<std::size_t>(indice)];
}

const std::vector<std::size_t>& TabellaScambi::del_titolare(std::string_view owner) const {
    if (snapshot_ != nullptr)
        return snapshot_->pool_del_titolare(owner);
    // A static empty vector gives callers a reference that stays valid for an owner the table does
    // not know.
    static const std::vector<std::size_t> nessuna;
    const std::uint32_t id = id_di(owner);
    return id == kNessunId ? nessuna : per_titolare_[id];
}

const std::vector<std::size_t>& TabellaScambi::con_call(std::string_view call) const {
    if (snapshot_ != nullptr)
        return snapshot_->pool_con_call(call);
    static const std::vector<std::size_t> nessuna;
    const std::uint32_t id = id_di(call);
    return id == kNessunId ? nessuna : per_call_[id];
}

std::vector<TabellaScambi::RigaDi> TabellaScambi::per_titolare_con_call(std::string_view call) const {
    std::vector<RigaDi> out;
    const auto& righe = con_call(call);
    out.reserve(righe.size());
    for (const std::size_t k : righe)
        out.push_back(RigaDi{ordine_owner_[righe_[k].id_owner], k});
    // In file order the owners' blocks already come in their order; only an owner whose lines stand in two
    // places needs the sort.
    const auto per_ordine = [](const RigaDi& a, const RigaDi& b) { return a.ordine_owner < b.ordine_owner; };
    if (!std::is_sorted(out.begin(), out.end(), per_ordine))
        std::stable_sort(out.begin(), out.end(), per_ordine);
    return out;
}

std::span<const TabellaScambi::RigaDi> TabellaScambi::di_titolare(const std::vector<RigaDi>& ordinate,
                                                                  std::uint32_t id_owner) const {
    // `ordinate` must be sorted by block order, as `per_titolare_con_call` returns it. The span
    // points into `ordinate` and is valid while that vector lives. An unknown owner gives an empty
    // span.
    if (id_owner >= ordine_owner_.size() || ordine_owner_[id_owner] == kNessunId)
        return {};
    const std::uint32_t ordine = ordine_owner_[id_owner];
    const auto da = std::partition_point(ordinate.begin(), ordinate.end(),
                                         [ordine](const RigaDi& r) { return r.ordine_owner < ordine; });
    auto a = da;
    while (a != ordinate.end() && a->ordine_owner == ordine)
        ++a;
    return {da, a};
}

bool TabellaScambi::in_doppi(std::string_view a, std::string_view b) const {
    // A linear scan that matches by substring anywhere in the line, not by field.
    for (const std::string_view d : doppi_)
        if (d.find(a) != std::string_view::npos && d.find(b) != std::string_view::npos)
            return true;
    return false;
}

std::size_t TabellaScambi::n_modo(std::string_view modo) const {
    const ConteggiModo* m = conteggi(modo);
    return m == nullptr ? 0 : m->n;
}

std::size_t TabellaScambi::n_modo_inviato(std::string_view modo, std::string_view valore,
                                          bool completo) const {
    const ConteggiModo* m = conteggi(modo);
    // Values over 8 characters give 0, because the packed keys hold at most 8.
    if (m == nullptr || valore.size() > 8)
        return 0;
    return completo ? m->completi(valore) : m->numeri(valore);
}

std::size_t TabellaScambi::n_modo_numero(std::string_view modo, int numero) const {
    const ConteggiModo* m = conteggi(modo);
    // Numbers outside 0..999 give 0.
    if (m == nullptr || numero < 0 || numero > 999)
        return 0;
    return m->per_numero[static_cast<std::size_t>(numero)];
}

} // namespace volpe
