#include "classification/log_deletion.h"

#include "common/call_rule.h"
#include "common/error_trap.h"
#include "common/errors.h"
#include "common/fs_util.h"
#include "common/line_file.h"
#include "common/text.h"
#include "contest/categories.h"
#include "contest/classification_file.h"
#include "contest/coerenza_archivi.h"
#include "contest/error_list_path.h"
#include "contest/foreign_files.h"
#include "contest/log_call_name.h"
#include "contest/program_lock.h"
#include "contest/station_list.h"
#include "contest/store_formats.h"
#include "contest/transazione.h"

#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace volpe::classification {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kSpostato =
    " il file \xE8 stato spostato o rinominato, il proseguo del controllo pu\xF2 risultare falsato";
constexpr std::string_view kFondamentale =
    " \xE8 opportuno controllare. il file \xE8 fondamentale per il programma";
constexpr std::string_view kImportante =
    " \xE8 opportuno controllare. il file \xE8 importante per il programma";
constexpr std::string_view kMancante = " il file mancante era in :";
constexpr std::string_view kNecessario = " Un file necessario al programma \xE8 assente. Attenzione ";

std::string unisci(std::initializer_list<std::string_view> parti) {
    std::string out;
    for (std::string_view p : parti) {
        if (!out.empty())
            out += '\r';
        out += p;
    }
    return out;
}

std::string messaggio_log_assente() {
    return unisci({"              attenzione il file NON esiste.",
                   "         NON \xE8 stato trovato il log del call in esame.",
                   "                         oppure",
                   " il nome del file non corrisponde al nome del call proprietario"});
}

// One store of the deletion: where it is, which of its lines are the station's, and what its absence does.
struct Store {
    int passo;
    fs::path percorso;
    std::function<bool(std::string_view)> della_stazione;
    std::string messaggio; // shown when it is missing; empty: reported as an unexpected error
    bool ferma;            // its absence stops the deletion
};

// The store without the station's lines, each line ended with CR LF: from what the check of the stores read
// of it, or from the file.
std::string filtrato(const Store& s, const CoerenzaArchivi& coerenza) {
    const auto letto = coerenza.contenuto(s.percorso);
    const std::string bytes = letto && letto->trovato && letto->byte ? *letto->byte : read_bytes(s.percorso);
    const std::vector<std::string_view> linee = split_line_views(bytes);
    if (linee.size() >= kMaxRigheStore)
        throw VolpeError(errnum::kSubscript, "too many lines in " + s.percorso.string(), s.percorso.string(),
                         ErrorCause::TooManyLines);
    std::string out;
    out.reserve(bytes.size() + 2);
    for (std::string_view l : linee) {
        if (s.della_stazione(l))
            continue;
        out += l;
        out += "\r\n";
    }
    return out;
}

// The station's lines of the declared duplicates: the records of its category pool that end ";D", each taken
// once. The store does not say the category, and a call filed in both categories keeps the other one's.
std::function<bool(std::string_view)> doppi_della_stazione(const CoerenzaArchivi& coerenza,
                                                           const fs::path& pool, const std::string& call) {
    auto attesi = std::make_shared<std::unordered_map<std::string, int>>();
    const auto letto = coerenza.contenuto(pool);
    const std::string bytes = letto && letto->trovato && letto->byte ? *letto->byte : std::string();
    for (std::string_view l : split_line_views(bytes)) {
        if (l.size() <= kCodaSommaQso || rtrim_view(call_di_pool(l)) != call)
            continue;
        const std::string_view record = record_di_pool(l, kCodaSommaQso);
        if (record_doppio_dichiarato(record))
            ++(*attesi)[std::string(call_di_pool(l)) + std::string(record)];
    }
    return [attesi](std::string_view l) {
        const auto it = attesi->find(std::string(l));
        if (it == attesi->end() || it->second == 0)
            return false;
        --it->second;
        return true;
    };
}

} // namespace

bool cancella_log_da_classifica(const ContestPaths& paths, std::string_view riga,
                                std::string_view nome_cla_mostra, Dialogs& dialogs) {
    const std::string call = trim(call_di_riga_vista(riga));
    const std::string cat = cut(nome_cla_mostra, 2);
    if (!is_known_category(cat)) {
        dialogs.message(msg_canc::kCategoriaNonValida);
        return false;
    }
    // The call names the log and the error list: only letters, digits and "/" may.
    if (!is_allowed_call(call)) {
        dialogs.message(msg_canc::kCallNonAmmesso);
        return false;
    }
    // Only under the lock of the program folder, once a change left half-made is undone.
    if (!cartella_riservata(paths, dialogs))
        return false;
    int passo = 1;
    const auto esito = in_trap(dialogs, passo, msg_canc::kCoda, [&] {
        // Nothing is deleted from stores that disagree with one another: what would be written back is what
        // they hold. What disagrees of the station itself is no refusal, since every line of it goes.
        CoerenzaArchivi coerenza(paths);
        coerenza.escludi_stazione(call, cat);
        if (!archivi_coerenti(coerenza, ArchiviRichiesti::del_passo(Passo::Cancellazione, cat), dialogs,
                              msg_canc::kNonCancellato))
            return false;

        // Step 1: the log, under the name the rename pass gives the call, whatever the case of its letters,
        // as reference files are found ("1A-i0icw.edi", "1A-I0ICW.EDI").
        std::optional<fs::path> log;
        if (const fs::path p = file_di_riferimento(paths.categoria(cat), nome_file_log(cat, call));
            is_regular_no_link(p))
            log = p;
        if (!log) {
            dialogs.message(messaggio_log_assente());
            dialogs.message(messaggio_log_assente());
        }

        const StorePaths sp = store_paths(paths, cat);
        const fs::path cla = *percorso_classifica(paths, cat);
        // A line is the station's when its call field, trailing blanks removed, is the call (and its category
        // field is the category).
        using Campo = std::string_view (*)(std::string_view);
        auto per_call = [&call](Campo call_di) {
            return [&call, call_di](std::string_view l) { return rtrim_view(call_di(l)) == call; };
        };
        auto per_call_cat = [&call, &cat](Campo call_di, Campo categoria_di) {
            return [&call, &cat, call_di, categoria_di](std::string_view l) {
                return rtrim_view(call_di(l)) == call && categoria_di(l) == cat;
            };
        };
        const Campo call_cla = [](std::string_view l) { return RigaClassifica{l}.call(); };
        const Campo call_lib = [](std::string_view l) { return LineaLibBanda{l}.call(); };
        const Campo call_tot = [](std::string_view l) { return LineaLibreriaTotale{l}.call(); };
        // The category stands after the locator, which a QSO declared a duplicate may hold longer than six.
        const Campo categoria_tot = [](std::string_view l) { return categoria_di_libreria_totale(l); };
        const Campo call_tempi = [](std::string_view l) { return stazione_di_tempi(l).second; };
        const Campo categoria_tempi = [](std::string_view l) { return stazione_di_tempi(l).first; };
        auto con_percorso = [](std::initializer_list<std::string_view> parti, const fs::path& p) {
            return unisci(parti) + p.string();
        };
        const fs::path tempi = paths.in_field_day(msg_canc::kTempi);
        const fs::path scorta = cla.string() + std::string(msg_canc::kSuffissoScorta);
        const std::vector<Store> prima = {
            {2, cla, per_call(call_cla),
             con_percorso(
                 {" Il file della classifica \xE8 assente. Attenzione ", kSpostato, kFondamentale, kMancante},
                 cla),
             true},
            {3, sp.partecipanti_ita, per_call_cat(Partecipante::colonna_call_di, Partecipante::categoria_di),
             con_percorso(
                 {" Il file dei partecipanti \xE8 assente. Attenzione ", kSpostato, kImportante, kMancante},
                 sp.partecipanti_ita),
             false},
            {4, sp.lib_banda, per_call(call_lib),
             con_percorso({" Il file della libreria di categoria \xE8 assente. Attenzione ", kSpostato,
                           " \xE8 opportuno controllare.  il file \xE8 importante per il programma",
                           kMancante},
                          sp.lib_banda),
             true},
            {5, sp.somma_qso, [&call](std::string_view l) { return rtrim_view(call_di_pool(l)) == call; },
             con_percorso({" Il file della somma qso di categoria \xE8 assente. Attenzione ", kSpostato,
                           kImportante, kMancante},
                          sp.somma_qso),
             true},
            {6, sp.slx, per_call(call_di_qso_doppio),
             con_percorso({kNecessario, kSpostato, kImportante, kMancante}, sp.slx), false},
        };
        const std::vector<Store> dopo = {
            {8,
             sp.somma_qso_tutti,
             [&call, &cat](std::string_view l) {
                 return rtrim_view(call_di_pool(l)) == call && categoria_di_pool_tutti(l) == cat;
             },
             {},
             true},
            {9, sp.libreria_totale, per_call_cat(call_tot, categoria_tot),
             con_percorso(
                 {" il file generale dei qso \xE8 assente. Attenzione ", kSpostato, kFondamentale, kMancante},
                 sp.libreria_totale),
             true},
            {10, tempi, per_call_cat(call_tempi, categoria_tempi),
             unisci({"                il file dei tempi contest \xE8 assente.  ",
                     "     il file \xE8 stato spostato o rinominato, \xE8 opportuno controllare.",
                     " SE NON HAI ANCORA CORRETTO NESSUN LOG , CIO' E' NORMALE.",
                     "     il file viene creato dopo la correzzione del primo log."}),
             false},
            {11, sp.libreria_ita_est, per_call_cat(call_tot, categoria_tot),
             con_percorso({" il file LIBRERIA_ITA_EST.TOT \xE8 assente. Attenzione il file \xE8 stato",
                           " spostato o rinominato, il proseguo del controllo pu\xF2 risultare falsato",
                           kImportante, kMancante},
                          sp.libreria_ita_est),
             false},
            {12, sp.partecipanti_tot, per_call_cat(Partecipante::colonna_call_di, Partecipante::categoria_di),
             con_percorso(
                 {" Il file della lista dei partecipanti totali \xE8 assente. Attenzione il file ",
                  " \xE8 stato spostato o rinominato, il proseguo del controllo pu\xF2 risultare falsato",
                  kImportante, kMancante},
                 sp.partecipanti_tot),
             false},
            {13, sp.qso_doppi, doppi_della_stazione(coerenza, sp.somma_qso, call),
             con_percorso({kNecessario, kSpostato, kImportante, kMancante}, sp.qso_doppi), false},
            {14, scorta, per_call(call_cla),
             unisci({" Il file della classifica di scorta \xE8 assente. ",
                     " ATTENZIONE, se non \xE8 stato effettuato nessun controllo \xE8 normale",
                     " che non ci sia, altrimenti verifica perch\xE8 \xE8 assente.", kMancante,
                     "  " + scorta.string()}),
             false},
        };

        // Every store looked for first, in order: the stores present are kept for the rewrite.
        std::vector<const Store*> presenti;
        auto cerca = [&](const Store& s) {
            passo = s.passo;
            if (is_regular_no_link(s.percorso)) {
                presenti.push_back(&s);
                return true;
            }
            if (s.messaggio.empty())
                throw VolpeError(errnum::kFileNotFound, "missing " + s.percorso.string(), s.percorso.string(),
                                 ErrorCause::None);
            dialogs.message(s.messaggio);
            return !s.ferma;
        };
        for (const Store& s : prima)
            if (!cerca(s))
                return false;
        passo = 7;
        const fs::path lista_errori = percorso_lista_errori(paths, cat, call);
        const bool con_lista = is_regular_no_link(lista_errori);
        if (!con_lista)
            dialogs.message(" il file degli errori non esiste");
        for (const Store& s : dopo)
            if (!cerca(s))
                return false;

        // One change of every store: each filtered whole, the error list removed, the log put back and the
        // marker written, all or nothing.
        Transazione modifica(paths);
        for (const Store* s : presenti) {
            passo = s->passo;
            modifica.sostituisci(s->percorso, filtrato(*s, coerenza));
        }
        passo = 15;
        if (con_lista)
            modifica.rimuovi(lista_errori);
        if (log)
            modifica.sposta(*log, free_name(paths.da_inserire() / log->filename()));
        modifica.sostituisci(paths.in_field_day(msg_canc::kCancellatoIni), "1\r\n");
        try {
            modifica.esegui();
        } catch (const ErroreTransazione& e) {
            dialogs.message(
                msg_transazione::modifica_fallita(e, passo, msg_canc::kCoda, msg_canc::kNonCancellato));
            return false;
        }
        return true;
    });
    return esito.value_or(false);
}

} // namespace volpe::classification
