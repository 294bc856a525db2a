// The score confirmation that closes a station (`aggiorna_punt_class_Click`) and the reset of its score to
// what it claimed (`Azzera_punteggio_Click`).
#include "check/console/error_checks.h"
#include "check/run/console_controls.h"
#include "check/run/error_controls.h"
#include "check/run/error_list.h"
#include "check/run/error_messages.h"
#include "check/time/duration.h"
#include "common/error_trap.h"
#include "common/errors.h"
#include "common/line_file.h"
#include "common/text.h"
#include "contest/classification_file.h"
#include "contest/classification_rows.h"
#include "contest/error_list_file.h"
#include "contest/error_list_path.h"
#include "contest/program_lock.h"
#include "contest/transazione.h"

#include <algorithm>

namespace volpe {

using namespace ctl::check;

void ErrorChecks::aggiorna_punt_class_Click(StationRun& run) {
    // One confirmation per station check: a second one would put the row back twice and append a second
    // score block. Outside a check there is no station whose list it could close.
    if (run.stazione.punteggio_confermato() || !run.driver.controllo_aperto())
        return;
    conferma_punteggio(run);
}

void ErrorChecks::riposa_pannelli_unici() {
    for (std::string_view t : {totlogesteri, log_uguali, log_diverso})
        screen_.text(t, "");
    for (std::string_view b : {QSO_ok, convalida_qso_time, messaggio_unici})
        screen_.background(b, Colour::button_face());
    // The unique-call frame as the next station's check expects it: the not-in-log check hid the probable
    // call and the lists of the unique calls and renamed the frame.
    screen_.visible(messaggio_locatore, true);
    screen_.background(messaggio_locatore, colours::kLightRed);
    console_.lampeggio.mostra_troppi_numeri(false);
    for (std::string_view c :
         {List2_unici, Call_unici, lista_call_unici, num_unici, indice_cal, cerca_probabile,
          Prob_call_corretto, Label1, Label14, Label18, Label13, call_scorretto, Label32})
        screen_.visible(c, true);
    for (std::string_view c : {lista_notlog, Label_info_not})
        screen_.visible(c, false);
    screen_.caption(Label22, " UNICI / ERRATI");
    screen_.enabled(cerca_qso2, true);
}

void ErrorChecks::pannelli_a_riposo() {
    // The province list put away, and with it its hold on the partner's log: the next station's log shows
    // its partners again.
    if (scambi_)
        scambi_->mostra_province(false);
    else
        screen_.visible(Lista_err_prov, false);
    riposa_pannelli_unici();
    // The error frame as a check opens it: the title of the time rows, no count, no column titles, no
    // province verdicts. Nothing of the station left stays shown between stations.
    screen_.caption(Label25, " Errori di orario");
    screen_.caption(ctl::errori::n_errori_time, "");
    screen_.caption(Label11, "");
    for (std::string_view b : {conf_err_PRO, convalida_qso_prov})
        screen_.visible(b, false);
    // The province check, greyed while it ran, can be pressed again: between stations it says that no
    // check is in progress, for the next station it runs as for the first.
    screen_.background(Cek_pro, Colour::button_face());
    screen_.enabled(Cek_pro, true);
}

bool ErrorChecks::conferma_punteggio(StationRun& run, const std::optional<std::string>& lista_riportata) {
    // The confirmation writes the station's files: only under the lock of the program folder.
    if (!cartella_riservata(console_.paths, dialogs_))
        return false;
    ClassificaInMano& classifica = console_.classifica;
    bool fatta = false;
    int linea = 1;
    in_trap(dialogs_, linea, msg_errori::kCodaAggiorna, [&] {
        pannelli_a_riposo();

        linea = 3;
        if (classifica.righe().empty()) {
            dialogs_.message(msg_errori::kCaricareClassifica);
            return;
        }

        linea = 4;
        console_.frame_log.chiudi();
        screen_.background(infoloc, Colour::button_face());
        screen_.caption(infoloc, "");
        for (std::string_view l : {Lista_dubbi, Lista_locatori})
            console_.comandi.svuota_lista(l);
        svuota_lista();
        screen_.background(kmerr, Colour::button_face());
        screen_.enabled(unici, false);
        screen_.visible(Frame_unici, false);
        screen_.visible(Frame_Controllo_locatori, true);

        linea = 5;
        Transazione chiusura(console_.paths);
        std::optional<ClassificaInMano::Salvataggio> ordinata =
            scrivi_chiusura(run, chiusura, lista_riportata, linea);
        fatta = true;
        // Put out once the change is made: a change that failed leaves the confirmation to press again.
        screen_.enabled(aggiorna_punt_class, false);
        screen_.background(aggiorna_punt_class, Colour::button_face());
        run.stazione.conferma_punteggio();
        if (ordinata)
            console_.salvataggio.classifica_scritta(std::move(*ordinata), chiusura);

        linea = 9;
        screen_.caption(Text3, "");
        screen_.enabled(load_cla_banda, true);
        console_.lista_errori.nascondi();
        screen_.caption(vis_err, "Visualizza errori");
        screen_.background(vis_err, Colour::button_face());
        screen_.visible(ordina, true);
        screen_.enabled(ordina, true);
        screen_.background(ordina, colours::kGreen);
        classifica.segna_da_salvare();
        screen_.visible(Bar2, false);
        console_.archivi.nascondi_archivio();
        screen_.focus(ordina);
        if (ordinata)
            console_.salvataggio.ordina_dopo_conferma();
        else
            console_.salvataggio.ordina_Click();
    });
    return fatta;
}

std::optional<ClassificaInMano::Salvataggio>
ErrorChecks::scrivi_chiusura(StationRun& run, Transazione& chiusura,
                             const std::optional<std::string>& lista_riportata, int& linea) {
    ClassificaInMano& classifica = console_.classifica;
    // The station's row goes back onto the station's own row, found by its call: the rows may have been
    // sorted since the station was taken. A change that fails puts back the row replaced in hand and the
    // station as they stand now: the files still hold them.
    const StazioneInEsame stazione_prima = run.stazione;
    std::string riga = cut(run.stazione.evidenzia(), kLunghezzaRigaCla);
    if (run.stazione.saltato())
        riga = riga_non_esaminata(riga);
    const std::optional<std::size_t> k = classifica.riga_di_call(call_di_riga(riga));
    const std::size_t sostituita =
        k ? *k : static_cast<std::size_t>(std::max(0, run.stazione.indice_riga_classifica()));
    const std::optional<std::string> riga_prima =
        sostituita < classifica.righe().size() ? std::optional(classifica.righe()[sostituita]) : std::nullopt;
    try {
        if (k) {
            classifica.sostituisci_riga(*k, riga);
            run.stazione.riga_ritrovata(static_cast<int>(*k));
        }
        run.stazione.rimetti_riga(riga);
        // The row under the list shows the row as it is saved (after "SALTA", with no errors and no km).
        screen_.caption(evidenzia, riga);

        linea = 6;
        // The backup of the classification, the classification sorted with the station's row and the
        // station's score block (after its list cut back, for a score reset) are one change of the files:
        // one commit per confirmed station.
        const ContestPaths& paths = console_.paths;
        std::optional<CheckConsole::ClassificaOrdinata> ordinata;
        if (!classifica.file().empty()) {
            // What this console last wrote in both files is known: the change need not read them back.
            chiusura.sostituisci(classifica.file_scorta(), classifica.scorta(), classifica.scorta_nota());
            int linea_ordina = 0;
            ordinata = console_.salvataggio.classifica_ordinata(linea_ordina);
            chiusura.sostituisci(classifica.file(), ordinata->byte, classifica.file_noto());
        }

        linea = 7;
        const double dichiarati = run.stazione.dichiarati();
        const double finale = run.stazione.qrb_finale();
        screen_.caption(qrb_error, num_plain(dichiarati - finale));

        linea = 8;
        if (const auto percorso =
                lista_errori_in_console(paths, classifica.categoria(), run.stazione.call_in_esame())) {
            const std::string blocco = join_crlf(blocco_punteggio_finale(dichiarati, finale));
            if (lista_riportata)
                chiusura.sostituisci(*percorso, *lista_riportata + blocco);
            else
                chiusura.aggiungi(*percorso, blocco, join_crlf(intestazione_ricreata(run)));
        }
        // The station's tempi.txt line goes in with the check it closes: a skipped station is left to be
        // checked, and outside a check there is none to record.
        const bool con_durata =
            run.stazione.in_corso() && !run.stazione.saltato() && !run.stazione.riga_tempi().empty();
        if (con_durata)
            aggiungi_riga_tempi(chiusura, paths, run.stazione.riga_tempi());
        // A failure reaches the trap, whose report names the file, the cause and any file left changed.
        chiusura.esegui();
        return ordinata;
    } catch (...) {
        if (riga_prima)
            classifica.ripristina_riga(sostituita, *riga_prima);
        run.stazione = stazione_prima;
        screen_.caption(evidenzia, stazione_prima.evidenzia());
        throw;
    }
}

void ErrorChecks::Azzera_punteggio_Click(StationRun& run) {
    StazioneInEsame& st = run.stazione;
    const std::string& call = st.call_in_esame();
    // The reset acts on the station in hand only while its row is the one chosen in the classification: a
    // row clicked and not taken, or none, names no station to reset.
    if (call.empty() || console_.classifica.righe().empty() ||
        !console_.salvataggio.stazione_in_mano_scelta()) {
        dialogs_.message(msg_errori::kAzzeraNessunaStazione);
        return;
    }
    const Answer a = dialogs_.show(
        MessageBox{std::string(msg_errori::kAzzeraDomanda1) + call + std::string(msg_errori::kAzzeraDomanda2),
                   std::string(msg_errori::kAzzeraTitolo), Buttons::YesNo, Icon::Question, 2});
    if (a != Answer::Yes)
        return;
    // The reset rewrites the station's list: only under the folder's guard.
    if (!cartella_riservata(console_.paths, dialogs_))
        return;
    // The list back to what the intake wrote; a list that is missing is created by the confirmation, with
    // its header.
    std::optional<std::string> lista;
    const bool letta = in_trap(dialogs_, 1, msg_errori::kCodaAggiorna, [&] {
        if (const auto percorso =
                lista_errori_in_console(console_.paths, console_.classifica.categoria(), call))
            if (const auto righe = try_read_lines(*percorso))
                lista = join_crlf(lista_errori_tagliata(*righe));
    });
    if (!letta)
        return;
    // The row rebuilt with no error (figures at zero, no ODX mark, the claimed score as final), the list cut
    // back and the score block written in the confirmation's one change: a reset that fails, or is killed,
    // leaves the row and the list as they were, and the station in hand with them.
    const StazioneInEsame prima = st;
    st.azzera_punteggio();
    st.lista_riportata();
    screen_.caption(QRB_ufficiale_finale, num_plain(st.qrb_finale()));
    screen_.caption(evidenzia, st.evidenzia());
    if (conferma_punteggio(run, lista))
        return;
    st = prima;
    screen_.caption(QRB_ufficiale_finale, num_plain(st.qrb_finale()));
    screen_.caption(evidenzia, st.evidenzia());
}

} // namespace volpe
