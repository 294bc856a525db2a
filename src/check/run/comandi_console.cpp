/*
 * Routes the console's control events (list clicks and let-gos, buttons, ticks and keys) to
 * handlers registered by control name. There is one map per kind of event. A list may also have a
 * row owner, a `SceltaLista` that is told the new selection before the list's handler runs. A
 * second registration for the same name and kind throws `std::logic_error`. Each handler is copied
 * out of its map before it is called.
 */
#include "check/run/comandi_console.h"

#include <stdexcept>

namespace volpe {

namespace {

// Each control has one owner: a second engine registering a handler for a control would silently take over
// the first one's, so the registration is refused.
template <class Gestore>
void registra(std::map<std::string, Gestore, std::less<>>& gestori, std::string_view controllo,
              Gestore gestore, std::string_view evento) {
    // `try_emplace` leaves the map untouched when the name is already there, so the first handler
    // stays registered and the throw reports the clash.
    if (!gestori.try_emplace(std::string(controllo), std::move(gestore)).second)
        throw std::logic_error("second " + std::string(evento) + " handler registered for " +
                               std::string(controllo));
}

} // namespace

void ComandiConsole::seleziona(std::string_view lista, int indice) {
    // The screen selection is moved first, then the same path as an operator's click runs.
    screen_.list_select(lista, indice);
    click_lista(lista, indice);
}

void ComandiConsole::click_lista(std::string_view lista, int indice) {
    // The owner learns the index before the handler runs, so a handler that reads the selection
    // sees the new one.
    if (auto it = liste_.find(lista); it != liste_.end())
        it->second->scegli(indice);
    if (auto it = liste_click_.find(lista); it != liste_click_.end()) {
        // A copy: the handler runs from its own storage whatever it does to the console meanwhile.
        const std::function<void()> gestore = it->second;
        gestore();
    }
}

void ComandiConsole::lascia_lista(std::string_view lista) {
    // -1 tells the owner that nothing is selected.
    if (auto it = liste_.find(lista); it != liste_.end())
        it->second->scegli(-1);
    if (auto it = liste_lasciate_.find(lista); it != liste_lasciate_.end()) {
        const std::function<void()> gestore = it->second;
        gestore();
    }
}

void ComandiConsole::gestore_lascia(std::string_view lista, std::function<void()> gestore) {
    registra(liste_lasciate_, lista, std::move(gestore), "let-go");
}

void ComandiConsole::gestore_lista(std::string_view lista, std::function<void()> gestore) {
    registra(liste_click_, lista, std::move(gestore), "click");
}

void ComandiConsole::registra_lista(std::string_view lista, SceltaLista& righe) {
    if (!liste_.try_emplace(std::string(lista), &righe).second)
        throw std::logic_error("second owner registered for the rows of " + std::string(lista));
}

void ComandiConsole::svuota_lista(std::string_view lista) {
    // A list with an owner is emptied through it; otherwise only the screen list is cleared.
    if (auto it = liste_.find(lista); it != liste_.end())
        it->second->svuota();
    else
        screen_.list_clear(lista);
}

void ComandiConsole::gestore_pulsante(std::string_view pulsante, std::function<void()> gestore) {
    registra(pulsanti_, pulsante, std::move(gestore), "click");
}

bool ComandiConsole::click_pulsante(std::string_view pulsante) {
    const auto it = pulsanti_.find(pulsante);
    // False tells the caller that no handler owns this button.
    if (it == pulsanti_.end())
        return false;
    const std::function<void()> gestore = it->second;
    gestore();
    return true;
}

void ComandiConsole::gestore_spunta(std::string_view casella, std::function<void(bool)> gestore) {
    registra(spunte_, casella, std::move(gestore), "tick");
}

bool ComandiConsole::click_spunta(std::string_view casella, bool spuntata) {
    const auto it = spunte_.find(casella);
    if (it == spunte_.end())
        return false;
    const std::function<void(bool)> gestore = it->second;
    gestore(spuntata);
    return true;
}

void ComandiConsole::gestore_tasto(std::string_view casella,
                                   std::function<int(int, std::string_view)> gestore) {
    registra(tasti_, casella, std::move(gestore), "key");
}

int ComandiConsole::tasto(std::string_view casella, int codice, std::string_view testo) {
    const auto it = tasti_.find(casella);
    // A key that no handler owns keeps its code; a handler returns the code to use instead.
    if (it == tasti_.end())
        return codice;
    const std::function<int(int, std::string_view)> gestore = it->second;
    return gestore(codice, testo);
}

bool ComandiConsole::gestito(std::string_view controllo) const {
    // Let-go handlers and row owners do not count as handling a control.
    return pulsanti_.find(controllo) != pulsanti_.end() || spunte_.find(controllo) != spunte_.end() ||
           liste_click_.find(controllo) != liste_click_.end() || tasti_.find(controllo) != tasti_.end();
}

void ComandiConsole::gestore_abbandono(std::function<bool()> gestore) {
    if (abbandono_)
        throw std::logic_error("second drop handler registered");
    abbandono_ = std::move(gestore);
}

bool ComandiConsole::abbandona() {
    // With no handler registered, leaving is allowed; otherwise the handler's answer decides.
    return !abbandono_ || abbandono_();
}

} // namespace volpe
