#include "contest/log_archiviato.h"

#include "common/byte_scan.h"
#include "common/line_file.h"
#include "common/text.h"
#include "contest/call_column.h"

#include <algorithm>
#include <array>
#include <cstdint>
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

namespace {

// The `n` bytes (at most eight) of `t` from `da` as one number, the first in the lowest bits, the places past
// them zero: one load where eight bytes are there to load, byte by byte at the end of the text.
std::uint64_t byte_da(std::string_view t, std::size_t da, std::size_t n) {
    if (n == 0)
        return 0;
    const std::uint64_t tutti = n >= 8 ? ~std::uint64_t{0} : ~(~std::uint64_t{0} << (8 * n));
    if (da + 8 <= t.size())
        return otto_da(t.data() + da) & tutti;
    std::uint64_t v = 0;
    for (std::size_t k = 0; k < n; ++k)
        v |= std::uint64_t{static_cast<unsigned char>(t[da + k])} << (8 * k);
    return v;
}

// Blanks in the places from `n` (at most eight) to `fino`, as `byte_da` numbers them.
std::uint64_t blanchi_da(std::size_t n, std::size_t fino) {
    const std::uint64_t da = n >= 8 ? 0 : ~std::uint64_t{0} << (8 * n);
    const std::uint64_t a = fino >= 8 ? ~std::uint64_t{0} : ~(~std::uint64_t{0} << (8 * fino));
    return otto(' ') & da & a;
}

// A field of the record from `da` to `a` (not included) with its trailing blanks removed: its new end.
std::size_t senza_blanchi_in_coda(const char* r, std::size_t da, std::size_t a) {
    while (a > da && r[a - 1] == ' ')
        --a;
    return a;
}

} // namespace

RigaLibreriaDelLog confronta_riga_libreria(std::string_view riga_lib, std::string_view call12,
                                           std::string_view riga_log, std::string& maiuscolo,
                                           std::string& fatta) {
    // The usual form: upper case, points of one to four digits without a leading zero. The line is then
    // the station's call, the worked call in 12 columns, the locator, " " and the digits in 5 columns, and
    // the exchange (two blanks for a worked call that does not begin with "I"). The fields are taken where
    // they stand in the record (as `campi_libreria` takes them), without views or copies.
    std::array<std::size_t, 11> fine{};
    if (call12.size() == kLarghezzaCall && fine_dei_campi(riga_log, fine)) {
        const char* r = riga_log.data();
        // The worked call: the first 12 characters of field 3, trailing blanks removed.
        const std::size_t call_da = fine[1] + 1;
        const std::size_t call_a =
            senza_blanchi_in_coda(r, call_da, std::min(fine[2], call_da + kLarghezzaCall));
        const std::size_t n_call = call_a - call_da;
        const bool italiano = fine[2] > call_da && r[call_da] == 'I';
        // The locator: the first 8 characters of field 10, trailing blanks removed.
        const std::size_t loc_da = fine[8] + 1;
        const std::size_t n_loc = senza_blanchi_in_coda(r, loc_da, std::min(fine[9], loc_da + 8)) - loc_da;
        // The points: field 11, trailing blanks removed.
        const std::size_t punti_da = fine[9] + 1;
        const std::size_t n_punti = senza_blanchi_in_coda(r, punti_da, fine[10]) - punti_da;
        // The exchange: field 9 without blanks at either end, or two blanks.
        std::size_t scambio_da = fine[7] + 1;
        std::size_t scambio_a = fine[8];
        if (italiano) {
            scambio_a = senza_blanchi_in_coda(r, scambio_da, scambio_a);
            while (scambio_da < scambio_a && r[scambio_da] == ' ')
                ++scambio_da;
        }
        const std::size_t n_scambio = italiano ? scambio_a - scambio_da : 2;

        bool cifre = n_punti >= 1 && n_punti <= 4 && (n_punti == 1 || r[punti_da] != '0');
        for (std::size_t i = 0; i < n_punti && cifre; ++i)
            cifre = static_cast<unsigned char>(r[punti_da + i] - '0') < 10;
        if (cifre) {
            // The fields eight bytes at a time: each as the library writes it (the call and the points
            // followed by blanks), then against the library's line where its length is the one made; a
            // lower-case letter in them sends the line the slow way.
            const std::size_t n_call_1 = std::min<std::size_t>(8, n_call);
            const std::size_t n_call_2 = n_call - n_call_1;
            const std::uint64_t call_1 = byte_da(riga_log, call_da, n_call_1);
            const std::uint64_t call_2 = byte_da(riga_log, call_da + 8, n_call_2);
            const std::uint64_t loc = byte_da(riga_log, loc_da, n_loc);
            std::uint64_t in_minuscolo = minuscole(call_1) | minuscole(call_2) | minuscole(loc);
            for (std::size_t i = 0; italiano && i < n_scambio; i += 8)
                in_minuscolo |=
                    minuscole(byte_da(riga_log, scambio_da + i, std::min<std::size_t>(8, n_scambio - i)));
            if (in_minuscolo == 0) {
                // The length test: 24 columns of calls, the locator and the points with their blank.
                if (2 * kLarghezzaCall + n_loc + 1 + n_punti < 30)
                    return RigaLibreriaDelLog::Nessuna;
                const std::size_t dopo_loc = 2 * kLarghezzaCall + n_loc;
                if (riga_lib.size() != dopo_loc + 5 + n_scambio)
                    return RigaLibreriaDelLog::Diversa;
                const std::string_view l = riga_lib;
                std::uint64_t diverso =
                    (byte_da(l, 0, 8) ^ byte_da(call12, 0, 8)) | (byte_da(l, 8, 4) ^ byte_da(call12, 8, 4)) |
                    (byte_da(l, 12, 8) ^ (call_1 | blanchi_da(n_call_1, 8))) |
                    (byte_da(l, 20, 4) ^ (call_2 | blanchi_da(n_call_2, 4))) | (byte_da(l, 24, n_loc) ^ loc) |
                    (byte_da(l, dopo_loc, 5) ^ ((byte_da(riga_log, punti_da, n_punti) << 8) |
                                                blanchi_da(0, 1) | blanchi_da(n_punti + 1, 5)));
                if (italiano) {
                    for (std::size_t i = 0; i < n_scambio; i += 8) {
                        const std::size_t n = std::min<std::size_t>(8, n_scambio - i);
                        diverso |= byte_da(l, dopo_loc + 5 + i, n) ^ byte_da(riga_log, scambio_da + i, n);
                    }
                } else {
                    diverso |= byte_da(l, dopo_loc + 5, 2) ^ blanchi_da(0, 2);
                }
                return diverso == 0 ? RigaLibreriaDelLog::Uguale : RigaLibreriaDelLog::Diversa;
            }
        }
    }
    riga_libreria_del_log(riga_log, call12, maiuscolo, fatta);
    if (fatta.empty())
        return RigaLibreriaDelLog::Nessuna;
    return riga_lib == fatta ? RigaLibreriaDelLog::Uguale : RigaLibreriaDelLog::Diversa;
}

} // namespace volpe
