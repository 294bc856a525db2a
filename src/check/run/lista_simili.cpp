/*
 * Keeps the rows of `Lista_simili` in one vector of similar calls and missing QSOs and mirrors
 * every change on the screen list, with the missing QSOs' explanations in `lista_notlog`. The
 * chosen index points into that mixed vector. `simili` translates it to an index among the similar
 * calls alone, and removals rebuild both screen lists from the vector.
 */
#include "check/run/lista_simili.h"

#include "check/run/console_controls.h"

#include <algorithm>

namespace volpe {

using namespace ctl::check;

std::string testo_riga(const ListaSimili::Riga& riga) {
    // Dispatches on the alternative held to the `testo_riga` overload for its type.
    return std::visit([](const auto& x) -> std::string { return testo_riga(x); }, riga);
}

const RigaNotInLog* ListaSimili::not_in_log_scelta() const {
    // Null with no choice, with a choice past the rows, or with a similar call chosen.
    if (scelta_ < 0 || static_cast<std::size_t>(scelta_) >= righe_.size())
        return nullptr;
    return std::get_if<RigaNotInLog>(&righe_[static_cast<std::size_t>(scelta_)]);
}

std::size_t ListaSimili::n_not_in_log() const {
    return static_cast<std::size_t>(
        std::ranges::count_if(righe_, [](const Riga& r) { return std::holds_alternative<RigaNotInLog>(r); }));
}

ElencoScelto<RigaSimile> ListaSimili::simili() const {
    ElencoScelto<RigaSimile> e;
    for (std::size_t k = 0; k < righe_.size(); ++k)
        if (const auto* s = std::get_if<RigaSimile>(&righe_[k])) {
            // Renumbers the choice among similar calls alone: with rows simile, missing QSO,
            // simile and the third chosen, the result's choice is 1.
            if (static_cast<int>(k) == scelta_)
                e.scelta = static_cast<int>(e.righe.size());
            e.righe.push_back(*s);
        }
    return e;
}

void ListaSimili::svuota() {
    svuota_spiegazioni();
    svuota_simili();
}

void ListaSimili::svuota_simili() {
    screen_.list_clear(Lista_simili);
    righe_.clear();
    scelta_ = -1;
}

void ListaSimili::svuota_spiegazioni() {
    screen_.list_clear(lista_notlog);
}

void ListaSimili::mostra_simili(ElencoScelto<RigaSimile> simili) {
    // Every earlier row goes, missing QSOs included, while `lista_notlog` keeps its lines.
    svuota_simili();
    for (RigaSimile& r : simili.righe) {
        screen_.list_add(Lista_simili, r.testo);
        righe_.emplace_back(std::move(r));
    }
    // A negative choice leaves none chosen, as `svuota_simili` set it.
    if (simili.scelta >= 0) {
        screen_.list_select(Lista_simili, simili.scelta);
        scelta_ = simili.scelta;
    }
}

void ListaSimili::aggiungi(RigaNotInLog riga) {
    screen_.list_add(Lista_simili, riga.testo());
    // Explanations are added only for missing QSOs, so `lista_notlog` holds one line per missing
    // QSO in the order they were added.
    screen_.list_add(lista_notlog, riga.notlog);
    righe_.emplace_back(std::move(riga));
}

void ListaSimili::togli(std::size_t k) {
    righe_.erase(righe_.begin() + static_cast<std::ptrdiff_t>(k));
    screen_.list_clear(Lista_simili);
    for (const Riga& r : righe_)
        screen_.list_add(Lista_simili, testo_riga(r));
    // `lista_notlog` is rebuilt from the missing QSOs left, so its lines keep their order after
    // the removal.
    screen_.list_clear(lista_notlog);
    for (const Riga& r : righe_)
        if (const auto* n = std::get_if<RigaNotInLog>(&r))
            screen_.list_add(lista_notlog, n->notlog);
    scelta_ = -1;
}

void ListaSimili::mostra_spiegazione_scelta() {
    // Selects the same index in `lista_notlog`, or -1 when nothing is chosen or the choice is past
    // the rows.
    screen_.list_select(lista_notlog,
                        scelta_ >= 0 && static_cast<std::size_t>(scelta_) < righe_.size() ? scelta_ : -1);
}

} // namespace volpe
