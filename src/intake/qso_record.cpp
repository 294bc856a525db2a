/*
 * Splits a QSO record at its semicolons into fields plus a tail. It then either rebuilds the
 * record as one normalised upper-case line (fields padded, cut to width and trimmed, progressive
 * numbers zero-padded) or keeps the fields at their fixed widths for the record in hand. A record
 * with too few semicolons yields nullopt from campi_record_qso, normalizza_record_qso and
 * dividi_record_qso alike.
 */
#include "intake/qso_record.h"

#include "common/text.h"

#include <string>

namespace volpe {

namespace {

const std::string kQuattordiciBlank(14, ' ');

// The field followed by 14 blanks, cut to `width`, then trimmed: the normalised form of a fixed field.
std::string campo_normalizzato(std::string_view campo, std::size_t width) {
    return trim(cut(std::string(campo) + kQuattordiciBlank, width));
}

// The field followed by 14 blanks and cut to `width`: a current-record field.
std::string campo_fisso(std::string_view campo, std::size_t width) {
    return cut(std::string(campo) + kQuattordiciBlank, width);
}

} // namespace

std::optional<CampiRecordQso> campi_record_qso(std::string_view record) {
    CampiRecordQso out;
    std::string_view resto = record;
    // Each field must be followed by a ';'. The last field's ';' is not removed: the tail starts
    // at it, so a record whose last field is followed by ";D" keeps ";D" as its tail.
    for (std::size_t k = 0; k < out.campo.size(); ++k) {
        const std::size_t pos = resto.find(';');
        if (pos == std::string_view::npos)
            return std::nullopt;
        out.campo[k] = std::string(resto.substr(0, pos));
        if (k + 1 < out.campo.size())
            resto.remove_prefix(pos + 1);
        else
            out.coda = std::string(resto.substr(pos));
    }
    return out;
}

// "7" becomes "007" and "42" becomes "042"; an empty field, or one of three or more characters, is
// returned as it is.
std::string riempi_progressivo(std::string_view campo) {
    if (campo.size() == 1)
        return "00" + std::string(campo);
    if (campo.size() == 2)
        return "0" + std::string(campo);
    return std::string(campo);
}

std::optional<std::string> normalizza_record_qso(std::string_view record) {
    const auto campi = campi_record_qso(record);
    if (!campi)
        return std::nullopt;
    const auto& c = campi->campo;
    // An exchange of only blanks becomes empty; otherwise its first 6 characters are kept.
    std::string scambio = cut(c[8] + kQuattordiciBlank, 6);
    if (trim(scambio).empty())
        scambio.clear();
    std::string riga;
    riga += campo_normalizzato(c[0], 8) + ";";
    riga += campo_normalizzato(c[1], 8) + ";";
    // The call is upper-cased and padded with 9 blanks before the cut to 12, then trimmed; the
    // mode on the next line is copied unchanged.
    riga += trim(cut(upper_ascii(c[2]) + std::string(9, ' '), 12)) + ";";
    riga += c[3] + ";";
    riga += campo_normalizzato(c[4], 3) + ";";
    riga += campo_normalizzato(riempi_progressivo(c[5]), 5) + ";";
    riga += campo_normalizzato(c[6], 3) + ";";
    riga += campo_normalizzato(riempi_progressivo(c[7]), 5) + ";";
    riga += trim(scambio) + ";";
    riga += campo_normalizzato(c[9], 8) + ";";
    riga += trim(c[10]);
    riga += campi->coda;
    // Upper-casing the whole line also upper-cases the tail.
    return upper_ascii(riga);
}

std::optional<RecordQso> dividi_record_qso(std::string_view record) {
    const auto campi = campi_record_qso(record);
    if (!campi)
        return std::nullopt;
    const auto& c = campi->campo;
    RecordQso r;
    // Nothing is trimmed here, so a field keeps its padding: 14 blanks exceed every width used
    // with campo_fisso. The points field is only right-trimmed.
    r.qso_data = campo_fisso(c[0], 8);
    r.qso_ora = campo_fisso(c[1], 8);
    r.qso_call = cut(c[2] + std::string(9, ' '), 12);
    r.qso_modo = campo_fisso(c[3], 3);
    r.qso_rst_inviato = campo_fisso(c[4], 3);
    r.qso_num_inviato = campo_fisso(c[5], 5);
    r.qso_rst_ricevuto = campo_fisso(c[6], 3);
    r.qso_num_ricevuto = campo_fisso(c[7], 5);
    r.qso_scambio = campo_fisso(c[8], 6);
    r.qso_locatore = campo_fisso(c[9], 8);
    r.qso_punti = rtrim(c[10]);
    r.coda = campi->coda;
    return r;
}

std::string RecordQso::qso_call_trim() const { return rtrim(qso_call); }
std::string RecordQso::qso_locatore_trim() const { return rtrim(qso_locatore); }

// A record shorter than two characters is never marked.
bool record_marcato_doppio(std::string_view record) {
    return record.size() >= 2 && record.substr(record.size() - 2) == ";D";
}

} // namespace volpe
