#include "classification/ricerca_assenti.h"

#include "common/call_rule.h"
#include "common/error_trap.h"
#include "common/errors.h"
#include "common/line_file.h"
#include "common/text.h"
#include "contest/classification_file.h"
#include "contest/coerenza_archivi.h"
#include "contest/program_lock.h"
#include "contest/record_qso.h"
#include "contest/station_list.h"
#include "contest/store_formats.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <unordered_map>
#include <unordered_set>

namespace volpe::classification {

namespace {

// The order of every list: letters without regard to case, then the exact text.
void ordina(std::vector<std::string>& righe) {
    sort_ci(righe);
}

// An integer written without blanks. Below 10^15 the digits are those of the number itself, the same text the
// general number format gives, without its cost (the search writes one count for each call).
std::string intero(long long n) {
    constexpr long long kCifreEsatte = 1'000'000'000'000'000LL;
    if (n > -kCifreEsatte && n < kCifreEsatte)
        return std::to_string(n);
    return num_plain(static_cast<double>(n));
}

// A serial of four digits keeps its last three (1234 counts as 234).
std::string progressivo_normale(std::string_view campo_numero) {
    std::string n = without_blanks(campo_numero);
    if (n.size() == 4)
        n.erase(0, 1);
    return n;
}

} // namespace

std::string percentuale(long long parte, long long totale) {
    if (totale == 0)
        return {};
    const long long decimi = std::llround(static_cast<double>(parte) * 1000.0 / static_cast<double>(totale));
    char testo[48];
    std::snprintf(testo, sizeof testo, "%lld,%lld%%", decimi / 10, decimi % 10);
    return testo;
}

RisultatoAssenti cerca_assenti(std::string_view partecipanti, std::string_view libreria_1a,
                               std::string_view libreria_2a) {
    // The station calls, as views into `partecipanti`.
    std::unordered_set<std::string_view> stazioni;
    for (std::string_view riga : split_line_views(partecipanti))
        stazioni.insert(trim_view(Partecipante::colonna_call_di(riga)));

    // The QSOs with each Italian call (a call beginning with an upper-case "I"), counted by its 12
    // characters; the keys are views into the libraries, a field cut short by its line being padded apart.
    constexpr std::size_t kLarghezzaCall = LineaLibBanda::kLarghezzaCall;
    RisultatoAssenti r;
    std::unordered_map<std::string_view, long long> qso_per_call;
    std::vector<std::unique_ptr<std::string>> corti;
    for (std::string_view libreria : {libreria_1a, libreria_2a})
        for (std::string_view riga : split_line_views(libreria)) {
            std::string_view lavorato = LineaLibBanda{riga}.call_lavorato();
            if (lavorato.empty() || lavorato.front() != 'I')
                continue;
            if (lavorato.size() < kLarghezzaCall) {
                corti.push_back(std::make_unique<std::string>(fit(lavorato, kLarghezzaCall)));
                lavorato = *corti.back();
            }
            ++qso_per_call[lavorato];
            ++r.qso_ita;
        }

    // Each call's row (the call, "   ", its count), put in list order; the call and its count kept beside it.
    std::vector<std::string> righe;
    std::vector<std::pair<std::string_view, long long>> contate; // the call's 12 characters, its count
    righe.reserve(qso_per_call.size());
    contate.reserve(qso_per_call.size());
    for (const auto& [call, qso] : qso_per_call) {
        std::string riga;
        riga.reserve(call.size() + 8);
        riga.append(call).append("   ").append(intero(qso));
        righe.push_back(std::move(riga));
        contate.emplace_back(call, qso);
    }

    r.libreria.reserve(righe.size());
    std::vector<std::size_t> assenti;
    for (std::size_t k : order_ci(righe)) {
        if (!stazioni.contains(trim_view(contate[k].first))) {
            r.assenti.push_back(righe[k]);
            assenti.push_back(k);
        }
        r.libreria.push_back(std::move(righe[k]));
    }
    r.call_totali = static_cast<long long>(r.libreria.size());
    r.call_assenti = static_cast<long long>(r.assenti.size());
    r.call_con_log = r.call_totali - r.call_assenti;
    r.perc_assenti = percentuale(r.call_assenti, r.call_totali);
    r.perc_con_log = percentuale(r.call_con_log, r.call_totali);

    // Count right-aligned in three characters (the last three of the row) first, so the list order is by
    // count, then by call. The absent rows are already in list order by call, and the count holds no letter:
    // the list order of the new rows is that of their count texts, rows of one count text staying in call
    // order. The rows are gathered by count text (few distinct ones) instead of sorting them all again.
    struct Ordinato {
        std::string riga;
        std::string_view call;
    };
    std::map<std::string, std::vector<Ordinato>, std::less<>> per_conteggio;
    for (std::size_t k : assenti) {
        const auto& [call, qso] = contate[k];
        std::string conteggio = right("   " + intero(qso), 3);
        std::string nuova = conteggio;
        nuova.append("    ").append(call);
        per_conteggio[std::move(conteggio)].push_back({std::move(nuova), call});
    }
    r.ordinati.reserve(r.assenti.size());
    r.call_ordinati.reserve(r.assenti.size());
    r.senza_log.reserve(r.assenti.size());
    for (auto& [conteggio, righe] : per_conteggio)
        for (Ordinato& o : righe) {
            r.senza_log.push_back(conteggio + "      " + std::string(o.call));
            r.call_ordinati.push_back(trim(o.call));
            r.ordinati.push_back(std::move(o.riga));
        }
    return r;
}

std::optional<RisultatoAssenti> verifica_assenti(const ContestPaths& paths, Dialogs& dialogs) {
    if (!cartella_riservata(paths, dialogs))
        return std::nullopt;
    std::optional<RisultatoAssenti> out;
    in_trap(dialogs, 0, kCodaAssenti, [&] {
        // Nothing is counted from stores that disagree with one another: what the check read is counted.
        CoerenzaArchivi coerenza(paths);
        if (!archivi_coerenti(coerenza, ArchiviRichiesti::del_passo(Passo::Assenti), dialogs, kMsgNonCercati))
            return;
        const auto letto = [&](const std::filesystem::path& file) {
            const auto c = coerenza.contenuto(file);
            return c && c->byte ? std::string_view(*c->byte) : std::string_view();
        };
        auto r = cerca_assenti(letto(store_paths(paths, "1A").partecipanti_ita),
                               letto(store_paths(paths, "1A").lib_banda),
                               letto(store_paths(paths, "2A").lib_banda));
        write_lines_atomic(paths.in_field_day(names::kCallLoggati), r.libreria);
        write_lines_atomic(paths.in_field_day(names::kCallAssenti), r.assenti);
        write_lines_atomic(paths.in_field_day(names::kCallSenzaLog), r.senza_log);
        out = std::move(r);
    });
    return out;
}

LogRicostruito ricostruisci_log(std::string_view call, std::string_view pool_1a, std::string_view pool_2a) {
    LogRicostruito log;
    log.call = std::string(call);
    for (std::string_view pool : {pool_1a, pool_2a})
        for (std::string_view riga : split_line_views(pool)) {
            // A line that does not hold the call anywhere cannot be a QSO with it.
            if (riga.size() < kCodaCallPool || riga.find(call) == std::string_view::npos)
                continue;
            const auto qso = dividi_record_qso(riga);
            if (!qso || qso->qso_call_trim() != call)
                continue;
            const std::string ricevuto = progressivo_normale(qso->qso_num_ricevuto);
            log.righe.push_back(ricevuto + " " + " 144 ita  " + std::string(call_di_pool(riga)) +
                                qso->qso_call + qso->qso_locatore_trim() + "     " + qso->qso_punti);
            ++log.qso;
            log.km += static_cast<long long>(val(qso->qso_punti));
            log.progressivo = std::max(log.progressivo, static_cast<long long>(val(ricevuto)));
        }
    ordina(log.righe);
    if (log.qso > 0)
        log.media = log.km / log.qso;
    log.punteggio = log.progressivo * log.media;
    return log;
}

void posiziona(LogRicostruito& log, const std::optional<std::vector<std::string>>& classifica_1a) {
    log.posizione.clear();
    log.colore = ColorePosizione::Finestra;
    log.messaggio_non_controllata = false;
    // No classification, or one without stations: there is nothing to place the score against.
    if (!classifica_1a || classifica_1a->size() < 2) {
        log.posizione = "no applic.";
        return;
    }
    const auto& righe = *classifica_1a;
    const long long stazioni = static_cast<long long>(righe.size()) - 1;
    long long non_controllate = 0;
    for (std::size_t i = 1; i < righe.size(); ++i)
        if (coda_qrb_esito_in_bianco(righe[i]))
            ++non_controllate;
    if (non_controllate == stazioni) {
        log.messaggio_non_controllata = log.punteggio != 0;
        log.posizione = "no applic.";
        return;
    }
    if (log.punteggio == 0)
        return;
    // A station with the same score stays ahead; a score below every station keeps "S su S" and the window
    // colour.
    log.posizione = intero(stazioni) + " su " + intero(stazioni);
    for (std::size_t i = 1; i < righe.size(); ++i) {
        if (static_cast<long long>(val(RigaClassifica{righe[i]}.finale_primi(8))) < log.punteggio) {
            const auto p = static_cast<long long>(i);
            log.posizione = intero(p) + " su " + intero(stazioni);
            log.colore = p < 4   ? ColorePosizione::Verde
                         : p < 6 ? ColorePosizione::Giallo
                                 : ColorePosizione::Finestra;
            break;
        }
    }
}

std::optional<LogRicostruito> rebuild(const ContestPaths& paths, std::string_view call, Dialogs& dialogs) {
    // What the check read of a store, kept past it: nothing for a file not found.
    std::array<std::shared_ptr<const std::string>, 3> letti; // the 1A and 2A pools, the 1A classification
    bool coerenti = false;
    const bool riuscito = in_trap(dialogs, 0, kCodaRicostruzione, [&] {
        // The log is rebuilt only from pools that agree with their copies, as the check read them.
        CoerenzaArchivi coerenza(paths);
        coerenti = archivi_coerenti(coerenza, ArchiviRichiesti::del_passo(Passo::Ricostruzione), dialogs,
                                    kMsgNonRicostruito);
        if (!coerenti)
            return;
        const std::filesystem::path file[] = {store_paths(paths, "1A").somma_qso,
                                              store_paths(paths, "2A").somma_qso,
                                              paths.in_field_day(volpe::names::kClassifica1A)};
        for (std::size_t i = 0; i < letti.size(); ++i)
            if (const auto c = coerenza.contenuto(file[i]); c && c->trovato)
                letti[i] = c->byte;
    });
    if (!riuscito || !coerenti)
        return std::nullopt;
    const auto testo = [&](std::size_t i) {
        return letti[i] ? std::string_view(*letti[i]) : std::string_view();
    };
    LogRicostruito log = ricostruisci_log(call, testo(0), testo(1));
    posiziona(log, letti[2] ? std::optional<std::vector<std::string>>(split_lines(*letti[2])) : std::nullopt);
    if (log.messaggio_non_controllata)
        dialogs.message(kMsgNonControllata);
    return log;
}

std::vector<std::string> righe_log_salvato(const LogRicostruito& log, std::string_view nome_contest) {
    std::vector<std::string> righe = {
        " Contest " + std::string(nome_contest), " Log ricostruito di " + log.call, "",
        "prog  freq   call colleg. call missing locat      qrb", std::string(65, '-')};
    righe.insert(righe.end(), log.righe.begin(), log.righe.end());
    righe.emplace_back(65, '-');
    if (log.punteggio != 0)
        righe.push_back(" Punteggio teorico " + intero(log.punteggio) + " Posizione teorica " +
                        log.posizione);
    return righe;
}

bool salva_log(const ContestPaths& paths, const LogRicostruito& log, std::string_view nome_contest,
               Dialogs& dialogs) {
    if (log.righe.empty() || !cartella_riservata(paths, dialogs))
        return false;
    if (!is_allowed_call(log.call)) {
        dialogs.message(kMsgCallNonValido);
        return false;
    }
    const std::string nome = call_in_file_name(trim(log.call));
    const bool riuscito = in_trap(dialogs, 0, kCodaRicostruzione, [&] {
        write_lines_atomic(paths.in_programma(nome + std::string(names::kSuffissoLog)),
                           righe_log_salvato(log, nome_contest));
        write_lines_atomic(paths.in_programma(names::kLogPrn), log.righe);
    });
    if (!riuscito)
        return false;
    return true;
}

void stampa_log(Printer& stampante, const LogRicostruito& log, std::string_view nome_contest) {
    stampante.font("courier New", 12);
    stampante.line("Log ricostruito di " + log.call);
    stampante.line(nome_contest);
    stampante.line(std::string(65, '-'));
    stampante.font("courier New", 10);
    for (const auto& r : log.righe)
        stampante.line(r);
    stampante.line(std::string(65, '-'));
    // Only the 144 band is rebuilt: the other bands' scores stay 0 and print nothing.
    if (log.punteggio != 0)
        stampante.line(" punteggio teorico in 144 mhz = " + intero(log.punteggio) + "   posizione teorica " +
                       log.posizione);
}

bool salva_e_stampa(const ContestPaths& paths, const LogRicostruito& log, std::string_view nome_contest,
                    Printer& stampante, Dialogs& dialogs) {
    if (!salva_log(paths, log, nome_contest, dialogs))
        return false;
    const bool riuscito = in_trap(dialogs, 0, kCodaRicostruzione, [&] {
        stampa_log(stampante, log, nome_contest);
        if (const auto pdf = stampante.end())
            dialogs.message(std::string(kMsgStampaPdf) + pdf->string());
    });
    if (!riuscito)
        return false;
    return true;
}

} // namespace volpe::classification
