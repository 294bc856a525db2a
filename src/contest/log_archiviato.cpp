#include "contest/log_archiviato.h"

#include "common/line_file.h"
#include "common/text.h"
#include "contest/call_column.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace volpe {

CampiLibreria campi_libreria(const CampiRecordVista& maiuscolo) {
    CampiLibreria c;
    // The worked call as `campo_call_qso` cuts it, its trailing blanks removed: its first 12 characters.
    c.call = maiuscolo.call_lavorato();
    const bool italiano = maiuscolo.campo[2].starts_with('I');
    const std::string_view locatore = maiuscolo.campo[9];
    c.locatore = rtrim_view(locatore.substr(0, std::min<std::size_t>(8, locatore.size())));
    c.punti = rtrim_view(maiuscolo.campo[10]);
    c.scambio = italiano ? trim_view(maiuscolo.campo[8]) : std::string_view("  ");
    return c;
}

std::string call_log_di(std::string_view valore_pcall) {
    std::string call = upper_ascii(valore_pcall.substr(0, std::min<std::size_t>(12, valore_pcall.size())));
    std::replace(call.begin(), call.end(), '-', '/');
    return call_in_colonna(call);
}

std::optional<LogArchiviato> LogArchiviato::leggi(std::string_view byte) {
    const std::vector<std::string_view> righe = split_line_views(byte);
    LogArchiviato log;

    // The rows of the read that finds the records: the lines that are not empty, each cut at a tabulation,
    // with their lines in the file.
    struct Riga {
        std::string_view testo;
        std::size_t riga;
    };
    std::vector<Riga> lette;
    lette.reserve(righe.size());
    for (std::size_t k = 0; k < righe.size(); ++k) {
        if (righe[k].empty())
            continue;
        const std::string_view r = righe[k];
        lette.push_back({r.substr(0, r.find('\t')), k + 1});
    }
    constexpr std::string_view kPCall = "PCall=";
    if (lette.size() < 4 || !lette[3].testo.starts_with(kPCall))
        return std::nullopt;
    log.call_log_ = call_log_di(lette[3].testo.substr(kPCall.size()));

    // The records: after the (last) "[QSORecords" row, up to the first end row; the declared count with
    // them.
    std::optional<std::size_t> prima;
    std::string_view dichiarati;
    std::optional<std::size_t> fine;
    std::size_t ultima_fine = 0;
    for (std::size_t i = 0; i < lette.size(); ++i) {
        const std::string_view r = lette[i].testo;
        if (r.starts_with("[QSORecords")) {
            prima = i + 1;
            dichiarati = r.size() >= 13 ? r.substr(12, r.size() - 13) : std::string_view();
        }
        if (r.starts_with("[END")) {
            if (!fine)
                fine = i;
            ultima_fine = i;
        }
    }
    if (!prima || !fine || *fine < *prima)
        return std::nullopt;
    log.record_.reserve(*fine - *prima);
    for (std::size_t i = *prima; i < *fine; ++i)
        log.record_.push_back({lette[i].testo, lette[i].riga});
    // The libraries take at most one QSO per row from the first record to the row before the last end row.
    const std::size_t righe_tabella = ultima_fine - *prima;

    // The lines of the libraries' QSOs: the lines of the section (not cut), up to the declared count.
    const double totali = val(dichiarati);
    std::size_t n = 0;
    bool dentro = false;
    log.righe_librerie_.reserve(log.record_.size());
    for (std::size_t k = 0; k < righe.size(); ++k) {
        const std::string_view r = righe[k];
        if (r.find('[') != std::string_view::npos && contains(r, "[END"))
            break;
        if (!dentro) {
            dentro = contains(r, "QSORecords");
            continue;
        }
        if (r.empty())
            continue;
        ++n;
        if (static_cast<double>(n) > totali || n > righe_tabella || r.size() < 6)
            continue;
        log.righe_librerie_.push_back({r, k + 1});
    }
    return log;
}

namespace {

bool minuscola(std::string_view r) {
    bool m = false;
    for (const char c : r)
        m |= static_cast<unsigned char>(c - 'a') < 26;
    return m;
}

// The fields a library takes from a line of a log, split from the line in upper case (a copy in `maiuscolo`
// when the line holds a lower-case letter): nothing for a line with fewer than eleven ";".
std::optional<CampiLibreria> campi_della_riga(std::string_view riga, std::string& maiuscolo) {
    std::optional<CampiRecordVista> campi = campi_record_vista(riga);
    if (!campi)
        return std::nullopt;
    CampiLibreria c = campi_libreria(*campi);
    if (minuscola(c.call) || minuscola(c.locatore) || minuscola(c.punti) || minuscola(c.scambio)) {
        maiuscolo.assign(riga);
        upper_ascii_in_place(maiuscolo);
        campi = campi_record_vista(maiuscolo);
        c = campi_libreria(*campi);
    }
    return c;
}

} // namespace

const std::vector<LogArchiviato::Qso>& LogArchiviato::qso() const {
    if (qso_letti_)
        return qso_;
    qso_letti_ = true;
    // Room for every line, made once, so that the views into the upper-cased copies stay.
    std::size_t byte = 0;
    for (const Riga& r : righe_librerie_)
        byte += r.testo.size();
    maiuscolo_.reserve(byte);
    for (const Riga& r : righe_librerie_) {
        std::optional<CampiRecordVista> campi = campi_record_vista(r.testo);
        if (!campi)
            continue;
        CampiLibreria c = campi_libreria(*campi);
        if (minuscola(c.call) || minuscola(c.locatore) || minuscola(c.punti) || minuscola(c.scambio)) {
            const std::size_t da = maiuscolo_.size();
            for (const char ch : r.testo)
                maiuscolo_ += upper_ascii_char(ch);
            campi = campi_record_vista(std::string_view(maiuscolo_.data() + da, r.testo.size()));
            c = campi_libreria(*campi);
        }
        const std::optional<double> punti = valore_punti(c.punti);
        if (!punti)
            continue;
        qso_.push_back({c.call, c.locatore, *punti, c.scambio, r.riga});
    }
    return qso_;
}

void riga_libreria_del_log(std::string_view riga_log, std::string_view call12, std::string& maiuscolo,
                           std::string& out) {
    out.clear();
    maiuscolo.clear();
    const std::optional<CampiLibreria> c = campi_della_riga(riga_log, maiuscolo);
    if (!c)
        return;
    const std::optional<double> punti = valore_punti(c->punti);
    if (!punti || !scrivi_lib_banda(out, call12, QsoLibreria{c->call, c->locatore, *punti, c->scambio}))
        out.clear();
}

RigaLibreriaDelLog confronta_riga_libreria(std::string_view riga_lib, std::string_view call12,
                                           std::string_view riga_log, std::string& maiuscolo,
                                           std::string& fatta) {
    // The usual form: upper case, points of one to four digits without a leading zero. The line is then
    // the station's call, the worked call in 12 columns, the locator, " " and the digits in 5 columns, and
    // the exchange (two blanks for a worked call that does not begin with "I").
    std::array<std::size_t, 11> fine{};
    if (fine_dei_campi(riga_log, fine)) {
        const auto campo = [&](std::size_t k) {
            const std::size_t da = k == 0 ? 0 : fine[k - 1] + 1;
            return riga_log.substr(da, fine[k] - da);
        };
        CampiRecordVista campi;
        campi.campo[2] = campo(2);
        campi.campo[8] = campo(8);
        campi.campo[9] = campo(9);
        campi.campo[10] = campo(10);
        const CampiLibreria c = campi_libreria(campi);
        const std::string_view p = c.punti;
        const bool cifre = !p.empty() && p.size() <= 4 && (p.size() == 1 || p.front() != '0') &&
                           std::all_of(p.begin(), p.end(), [](char x) { return x >= '0' && x <= '9'; });
        const std::string_view loc = rtrim_view(c.locatore);
        if (cifre && c.call.size() <= kLarghezzaCall && call12.size() == kLarghezzaCall &&
            !minuscola(c.call) && !minuscola(loc) && !minuscola(c.scambio)) {
            // The length test: 24 columns of calls, the locator and the points with their blank.
            if (2 * kLarghezzaCall + loc.size() + 1 + p.size() < 30)
                return RigaLibreriaDelLog::Nessuna;
            const std::size_t lunghezza = 2 * kLarghezzaCall + loc.size() + 5 + c.scambio.size();
            if (riga_lib.size() != lunghezza)
                return RigaLibreriaDelLog::Diversa;
            const char* l = riga_lib.data();
            const auto blanchi = [](const char* x, std::size_t n) {
                for (std::size_t i = 0; i < n; ++i)
                    if (x[i] != ' ')
                        return false;
                return true;
            };
            const std::size_t dopo_loc = 2 * kLarghezzaCall + loc.size();
            const bool uguale = std::memcmp(l, call12.data(), kLarghezzaCall) == 0 &&
                                std::memcmp(l + kLarghezzaCall, c.call.data(), c.call.size()) == 0 &&
                                blanchi(l + kLarghezzaCall + c.call.size(), kLarghezzaCall - c.call.size()) &&
                                std::memcmp(l + 2 * kLarghezzaCall, loc.data(), loc.size()) == 0 &&
                                l[dopo_loc] == ' ' &&
                                std::memcmp(l + dopo_loc + 1, p.data(), p.size()) == 0 &&
                                blanchi(l + dopo_loc + 1 + p.size(), 4 - p.size()) &&
                                std::memcmp(l + dopo_loc + 5, c.scambio.data(), c.scambio.size()) == 0;
            return uguale ? RigaLibreriaDelLog::Uguale : RigaLibreriaDelLog::Diversa;
        }
    }
    riga_libreria_del_log(riga_log, call12, maiuscolo, fatta);
    if (fatta.empty())
        return RigaLibreriaDelLog::Nessuna;
    return riga_lib == fatta ? RigaLibreriaDelLog::Uguale : RigaLibreriaDelLog::Diversa;
}

} // namespace volpe
