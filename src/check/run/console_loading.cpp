// Loading a classification into the console: the chooser, the fast and the dialog loader, the category
// colours.
#include "check/run/check_console.h"
#include "check/run/console_controls.h"
#include "check/run/console_messages.h"
#include "common/error_trap.h"
#include "common/errors.h"
#include "common/line_file.h"
#include "contest/classification_file.h"
#include "contest/classification_rows.h"
#include "contest/contest_settings.h"

namespace volpe {

using namespace ctl::check;

void CheckConsole::elenco_Click() {
    // Opens the chooser frame with neither option ticked, so either click loads, and re-reads the
    // category colours each time.
    screen_.visible(Frame1, true);
    screen_.visible(La_info, false);
    ctx_.colori.hide_la_info();
    screen_.checked(Option1, false);
    screen_.checked(Option2, false);
    leggiclass();
}

void CheckConsole::load_cla_banda_Click() {
    // Prepares a fresh band load: the next-station button hidden and reset, the first-load button
    // shown, then the chooser opened.
    screen_.visible(prossimo, false);
    screen_.background(prossimo, Colour::button_face());
    screen_.visible(primo_carico, true);
    screen_.visible(Frame_Controllo_locatori, false);
    elenco_Click();
}

void CheckConsole::exit_frame_caricacla_Click() {
    screen_.visible(Frame1, false);
    screen_.visible(elenco, true);
}

void CheckConsole::leggiclass() {
    // The colours are read from the paths into `ctx_` first and only then applied to the screen.
    ctx_.colori.leggiclass(ctx_.paths);
    applica_colori();
}

void CheckConsole::Option1_Click() {
    // Loads a fixed file name from the field-day folder; the frame caption is set afterwards,
    // whatever the load's outcome.
    carica_classifica_banda(names::kClassifica1A);
    screen_.caption(Frame_Classifica_gene_banda, "Classifica generale di banda  1A - 144 MHz");
}

void CheckConsole::Option2_Click() {
    carica_classifica_banda(names::kClassifica2A);
    screen_.caption(Frame_Classifica_gene_banda, "Classifica generale di banda  2A - 144 MHz");
}

bool CheckConsole::contest_scelto() {
    // Guard for both loaders: without a chosen contest the operator is told and the caller stops
    // before touching the console.
    if (ctx_.impostazioni.contest_scelto())
        return true;
    dialogs_.message(msg_console::kNomeContest);
    return false;
}

void CheckConsole::reset_console() {
    // Clears everything left by a previous load: end-of-check frames, archive, the held
    // classification and its list, the locator and time-error lists, the station fields and the
    // QRB captions; the confirmation captions go back to their default texts.
    screen_.visible(Controllo_terminato, false);
    screen_.visible(prossimo, false);
    screen_.background(prossimo, Colour::button_face());
    screen_.visible(Frame_fine_controllo, false);
    screen_.enabled(cek_rst, false);
    screen_.visible(Frame_unici, false);
    screen_.visible(Frame_Controllo_locatori, false);
    archivi_.nascondi_archivio();
    classifica_.lascia();
    svuota_lista_classifica();
    comandi_.svuota_lista(Lista_locatori);
    comandi_.svuota_lista(Lista_err_orario);
    stazione_.classifica_caricata();
    screen_.text(call_in_esame, "");
    screen_.text(loca_in_esame, "");
    screen_.caption(QRB_ufficioso, "");
    screen_.caption(QRB_ufficiale_finale, "");
    screen_.caption(qrb_error, "");
    screen_.caption(conf_err_time, msg_console::kConfErrTime);
    screen_.caption(conf_err_RST, msg_console::kConfErrRst);
}

void CheckConsole::titolo_dopo_carico() {
    // Reads the category from the classification in hand, so it must follow `classifica_.scegli`.
    host_.titolo("V O L P E  VHF - by Zefiro  versione " + ctx_.versione_programma + "   - contest  " +
                 ctx_.impostazioni.nome_contest_scelto + "       categoria : " + classifica_.categoria());
}

void CheckConsole::carica_classifica_banda(std::string_view nome) {
    if (!contest_scelto())
        return;
    // Step for the error report: 2 once the console is reset, 4 before reading, 5 before the final
    // setup.
    int linea = 1;
    const auto segnala = [&](const std::exception& e) {
        riporta_errore(e, linea, msg_console::kCodaCaricoVeloce);
    };
    in_trap(segnala, [&] {
        reset_console();
        screen_.background(unici, Colour::button_face());
        linea = 2;
        classifica_.scegli((ctx_.paths.field_day() / nome).string());
        titolo_dopo_carico();
        linea = 3;
        linea = 4;
        // A failed read returns without `fine_carico`, leaving the console as `reset_console` left
        // it.
        if (!leggi_classifica())
            return;
        linea = 5;
        // `false`: the `elenco` button keeps its colour.
        fine_carico(false);
    });
}

void CheckConsole::primo_carico_Click() {
    if (!contest_scelto())
        return;
    reset_console();
    // Any failure from the dialog on (a cancel, an unreadable file) ends the load without a message.
    try {
        // The dialog is given the field-day folder and a *.cla filter; with no file chosen the
        // load ends quietly.
        const auto scelto = dialogs_.open_file(FileOpenBox{
            ctx_.paths.field_day().string(), "file_cla (*.cla)|*.cla", std::string(), std::string()});
        if (!scelto)
            return;
        screen_.background(unici, Colour::button_face());
        const std::string nome = std::filesystem::path(*scelto).filename().string();
        classifica_.scegli(*scelto);
        titolo_dopo_carico();
        // Only the two known classification names are accepted; any other file is chosen and
        // titled but never read.
        if (nome != names::kClassifica1A && nome != names::kClassifica2A) {
            dialogs_.message(msg_console::kClassificaCorrotta);
            return;
        }
        if (!leggi_classifica())
            return;
        fine_carico(true);
    } catch (const std::exception&) {
    }
}

bool CheckConsole::leggi_classifica() {
    // No result means nothing was read, and the caller stops there.
    const std::optional<ClassificaInMano::RisultatoCarico> esito = classifica_.carica();
    if (!esito)
        return false;
    svuota_lista_classifica();
    // Messages come in a fixed order: corrupt header, contest not valid, then the cut row once the
    // list is filled.
    if (esito->intestazione_corrotta)
        dialogs_.message(msg_console::kFileCorrotto);
    // Settings of a contest before 2018 make the file not valid: said once, with the reason, and the file is
    // still listed.
    const ContestSettings& imp = ctx_.impostazioni;
    std::optional<std::string> contest_non_valido =
        verifica_anno_contest(imp.anno_contest, imp.data_fine_contest);
    // A contest that passes the year check but has no end date still counts as not valid.
    if (!contest_non_valido && imp.data_fine_contest.empty())
        contest_non_valido = std::string(msg_contest::kMancaFine);
    if (contest_non_valido && !classifica_.righe().empty())
        dialogs_.message(std::string(msg_console::kFileNonValido) + "\r" + *contest_non_valido);
    riempi_lista_classifica(classifica_.righe());
    if (esito->riga_tagliata)
        dialogs_.message(msg_console::riga_tagliata(classifica_.file(), esito->riga_tagliata->first,
                                                    esito->riga_tagliata->second, kLunghezzaRigaCla));
    return true;
}

void CheckConsole::riempi_lista_classifica(const std::vector<std::string>& righe) {
    std::vector<VoceClassifica> voci;
    voci.reserve(righe.size());
    // Each entry keeps its row index as its ordinal: three rows give 0, 1, 2; ordinal 0 never
    // counts as the station in hand in `stazione_in_mano_scelta`.
    for (std::size_t k = 0; k < righe.size(); ++k)
        voci.push_back(VoceClassifica{righe[k], static_cast<int>(k)});
    lista_classifica_.riempi(std::move(voci));
}

void CheckConsole::aggiorna_lista_classifica(const std::vector<std::string>& righe) {
    // A different row count means a full refill; the count caption shows the rows less one, so 11
    // rows read "10" and none leave it blank.
    if (righe.size() != lista_classifica_.size()) {
        riempi_lista_classifica(righe);
        // Rows came or went (a save that found rows filed since the load): the count beside the list follows.
        screen_.caption(n_cla, righe.empty() ? std::string() : std::to_string(righe.size() - 1));
        return;
    }
    // Same count: only changed rows are replaced, each keeping its index, and the selection is
    // then cleared.
    for (std::size_t k = 0; k < righe.size(); ++k)
        if (righe[k] != lista_classifica_[k].riga)
            lista_classifica_.cambia(k, VoceClassifica{righe[k], static_cast<int>(k)});
    lista_classifica_.mostra_scelta(-1);
}

void CheckConsole::mostra_stazione_in_mano() {
    // -1 means no selection, kept when no call is in exam or its call is not among the rows; a
    // found row index is stored back in `stazione_` so later checks match the row's current place.
    int k = -1;
    if (!stazione_.call_in_esame().empty())
        if (const auto r = classifica_.riga_di_call(call_di_riga(stazione_.evidenzia()))) {
            k = static_cast<int>(*r);
            stazione_.riga_ritrovata(k);
        }
    lista_classifica_.mostra_scelta(k);
}

void CheckConsole::mostra_classifica() {
    aggiorna_lista_classifica(classifica_.righe());
}

bool CheckConsole::stazione_in_mano_scelta() const {
    const VoceClassifica* v = lista_classifica_.scelta();
    // True only for a selected row past the first, with a call in exam, whose ordinal equals the
    // station's stored row index.
    return v != nullptr && v->ordinale != 0 && !stazione_.call_in_esame().empty() &&
           v->ordinale == stazione_.indice_riga_classifica();
}

void CheckConsole::svuota_lista_classifica() {
    lista_classifica_.svuota();
    // The count beside the list goes with its rows.
    screen_.caption(n_cla, "");
}

void CheckConsole::fine_carico(bool da_dialogo) {
    host_.imposta_barra_orizzontale(listacall_banda);
    screen_.visible(Label_info010, true);
    screen_.caption(bandaesame, classifica_.file());
    comandi_.svuota_lista(Lista_locatori);
    comandi_.svuota_lista(Lista_dubbi);
    screen_.caption(qrb_error, "");
    stazione_.svuota_riga();
    screen_.caption(evidenzia, "");
    screen_.visible(bandaesame, true);
    // Counts the rows less one, 0 when empty: 25 rows show 24.
    screen_.caption(n_cla, std::to_string(classifica_.righe().empty() ? 0 : classifica_.righe().size() - 1));
    for (std::string_view b : {ordina, elenco, unici, cek_rst, Solo_Classifica, aggiorna_punt_class})
        screen_.visible(b, true);
    screen_.enabled(Solo_Classifica, true);
    // A fresh load satisfies any pending reload.
    ctx_.ricarica.classifica_da_ricaricare = 0;
    // No station of the classification just read is taken: the light stays out of view until one is.
    screen_.visible(Picture_semaf, false);
    // Only the dialog loader resets the `elenco` colour; the fast loader leaves it.
    if (da_dialogo)
        screen_.background(elenco, Colour::button_face());
    screen_.visible(Frame1, false);
    segnala_pool_categoria();
}

bool CheckConsole::verifica_ricarica() {
    // Passes when no reload is flagged and the classification is unchanged.
    if (ctx_.ricarica.classifica_da_ricaricare != 1 && !classifica_.cambiata())
        return true;
    // Otherwise the flag is set to 1, so the demand lasts until `fine_carico` clears it, and
    // `elenco` is enabled for the reload.
    ctx_.ricarica.classifica_da_ricaricare = 1;
    dialogs_.message(msg_console::kObbligoRicarica);
    screen_.enabled(elenco, true);
    return false;
}

} // namespace volpe
