/*
 * Chooses the reject folder and the reject name of a refused log, moves or renames the log, and
 * tells the operator the outcome. instrada_log_respinto ties these steps together: it resets the
 * window controls, then builds the name from the category, the file name and the reason given by
 * suffisso_scarto. It then moves the log through sposta_e_avvisa into the folder to recheck.
 */
#include "reject_routing.h"

#include "common/errors.h"
#include "common/fs_util.h"
#include "contest/main_window_controls.h"

namespace volpe {

using namespace ctl::frm_log;

namespace fs = std::filesystem;

const char* const kMessaggioSpostato =
    " il file \xE8 stato spostato nella directory 'X-Log da ricontrollare'";

namespace {

// Replaces every slash and backslash with "_", so the built name stays one path component.
std::string nome_sicuro(std::string_view nome) {
    std::string s(nome);
    for (char& c : s)
        if (c == '/' || c == '\\')
            c = '_';
    return s;
}

} // namespace

fs::path cartella_scarto(const ContestPaths& paths, CartellaScarto cartella) {
    switch (cartella) {
    case CartellaScarto::DaRicontrollare:
        return paths.x_da_ricontrollare();
    case CartellaScarto::LogErrati:
        return paths.x_log_errati();
    case CartellaScarto::FileLogDoppi:
        return paths.x_file_log_doppi();
    }
    // Reached only for a value outside the enumerators; it falls back to the folder to recheck.
    return paths.x_da_ricontrollare();
}

fs::path sposta_log(const ContestPaths& paths, const fs::path& log, CartellaScarto cartella,
                    std::string_view nome) {
    return move_file(log, cartella_scarto(paths, cartella) / nome_sicuro(nome));
}

fs::path sposta_e_avvisa(const ContestPaths& paths, const fs::path& log, CartellaScarto cartella,
                         std::string_view nome, Dialogs& dialogs, std::string_view avviso, Icon icona,
                         std::string_view premessa) {
    // The message is shown only after the move has returned, so the operator is told of a move
    // only when it happened. Any std::exception from the move is caught, and the log's own path is
    // returned.
    try {
        const fs::path dove = sposta_log(paths, log, cartella, nome);
        dialogs.message(avviso, {}, icona);
        return dove;
    } catch (const std::exception& e) {
        dialogs.message(std::string(premessa) + messaggio_non_spostato(log, e), {}, icona);
        return log;
    }
}

std::string messaggio_non_spostato(const fs::path& log, const std::exception& errore) {
    return " il file NON \xE8 stato spostato, si trova ancora in " + log.string() + cause_line(errore);
}

fs::path rinomina_log(const fs::path& log, std::string_view suffisso) {
    // The suffix follows the whole file name, extension included: "x.edi" with "-_-log_errato.edi"
    // becomes "x.edi-_-log_errato.edi".
    const fs::path nuovo = log.parent_path() / nome_sicuro(log.filename().string() + std::string(suffisso));
    rename_file(log, nuovo);
    return nuovo;
}

// The first set flag, in the order tested below, chooses the reason. If err_manca_qso and
// err_locatore are both set, the reason is that of err_manca_qso. The locator reason is numbered
// with qso_locatore_errato instead of contarighe_2.
std::string suffisso_scarto(const FlagScarto& f, int contarighe_2, int qso_locatore_errato) {
    const std::string n = std::to_string(contarighe_2);
    if (f.err_manca_riga_qsorecord)
        return "-_-manca riga qso record.edi";
    if (f.err_manca_qso)
        return "-_-manca qso num " + n + ".edi";
    if (f.err_locatore)
        return "-_-locatore errato num " + std::to_string(qso_locatore_errato) + ".edi";
    if (f.err_qso_validi)
        return "-_-qso validi da correggere.edi";
    if (f.err_numero_qso_validi)
        return "-_-numero qso validi errato" + n + ".edi";
    if (f.err_carattere)
        return "-_-carattere non ammesso nel qso " + n + ".edi";
    if (f.err_tabulazione)
        return "-_-Tabulazioni nei qso non ammesso " + n + ".edi";
    return "-_-log_errato.edi";
}

fs::path instrada_log_respinto(const ContestPaths& paths, const LogDaInstradare& log, Screen& screen,
                               Dialogs& dialogs) {
    // kMarcafile and kInserimentoFallito are hidden, kAggiorna and kPulsanteVisualizzalog are
    // disabled, and kCaricaedi is shown and focused.
    screen.visible(kMarcafile, false);
    screen.visible(kCaricaedi, true);
    screen.focus(kCaricaedi);
    screen.enabled(kAggiorna, false);
    screen.enabled(kPulsanteVisualizzalog, false);
    screen.visible(kInserimentoFallito, false);
    // For example, category "1A", log "x.edi" and err_manca_qso with contarighe_2 = 12 give "1A
    // x.edi-_-manca qso num 12.edi".
    const std::string nome = log.categoria + " " + log.percorso.filename().string() +
                             suffisso_scarto(log.flag, log.contarighe_2, log.qso_locatore_errato);
    const fs::path dove = sposta_e_avvisa(paths, log.percorso, CartellaScarto::DaRicontrollare, nome, dialogs,
                                          kMessaggioSpostato);
    // Shown and focused again after the message of sposta_e_avvisa.
    screen.visible(kCaricaedi, true);
    screen.focus(kCaricaedi);
    return dove;
}

} // namespace volpe
