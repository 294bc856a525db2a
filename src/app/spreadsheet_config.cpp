/*
 * Stores spreadsheet defaults as three-line files in the program folder and runs the configure and
 * restore items of the menu. `righe_config_excel` and `leggi_righe_config_excel` convert between
 * the struct and the lines. `defaults_writer` falls back to the factory values whenever the stored
 * file is missing or cannot be read. Configure saves the current values into `Config_excel.cnf`,
 * asks the operator, then stores the export values. Restore parses that saved file back into
 * `.volpe_foglio.cnf`. Both items end the program by throwing EndProgram, and only after they
 * succeed.
 */
#include "spreadsheet_config.h"

#include "common/error_trap.h"
#include "common/errors.h"
#include "common/line_file.h"
#include "common/text.h"
#include "contest/contest_paths.h"
#include "contest/program_lock.h"

#include <charconv>

namespace volpe {

namespace fs = std::filesystem;

namespace msg {
// Shows the values read before anything is changed, which are the same values configure has just
// saved for restore.
std::string configura_excel_domanda(const SpreadsheetDefaults& attuali) {
    std::string t;
    t += " Questa procedura automatica assegna al programma Excel,\r";
    t += " tre fogli di default, adatta i fogli creati per una \r";
    t += " una larghezza di stampa compatibile al formato A4 in modo \r";
    t += " da uniformare tutti file generati.\r";
    t += " I fogli hanno larghezza uniforme per standardizzare i risultati\r";
    t += " -----------------------------------------------------\r";
    t += " Attualmente excel \xE8 configurato in questo modo: \r";
    t += " Fogli di lavoro inclusi = " + num_plain(attuali.excel_fogli) + "\r";
    t += " Grandezza carattere     = " + num_plain(attuali.excel_dim_carattere) + "\r";
    t += " Carattere in uso attuale= " + attuali.excel_carattere + "\r";
    t += " P R O C E D O ?";
    return t;
}
const char* const kConfiguraExcelTitolo = " configura EXCEL";
const char* const kExcelConfigurato = " Excel e stato configurato per uso di volpe.\r"
                                      " Affinch\xE8 la nuova impostazione abbia effetto, su Excel\r"
                                      " \xE8 necessario riavviare il programma volpe. ";
const char* const kNessunaConfigurazione = " Nessuna configurazione trovata ";
const char* const kExcelRipristinato =
    " La configurazione originaria di excel \xE8 stata ripristinata.\r"
    " E' necessario riaviare VOLPE se vuoi proseguire con questo programma.";
// These endings are appended to the unexpected-error messages: the first by configure, the second
// by restore.
const char* const kTailConfigura = "  299 Contatta il fornitore del software";
const char* const kTailRipristina = "  29 Contatta il fornitore del software";
} // namespace msg

namespace {

// Statement numbers shown by the unexpected-error messages.
constexpr int kLineaScritturaConfig = 4;
// Used for configure's final save of the export defaults.
constexpr int kLineaImpostazione = 8;
// Used for restore's read-and-save step.
constexpr int kLineaLettura = 2;
// Attempts at writing `Config_excel.cnf` before configure gives up.
constexpr int kTentativiScrittura = 2;

fs::path file_config(const fs::path& program_folder) {
    return program_folder / std::string(names::kConfigExcel);
}
fs::path file_defaults(const fs::path& program_folder) {
    return program_folder / std::string(names::kDefaultsFoglio);
}

// Trims the text and skips one leading '+', which from_chars would reject. The whole rest must
// parse: " +8.5 " gives 8.5, while "8pt" fails because parsing stops at 'p'. A lone "+" fails on
// the empty range.
bool numero_decimale(std::string_view testo, double& out) {
    const std::string t = trim(testo);
    if (t.empty())
        return false;
    const char* first = t.data();
    if (*first == '+')
        ++first;
    auto [ptr, ec] = std::from_chars(first, t.data() + t.size(), out);
    return ec == std::errc() && ptr == t.data() + t.size();
}

} // namespace

SpreadsheetDefaults defaults_di_fabbrica() {
    return {3, 11.0, "Calibri"};
}
SpreadsheetDefaults defaults_per_volpe() {
    return {3, 8.0, "Arial"};
}

std::vector<std::string> righe_config_excel(const SpreadsheetDefaults& d) {
    // The size goes through the single-precision formatter, so a value is written as its float
    // form.
    return {num_text(d.excel_fogli), num_text_single(static_cast<float>(d.excel_dim_carattere)),
            d.excel_carattere};
}

SpreadsheetDefaults leggi_righe_config_excel(const std::vector<std::string>& righe) {
    // The line count is tested first, so four lines give error 9 even when their values are also
    // bad.
    if (righe.size() > 3)
        throw VolpeError(errnum::kSubscript, "more than three lines", {}, ErrorCause::Unreadable);
    SpreadsheetDefaults d;
    double dimensione = 0;
    // The `size() < 3` test comes first, so indexes 0 to 2 are read only when they exist. A
    // non-integer sheet count, a size that is not a number, or an empty font name each give error
    // 13.
    if (righe.size() < 3 || !is_integer_text(righe[0]) || !numero_decimale(righe[1], dimensione) ||
        righe[2].empty())
        throw VolpeError(errnum::kTypeMismatch, "not three values", {}, ErrorCause::Unreadable);
    // Safe to convert here because `is_integer_text` already accepted the text.
    d.excel_fogli = static_cast<int>(val(righe[0]));
    d.excel_dim_carattere = dimensione;
    d.excel_carattere = righe[2];
    return d;
}

SpreadsheetDefaults defaults_writer(const fs::path& program_folder) {
    // An empty folder returns the factory values without touching the file system.
    if (program_folder.empty())
        return defaults_di_fabbrica();
    try {
        // A missing file falls through to the factory values. Any read or parse exception is
        // swallowed and ends there too.
        if (auto righe = try_read_lines(file_defaults(program_folder)))
            return leggi_righe_config_excel(*righe);
    } catch (const std::exception&) {
    }
    return defaults_di_fabbrica();
}

void salva_defaults_writer(const fs::path& program_folder, const SpreadsheetDefaults& defaults) {
    // Writes through `write_lines_atomic`, so the file is replaced whole.
    write_lines_atomic(file_defaults(program_folder), righe_config_excel(defaults));
}

void conf_excel(SpreadsheetEnvironment& ambiente, const ContestPaths& paths, Dialogs& dialogs) {
    // Runs the folder's guard first, so nothing is written when it refuses.
    if (!cartella_riservata(paths, dialogs))
        return;
    const fs::path& program_folder = paths.programma();
    // This call also reloads the environment's defaults. A version below 12 has already been
    // warned about by it, so the return below is silent.
    ambiente.versione_excel(dialogs);
    if (ambiente.versione_excel_rilevata() < 12)
        return;
    // Read before any write, because these are the values restore will later put back.
    const SpreadsheetDefaults attuali = defaults_writer(program_folder);
    // With `kTentativiScrittura` at 2: a failure on attempt 1 is silent and the loop tries again.
    // A failure on attempt 2 is reported through `segnala` and the function returns. A success on
    // either attempt breaks out.
    for (int tentativo = 1;; ++tentativo) {
        // A failed write is tried again; only the last failure is reported.
        const bool ultimo = tentativo >= kTentativiScrittura;
        const auto segnala = [&](const std::exception& e) {
            if (ultimo)
                dialogs.message(errore_imprevisto(e, kLineaScritturaConfig, msg::kTailConfigura));
        };
        if (in_trap(segnala,
                    [&] { write_lines_atomic(file_config(program_folder), righe_config_excel(attuali)); }))
            break;
        if (ultimo)
            return;
    }
    // No or Cancel returns normally, and the `Config_excel.cnf` written above stays.
    if (dialogs.yes_no_cancel(msg::configura_excel_domanda(attuali), msg::kConfiguraExcelTitolo) !=
        Answer::Yes)
        return;
    // A failed save is reported with statement 8 and the function returns without ending the
    // program.
    const bool riuscito = in_trap(dialogs, kLineaImpostazione, msg::kTailConfigura,
                                  [&] { salva_defaults_writer(program_folder, defaults_per_volpe()); });
    if (!riuscito)
        return;
    throw EndProgram(msg::kExcelConfigurato);
}

void ripr_excel(SpreadsheetEnvironment& ambiente, const ContestPaths& paths, Dialogs& dialogs) {
    if (!cartella_riservata(paths, dialogs))
        return;
    const fs::path& program_folder = paths.programma();
    // Asked to close spreadsheet instances before the saved file is read.
    ambiente.chiudi_istanze_excel();
    SpreadsheetDefaults salvati;
    const std::string file = file_config(program_folder).string();
    // Because the action returns a value, the result is optional. It is empty when an exception
    // was trapped and reported with statement 2.
    const auto ripristinato = in_trap(
        dialogs, kLineaLettura, msg::kTailRipristina,
        [&] {
            auto righe = try_read_lines(file_config(program_folder));
            // A missing saved file shows its own message and returns false, so the program goes
            // on.
            if (!righe) {
                dialogs.message(msg::kNessunaConfigurazione);
                return false;
            }
            // Parsing comes before saving, so a malformed file throws here and `.volpe_foglio.cnf`
            // stays untouched.
            salvati = leggi_righe_config_excel(*righe);
            salva_defaults_writer(program_folder, salvati);
            return true;
        },
        file);
    // Treats a missing file and a trapped error alike: no closing message and no end of program.
    if (!ripristinato.value_or(false))
        return;
    throw EndProgram(msg::kExcelRipristinato);
}

} // namespace volpe
