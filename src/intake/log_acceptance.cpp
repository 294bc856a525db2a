/*
 * Decides, after validation, whether a log read by the intake can be offered for filing, showing
 * each step on the window through `Screen` and each refusal through `Dialogs`. `accetta_log` runs
 * its checks in a fixed order. Most failures move or rename the log and return `Respinto` with its
 * new path, but an invalid province or a log with problems returns a default result, and a
 * negative count of non-valid QSOs only makes the log `NonInseribile`. `instrada_validazione`
 * merges the validation's flags into the routing of a refused log. `torna_a_riposo` re-arms the
 * window after a run that leaves no log ready.
 */
#include "log_acceptance.h"

#include "common/line_file.h"
#include "common/text.h"
#include "contest/call_column.h"
#include "contest/classification_file.h"
#include "contest/main_window_controls.h"
#include "contest/store_formats.h"
#include "intake/reject_routing.h"

#include <system_error>

namespace volpe {

using namespace ctl::frm_log;

namespace fs = std::filesystem;

namespace {

// The menus an accepted log disables until it is filed or the run is left.
constexpr std::string_view kMenuBloccati[] = {
    kControllaLocatori, kStatistiche, kControllo,       kConfigExcel,
    kMenuNomeContest,   kCheckVers,   kListaErroriEnti, kInfo};

std::string numero(double v) {
    return num_plain(v);
}

// Only the outcome and the destination are set; every other field keeps its default.
RisultatoAccettazione respinto(fs::path dove) {
    RisultatoAccettazione r;
    r.esito = EsitoAccettazione::Respinto;
    r.destinazione = std::move(dove);
    return r;
}

// The error_code overload makes a failed filesystem check count as no file rather than throw.
bool classifica_presente(const ContestPaths& paths) {
    std::error_code ec;
    for (auto cat : {"1A", "2A"})
        if (fs::is_regular_file(*percorso_classifica(paths, cat), ec))
            return true;
    return false;
}

} // namespace

namespace msg_accettazione {

std::string senza_province() {
    return "   In questo log mancano tutti i codici delle province dei corrispondenti.\r"
           "   Non \xE8 possibile inserire il log per i controlli incrociati \r"
           "      il log sar\xE0 spostato nella directory  'X-log errati'";
}

std::string sotto_zero() {
    return " Attenzione controlla log.  Qso doppi sotto ZERO. \r"
           " Non \xE8 possibile, significa che i qso effettivi a log,\r"
           " sono meno dei qso diciarati sul log. Log manipolato  ";
}

// N is the total of QSO records, D the declared valid count, E the ERROR records, and P the
// duplicates found. V = N - E - P is the value the message asks for in CQSOs; for example, N=100,
// E=2, P=3 gives V=95.
std::string conteggio_senza_doppi(const DatiAccettazione& d, const ValidazioneLog& v, int n) {
    const std::string& campo_qso = d.campo_qso;
    const double N = d.qso_totali_log;
    const double D = d.qso_validi_log;
    const double E = v.num_qso_error;
    const double P = v.qso_doppi_rilevati;
    const double V = N - E - P;
    std::string m;
    m += "                       A T T E N Z I O N E \r";
    m += " I qso da inserire NON corrispondono al numero di qso dichiarati a log.\r";
    m += " i qso dichiarati validi sono : " + campo_qso + " , i qso nel log sono : " + num_text(n) + "\r";
    m += " \r";
    m += " Nella riga 'CQSOs=' ci deve essere il numero di qso VALIDI che ci sono nel log.\r";
    m += " (per validi si intende i qso totali meno i qso ERROR e doppi).\r";
    m += "  \r";
    m += " in pratica la riga :\r";
    m += " [QSORecords;" + numero(N) + "] e la riga  CQSOs=" + numero(D) +
         ";1 devono contene lo stesso numero \r";
    m += " se non ci sono qso doppi o error.\r";
    m += "   \r";
    m += " Il programma ha rilevato " + numero(E) + " qsoerrr e  " + numero(P) + " qso doppi\r";
    m += "  \r";
    m += " Alla riga 'CQSOs=  deve esserci " + numero(V) + " (qso validi)        CQSOs=" + numero(V) + "\r";
    m += " \r";
    m += " Alla riga '[QSORecords; deve esserci i qso totali. " + numero(N) + "]     [QSORecords;" +
         numero(N) + "\r";
    m += " \r";
    m += " il log non pu\xF2 essere inserito. Correggi";
    return m;
}

std::string conteggio_con_doppi(const DatiAccettazione& d, const ValidazioneLog& v, int n) {
    const std::string& campo_qso = d.campo_qso;
    const double P2 = v.qso_doppi_rilevati;
    // The count asked for is the one the reconciliation takes: the QSO lines less the duplicates and the
    // ERROR records. Without the ERROR records taken off, a log that holds one is refused again with the same
    // count.
    const double validi = n - P2 - v.num_qso_error;
    std::string m;
    m += "                      A T T E N Z I O N E \r";
    m += "i qso da inserire NON corrispondono ai qso validi dichiarati nel log\r";
    m += " i qso validi sono : " + campo_qso + " , i qso nel log sono : " + num_text(n) + "\r";
    m += " ma nel log ci sono " + numero(P2) + " qso doppio.\r";
    m += "  \r";
    m += " Alla riga 'CQSOs=" + numero(d.qso_validi_log) +
         " devi mettere il n\xB0 di qso VALIDI :" + num_text(validi) + " qso. \r";
    m += "  \r";
    m += " Il log non pu\xF2 essere inserito. Correggi";
    return m;
}

std::string nome_e_categoria(std::string_view categoria, std::string_view categoria_nel_nome) {
    return " La categoria DICHIARATA nel file \xE8 diversa da quella indicata nel NOME del file\r"
           " Categoria dichiarata =  [" +
           std::string(categoria) + "] categoria nel nome file = [" + std::string(categoria_nel_nome) +
           "]\r inserimento annullato esci e correggi.";
}

} // namespace msg_accettazione

// Hides the filing button and re-enables the menus an accepted log blocked. The locator check is
// re-enabled only when a 1A or 2A classification file exists. Focus then returns to the read
// button.
void torna_a_riposo(const ContestPaths& paths, Screen& screen) {
    screen.visible(kMarcafile, false);
    screen.enabled(kMarcatura, false);
    for (auto menu : kMenuBloccati)
        if (menu != kControllaLocatori || classifica_presente(paths))
            screen.enabled(menu, true);
    screen.enabled(kUtility, true);
    screen.enabled(kApri, true);
    screen.visible(kCaricaedi, true);
    screen.focus(kCaricaedi);
}

fs::path instrada_validazione(const ContestPaths& paths, const DatiAccettazione& d, const ValidazioneLog& v,
                              FlagScarto extra, Screen& screen, Dialogs& dialogs) {
    // Starts from the caller's extra flags and ORs in the validation's four error flags, so a flag
    // set by either side reaches the routing.
    LogDaInstradare log{d.percorso_log, d.categoria, extra, v.contarighe_2, v.qso_locatore_errato};
    log.flag.err_manca_qso = log.flag.err_manca_qso || v.flag.err_manca_qso;
    log.flag.err_locatore = log.flag.err_locatore || v.flag.err_locatore;
    log.flag.err_carattere = log.flag.err_carattere || v.flag.err_carattere;
    log.flag.err_tabulazione = log.flag.err_tabulazione || v.flag.err_tabulazione;
    return instrada_log_respinto(paths, log, screen, dialogs);
}

RisultatoAccettazione accetta_log(const ContestPaths& paths, const DatiAccettazione& d,
                                  const ValidazioneLog& v, Screen& screen, Dialogs& dialogs,
                                  IndiceLibrerie* librerie) {
    // A refusal of the validation in its general failure path goes to the routing at once.
    if (v.validazione_fallita) {
        // The read button is shown again before the routing, which may itself ask the operator
        // through dialogs.
        screen.visible(kCaricaedi, true);
        return respinto(instrada_validazione(paths, d, v, {}, screen, dialogs));
    }
    // An Italian partner's exchange of more than two characters: the log stays where it is.
    if (v.esito == EsitoValidazione::ProvinciaNonValida)
        return RisultatoAccettazione{};

    // No province code of any correspondent.
    if (v.qso_ita_senza_provincia == d.qso_totali_log) {
        // This check matches when every QSO record lacks a correspondent's province. With zero
        // records and a zero count it matches too.
        screen.visible(kInserimentoFallito, true);
        screen.visible(kMarcafile, false);
        screen.visible(kCaricaedi, true);
        screen.focus(kCaricaedi);
        screen.enabled(kAggiorna, false);
        screen.enabled(kPulsanteVisualizzalog, false);
        screen.visible(kInserimentoFallito, true);
        dialogs.message(msg_accettazione::senza_province());
        // The log goes to the wrong-logs folder, with a marker appended to its file name.
        return respinto(sposta_log(paths, d.percorso_log, CartellaScarto::LogErrati,
                                   d.nome_file_log + " NO codici dei corrispondenti.edi"));
    }

    // A QSO without a valid time.
    if (v.err_ora_qso) {
        dialogs.message(msg_accettazione::kOraNonValida);
        screen.visible(kCaricaedi, true);
        // For example, category "1A", file name "IK1ABC", line counter 12 and time "2561" give "1A
        // IK1ABC-_-Qso 12 Bad time 2561.edi".
        const std::string nome = d.categoria + " " + d.nome_file_log + "-_-Qso " +
                                 std::to_string(v.contarighe_2) + " Bad time " + v.qso_ora + ".edi";
        const fs::path dove = sposta_e_avvisa(paths, d.percorso_log, CartellaScarto::DaRicontrollare, nome,
                                              dialogs, kMessaggioSpostato);
        screen.visible(kCaricaedi, true);
        screen.focus(kCaricaedi);
        return respinto(dove);
    }

    // A refusal that the validation decided without a general failure is routed with no extra
    // flags.
    if (v.log_respinto)
        return respinto(instrada_validazione(paths, d, v, {}, screen, dialogs));

    // The viewer button stays enabled for every outcome below, refusals included.
    screen.enabled(kPulsanteVisualizzalog, true);

    // Already inserted in this category (a missing library means the first log of the category).
    const StorePaths sp = store_paths(paths, d.categoria);
    // When the session passes no shared index, a local one reads the library just for this check.
    IndiceLibrerie lettura_intera;
    // An absent library counts as the first log of the category: the duplicate check and the
    // loaded-row display are both skipped.
    const auto libreria = (librerie ? *librerie : lettura_intera).leggi(sp.lib_banda);
    if (libreria) {
        // The station call is converted with `call_in_colonna` before it is looked up.
        if (libreria->contiene_stazione(call_in_colonna(d.call_log))) {
            dialogs.message(msg_accettazione::kGiaInserito);
            screen.visible(kMarcafile, false);
            screen.enabled(kMarcatura, false);
            screen.visible(kCaricaedi, true);
            screen.enabled(kAggiorna, false);
            for (auto menu :
                 {kApri, kControllo, kConfigExcel, kMenuNomeContest, kListaErroriEnti, kCheckVers, kInfo})
                screen.enabled(menu, true);
            // A station already filed goes to the duplicate-logs folder under its unchanged name.
            return respinto(sposta_log(paths, d.percorso_log, CartellaScarto::FileLogDoppi, d.nome_file_log));
        }
    }

    // Count reconciliation: QSO records present against declared valid + duplicates + ERROR records.
    const int n = static_cast<int>(v.righe_lavoro.size());
    // For example, CQSOs=95 with 3 duplicates and 2 ERROR records gives t=100. A log with 100 QSO
    // lines passes; one with 99 lines is refused.
    const double t = val(d.campo_qso) + v.qso_doppi_rilevati + v.num_qso_error;
    if (n != t) {
        FlagScarto flag;
        // The message and the routing flag depend on whether any duplicates were found, so the
        // routing can tell the two count errors apart.
        if (v.qso_doppi_rilevati == 0) {
            dialogs.message(msg_accettazione::conteggio_senza_doppi(d, v, n));
            flag.err_numero_qso_validi = true;
        } else {
            dialogs.message(msg_accettazione::conteggio_con_doppi(d, v, n));
            flag.err_qso_validi = true;
        }
        screen.visible(kMarcafile, false);
        screen.visible(kCaricaedi, true);
        return respinto(instrada_validazione(paths, d, v, flag, screen, dialogs));
    }
    bool inseribile = true;
    // A negative count does not refuse the log. The run goes on with the filing button hidden and
    // ends `NonInseribile`, unless the category check below refuses it.
    if (d.qso_non_validi_dichiarati < 0) {
        dialogs.message(msg_accettazione::sotto_zero());
        screen.visible(kMarcafile, false);
        screen.visible(kCaricaedi, true);
        inseribile = false;
    }

    // Acceptance tail.
    for (auto menu : kMenuBloccati)
        screen.enabled(menu, false);
    // The blocked menus stay disabled, and the log is neither offered nor moved.
    if (v.log_con_problemi)
        return RisultatoAccettazione{};
    if (inseribile) {
        screen.visible(kMarcafile, true);
        screen.enabled(kMarcatura, true);
        screen.focus(kMarcafile);
    }
    screen.enabled(kUtility, false);

    RisultatoAccettazione out;
    // The loaded-row count and the category label are shown only when the category's library
    // already exists.
    if (libreria) {
        out.righe_caricate = libreria->righe();
        screen.text(kPercMem, num_text(out.righe_caricate));
        screen.caption(kLblCat, d.categoria);
    }
    // The category in the file name against the declared one, for the first log of a category too.
    if (upper_ascii(left(d.nome_file_log, 2)) != d.categoria) {
        // Only the first two characters of the name, upper-cased, are compared with the declared
        // category, so "1a..." passes for category "1A".
        dialogs.message(msg_accettazione::nome_e_categoria(d.categoria, left(d.nome_file_log, 2)));
        // This refusal renames the log where it lies instead of moving it to a reject folder.
        const fs::path dove = rinomina_log(d.percorso_log, "-_-nome e cat diverse.edi");
        screen.visible(kMarcafile, false);
        screen.visible(kCaricaedi, true);
        screen.focus(kCaricaedi);
        return respinto(dove);
    }
    screen.text(kText5, "");
    // A log that passed every check ends `Pronto` only if the negative-count warning did not clear
    // `inseribile`.
    out.esito = inseribile ? EsitoAccettazione::Pronto : EsitoAccettazione::NonInseribile;
    return out;
}

} // namespace volpe
