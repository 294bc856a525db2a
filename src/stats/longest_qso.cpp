#include "stats/longest_qso.h"

#include "common/error_trap.h"
#include "common/errors.h"
#include "common/line_file.h"
#include "common/text.h"
#include "contest/classification_file.h"
#include "contest/coerenza_archivi.h"
#include "contest/store_formats.h"

#include <array>
#include <functional>
#include <memory>

namespace volpe::stats {

namespace {

// The bytes of a store as the search is given them: nothing for a file not found.
using Letto = std::function<std::shared_ptr<const std::string>(const std::filesystem::path&)>;

// The search over the stores `letto` gives; `linea` follows its phases (200 and 202 the libraries, 206 and
// 210 the classifications) for the error trap.
QsoPiuLungo cerca(const ContestPaths& paths, const Letto& letto, int& linea) {
    QsoPiuLungo dx;
    for (std::string_view categoria : {std::string_view("1A"), std::string_view("2A")}) {
        linea = categoria == "1A" ? 200 : 202;
        const auto bytes = letto(store_paths(paths, categoria).lib_banda);
        if (!bytes)
            continue;
        for (std::string_view riga : split_line_views(*bytes)) {
            const LineaLibBanda l{riga};
            const long long km = km_di_lib_banda(riga);
            if (km <= dx.km)
                continue;
            dx.km = km;
            dx.titolare = trim(l.call());
            dx.lavorato = trim(l.call_lavorato());
            dx.locatore_lavorato = trim(l.locatore());
        }
    }
    for (std::string_view nome : {volpe::names::kClassifica1A, volpe::names::kClassifica2A}) {
        linea = nome == volpe::names::kClassifica1A ? 206 : 210;
        const auto bytes = letto(paths.in_field_day(nome));
        if (!bytes)
            continue;
        for (std::string_view riga : split_line_views(*bytes))
            if (trim_view(RigaClassifica{riga}.call()) == dx.titolare)
                dx.locatore_titolare = std::string(RigaClassifica{riga}.locatore());
    }
    linea = 240;
    return dx;
}

} // namespace

QsoPiuLungo cerca_qso_piu_lungo(const ContestPaths& paths) {
    int linea = 0;
    return cerca(
        paths,
        [](const std::filesystem::path& file) -> std::shared_ptr<const std::string> {
            auto bytes = try_read_bytes(file);
            return bytes ? std::make_shared<const std::string>(std::move(*bytes)) : nullptr;
        },
        linea);
}

std::string messaggio_dx(const QsoPiuLungo& dx) {
    return " Il proprietario del DX in 144 Mhz \xE8  " + dx.titolare + "  " + dx.locatore_titolare +
           "  che ha collegato  " + dx.lavorato + " nel locator " + dx.locatore_lavorato +
           "  qrb =  " + num_plain(static_cast<double>(dx.km));
}

bool mostra_qso_piu_lungo(const ContestPaths& paths, Dialogs& dialogs) {
    std::string testo;
    int linea = 200;
    bool coerenti = false;
    const bool riuscito = in_trap(dialogs, linea, kCodaDx, [&] {
        // The longest QSO is looked for only in stores that agree with their copies.
        CoerenzaArchivi coerenza(paths);
        coerenti =
            archivi_coerenti(coerenza, ArchiviRichiesti::del_passo(Passo::Statistiche), dialogs, kNonCercato);
        // The search reads the stores as the check read them.
        const Letto letto = [&](const std::filesystem::path& file) -> std::shared_ptr<const std::string> {
            const auto c = coerenza.contenuto(file);
            return c && c->trovato ? c->byte : nullptr;
        };
        if (coerenti)
            testo = messaggio_dx(cerca(paths, letto, linea));
    });
    if (!riuscito || !coerenti)
        return false;
    dialogs.message(testo);
    return true;
}

} // namespace volpe::stats
