#include "contest/record_qso.h"

#include "common/byte_scan.h"
#include "common/text.h"
#include "contest/call_column.h"

#include <algorithm>
#include <string>

namespace volpe {

namespace {

// The field followed by 14 blanks, cut to `width`, then trimmed: the normalised form of a fixed field. The
// blanks added (widths are below 14) all go in the trim, so this is the field cut to `width` and trimmed.
std::string_view campo_normalizzato(std::string_view campo, std::size_t width) {
    return trim_view(campo.substr(0, std::min(width, campo.size())));
}

// Writes the normal form of a serial-number field at `out` (room for 5 characters); returns its length.
std::size_t scrivi_numero_normale(char* out, std::string_view campo) {
    char n[5];
    std::size_t k = 0;
    for (std::size_t i = 0; i < campo.size() && i < 5; ++i)
        if (campo[i] != ' ')
            n[k++] = campo[i];
    switch (k) {
    case 0:
        std::copy_n("000", 3, out);
        return 3;
    case 1:
        out[0] = '0';
        out[1] = '0';
        out[2] = n[0];
        return 3;
    case 2:
        out[0] = '0';
        std::copy_n(n, 2, out + 1);
        return 3;
    case 4:
        std::copy_n(n + 1, 3, out);
        return 3;
    default:
        std::copy_n(n, k, out);
        return k;
    }
}

} // namespace

std::string numero_normale(std::string_view campo) {
    char n[5];
    return std::string(n, scrivi_numero_normale(n, campo));
}

ValoreScambio valore_scambio(std::string_view rapporto, std::string_view numero) {
    ValoreScambio v;
    const std::size_t r = std::min<std::size_t>(3, rapporto.size());
    std::copy_n(rapporto.data(), r, v.testo.data());
    std::fill(v.testo.data() + r, v.testo.data() + 3, ' ');
    v.n = static_cast<std::uint8_t>(3 + scrivi_numero_normale(v.testo.data() + 3, numero));
    return v;
}

ValoriScambio valori_scambio(const CampiRecordVista& campi) {
    const auto& c = campi.campo;
    ValoriScambio v;
    if (!c[3].empty())
        v.codice_modo = static_cast<unsigned char>(c[3][0]);
    v.inviato = valore_scambio(c[4], c[5]);
    v.ricevuto = valore_scambio(c[6], c[7]);
    v.scambio = trim_view(c[8].substr(0, std::min<std::size_t>(6, c[8].size())));
    return v;
}

std::optional<std::size_t> inizio_campo_record(std::string_view record, int n) {
    std::size_t p = 0;
    for (int conta = 1; conta < n; ++conta) {
        p = record.find(';', p);
        if (p == std::string_view::npos)
            return std::nullopt;
        ++p;
    }
    return p;
}

std::optional<std::string_view> call_del_record(std::string_view record) {
    const auto inizio = inizio_campo_record(record, 3);
    const auto dopo = inizio_campo_record(record, 4);
    if (!dopo)
        return std::nullopt;
    return record.substr(*inizio, *dopo - 1 - *inizio);
}

bool fine_dei_campi(std::string_view record, std::array<std::size_t, 11>& fine) {
    // The fields are a few characters each: their ";" are found eight characters at a time, not searched for
    // one by one.
    // A pointer to the next place, not a count: a store through it cannot change it, so it stays in a
    // register.
    std::size_t* prossima = fine.data();
    std::size_t* const dopo = fine.data() + fine.size();
    return ogni_byte(
        record, [](std::uint64_t v) { return v ^ otto(';'); },
        [&](std::size_t i) {
            *prossima++ = i;
            return prossima == dopo;
        });
}

std::optional<CampiRecordVista> campi_record_vista(std::string_view record) {
    std::array<std::size_t, 11> fine{};
    if (!fine_dei_campi(record, fine))
        return std::nullopt;
    CampiRecordVista c;
    std::size_t da = 0;
    for (std::size_t k = 0; k < fine.size(); ++k) {
        c.campo[k] = record.substr(da, fine[k] - da);
        da = fine[k] + 1;
    }
    c.coda = record.substr(fine.back());
    return c;
}

std::string_view CampiRecordVista::call_lavorato() const {
    return rtrim_view(campo[2].substr(0, kLarghezzaCall));
}

std::optional<CampiRecordQso> campi_record_qso(std::string_view record) {
    const auto vista = campi_record_vista(record);
    if (!vista)
        return std::nullopt;
    std::optional<CampiRecordQso> out(std::in_place); // filled where it is returned
    for (std::size_t k = 0; k < vista->campo.size(); ++k)
        out->campo[k].assign(vista->campo[k]);
    out->coda.assign(vista->coda);
    return out;
}

std::string riempi_progressivo(std::string_view campo) {
    if (campo.size() == 1)
        return "00" + std::string(campo);
    if (campo.size() == 2)
        return "0" + std::string(campo);
    return std::string(campo);
}

std::optional<std::string> normalizza_record_qso(std::string_view record) {
    const auto campi = campi_record_vista(record);
    if (!campi)
        return std::nullopt;
    const auto& c = campi->campo;
    // The call is padded with 9 blanks and cut to 12, the exchange padded with 14 and cut to 6: in both the
    // added blanks go in the trim, like those of the fixed fields.
    const std::string progressivo_inviato = riempi_progressivo(c[5]);
    const std::string progressivo_ricevuto = riempi_progressivo(c[7]);
    const std::string_view campi_riga[] = {campo_normalizzato(c[0], 8),
                                           campo_normalizzato(c[1], 8),
                                           campo_normalizzato(c[2], 12),
                                           c[3],
                                           campo_normalizzato(c[4], 3),
                                           campo_normalizzato(progressivo_inviato, 5),
                                           campo_normalizzato(c[6], 3),
                                           campo_normalizzato(progressivo_ricevuto, 5),
                                           campo_normalizzato(c[8], 6),
                                           campo_normalizzato(c[9], 8),
                                           trim_view(c[10])};
    // The line is written straight into its buffer, upper-cased (ASCII only, as upper_ascii) on the way. It
    // is never longer than the record plus 4: it keeps the record's separators and tail, and its fields only
    // shrink, except the two serials, which the zero fill may lengthen by two characters each.
    std::string riga(record.size() + 4, '\0');
    char* scritto = riga.data();
    auto copia = [&scritto](std::string_view testo) {
        for (const char ch : testo)
            *scritto++ = upper_ascii_char(ch);
    };
    for (std::size_t k = 0; k < std::size(campi_riga); ++k) {
        if (k > 0)
            *scritto++ = ';'; // no ";" after the points: the rest of the record follows them
        copia(campi_riga[k]);
    }
    copia(campi->coda);
    riga.resize(static_cast<std::size_t>(scritto - riga.data()));
    return riga;
}

std::string campo_call_qso(std::string_view campo) {
    return cut(std::string(campo) + std::string(9, ' '), 12);
}

std::optional<RecordQso> dividi_record_qso(std::string_view record) {
    const auto campi = campi_record_qso(record);
    if (!campi)
        return std::nullopt;
    const auto& c = campi->campo;
    RecordQso r;
    r.qso_data = fit(c[0], 8);
    r.qso_ora = fit(c[1], 8);
    r.qso_call = campo_call_qso(c[2]);
    r.qso_modo = fit(c[3], 3);
    r.qso_rst_inviato = fit(c[4], 3);
    r.qso_num_inviato = fit(c[5], 5);
    r.qso_rst_ricevuto = fit(c[6], 3);
    r.qso_num_ricevuto = fit(c[7], 5);
    r.qso_scambio = fit(c[8], 6);
    r.qso_locatore = fit(c[9], 8);
    r.qso_punti = rtrim(c[10]);
    r.coda = campi->coda;
    return r;
}

std::string RecordQso::qso_call_trim() const {
    return rtrim(qso_call);
}
std::string RecordQso::qso_locatore_trim() const {
    return rtrim(qso_locatore);
}

bool record_marcato_doppio(std::string_view record) {
    return record.size() >= 2 && record.substr(record.size() - 2) == ";D";
}

int minuti_ora_qso(std::string_view ora) {
    const auto numero = [](std::string_view t) {
        // One or two digits, blanks around them ignored.
        while (!t.empty() && t.front() == ' ')
            t.remove_prefix(1);
        while (!t.empty() && t.back() == ' ')
            t.remove_suffix(1);
        return short_number(t, 2);
    };
    const int ore = numero(ora.substr(0, 2));
    const int minuti = numero(ora.size() >= 2 ? ora.substr(ora.size() - 2) : ora);
    if (ore < 0 || minuti < 0 || ore > 23 || minuti > 59)
        return -1;
    return ore * 60 + minuti;
}

} // namespace volpe
