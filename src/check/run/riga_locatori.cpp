/*
 * Builds the rows of the locator list: each factory sets the shown text and the call and locator
 * that the verdicts read.
 */
#include "check/run/riga_locatori.h"

#include "common/text.h"

namespace volpe {

RigaLocatori RigaLocatori::da_libreria(const RigaLibreria& riga, bool diverso) {
    const std::string testo(riga.linea().fino_al_locatore());
    // The marker is appended after the library line's text up to its locator.
    return RigaLocatori{testo + (diverso ? " *" : " <---"), std::string(riga.call()),
                        std::string(riga.locatore())};
}

RigaLocatori RigaLocatori::da_book(const VoceBook& voce) {
    return RigaLocatori{std::string(12, ' ') + voce.riga(), std::string(voce.colonna_call()),
                        std::string(voce.locatore())};
}

RigaLocatori RigaLocatori::ricerca_in(std::string_view quadrato) {
    // The call is left empty and the locator holds the square, so a heading still carries the
    // square searched.
    return RigaLocatori{"            ricerca in  " + std::string(quadrato), "", std::string(quadrato)};
}

RigaLocatori RigaLocatori::intestazione(std::string testo) {
    return RigaLocatori{std::move(testo), "", ""};
}

} // namespace volpe
