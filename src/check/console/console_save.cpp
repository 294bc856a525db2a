// Saving and sorting the classification after a station check (`ordina_Click`).
#include "check/console/check_console.h"
#include "check/console/classification_rows.h"
#include "check/console/console_controls.h"
#include "check/console/console_messages.h"
#include "common/error_trap.h"
#include "common/errors.h"
#include "common/line_file.h"
#include "common/text.h"
#include "contest/program_lock.h"
#include "contest/transaction.h"

namespace volpe {

using namespace ctl::check;

namespace {

// The rows to sort when another step changed the file since the console read it: the file as it now is,
// with the station's row put in place of the row of the same call (added when the file no longer has it).
std::vector<std::string> righe_dal_file(std::vector<std::string> righe_file,
                                        const std::string& riga_stazione) {
    std::vector<std::string> righe;
    for (std::string& r : righe_file)
        if (!r.empty())
            righe.push_back(std::move(r));
    if (riga_stazione.empty())
        return righe;
    const std::string call = call_di_riga(riga_stazione);
    for (std::size_t k = 1; k < righe.size(); ++k)
        if (call_di_riga(righe[k]) == call) {
            righe[k] = riga_stazione;
            return righe;
        }
    righe.push_back(riga_stazione);
    return righe;
}

} // namespace

void CheckConsole::ordina_Click() {
    // A save rewrites the classification, which the passes and the intake also write: it runs only while
    // this process holds the folder. Refused, it leaves the console as it was, the check still in hand.
    if (!cartella_riservata(ctx_.paths, dialogs_))
        return;
    int linea = 1;
    const auto segnala = [&](const std::exception& e) { riporta_errore(e, linea, msg_console::kCodaOrdina); };
    in_trappola(segnala, [&] {
        for (std::string_view t : {Messaggio, totlogesteri, log_uguali, log_diverso})
            screen_.text(t, "");
        linea = 2;
        screen_.background(infoloc, Colour::button_face());
        screen_.caption(infoloc, "");
        s_.n_segnalazioni = 0;
        screen_.background(kmerr, Colour::button_face());
        linea = 3;
        screen_.enabled(unici, false);
        screen_.visible(Frame_unici, false);
        s_.frame_unici_visibile = false;
        screen_.visible(elenco, true);
        screen_.visible(Frame_Controllo_locatori, true);
        s_.frame_controllo_locatori_visibile = true;
        screen_.visible(Picture_semaf, true);
        // Nothing in hand (no load completed, or a header that failed): nothing may be written over the file.
        if (s_.righe.empty() || s_.file_classifica.empty()) {
            dialogs_.message(msg_console::kCaricareClassifica);
            return;
        }
        linea = 4;
        std::string riga = s_.evidenzia;
        if (!riga.empty() && s_.controllo_saltato)
            riga = riga_non_esaminata(riga);
        linea = 5;
        // Only a station row is replaced: the header stays whatever the index left behind.
        const bool riga_valida = !riga.empty() && s_.indice_riga_classifica >= 1 &&
                                 static_cast<std::size_t>(s_.indice_riga_classifica) < s_.righe.size();
        if (riga_valida)
            s_.righe[static_cast<std::size_t>(s_.indice_riga_classifica)] = riga;
        linea = 6;
        // The file is read once: to see whether another step changed it, and for its rows when it did (a
        // file gone since gives its error as the read of the rows does).
        const std::optional<std::string> ora =
            s_.contenuto_noto ? try_read_bytes(s_.file_classifica) : std::nullopt;
        const bool cambiata = s_.contenuto_noto && ora != s_.contenuto_noto;
        std::vector<std::string> da_ordinare =
            cambiata ? righe_dal_file(ora ? split_lines(*ora) : read_lines(s_.file_classifica),
                                      riga_valida ? riga : std::string())
                     : s_.righe;
        // The rows as the console last saved them, one replaced: that row alone is put in place.
        const std::optional<std::size_t> sola_cambiata =
            !cambiata && riga_valida ? std::optional<std::size_t>(s_.indice_riga_classifica) : std::nullopt;
        linea = 9;
        std::vector<std::string> ordinate = ordina_classifica(std::move(da_ordinare), sola_cambiata);
        linea = 10;
        std::string scritto = join_crlf(ordinate);
        sostituisci_file(ctx_.paths, s_.file_classifica, scritto);
        linea = 11;
        s_.righe = std::move(ordinate);
        s_.contenuto_noto = std::move(scritto);
        riempi_lista_classifica(s_.righe);
        linea = 13;
        screen_.enabled(aggiorna_punt_class, false);
        screen_.background(aggiorna_punt_class, Colour::button_face());
        screen_.background(elenco, Colour::button_face());
        screen_.enabled(Solo_Classifica, true);
        screen_.enabled(Visualizza_solo_classifica, true);
        screen_.enabled(load_cla_banda, true);
        screen_.caption(qrb_error, num_plain(val(s_.qrb_ufficioso) - val(s_.qrb_ufficiale_finale)));
        screen_.caption(Text3, "");
        screen_.enabled(elenco, true);
        screen_.visible(List_errori, false);
        s_.list_errori_visibile = false;
        screen_.caption(vis_err, "Visualizza errori");
        screen_.background(vis_err, Colour::button_face());
        screen_.visible(Frame_fine_controllo, false);
        screen_.background(ordina, Colour::button_face());
        screen_.enabled(ordina, false);
        s_.classifica_da_salvare = false;
        s_.controllo_in_corso = false;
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
        screen_.enabled(vis_log, true);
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
        if (s_.controllo_saltato) {
            screen_.visible(Controllo_terminato, false);
            dialogs_.message(msg_console::kPunteggioAzzerato);
        }
    });
}

} // namespace volpe
