// The look-ups of the selected doubt: the call book and the station list ("ric Call", "ric Loc") and the two
// web pages.
#include "check/locator/locator_checks.h"
#include "check/run/console_controls.h"
#include "check/run/station_messages.h"
#include "common/text.h"

namespace volpe {

using namespace ctl::check;

// Records the call as the doubt's call and has the call panel propose it. Tutti_call_Click calls
// this before it searches, so the panel shows the call that the list rows were found by.
void LocatorChecks::scegli_call(std::string call) {
    call_dubbio_ = std::move(call);
    console_.call.proponi(*this);
}

void LocatorChecks::svuota_locatori() {
    locatori_.svuota();
}

// Fills the locator list from the call book in two passes. The first pass takes rows whose call
// column contains right(call, 4) and whose row holds a '/'. The second takes rows that contain
// right(call, 3) and hold no '/'. For "I1ABC", that is "1ABC" with a slash and then "ABC" without
// one. A book row can appear in both passes.
void LocatorChecks::Tutti_call_Click() {
    console_.archivi.assicura_archivi();
    // With no doubt selected there is no call: an empty text would match every book row.
    const QsoDellaStazione* dubbio = dubbi_.scelta();
    if (dubbio == nullptr)
        return;
    const std::string call_selezionato = dubbio->call_lavorato();
    scegli_call(call_selezionato);
    const auto& book = console_.archivi.dati().archivio_call;
    const std::string ultimi4 = right(call_selezionato, 4);
    const std::string ultimi3 = right(call_selezionato, 3);
    for (const VoceBook& v : book)
        if (v.colonna_call().find(ultimi4) != std::string::npos && v.riga().find('/') != std::string::npos)
            locatori_.aggiungi(RigaLocatori::da_book(v));
    for (const VoceBook& v : book)
        if (v.colonna_call().find(ultimi3) != std::string::npos && v.riga().find('/') == std::string::npos)
            locatori_.aggiungi(RigaLocatori::da_book(v));
    std::string didascalia;
    // The loop does not stop at the first match, so the last station whose row holds the call sets
    // the caption; with no match the caption is emptied.
    for (const Partecipante& p : driver_.snapshot().partecipanti().elenco())
        if (p.riga().find(call_selezionato) != std::string::npos)
            didascalia = "nel log si \xE8 dichiarato: " + std::string(p.call_e_locatore());
    screen_.caption(Locatore_in_log_arrivato, didascalia);
    driver_.riempi_lista_simili();
    screen_.enabled(database, true);
}

// Lists the book rows whose locator contains the first four characters of the doubt's locator,
// between a dashed header and a closing line. The framing rows are added even when there is no
// doubt locator to search.
void LocatorChecks::Tutti_loc_Click() {
    console_.archivi.carica_archivi();
    const QsoDellaStazione* dubbio = dubbi_.scelta();
    if (dubbio == nullptr)
        return;
    locatori_.aggiungi(RigaLocatori::intestazione(std::string(37, '-')));
    locatore_selezionato_ = rtrim(dubbio->locatore);
    const std::string quadrato = left(locatore_selezionato_, 4);
    locatori_.aggiungi(RigaLocatori::ricerca_in(quadrato));
    // An empty square would be found in every locator, so the search is skipped and only the
    // framing rows appear.
    if (!quadrato.empty())
        for (const VoceBook& v : console_.archivi.dati().archivio_call)
            if (v.locatore().find(quadrato) != std::string::npos)
                locatori_.aggiungi(RigaLocatori::da_book(v));
    locatori_.aggiungi(RigaLocatori::intestazione("            ricerca terminata"));
    screen_.enabled(database, true);
}

// Loads the archives on demand, with Bar2 shown during the load. Then it adds the book rows for
// the call panel's call and captions that call's declared locator from the station list.
void LocatorChecks::database_Click() {
    bool trovato = false;
    if (!console_.archivi.dati().dati_caricati) {
        screen_.visible(Bar2, true);
        console_.archivi.carica_archivi();
        screen_.visible(Bar2, false);
    }
    // No header or rows are added when the archive is flagged absent.
    if (console_.archivi.dati().archivio_assente == 1)
        return;
    locatori_.aggiungi(RigaLocatori::intestazione(std::string(33, '-')));
    locatori_.aggiungi(RigaLocatori::intestazione("       Libreria interna"));
    const std::string& call = console_.call.call();
    const ElencoBook& book = console_.archivi.dati().archivio_call;
    for (std::size_t k : book.con_call(call)) {
        locatori_.aggiungi(RigaLocatori::da_book(book[k]));
        trovato = true;
    }
    const ElencoPartecipanti& stazioni = driver_.snapshot().partecipanti().elenco();
    // Every matching station rewrites the caption, so the last one stands; `trovato` only decides
    // whether the caption is cleared.
    for (std::size_t k : stazioni.con_call(call)) {
        screen_.caption(Locatore_in_log_arrivato,
                        "Locator in log arrivato : " + std::string(stazioni[k].call_e_locatore()));
        trovato = true;
    }
    if (!trovato)
        screen_.caption(Locatore_in_log_arrivato, "");
    screen_.background(database, Colour::button_face());
    console_.azioni.imposta_barra_orizzontale(Lista_locatori);
}

// Until this is called, `pagine_` and `connessione_` are null: apri_call opens nothing and
// vedi_locator_Click always reports no connection.
void LocatorChecks::collega_web(WebPages& pagine, ConnectionCheck& connessione, IndirizziWeb indirizzi) {
    pagine_ = &pagine;
    connessione_ = &connessione;
    indirizzi_ = std::move(indirizzi);
}

// An address that cannot be built is reported with a message and nothing is opened.
void LocatorChecks::apri_call(const std::string& call) {
    const auto indirizzo = indirizzo_call(indirizzi_, call);
    if (!indirizzo) {
        dialogs_.message(msg_stazione::kCallNonCercabile);
        return;
    }
    if (pagine_ != nullptr)
        pagine_->apri(*indirizzo);
}

void LocatorChecks::internet_Click() {
    apri_call(console_.call.call());
}

void LocatorChecks::internet2_Click() {
    apri_call(console_.call.call());
    // This button opens the page once, then stays disabled.
    screen_.enabled(internet2, false);
}

// The connection is checked before the address is built, so when offline the unmappable-locator
// message is never reached.
void LocatorChecks::vedi_locator_Click() {
    if (connessione_ == nullptr || !connessione_->IsOnline()) {
        dialogs_.message(msg_stazione::kNoConnessione);
        return;
    }
    const auto indirizzo = indirizzo_locatore(indirizzi_, locatore_mappa_);
    if (!indirizzo) {
        dialogs_.message(msg_stazione::kLocatoreNonMappabile);
        return;
    }
    if (pagine_ != nullptr)
        pagine_->apri(*indirizzo);
}

// The chosen row's locator becomes the one vedi_locator_Click maps, and the map button's caption
// names it. Clicking no row leaves the previous choice in place.
void LocatorChecks::Lista_locatori_Click() {
    const RigaLocatori* riga = locatori_.scelta();
    if (riga == nullptr)
        return;
    locatore_mappa_ = riga->locatore;
    screen_.caption(vedi_locator, "Visualizza in mappa il locatore : " + locatore_mappa_);
    console_.azioni.imposta_barra_orizzontale(Lista_locatori);
}

} // namespace volpe
