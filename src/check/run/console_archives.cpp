#include "check/run/console_archives.h"
#include "check/run/console_controls.h"
#include "check/run/console_messages.h"
#include "common/error_trap.h"
#include "common/errors.h"
#include "common/line_file.h"
#include "common/text.h"
#include "contest/foreign_files.h"
#include "contest/station_list.h"

namespace volpe {

using namespace ctl::check;

ArchiviConsole::ArchiviConsole(const ContestPaths& paths, const ConteggiBook& avvio, Screen& screen,
                               Dialogs& dialogs, ConsoleHost& host, StoreSnapshot& snapshot,
                               const CallProposta& call_proposto, std::function<void(bool)> opzione_book)
    : paths_(paths), screen_(screen), dialogs_(dialogs), host_(host), snapshot_(snapshot),
      call_proposto_(call_proposto), opzione_book_(std::move(opzione_book)) {
    static_cast<ConteggiBook&>(archivi_) = avvio;
}

void ArchiviConsole::riporta_errore(const std::exception& e, int linea, std::string_view coda) {
    dialogs_.message(errore_imprevisto(e, linea, coda));
}

void ArchiviConsole::leggi_book(const std::string& bytes, const std::filesystem::path& file) {
    std::vector<std::string> righe = decodifica_book(bytes, file.string());
    Screen& archivio = host_.archivio();
    // The bar counts the records decoded, one by one.
    screen_.progress_maximum(Bar2, static_cast<int>(righe.size()));
    screen_.visible(Bar2, true);
    for (std::size_t i = 0; i < righe.size(); ++i) {
        screen_.progress(Bar2, static_cast<int>(i + 1));
        archivio.list_add(ctl::archivio::lista_archivio, righe[i]);
    }
    archivi_.archivio_call = std::move(righe);
    ++archivi_.letture_book;
    archivi_.book_letto = true;
    archivio.text(ctl::archivio::tot_in_archivio, std::to_string(archivi_.n_archivio_call()));
}

void ArchiviConsole::carica_book_generale(int& linea) {
    ReferenceArchives& a = archivi_;
    // Without a usable book the checks go on as with none: the option that hides book calls is off.
    const auto senza_book = [&] {
        a.book_presente = 0;
        opzione_book_(false);
    };
    const auto file_book = file_di_riferimento(paths_.programma(), names::kVolpeBook);
    // A book that cannot be read or decoded (cut short, corrupt) is named once, with the file and the cause,
    // and is not tried again in this run; it never keeps the station list and the libraries out.
    const auto segnala = [&](const std::exception& e) {
        screen_.visible(Bar2, false);
        dialogs_.message(errore_imprevisto(e, linea, msg_console::kCodaArchivi) +
                         std::string(msg_console::kSenzaBook));
        a.book_letto = true;
        senza_book();
    };
    in_trap(segnala, [&] {
        const auto book = try_read_bytes(file_book);
        if (!book) {
            dialogs_.message(msg_console::kArchivioAssente);
            senza_book();
            return;
        }
        linea = 5;
        leggi_book(*book, file_book);
        a.book_presente = 1;
        linea = 6;
        a.num_righe_book = conta_righe_book(*book);
        linea = 7;
        if (a.num_righe_book == 0) {
            a.book_presente = 0;
        } else {
            opzione_book_(true);
        }
    });
}

void ArchiviConsole::carica_archivi() {
    ReferenceArchives& a = archivi_;
    if (a.archivio_assente == 1)
        dialogs_.message(msg_console::kArchivioInternoAssente);
    if (!a.dati_caricati) {
        int linea = 3;
        const auto segnala = [&](const std::exception& e) {
            screen_.visible(Bar2, false);
            riporta_errore(e, linea, msg_console::kCodaArchivi);
        };
        const bool riuscito = in_trap(segnala, [&] {
            screen_.visible(Frame_fine_controllo, false);
            linea = 4;
            if (!a.book_letto)
                carica_book_generale(linea);
            linea = 10;
            // The station list is the snapshot's: brought up to date here, so the file named is the one
            // the checks will read.
            snapshot_.partecipanti().aggiorna();
            if (snapshot_.partecipanti().letto()) {
                if (const std::size_t riga =
                        prima_riga_partecipante_non_valida(snapshot_.partecipanti().elenco()))
                    dialogs_.message(msg_partecipanti::non_valido(snapshot_.partecipanti().file(), riga));
            } else {
                dialogs_.message(msg_console::kPartecipantiAssente);
            }
            linea = 11;
            // The total library (and the foreign library after it) is the snapshot's too: read again here
            // when either file changed since.
            snapshot_.libreria_totale().aggiorna();
            if (!snapshot_.libreria_totale().letta())
                dialogs_.message(msg_console::kLibreriaAssente);
            linea = 13;
            a.archivio_assente = 0;
            a.archivio_caricato = true;
            a.dati_caricati = true;
            screen_.enabled(Vis_archivio, false);
            screen_.visible(Bar2, false);
        });
        if (!riuscito)
            return;
    } else {
        screen_.enabled(Vis_archivio, false);
    }
    screen_.enabled(cerca_su_tutto, true);
    screen_.enabled(ric_in_quel_locatore, true);
}

void ArchiviConsole::assicura_archivi() {
    if (!archivi_.dati_caricati)
        carica_archivi();
}

void ArchiviConsole::Vis_archivio_Click() {
    ReferenceArchives& a = archivi_;
    const auto segnala = [&](const std::exception& e) {
        screen_.visible(Bar2, false);
        riporta_errore(e, 1, msg_console::kCodaVisArchivio);
    };
    in_trap(segnala, [&] {
        if (!a.archivio_caricato) {
            const auto file_book = file_di_riferimento(paths_.programma(), names::kVolpeBrughiBook);
            const auto book = try_read_bytes(file_book);
            if (!book) {
                dialogs_.message(msg_console::kArchivioAssente);
                a.archivio_caricato = false;
                a.archivio_assente = 1;
                return;
            }
            leggi_book(*book, file_book);
        }
        host_.archivio().text(ctl::archivio::tot_in_archivio, std::to_string(a.n_archivio_call()));
        screen_.visible(Bar2, false);
        a.archivio_caricato = true;
        screen_.focus(primo_carico);
        host_.mostra_archivio(true);
        visibile_ = true;
        screen_.visible(chiudi_archivio, true);
        screen_.visible(Vis_archivio, false);
        screen_.caption(espandi_archivio, " chiudi libreria");
    });
}

void ArchiviConsole::espandi_archivio_Click() {
    screen_.visible(Frame_fine_controllo, false);
    if (!visibile_) {
        Vis_archivio_Click();
        host_.mostra_archivio(true);
        visibile_ = true;
        screen_.caption(espandi_archivio, "Chiudi archivio");
        screen_.visible(chiudi_archivio, true);
        screen_.visible(Vis_archivio, false);
    } else {
        nascondi_archivio();
    }
    archivi_.archivio_caricato = true;
}

void ArchiviConsole::chiudi_archivio_Click() {
    host_.mostra_archivio(false);
    visibile_ = false;
    screen_.visible(chiudi_archivio, false);
    screen_.visible(Vis_archivio, true);
    screen_.caption(espandi_archivio, " Visualizza libreria");
}

void ArchiviConsole::Command1_Click() {
    nascondi_archivio();
}

void ArchiviConsole::nascondi_archivio() {
    // However the window goes out of view (the menu bar's item, its "X" or close box, a step of the console
    // that puts it away), the menu reads as the closed window: "Visualizza archivio", with "Visualizza
    // Archivio Call" offered and "Chiudi archivio Call" put away.
    const bool era_visibile = visibile_;
    host_.mostra_archivio(false);
    visibile_ = false;
    if (!era_visibile)
        return;
    screen_.caption(espandi_archivio, "Visualizza archivio");
    screen_.visible(chiudi_archivio, false);
    screen_.visible(Vis_archivio, true);
}

void ArchiviConsole::cerca_Click() {
    Screen& archivio = host_.archivio();
    archivio.list_clear(ctl::archivio::Lista_trovati);
    const std::string risposta = upper_ascii(
        dialogs_.ask(msg_console::kCercaPrompt, msg_console::kCercaTitolo, call_proposto_.call()));
    if (risposta.empty())
        return;
    bool trovato = false;
    for (const VoceBook& voce : archivi_.archivio_call)
        if (voce.riga().find(risposta) != std::string::npos) {
            archivio.list_add(ctl::archivio::Lista_trovati, voce.riga());
            trovato = true;
        }
    if (!trovato)
        archivio.list_add(ctl::archivio::Lista_trovati, msg_console::kCallNonTrovato);
}

} // namespace volpe
