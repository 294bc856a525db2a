#include "stats/figure_statistiche.h"

#include "common/error_trap.h"
#include "common/errors.h"
#include "common/line_file.h"
#include "common/memory_pages.h"
#include "common/text.h"
#include "common/text_index.h"
#include "contest/categories.h"
#include "contest/classification_file.h"
#include "contest/coerenza_archivi.h"
#include "contest/program_lock.h"
#include "contest/store_formats.h"
#include "stats/hour_report.h"
#include "stats/stats_files.h"

#include <algorithm>

namespace volpe::stats {

namespace {

struct FileDiLavoro {
    std::vector<std::string> nodoppi;
    std::vector<std::string> loc_nodoppi;
    std::vector<std::string> quadrati;
    std::vector<std::string> campi;
};

// The declared QSO counts of a classification (its lines as the check split them), its header line left out;
// a missing file adds nothing.
std::optional<long long> qso_dichiarati(bool trovata, const std::vector<std::string_view>& righe) {
    if (!trovata)
        return std::nullopt;
    long long totale = 0;
    for (std::size_t i = 1; i < righe.size(); ++i)
        totale += static_cast<long long>(val(RigaClassifica{righe[i]}.qso()));
    return totale;
}

// The distinct values in list order (letters without regard to case, then the exact text). Repeats are
// dropped before sorting: a repeat sits next to its first occurrence in that order and changes nothing that
// is read from the sorted list.
std::vector<std::string_view> distinti(const std::vector<std::string_view>& voci) {
    TextIndex visti;
    std::vector<std::string_view> unici;
    for (const std::string_view v : voci)
        if (visti.add(v) == unici.size())
            unici.push_back(v);
    sort_ci(unici);
    return unici;
}

} // namespace

std::size_t classe_distanza(long long km) {
    if (km >= 1100)
        return 0;
    if (km >= 901)
        return 1;
    if (km >= 701)
        return 2;
    if (km >= 501)
        return 3;
    if (km >= 301)
        return 4;
    if (km >= 101)
        return 5;
    return 6;
}

FigureStatistiche calcola_statistiche(const ContestPaths& paths, Dialogs& dialogs) {
    FigureStatistiche f;
    if (!cartella_riservata(paths, dialogs)) {
        f.esito = EsitoStatistica::NonRiservata;
        return f;
    }
    int linea = 100;
    const auto segnala = [&](const std::exception& e) {
        dialogs.message(errore_imprevisto(e, linea, kCodaStatistica));
        f.esito = EsitoStatistica::Errore;
    };
    std::optional<CoerenzaArchivi> coerenza;
    // What the check read of a store: its bytes, nothing for a file not found.
    const auto letto = [&](const std::filesystem::path& file) -> std::optional<std::string_view> {
        const auto c = coerenza->contenuto(file);
        if (!c || !c->trovato || !c->byte)
            return std::nullopt;
        return std::string_view(*c->byte);
    };
    std::optional<ConteggioOre> ore;
    in_trap(segnala, [&] {
        linea = 90;
        // The QSOs by hour counted first, each pool read whole in its turn, before the libraries' figures are
        // worked out (the report is written after them).
        ore = controlla_e_conta_qso_ora(paths, dialogs, coerenza, kNonCalcolate);
        if (!ore) {
            f.esito = EsitoStatistica::ArchiviRifiutati;
            return;
        }

        // The QSO total; a missing classification adds nothing, and with both missing it stays unknown.
        linea = 100;
        const auto della_classifica = [&](std::string_view nome) {
            const std::filesystem::path file = paths.in_field_day(nome);
            return qso_dichiarati(letto(file).has_value(), coerenza->righe(file));
        };
        const auto fissi = della_classifica(volpe::names::kClassifica1A);
        linea = 110;
        const auto portatili = della_classifica(volpe::names::kClassifica2A);
        if (fissi || portatili)
            f.qso_totale = fissi.value_or(0) + portatili.value_or(0);

        // The call pass, 1A library first: the worked calls with their distances, then the titolari.
        linea = 200;
        std::array<std::optional<std::string_view>, 2> librerie;
        std::array<const std::vector<std::string_view>*, 2> righe{};
        std::array<std::vector<long long>, 2> km; // each library line's distance, read once
        std::vector<std::string_view> calls;
        long long voci = 0;
        long long qrb = 0;
        long long dx = 0;
        for (std::size_t c = 0; c < 2; ++c) {
            linea = c == 0 ? 200 : 202;
            const std::filesystem::path file = store_paths(paths, kCategorie[c]).lib_banda;
            librerie[c] = letto(file);
            // The library's lines as the check split them.
            righe[c] = &coerenza->righe(file);
        }
        // Two calls from each line of both libraries: room for them all at once.
        calls.reserve(2 * (righe[0]->size() + righe[1]->size()));
        prepare_pages_for_writing(calls.data(), calls.capacity() * sizeof(std::string_view));
        for (std::size_t c = 0; c < 2; ++c) {
            linea = c == 0 ? 200 : 202;
            if (!librerie[c])
                continue;
            voci += 2 * static_cast<long long>(righe[c]->size());
            f.voci_caricate = voci;
            km[c].reserve(righe[c]->size());
            for (std::string_view r : *righe[c]) {
                calls.push_back(LineaLibBanda{r}.call_lavorato());
                const long long d = km_di_lib_banda(r);
                km[c].push_back(d);
                qrb += d;
                dx = std::max(dx, d);
            }
            for (std::string_view r : *righe[c])
                calls.push_back(LineaLibBanda{r}.call());
        }
        if (!librerie[0] && !librerie[1]) {
            f.esito = EsitoStatistica::SenzaLibrerie;
            return;
        }
        linea = 203;
        f.righe_libreria = voci;
        f.dx = dx;
        f.qrb = qrb;

        // The distinct calls, on the air; their countries and call areas.
        FileDiLavoro lavoro;
        for (std::string_view c : distinti(calls)) {
            f.call_nodoppi.emplace_back(c);
            lavoro.nodoppi.push_back(PrintLine().add(c).next_zone().add_number(1).text());
        }
        write_lines_atomic(paths.in_field_day(names::kNoDoppi), lavoro.nodoppi);
        f.on_air = static_cast<long long>(f.call_nodoppi.size());
        f.conteggi = conta_call_per_paese(f.call_nodoppi);
        f.griglie = riempi_griglie_paesi(f.conteggi);

        // The locators, squares and fields worked. A square or a field is written at the last locator of its
        // run in the sorted list, the entry after the last one counting as empty.
        linea = 204;
        std::vector<std::string_view> locatori;
        locatori.reserve(righe[0]->size() + righe[1]->size());
        prepare_pages_for_writing(locatori.data(), locatori.capacity() * sizeof(std::string_view));
        for (const auto* r : righe)
            for (std::string_view riga : *r)
                locatori.push_back(LineaLibBanda{riga}.locatore());
        f.righe_libreria = static_cast<long long>(locatori.size());
        linea = 206;
        const auto unici = distinti(locatori);
        for (std::size_t i = 0; i < unici.size(); ++i) {
            const std::string_view qui = unici[i];
            const std::string_view dopo = i + 1 < unici.size() ? unici[i + 1] : std::string_view();
            lavoro.loc_nodoppi.emplace_back(qui);
            if (qui.substr(0, 4) != dopo.substr(0, 4))
                lavoro.quadrati.emplace_back(qui.substr(0, 4));
            if (qui.substr(0, 2) != dopo.substr(0, 2))
                lavoro.campi.emplace_back(qui.substr(0, 2));
        }
        write_lines_atomic(paths.in_field_day(names::kLocNoDoppi), lavoro.loc_nodoppi);
        write_lines_atomic(paths.in_field_day(names::kQuadrati), lavoro.quadrati);
        write_lines_atomic(paths.in_field_day(names::kCampi), lavoro.campi);
        f.locatori = static_cast<long long>(lavoro.loc_nodoppi.size());
        f.quadrati = static_cast<long long>(lavoro.quadrati.size());
        f.campi = static_cast<long long>(lavoro.campi.size());

        // The distance classes.
        linea = 207;
        for (const auto& d : km)
            for (const long long k : d)
                ++f.classi[classe_distanza(k)];

        linea = 610;
        write_lines_atomic(paths.in_field_day(names::kTuttiLocatori), lavoro.loc_nodoppi);
        f.esito = EsitoStatistica::Completa;
    });
    if (f.esito != EsitoStatistica::Completa)
        return f;
    f.tempi = qso_ora(paths, dialogs, &*ore);
    return f;
}

} // namespace volpe::stats
