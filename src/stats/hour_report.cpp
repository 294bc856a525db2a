#include "stats/hour_report.h"

#include "common/error_trap.h"
#include "common/errors.h"
#include "common/line_file.h"
#include "common/text.h"
#include "contest/program_lock.h"
#include "contest/store_formats.h"
#include "stats/stats_files.h"

namespace volpe::stats {

namespace {

void conta_pool(const std::vector<std::string_view>& righe, std::array<long long, 24>& ore) {
    for (std::string_view riga : righe) {
        // The hour: the first two characters of the record's time.
        const std::string_view ore_testo = ora_di_record(riga).substr(0, 2);
        if (ore_testo.size() < 2)
            continue;
        const char d = ore_testo[0];
        const char u = ore_testo[1];
        if (d < '0' || d > '9' || u < '0' || u > '9')
            continue;
        const int ora = (d - '0') * 10 + (u - '0');
        if (ora < 24)
            ++ore[static_cast<std::size_t>(ora)];
    }
}

std::string riga_valori(std::string_view etichetta, long long fissi, long long portatili) {
    PrintLine riga;
    riga.add(etichetta)
        .next_zone()
        .add_number(static_cast<double>(fissi))
        .next_zone()
        .add_number(static_cast<double>(portatili))
        .next_zone()
        .add_number(static_cast<double>(fissi + portatili));
    return riga.text();
}

} // namespace

const std::vector<std::string_view>& pool_di(const ContestPaths& paths, const CoerenzaArchivi& coerenza,
                                             std::string_view categoria) {
    return coerenza.righe(store_paths(paths, categoria).somma_qso);
}

ConteggioOre conta_qso_ora(const std::vector<std::string_view>& pool_fissi,
                           const std::vector<std::string_view>& pool_portatili) {
    ConteggioOre conta;
    conta_pool(pool_fissi, conta.fissi);
    conta_pool(pool_portatili, conta.portatili);
    return conta;
}

ConteggioOre conta_qso_ora(std::string_view pool_fissi, std::string_view pool_portatili) {
    return conta_qso_ora(split_line_views(pool_fissi), split_line_views(pool_portatili));
}

std::vector<std::string> righe_qso_ora(const ConteggioOre& conta) {
    std::vector<std::string> righe = {"Contest Brughiera. Numero qso per ora", " ",
                                      "  ora        fissi        Portatili       totali"};
    // Every hour of the contest, in its order: from 14 of the first day to 13 of the second, so that the hour
    // lines add up to the totals.
    for (std::size_t i = 0; i < 24; ++i) {
        const std::size_t ora = (14 + i) % 24;
        const std::string etichetta = "  " + std::string(ora < 10 ? "0" : "") + std::to_string(ora);
        righe.push_back(riga_valori(etichetta, conta.fissi[ora], conta.portatili[ora]));
    }
    righe.emplace_back(52, '-');
    long long fissi = 0;
    long long portatili = 0;
    for (std::size_t h = 0; h < 24; ++h) {
        fissi += conta.fissi[h];
        portatili += conta.portatili[h];
    }
    righe.push_back(riga_valori(" tot", fissi, portatili));
    return righe;
}

std::optional<std::vector<std::string>> qso_ora(const ContestPaths& paths, Dialogs& dialogs,
                                                const CoerenzaArchivi* coerenza,
                                                const ConteggioOre* contate) {
    if (!cartella_riservata(paths, dialogs))
        return std::nullopt;
    int linea = 10;
    std::optional<CoerenzaArchivi> propria;
    bool coerenti = true;
    auto righe = in_trap(dialogs, linea, kCodaQsoOra, [&] {
        std::optional<ConteggioOre> conta;
        if (contate) {
            conta = *contate;
        } else {
            if (!coerenza) {
                propria.emplace(paths);
                coerenti = archivi_coerenti(*propria, ArchiviRichiesti::del_passo(Passo::Statistiche), dialogs,
                                            kNonContate);
                if (!coerenti)
                    return std::vector<std::string>();
                coerenza = &*propria;
            }
            const auto& fissi = pool_di(paths, *coerenza, "1A");
            linea = 20;
            const auto& portatili = pool_di(paths, *coerenza, "2A");
            conta = conta_qso_ora(fissi, portatili);
        }
        linea = 40;
        auto righe = righe_qso_ora(*conta);
        write_lines_atomic(paths.in_field_day(names::kTempi), righe);
        linea = 360;
        write_lines_atomic(paths.in_field_day(names::kTempiTotali), righe);
        return righe;
    });
    if (!coerenti)
        return std::nullopt;
    return righe;
}

} // namespace volpe::stats
