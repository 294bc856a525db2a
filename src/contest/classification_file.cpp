#include "classification_file.h"

#include "common/line_file.h"
#include "common/text.h"
#include "contest/categories.h"

#include <algorithm>

namespace volpe {

const std::string_view intestazione_cla = "  Call       Locator Prov  Antenna             Pwr  Qso  Aslm    "
                                          "Qso DX     DX     QRB      Err  ErrQRB  "
                                          "Finale     % unici";

namespace {

constexpr std::size_t kParteB = 35;
constexpr std::size_t kCampoPercentuale = 8;

// Writes `text` over `field` from the 1-based position `start`, at most `len` characters (never past the
// end).
void sovrascrivi(std::string& field, std::size_t start, std::size_t len, std::string_view text) {
    const std::size_t n = std::min({len, text.size(), field.size() - (start - 1)});
    field.replace(start - 1, n, text.substr(0, n));
}

} // namespace

std::optional<std::filesystem::path> percorso_classifica(const ContestPaths& paths,
                                                         std::string_view categoria) {
    auto nome = classification_file_name(categoria);
    if (!nome)
        return std::nullopt;
    return paths.in_field_day(*nome);
}

std::string campo_percentuale(double x) {
    std::string testo = trim(num_text_single(static_cast<float>(x)));
    if (testo.find('.') == std::string::npos)
        testo += ".0";
    std::string campo(kCampoPercentuale, ' ');
    if (x > 99.999999)
        sovrascrivi(campo, 1, 3, testo);
    else if (x > 9.999999)
        sovrascrivi(campo, 1, 4, testo);
    else
        sovrascrivi(campo, 2, 3, testo);
    sovrascrivi(campo, 6, 2, " 0");
    return campo;
}

std::string tracciato_classifica(const DatiRigaClassifica& d) {
    std::string campo_qso = d.campo_qso;
    if (val(campo_qso) == 0.0)
        campo_qso = "1";
    const std::string parte_a = fit(d.call_log, 12) + " " + fit(d.campo_locatore, 6) + "  " +
                                fit(d.campo_provincia, 5) + fit(d.campo_antenna, 20);
    const std::string parte_b =
        fit(d.campo_potenza + " " + campo_qso + d.campo_asl + d.campo_calldx + " " + d.campo_qrbdx, kParteB);
    const std::string qrb = fit(d.campo_qrb, 10);
    return parte_a + parte_b + qrb + std::string(13, ' ') + qrb + campo_percentuale(0.0);
}

bool riga_da_esaminare(std::string_view riga) {
    return riga.size() >= 101 && mid(riga, 92, 10) == std::string(10, ' ');
}

std::string voce_cla_banda(std::string_view riga, int k) {
    return cut(riga, kLunghezzaRigaCla) + std::to_string(k);
}

std::vector<std::string> voci_cla_banda(std::string_view contenuto) {
    std::vector<std::string> voci;
    for (std::string_view riga : split_line_views(contenuto)) {
        if (riga.empty())
            continue;
        voci.push_back(voci.empty() ? std::string(riga)
                                    : voce_cla_banda(riga, static_cast<int>(voci.size())));
    }
    return voci;
}

RigaClassifica leggi_riga_classifica(std::string_view r) {
    RigaClassifica c;
    c.call = rtrim(mid(r, 1, 12));
    c.locatore = mid(r, 14, 6);
    c.provincia = mid(r, 22, 5);
    c.antenna = mid(r, 27, 20);
    c.potenza = mid(r, 47, 5);
    c.qso = mid(r, 53, 5);
    c.asl = mid(r, 58, 8);
    c.calldx = mid(r, 66, 10);
    c.qrbdx = mid(r, 77, 5);
    c.qrb = mid(r, 82, 10);
    c.err = mid(r, 92, 5);
    c.err_qrb = mid(r, 97, 8);
    c.finale = mid(r, 105, 10);
    c.percentuale = mid(r, 115, 8);
    c.moltiplicatore = mid(r, 121, 2);
    c.totale = mid(r, 123, 10);
    return c;
}

} // namespace volpe
