// Saving and sorting the classification after a station check (`ordina_Click`).
#include "check/run/check_console.h"
#include "check/run/console_controls.h"
#include "check/run/console_messages.h"
#include "common/error_trap.h"
#include "common/errors.h"
#include "common/line_file.h"
#include "common/text.h"
#include "contest/classification_rows.h"
#include "contest/program_lock.h"

namespace volpe {

using namespace ctl::check;

CheckConsole::ClassificaOrdinata CheckConsole::classifica_ordinata(int& linea) {
    linea = 4;
    std::string riga = stazione_.evidenzia();
    if (!riga.empty() && stazione_.saltato())
        riga = riga_non_esaminata(riga);
    linea = 5;
    // Only a station row is replaced: the header stays whatever the index left behind.
    const std::size_t indice = static_cast<std::size_t>(std::max(0, stazione_.indice_riga_classifica()));
    const bool riga_valida = classifica_.sostituisci_riga(indice, std::move(riga));
    linea = 6;
    ClassificaOrdinata ordinata =
        classifica_.salvataggio(riga_valida ? std::optional<std::size_t>(indice) : std::nullopt);
    linea = 10;
    return ordinata;
}

void CheckConsole::scrivi_classifica_ordinata(int& linea) {
    // The station's row goes into the rows in hand before the save is made: a save that fails puts back the
    // row it replaced, which the file still holds.
    const std::size_t indice = static_cast<std::size_t>(std::max(0, stazione_.indice_riga_classifica()));
    const std::vector<std::string>& righe = classifica_.righe();
    const std::optional<std::string> riga_prima =
        indice < righe.size() ? std::optional(righe[indice]) : std::nullopt;
    try {
        classifica_.scrivi(ctx_.paths, classifica_ordinata(linea));
    } catch (...) {
        if (riga_prima)
            classifica_.ripristina_riga(indice, *riga_prima);
        throw;
    }
    riga_stazione_ritrovata();
}

void CheckConsole::classifica_scritta(ClassificaOrdinata c, const Transazione& t) {
    classifica_.salvata(std::move(c), t);
    riga_stazione_ritrovata();
}

void CheckConsole::riga_stazione_ritrovata() {
    // The station's row is found again in the sorted rows: the next save puts the station's row back there,
    // not over the row that now has its old place.
    if (const auto k = classifica_.riga_di_call(call_di_riga(stazione_.evidenzia())))
        stazione_.riga_ritrovata(static_cast<int>(*k));
}

void CheckConsole::ordina_Click() {
    salva_e_ordina(false);
}

void CheckConsole::ordina_dopo_conferma() {
    salva_e_ordina(true);
}

void CheckConsole::salva_e_ordina(bool gia_salvata) {
    // A save rewrites the classification, which the passes and the intake also write: it runs only while
    // this process holds the folder. Refused, it leaves the console as it was, the check still in hand.
    if (!cartella_riservata(ctx_.paths, dialogs_))
        return;
    int linea = 1;
    const auto segnala = [&](const std::exception& e) { riporta_errore(e, linea, msg_console::kCodaOrdina); };
    in_trap(segnala, [&] {
        // A classification whose stores disagree with one another is not written over.
        if (!gia_salvata && !classifica_.righe().empty() && !classifica_.file().empty() &&
            !archivi_in_ordine(msg_console::kNonSalvabile))
            return;
        for (std::string_view t : {Messaggio, totlogesteri, log_uguali, log_diverso})
            screen_.text(t, "");
        linea = 2;
        screen_.background(infoloc, Colour::button_face());
        screen_.caption(infoloc, "");
        // The km box speaks of the row in view: with the station saved there is none.
        screen_.caption(kmerr, "");
        screen_.background(kmerr, Colour::button_face());
        linea = 3;
        screen_.enabled(unici, false);
        screen_.visible(Frame_unici, false);
        screen_.visible(elenco, true);
        screen_.visible(Frame_Controllo_locatori, true);
        screen_.visible(Picture_semaf, true);
        // Nothing in hand (no load completed, or a header that failed): nothing may be written over the file.
        if (classifica_.righe().empty() || classifica_.file().empty()) {
            dialogs_.message(msg_console::kCaricareClassifica);
            return;
        }
        if (!gia_salvata)
            scrivi_classifica_ordinata(linea);
        linea = 11;
        aggiorna_lista_classifica(classifica_.righe());
        linea = 13;
        screen_.enabled(aggiorna_punt_class, false);
        screen_.background(aggiorna_punt_class, Colour::button_face());
        screen_.background(elenco, Colour::button_face());
        screen_.enabled(Solo_Classifica, true);
        screen_.enabled(Visualizza_solo_classifica, true);
        screen_.enabled(load_cla_banda, true);
        screen_.caption(qrb_error, num_plain(stazione_.dichiarati() - stazione_.qrb_finale()));
        screen_.caption(Text3, "");
        screen_.enabled(elenco, true);
        lista_errori_.nascondi();
        screen_.caption(vis_err, "Visualizza errori");
        screen_.background(vis_err, Colour::button_face());
        screen_.visible(Frame_fine_controllo, false);
        screen_.background(ordina, Colour::button_face());
        screen_.enabled(ordina, false);
        classifica_.segna_salvata();
        stazione_.chiudi();
        screen_.focus(primo_dacontrollare);
        screen_.visible(prossimo, true);
        screen_.background(prossimo, colours::kLightGreen);
        screen_.enabled(listacall_banda, true);
        screen_.visible(Picture_semaf, false);
        for (std::string_view b :
             {convalida_qso_time, conf_err_time, cerca_qso2, cerca_senza_like, cerca_qso3, cerca_qso_rst,
              cerca_primo_qso, Nonelui, conf_err_RST, Text3, kmerr, vedi_locator})
            screen_.visible(b, true);
        screen_.caption(cerca_qso2, "");
        screen_.caption(cerca_senza_like, "");
        // Between stations no row waits: the verdicts of a row and its log view have nothing to act on.
        for (std::string_view b : {vis_log, convalida_qso_time, conf_err_time, conf_err_RST})
            screen_.enabled(b, false);
        screen_.visible(conf_err_PRO, false);
        screen_.visible(convalida_qso_prov, false);
        screen_.list_clear(List_log_call_esame);
        screen_.list_clear(List_log_corrispondente);
        for (std::string_view l : {Label29, Label_banda, Label30})
            screen_.caption(l, "");
        screen_.visible(Label26, true);
        screen_.visible(Locatore_in_log_arrivato, true);
        screen_.visible(Controllo_terminato, true);
        linea = 14;
        if (stazione_.saltato()) {
            screen_.visible(Controllo_terminato, false);
            dialogs_.message(msg_console::kPunteggioAzzerato);
        }
        // The row this save changed was scored by step 6 with the rest of its category: the other rows keep
        // their totals, but the category's step 6 must be run again.
        if (const std::optional<std::string>& call = classifica_.passo6_superato())
            dialogs_.message(msg_console::passo6_da_ripetere(classifica_.categoria(), *call));
    });
}

} // namespace volpe
