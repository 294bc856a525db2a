/*
 * Builds and reads the fixed-width classification rows of a station under check.
 * StationCheck::prendi_riga copies a row, cuts the call, locator, ODX call, QSO count and official
 * QRB from fixed columns, and zeroes the per-station counters. StationCheck::riga_classifica_nuova
 * then writes the penalty mark and passes the stored row to the free riga_classifica_nuova, which
 * appends errors, km lost, QRB and error percentage. The other helpers tell a checked row or a
 * header row, and trim an error list.
 */
#include "check/console/station_check.h"

#include "common/text.h"
#include "contest/classification_file.h"

#include <cmath>

namespace volpe {

namespace {

// The percentage of errors per QSO as the row shows it: the ratio times 10000 in single precision cut to
// its first six characters, then divided by 100.
double percentuale_errori(int n_errori, double n_qso) {
    // Zero QSOs give 0 through the first test, and NaN or infinite counts give 0 through isfinite,
    // so no division by zero is reached.
    if (!(n_qso != 0.0) || !std::isfinite(n_qso))
        return 0.0;
    // For example, 3 errors over 40 QSOs give 3*100/40*100 = 750, which is read back and divided
    // by 100 to give 7.5.
    const float percentuale = static_cast<float>(n_errori) * 100.0f / static_cast<float>(n_qso) * 100.0f;
    const std::string corta = left(trim(num_text_single(percentuale)), 6);
    return static_cast<double>(std::fabs(static_cast<float>(val(corta))) / 100.0f);
}

} // namespace

std::string riga_classifica_nuova(std::string_view riga, int n_errori, float km_persi, double qrb_finale,
                                  double n_qso, bool odx_penalizzato) {
    // The row is cut or padded to exactly 91 characters, so the appended fields always start at
    // the same column whatever the input length.
    std::string out = pad(cut(riga, 91), 91);
    // Column 64 holds the ODX penalty mark, rewritten on every call so a stale mark never
    // survives.
    out[64] = odx_penalizzato ? '*' : ' ';
    out += fit(num_text(n_errori), 5);
    out += fit(num_text_single(km_persi), 8);
    out += fit(num_text(qrb_finale), 10);
    out += campo_percentuale(percentuale_errori(n_errori, n_qso));
    return out;
}

bool riga_gia_controllata(std::string_view riga) {
    // A row counts as already checked when the ten characters mid gives from 92 hold anything but
    // spaces.
    return mid(riga, 92, 10).find_first_not_of(' ') != std::string::npos;
}

bool riga_intestazione(std::string_view riga) {
    return riga.find("ErrQRB") != std::string_view::npos;
}

void StationCheck::prendi_riga(std::string_view riga, int indice) {
    riga_classifica = std::string(riga);
    // The old mark is cleared so it cannot carry over; only a later penalty sets it again.
    if (riga_classifica.size() > 64)
        riga_classifica[64] = ' ';
    indice_riga_classifica = indice;
    call_in_esame = rtrim(mid(riga, 1, 12));
    locatore_call_in_esame = rtrim(mid(riga, 14, 6));
    call_odx = trim(mid(riga, 66, 11));
    n_qso_classifica = val(mid(riga, 53, 4));
    qrb_ufficiale = val(trim(mid(riga, 82, 8)));
    km_persi = 0;
    n_errori_classifica = 0;
    odx_penalizzato = 0;
    n_errori_lista = 0;
    n_errori_locatori = 0;
    unici_terminati = 0;
    contatore_unici_call = 0;
    mostra_aggiorna = 0;
    // The evaluation count starts at 1, not 0.
    n_valutazioni = 1;
}

std::string StationCheck::riga_classifica_nuova() {
    // The penalty flag is consumed once: the mark stays in riga_classifica, so later calls still
    // see it through marcata.
    if (odx_penalizzato == 1) {
        if (riga_classifica.size() < 65)
            riga_classifica.resize(65, ' ');
        riga_classifica[64] = '*';
        odx_penalizzato = 0;
    }
    const bool marcata = riga_classifica.size() > 64 && riga_classifica[64] == '*';
    return volpe::riga_classifica_nuova(riga_classifica, n_errori_classifica, km_persi, qrb_ufficiale,
                                        n_qso_classifica, marcata);
}

// Keeps the lines up to and including the last one containing "douple no decl", or the first six
// if none does. With 10 lines and the marker at index 7, 8 lines are kept.
std::vector<std::string> lista_errori_tagliata(const std::vector<std::string>& righe) {
    std::size_t tieni = 6;
    for (std::size_t k = righe.size(); k > 0; --k)
        if (righe[k - 1].find("douple no decl") != std::string::npos) {
            tieni = k;
            break;
        }
    tieni = std::min(tieni, righe.size());
    return {righe.begin(), righe.begin() + static_cast<std::ptrdiff_t>(tieni)};
}

} // namespace volpe
