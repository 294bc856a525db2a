#pragma once
// The handlers of the check console's controls, each registered by the object that owns the control (the
// console itself, the station driver, the searches, the later checks), and the lists whose rows an engine
// holds. It is the one way from the window to a handler: the window hands every click, tick and key to it by
// the control's name, and knows no handler.
//
// A control has one owner: a second registration of the same kind for a control throws `std::logic_error`,
// so no engine silently takes over another's control. A handler runs from its own copy, whatever it does to
// the registrations meanwhile. The lists and handlers registered must outlive the console's use of them.

#include "check/run/lista_console.h"
#include "common/screen.h"

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace volpe {

class ComandiConsole {
public:
    explicit ComandiConsole(Screen& screen) : screen_(screen) {}

    // A list's selection set by the engine: the item is selected and the list's click handler runs at once,
    // nested, as a click would. `click_lista` is the operator's click (the window calls it): the list that
    // holds the rows takes the choice first, then its click handler runs.
    void seleziona(std::string_view lista, int indice);
    void click_lista(std::string_view lista, int indice);
    // The operator let the chosen row of `lista` go (the window shows no row chosen): the list that holds
    // the rows learns that none is chosen, so a verdict pressed now acts on no row. The click handler does
    // not run (there is no row to show); the list's let-go handler does, when one is registered.
    void lascia_lista(std::string_view lista);
    // What the console does when the operator lets go of the chosen row of `lista`: the verdicts and the
    // figures of the row put away.
    void gestore_lascia(std::string_view lista, std::function<void()> gestore);
    // The list that holds the rows of control `lista`, registered by the engine that owns it.
    void registra_lista(std::string_view lista, SceltaLista& righe);
    // Empties `lista` through the engine that holds its rows (the window alone when none registered it).
    void svuota_lista(std::string_view lista);
    // The click handler of a list.
    void gestore_lista(std::string_view lista, std::function<void()> gestore);
    // The click handler of a button, a menu item, an option button or a label; `click_pulsante` runs it.
    // False when no one registered the control.
    void gestore_pulsante(std::string_view pulsante, std::function<void()> gestore);
    bool click_pulsante(std::string_view pulsante);
    // The click handlers of `oggetto`'s controls: a table of the controls and its member functions.
    template <class T, std::size_t N>
    void gestori_pulsanti(T& oggetto, const std::pair<std::string_view, void (T::*)()> (&pulsanti)[N]) {
        for (const auto& [pulsante, gestore] : pulsanti)
            gestore_pulsante(pulsante, [&oggetto, g = gestore] { (oggetto.*g)(); });
    }
    // A check box's handler, given the tick the operator left on it; `click_spunta` runs it. False when no
    // one registered the box.
    void gestore_spunta(std::string_view casella, std::function<void(bool)> gestore);
    bool click_spunta(std::string_view casella, bool spuntata);
    // A text box's key handler: given the key's character code and the box's text before the key, it
    // returns the character the box takes. `tasto` runs it; without a handler the key is taken as it is.
    void gestore_tasto(std::string_view casella, std::function<int(int, std::string_view)> gestore);
    int tasto(std::string_view casella, int codice, std::string_view testo);
    // What drops the check in progress before the console is left (registered by the station driver): it
    // asks the operator and returns true when no check is left in progress. `abbandona` runs it; without
    // one, nothing is asked and true is returned.
    void gestore_abbandono(std::function<bool()> gestore);
    bool abbandona();

    // Whether someone registered a handler for control `controllo` (a click, a tick, a list's click or a
    // key).
    bool gestito(std::string_view controllo) const;

private:
    Screen& screen_;
    std::map<std::string, std::function<void()>, std::less<>> liste_click_;
    std::map<std::string, std::function<void()>, std::less<>> liste_lasciate_;
    std::map<std::string, SceltaLista*, std::less<>> liste_;
    std::map<std::string, std::function<void()>, std::less<>> pulsanti_;
    std::map<std::string, std::function<void(bool)>, std::less<>> spunte_;
    std::map<std::string, std::function<int(int, std::string_view)>, std::less<>> tasti_;
    std::function<bool()> abbandono_;
};

} // namespace volpe
