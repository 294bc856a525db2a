/*
 * Supplies the log viewer with the lines of the shown log, the numbered list of duplicate QSOs
 * taken from the QSO table, and a walk that selects each line containing a chosen duplicate's
 * call, asking the operator at each one.
 */
#include "log_viewer.h"

#include "common/errors.h"
#include "common/line_file.h"
#include "common/text.h"

namespace volpe {

namespace fs = std::filesystem;

namespace msg {
const char* const kFileSpostato = " il file \xE8 stato spostato nella directory di ricontrollo log";
const char* const kSelezionaQso = "Devi selezionare il qso da visualizzare";
const char* const kVisualizzaDoppi = "Visualizza doppi";
const char* const kQsoValido = " Questo dovrebbe essere il qso valido.  cerco ancora ?";
const char* const kQsoValidoTitolo = " QSO VALIDO";
const char* const kQsoDoppio = " questo dovrebbe essere il qso DOPPIO. cerco ancora ?";
const char* const kQsoDoppioTitolo = "questo dovrebbe essere il call doppio";
const char* const kTailMostraLog = "  Contatta il fornitore del software";
} // namespace msg

std::optional<std::vector<std::string>> righe_log_mostra(const fs::path& percorso_log_mostra) {
    // An empty path is treated the same as a missing file.
    if (percorso_log_mostra.empty())
        return std::nullopt;
    auto righe = try_read_lines(percorso_log_mostra);
    if (!righe)
        return std::nullopt;
    std::vector<std::string> non_vuote;
    non_vuote.reserve(righe->size());
    for (std::string& r : *righe) {
        // Blank lines are dropped, so indices into the result do not match the file's line numbers
        // when the file has blank lines.
        if (!r.empty())
            non_vuote.push_back(std::move(r));
    }
    return non_vuote;
}

std::vector<std::string> elenco_doppi(const TabellaQso& tabella) {
    std::vector<std::string> voci;
    int n = 1;
    for (const RigaQsoTab& riga : tabella.righe()) {
        const std::string numero = trim(riga.qso_doppio_tab);
        // An empty mark is allowed here; only non-empty text that is not an integer throws.
        if (!numero.empty() && !is_integer_text(numero))
            throw VolpeError(errnum::kTypeMismatch, "duplicate mark is not a number: " + numero);
        // Only positive marks are listed, and `n` counts listed entries only. Example: marks "",
        // "3", "0", "5" give "1  <call2>" and "2  <call4>".
        if (val(numero) > 0) {
            voci.push_back(std::to_string(n) + "  " + riga.qso_call_tab);
            ++n;
        }
    }
    return voci;
}

std::string call_di_voce(std::string_view voce) {
    // Example: "2  IK2ABC" gives "IK2ABC".
    const std::size_t blank = voce.rfind(' ');
    return std::string(blank == std::string_view::npos ? voce : voce.substr(blank + 1));
}

int percorri_doppi(const std::vector<std::string>& log1, std::string_view voce, Dialogs& dialogs,
                   const std::function<void(int)>& seleziona) {
    if (voce.empty()) {
        // The answer is ignored; the question only serves as a reminder.
        dialogs.yes_no(msg::kSelezionaQso, msg::kVisualizzaDoppi);
        return 0;
    }
    const std::string call = call_di_voce(voce);
    int trovati = 0;
    for (std::size_t i = 0; i < log1.size(); ++i) {
        if (!contains(log1[i], call))
            continue;
        seleziona(static_cast<int>(i));
        ++trovati;
        // The first match gets the "valid" question and later matches get the "duplicate" one; any
        // answer but Yes stops the walk, and the count still includes the line just selected.
        const Answer risposta = trovati == 1 ? dialogs.yes_no(msg::kQsoValido, msg::kQsoValidoTitolo)
                                             : dialogs.yes_no(msg::kQsoDoppio, msg::kQsoDoppioTitolo);
        if (risposta != Answer::Yes)
            break;
    }
    return trovati;
}

} // namespace volpe
