/*
 * Checks the category and band of a loaded log against the one combination taken in, 1A or 2A on
 * 144, and drives the main window and dialogs when they do not match. The helpers turn header and
 * box texts into a category, a band and a description. `controlla_categoria` either fills the
 * category boxes and returns Valida, or clears the score boxes, warns, and returns DaSpostare or
 * DaCorreggere, leaving the move or the correction to the caller. `ricalcolato_per_volpe` checks
 * the recompute marker on the log's last line.
 */
#include "category_band.h"

#include "common/errors.h"
#include "common/text.h"
#include "contest/contest_paths.h"
#include "contest/main_window_controls.h"

namespace volpe {

using namespace ctl::frm_log;

const char* const kMessaggioNonRicalcolato =
    " Il file caricato non \xE8 stato processato con il ricalcolo del qrb.\r"
    " Questo log non pu\xF2 essere inserito.\r"
    "  \r"
    " Probabilmente non hai eseguito la procedura in modo corretto\r"
    " \r"
    " 1) metti i log nella directory: 'log da ricalcolare' \r"
    " 2) esegui il punto 1 del menu Procedura di controllo.\r"
    " 3) esegui il punto 2 : rinomina file \r"
    " 4) inserisci il log.";

std::string categoria_di(std::string_view riga9) {
    // For example, " 1A QRP" becomes "1A": the loop removes every "QRP", and the final trim drops
    // the blanks those removals leave behind.
    std::string c = trim(upper_ascii(mid(riga9, 7)));
    for (auto p = c.find("QRP"); p != std::string::npos; p = c.find("QRP"))
        c.erase(p, 3);
    return trim(c);
}

int banda_di(std::string_view frequenza) {
    // `val` takes the leading number of the box text, so "144M" gives 144 and "145" becomes 144
    // below.
    int banda = to_int16(val(frequenza), "band out of range");
    if (banda == 145)
        banda = 144;
    return banda;
}

std::string descrizione_categoria(std::string_view categoria) {
    if (categoria == "1A")
        return " Stazioni Fisse ";
    if (categoria == "2A")
        return " Stazioni Portatili ";
    return {};
}

EsitoCategoria controlla_categoria(const DatiCategoria& d, Screen& screen, Dialogs& dialogs) {
    const int banda = banda_di(d.frequenza);
    const bool categoria_nota = d.categoria == "1A" || d.categoria == "2A";
    // This is the only accepted case; for it the window gets the fixed band text "144M" and no
    // message is shown.
    if (categoria_nota && banda == 144) {
        const std::string descr = descrizione_categoria(d.categoria);
        screen.text(kBanda, "144M");
        screen.text(kNewcate, d.categoria);
        screen.text(kCodicecategoria, d.categoria);
        screen.text(kDescrizione, descr);
        return EsitoCategoria::Valida;
    }

    screen.enabled(kUtility, false);
    for (const char* box : {kSommaqrb, kDifferenza, kFinale, kPercentuale})
        screen.text(box, "");
    dialogs.message(" ATTENZIONE,  !!!  CATEGORIA FUORI ASSEGNAZIONE   !!!", {}, Icon::Critical);
    // Only a known category on the wrong band gets a choice; any other category goes straight to
    // the correction state below.
    if (categoria_nota) {
        dialogs.message(" LA CATEGORIA NON COINCIDE CON LA FREQUENZA");
        const Answer a = dialogs.yes_no(" Vuoi proseguire ?    (si) assegno categoria       (no) sposta file",
                                        "Sposto file in : X-Log da ricontrollare", Icon::None, 1);
        // Any answer other than Yes moves the log: the load button is shown again and `kUtility`
        // is enabled again, so the next log can be loaded.
        if (a != Answer::Yes) {
            screen.visible(kCaricaedi, true);
            screen.enabled(kUtility, true);
            return EsitoCategoria::DaSpostare;
        }
    }
    for (const char* box : {kCodicecategoria, kDescrizione, kBanda})
        screen.background(box, colours::kRed);
    for (const char* box : {kSommaqrb, kDifferenza, kFinale, kPercentuale})
        screen.text(box, "");
    dialogs.message("Aggiorna la categoria e RICARICA il file");
    screen.visible(kCaricaedi, false);

    // The proposal comes from the category in the file name; a fixed station with other operators is
    // proposed as portable.
    const std::string prefisso = upper_ascii(left(d.nome_file, 2));
    // A file named "2A…" proposes 2A unmarked; any other name proposes 2A when other operators are
    // listed, otherwise 1A, and marks the box yellow.
    if (prefisso == "2A") {
        screen.text(kNewcate, "2A");
    } else {
        screen.text(kNewcate, !d.altriop.empty() ? "2A" : "1A");
        screen.background(kNewcate, colours::kYellow);
    }
    // Only the update button stays usable; marking stays off until the category is corrected and
    // the log is reloaded.
    screen.enabled(kAggiorna, true);
    screen.visible(kMarcafile, false);
    screen.enabled(kMarcatura, false);
    return EsitoCategoria::DaCorreggere;
}

bool ricalcolato_per_volpe(const std::vector<std::string>& righe) {
    // The length limit is checked before the empty case, so a log of 1001 lines throws even though
    // only its last line would be read.
    if (righe.size() > kMaxRigheMarcatore)
        throw VolpeError(errnum::kSubscript, "log longer than the marker table", {},
                         ErrorCause::TooManyLines);
    if (righe.empty())
        return false;
    // A last line whose first marker starts at any other position, or that has no marker, gives
    // false.
    return instr(righe.back(), names::kRecomputedMarker) == 7;
}

} // namespace volpe
