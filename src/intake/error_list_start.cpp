/*
 * Builds the texts that compare a log's declared score with the computed distance total, and the
 * claimed-distance field of the classification row. It also formats the control-log line and
 * appends lines to the station's error list and the category's control log. Only the two writers
 * touch files; both append, through `append_lines`.
 */
#include "intake/error_list_start.h"

#include "common/line_file.h"
#include "common/text.h"
#include "contest/call_column.h"

#include <cmath>

namespace volpe {

ConfrontoPunteggio confronta_punteggio(std::string_view punti_dichiarati, double totale_km) {
    ConfrontoPunteggio out;
    out.punti_dichiarati = val(punti_dichiarati);
    out.punti_dichiarati_testo = campo_dichiarati(out.punti_dichiarati);

    // Percentage by which the declared score exceeds the computed one, from the first six characters of the
    // ratio as text. Nothing computed means nothing to compare: 0.
    float percentuale_valore = 0.0f;
    // For example, 1100 declared against 1000 computed gives a ratio of 1.1 and about 10 %.
    // Keeping only six characters of the ratio's text limits the precision.
    if (totale_km != 0.0) {
        const double percentuale = out.punti_dichiarati / totale_km;
        const double p6 = val(cut(num_digits(percentuale, 15), 6));
        percentuale_valore = static_cast<float>(p6 * 100.0 - 100.0);
    }
    // The percentage is cut to five characters of its seven-digit text.
    out.percentuale = cut(num_digits(static_cast<double>(percentuale_valore), 7), 5) + " %";

    const double differenza_punti = std::fabs(out.punti_dichiarati - totale_km);
    std::string segno;
    // Equal scores get no sign and leave `label64` unset, so the difference is shown as a bare
    // number.
    if (out.punti_dichiarati > totale_km) {
        segno = "+";
        out.label64 = "Dichiarato in pi\xF9";
    } else if (out.punti_dichiarati < totale_km) {
        segno = "-";
        out.label64 = "Dichiarato in meno";
    }
    out.differenza = segno + num_digits(differenza_punti, 15);
    return out;
}

std::string campo_qrb_di(double totale_km_finale) {
    // The eleven blanks pad a short number before the cut to 10, so the field always has exactly
    // 10 characters.
    return cut(num_text(totale_km_finale) + std::string(11, ' '), 10);
}

std::string tracciato_control_log(std::string_view call_log) {
    return call_in_colonna(call_log) + " log privo del modo di emissione";
}

std::filesystem::path percorso_control_log(const ContestPaths& paths, std::string_view categoria) {
    return paths.categoria(categoria) / (std::string(categoria) + "control_log.txt");
}

void scrivi_lista_errori(const ContestPaths& paths, std::string_view categoria, std::string_view call_log,
                         const std::vector<std::string>& righe) {
    append_lines(percorso_lista_errori(paths, categoria, call_log), righe);
}

void scrivi_control_log(const ContestPaths& paths, std::string_view categoria, const std::string& riga) {
    append_lines(percorso_control_log(paths, categoria), {riga});
}

} // namespace volpe
