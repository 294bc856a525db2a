/*
 * Applies an operator's category correction. It derives the category, description and band from
 * the combo text, rewrites the log's PSect and PBand lines, and only after a successful rewrite
 * repaints the main window. The rewrite reads the whole log, builds the new lines in memory and
 * writes them through `write_lines_atomic`. A failure is caught by `in_trap` and reported, and the
 * function returns nullopt before any window change.
 */
#include "category_correction.h"

#include "common/error_trap.h"
#include "common/errors.h"
#include "common/line_file.h"
#include "common/text.h"
#include "contest/main_window_controls.h"

namespace volpe {

using namespace ctl::frm_log;

namespace fs = std::filesystem;

namespace msg {
const char* const kCategoriaNonAggiornata =
    " Non \xE8 stato possibile aggiornare la categoria: il file del log non \xE8 stato modificato.";
} // namespace msg

SceltaCategoria scegli_categoria(std::string_view testo_newcate, std::string_view banda_attuale,
                                 std::string_view descr_attuale) {
    // Description and band start from the current window values, so a text other than "1A" or "2A"
    // leaves them as shown, e.g. "3B" keeps the old band.
    SceltaCategoria scelta{trim(testo_newcate), std::string(descr_attuale), std::string(banda_attuale)};
    if (scelta.categoria == "1A") {
        scelta.descr_categoria = " Stazioni Fisse ";
        scelta.banda = "144M";
    } else if (scelta.categoria == "2A") {
        scelta.descr_categoria = " Stazioni Portatili ";
        scelta.banda = "144M";
    }
    return scelta;
}

std::vector<std::string> righe_con_categoria(const std::vector<std::string>& righe,
                                             std::string_view categoria, std::string_view banda) {
    std::vector<std::string> out;
    out.reserve(righe.size());
    for (const std::string& riga : righe) {
        if (riga.empty())
            continue;
        std::string scritta = riga;
        // The whole line is replaced, whatever else it held: "PSect=1A QRP" with category 2A
        // becomes "PSect=2A".
        if (contains_ci(scritta, "PSECT="))
            scritta = "PSect=" + std::string(categoria);
        if (contains_ci(scritta, "PBAND="))
            scritta = "PBand=" + std::string(banda);
        out.push_back(std::move(scritta));
    }
    return out;
}

void riscrivi_categoria_log(const fs::path& log, std::string_view categoria, std::string_view banda) {
    write_lines_atomic(log, righe_con_categoria(read_lines(log), categoria, banda));
}

std::optional<SceltaCategoria> aggiorna_categoria_log(const fs::path& percorso_scelto,
                                                      std::string_view testo_newcate,
                                                      std::string_view banda_attuale,
                                                      std::string_view descr_attuale, Screen& s,
                                                      Dialogs& dialogs) {
    // With no full path in hand nothing is shown and nothing is written, so a click before a log
    // is loaded does nothing.
    if (percorso_scelto.empty() || !percorso_scelto.is_absolute())
        return std::nullopt;
    SceltaCategoria scelta = scegli_categoria(testo_newcate, banda_attuale, descr_attuale);
    const auto segnala = [&](const std::exception& e) {
        dialogs.message(msg::kCategoriaNonAggiornata + cause_line(e, percorso_scelto.string()), {},
                        Icon::Exclamation);
    };
    // `in_trap` returns false after `segnala` has shown the message, so a failed rewrite leaves
    // the window as it was.
    if (!in_trap(segnala, [&] { riscrivi_categoria_log(percorso_scelto, scelta.categoria, scelta.banda); }))
        return std::nullopt;
    s.text(kBanda, scelta.banda);
    s.text(kCodicecategoria, scelta.categoria);
    s.text(kDescrizione, scelta.descr_categoria);
    for (const char* box : {kCodicecategoria, kDescrizione, kBanda})
        s.background(box, colours::kWhite);
    // The label, the category and band fields and the club box turn green to show the correction
    // took hold. The section name and code are cleared.
    s.background(kLabel60, colours::kGreen);
    s.background(kAggiorna, colours::kWhite);
    s.text(kCategoria, scelta.categoria);
    s.text(kFrequenza, scelta.banda);
    s.background(kCategoria, colours::kGreen);
    s.background(kFrequenza, colours::kGreen);
    s.text(kNomeSez, "");
    s.text(kCodSez, "");
    s.background(kClub, colours::kGreen);
    // The load button comes back with the focus, because the corrected log has to be loaded again.
    s.visible(kCaricaedi, true);
    s.visible(kMarcafile, false);
    s.enabled(kMarcatura, false);
    s.focus(kCaricaedi);
    return scelta;
}

} // namespace volpe
