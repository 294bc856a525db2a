/*
 * Holds the rows of one kind at a time for `Lista_err_orario` and mirrors them onto the screen
 * list. Each of the three fillers clears the other two vectors before it stores its own. That lets
 * the private `mostra` list all three vectors in turn and still show only one kind, while it
 * records the view and drops the choice. Removals go through the same redraw, and the chosen row
 * is read back only for the view it belongs to.
 */
#include "check/run/lista_err_orario.h"

#include "check/run/console_controls.h"
#include "common/text.h"
#include "contest/call_column.h"

namespace volpe {

using namespace ctl::check;

// A difference of 15 gives "*15" blank-filled to six; a negative one keeps its sign, as "*-3".
std::string RigaErroreOrario::marca() const {
    return fit("*" + std::to_string(differenza), 6);
}

std::string RigaErroreOrario::testo() const {
    // The serial goes in front, fitted to three, and only the body is padded to 40, so the km at
    // its end stay whole.
    const std::string corpo = call_esame + " " + fit(ora_esame, 4) + " " + fit(ora_partner, 4) + " " +
                              call_in_colonna(partner) + marca() + km.text();
    return fit(ricevuto, 3) + " " + pad(corpo, 40);
}

std::string RigaErrRapporto::numero_ricevuto() const {
    return right(ricevuto, 3);
}

std::string RigaErrRapporto::numero_inviato() const {
    return right(inviato, 3);
}

std::size_t ListaErrOrario::size() const {
    // Counts the vector of the view in hand; after any filler the other two are empty anyway.
    switch (vista_) {
    case Vista::Orari:
        return orari_.size();
    case Vista::Riepilogo:
        return riepilogo_.size();
    case Vista::Rapporti:
        return rapporti_.size();
    }
    // Reached only for a value outside the three views.
    return 0;
}

const RigaErroreOrario* ListaErrOrario::orario_scelto() const {
    // Null in any other view, with no choice (-1), or with a choice past the rows, which `scegli`
    // allows.
    return vista_ == Vista::Orari && scelta_ >= 0 && static_cast<std::size_t>(scelta_) < orari_.size()
               ? &orari_[static_cast<std::size_t>(scelta_)]
               : nullptr;
}

const RigaErrRapporto* ListaErrOrario::rapporto_scelto() const {
    return vista_ == Vista::Rapporti && scelta_ >= 0 && static_cast<std::size_t>(scelta_) < rapporti_.size()
               ? &rapporti_[static_cast<std::size_t>(scelta_)]
               : nullptr;
}

void ListaErrOrario::svuota() {
    orari_.clear();
    riepilogo_.clear();
    rapporti_.clear();
    // Back to the time pairs' view, so `vista_numeri` and `riepilogo_in_vista` turn false.
    mostra(Vista::Orari);
}

void ListaErrOrario::mostra_orari(std::vector<RigaErroreOrario> righe) {
    // The other two kinds go first: `mostra` lists every vector, and a leftover row would be shown
    // mixed in.
    riepilogo_.clear();
    rapporti_.clear();
    orari_ = std::move(righe);
    mostra(Vista::Orari);
}

void ListaErrOrario::mostra_riepilogo(std::vector<std::string> righe) {
    orari_.clear();
    rapporti_.clear();
    riepilogo_ = std::move(righe);
    mostra(Vista::Riepilogo);
}

void ListaErrOrario::mostra_rapporti(std::vector<RigaErrRapporto> righe) {
    orari_.clear();
    riepilogo_.clear();
    rapporti_ = std::move(righe);
    mostra(Vista::Rapporti);
}

void ListaErrOrario::togli(std::size_t k) {
    switch (vista_) {
    case Vista::Orari:
        // `k` must be a row of the view in hand; the other vectors are not touched.
        orari_.erase(orari_.begin() + static_cast<std::ptrdiff_t>(k));
        break;
    case Vista::Riepilogo:
        riepilogo_.erase(riepilogo_.begin() + static_cast<std::ptrdiff_t>(k));
        break;
    case Vista::Rapporti:
        rapporti_.erase(rapporti_.begin() + static_cast<std::ptrdiff_t>(k));
        break;
    }
    // Redraws the whole list in the same view, so the rows after `k` move up one and no row stays
    // chosen.
    mostra(vista_);
}

void ListaErrOrario::mostra(Vista vista) {
    vista_ = vista;
    // Every redraw drops the choice; the time-pair log flag is left as it is.
    scelta_ = -1;
    screen_.list_clear(Lista_err_orario);
    for (const RigaErroreOrario& r : orari_)
        screen_.list_add(Lista_err_orario, r.testo());
    for (const std::string& r : riepilogo_)
        screen_.list_add(Lista_err_orario, r);
    for (const RigaErrRapporto& r : rapporti_)
        screen_.list_add(Lista_err_orario, r.testo);
}

} // namespace volpe
