#pragma once
// A row of `Lista_locatori`: what another log or the call book says of the call of the doubt in view (a call
// and its locator), or a heading of the look-ups that fill the list. The verdicts take the call and the
// locator of a row from its fields; a heading names no call, and no locator but the big square a locator
// look-up searched.

#include "contest/call_book.h"
#include "contest/store_snapshot.h"

#include <string>
#include <string_view>

namespace volpe {

struct RigaLocatori {
    std::string testo;
    std::string call;     // the call the row names (12 characters), empty for a heading
    std::string locatore; // its locator, empty for a heading

    // Another log's QSO with the call: its library line's titolare, worked call and locator,
    // then " *" when its locator differs from the doubt's, " <---" when it agrees.
    static RigaLocatori da_libreria(const RigaLibreria& riga, bool diverso);
    // A call-book row (call 1-12, locator 13-18) after twelve blanks.
    static RigaLocatori da_book(const VoceBook& voce);
    // The heading of a locator look-up: "ricerca in " and the big square searched, which the map shows.
    static RigaLocatori ricerca_in(std::string_view quadrato);
    // Any other heading or separator.
    static RigaLocatori intestazione(std::string testo);
};

} // namespace volpe
