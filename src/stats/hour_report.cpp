/*
 * Counts the QSOs of each hour of the day, fixed and portable stations apart, and turns the counts
 * into the text lines of the hour report, which are written to two files. conta_riga tallies one
 * record into a 24-slot array, and conta_pool and the two conta_qso_ora overloads feed it whole
 * pools. controlla_e_conta_qso_ora first counts through the consistency check's line observers.
 * When the check did not read every line, it rereads each pool in pieces while the pool's identity
 * still matches. If a pool changed meanwhile, it runs a second check that reads both pools whole.
 * qso_ora does its work inside the error trap: it takes the given counts or gets new ones, builds
 * the lines with righe_qso_ora and writes them.
 */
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

// Tallies one record by the first two characters of its time, which must both be digits: "07" adds
// one to slot 7, while a shorter time or a non-digit counts nowhere.
void conta_riga(std::string_view riga, std::array<long long, 24>& ore) {
    // The hour: the first two characters of the record's time.
    const std::string_view ore_testo = ora_di_record(riga).substr(0, 2);
    if (ore_testo.size() < 2)
        return;
    const char d = ore_testo[0];
    const char u = ore_testo[1];
    if (d < '0' || d > '9' || u < '0' || u > '9')
        return;
    // For example, "14" gives 1 * 10 + 4 = 14. Two digits can reach 99, which is why the bound
    // below is needed.
    const int ora = (d - '0') * 10 + (u - '0');
    // Times from "24" to "99" pass the digit test but are dropped here, so the index always stays
    // within the 24 slots.
    if (ora < 24)
        ++ore[static_cast<std::size_t>(ora)];
}

// Only adds to what `ore` already holds, so a pool read in several pieces accumulates across
// calls.
void conta_pool(const std::vector<std::string_view>& righe, std::array<long long, 24>& ore) {
    for (std::string_view riga : righe)
        conta_riga(riga, ore);
}

// One report row: the label, then the fixed count, the portable count and their sum, each in the
// next print zone. The sum is taken in long long before it is converted to double.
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

// Both arrays start at zero in the new ConteggioOre, and each pool goes only into its own array.
ConteggioOre conta_qso_ora(const std::vector<std::string_view>& pool_fissi,
                           const std::vector<std::string_view>& pool_portatili) {
    ConteggioOre conta;
    conta_pool(pool_fissi, conta.fissi);
    conta_pool(pool_portatili, conta.portatili);
    return conta;
}

// The line views point into the given text and are used only inside this call.
ConteggioOre conta_qso_ora(std::string_view pool_fissi, std::string_view pool_portatili) {
    return conta_qso_ora(split_line_views(pool_fissi), split_line_views(pool_portatili));
}

std::vector<std::string> righe_qso_ora(const ConteggioOre& conta) {
    // Three heading lines, then 24 hour rows, the rule and the totals: 29 lines in all.
    std::vector<std::string> righe = {"Contest Brughiera. Numero qso per ora", " ",
                                      "  ora        fissi        Portatili       totali"};
    // Every hour of the contest, in its order: from 14 of the first day to 13 of the second, so that the hour
    // lines add up to the totals.
    for (std::size_t i = 0; i < 24; ++i) {
        // For example, i = 0 gives hour 14, i = 9 gives 23, i = 10 wraps to 0 and i = 23 gives 13.
        // Each slot appears exactly once.
        const std::size_t ora = (14 + i) % 24;
        // Hours below 10 get a leading zero: hour 5 is labelled "  05" and hour 14 is labelled "
        // 14".
        const std::string etichetta = "  " + std::string(ora < 10 ? "0" : "") + std::to_string(ora);
        righe.push_back(riga_valori(etichetta, conta.fissi[ora], conta.portatili[ora]));
    }
    righe.emplace_back(52, '-');
    long long fissi = 0;
    long long portatili = 0;
    // The totals sum the slots in index order. Because the rows show each slot once, the totals
    // equal the sum of the rows.
    for (std::size_t h = 0; h < 24; ++h) {
        fissi += conta.fissi[h];
        portatili += conta.portatili[h];
    }
    righe.push_back(riga_valori(" tot", fissi, portatili));
    return righe;
}

std::optional<ConteggioOre> conta_qso_ora_come_letti(const ContestPaths& paths,
                                                     const std::vector<FileIdentity>& prima) {
    // Index 0 is the 1A pool, counted as fixed; index 1 is the 2A pool, counted as portable.
    const std::filesystem::path pool[] = {store_paths(paths, "1A").somma_qso,
                                          store_paths(paths, "2A").somma_qso};
    ConteggioOre conta;
    std::vector<std::string_view> righe;
    for (std::size_t c = 0; c < 2; ++c) {
        // A piece at a time, into room used again: the identity looked at before and after the reading.
        if (c >= prima.size() || !(file_identity(pool[c]) == prima[c]))
            return std::nullopt;
        // Each next call refills `righe` with the next piece's lines, reading in pieces of 1 << 16
        // = 65536. The counts accumulate because conta_pool only adds.
        LinesInPieces pezzi(pool[c], std::size_t{1} << 16);
        // A pool present before but missing now, or the reverse, gives nothing. A pool missing
        // both times skips the loop and counts zero.
        if (pezzi.found() != prima[c].exists)
            return std::nullopt;
        while (pezzi.found() && pezzi.next(righe))
            conta_pool(righe, c == 0 ? conta.fissi : conta.portatili);
        // The identity is checked again after the reading, so counts mixing two versions of a file
        // are never returned.
        if (!(file_identity(pool[c]) == prima[c]))
            return std::nullopt;
    }
    return conta;
}

std::optional<ConteggioOre> controlla_e_conta_qso_ora(const ContestPaths& paths, Dialogs& dialogs,
                                                      std::optional<CoerenzaArchivi>& coerenza,
                                                      std::string_view conseguenza) {
    const std::vector<std::filesystem::path> pool = {store_paths(paths, "1A").somma_qso,
                                                     store_paths(paths, "2A").somma_qso};
    ArchiviRichiesti richiesti = ArchiviRichiesti::del_passo(Passo::Statistiche);
    // The identities are taken before the check reads anything, so the later reread can tell
    // whether a pool changed after the check.
    const std::vector<FileIdentity> prima = identita_di(pool);
    coerenza.emplace(paths);
    // Counted as the check reads the pools' lines; else from the pools read again after it.
    ConteggioOre contate;
    // The observers count as the check reads. Their counts are returned only when the check walked
    // every line of both pools.
    coerenza->osserva(pool[0], [&](std::string_view riga) { conta_riga(riga, contate.fissi); });
    coerenza->osserva(pool[1], [&](std::string_view riga) { conta_riga(riga, contate.portatili); });
    if (!archivi_coerenti(*coerenza, richiesti, dialogs, conseguenza))
        return std::nullopt;
    if (coerenza->osservato_intero(pool[0]) && coerenza->osservato_intero(pool[1]))
        return contate;
    // Rereads both pools in pieces, accepted only while each identity still matches `prima`.
    if (auto conta = conta_qso_ora_come_letti(paths, prima))
        return conta;
    // A pool changed since: the stores checked again, the pools read whole by the check and counted as read.
    richiesti.pool = {Uso::Lettura, Uso::Lettura};
    // A fresh check replaces the first one, now required to read both pools whole.
    coerenza.emplace(paths);
    if (!archivi_coerenti(*coerenza, richiesti, dialogs, conseguenza))
        return std::nullopt;
    // These counts come from the lines the second check read, not from another reading of the
    // files.
    const std::optional<ConteggioOre> letta =
        conta_qso_ora(coerenza->righe(pool[0]), coerenza->righe(pool[1]));
    for (const std::filesystem::path& p : pool)
        coerenza->lascia(p);
    return letta;
}

std::optional<std::vector<std::string>> qso_ora(const ContestPaths& paths, Dialogs& dialogs,
                                                const ConteggioOre* contate) {
    // A failed folder check stops the report before any counting or writing.
    if (!cartella_riservata(paths, dialogs))
        return std::nullopt;
    // `linea` marks the current phase for the error trap and is moved on before each write.
    int linea = 10;
    // Tells a refusal by the check, where the lambda returns an empty list, apart from a finished
    // report.
    bool coerenti = true;
    auto righe = in_trap(dialogs, linea, kCodaQsoOra, [&] {
        std::optional<ConteggioOre> conta;
        // When the caller already has counts, the check is skipped entirely.
        if (contate) {
            conta = *contate;
        } else {
            std::optional<CoerenzaArchivi> coerenza;
            conta = controlla_e_conta_qso_ora(paths, dialogs, coerenza, kNonContate);
            coerenti = conta.has_value();
            // The check has already told the user; this empty list is dropped after the trap.
            if (!coerenti)
                return std::vector<std::string>();
        }
        linea = 40;
        auto righe = righe_qso_ora(*conta);
        // The same lines go to both files, and each is written atomically.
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
