#pragma once
// A QSO of the station under check as two lists of the console show it: the locator doubts (`Lista_dubbi`)
// and the unique calls (`Call_unici`). The row is the station's library line up to the points (titolare,
// worked call, locator, points), then the QSO's number in the station's log; the verdicts take the call, the
// locator and the number from its fields.

#include "common/km.h"
#include "contest/store_snapshot.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace volpe {

struct QsoDellaStazione {
    std::string titolare;   // 1-12: the station's call as its library line writes it
    std::string call;       // 13-24: the worked call, also the partner call (12 characters)
    std::string locatore;   // 25-30: the worked locator
    std::string punti;      // 31-35: the km as the library writes them, with their leading blank
    std::size_t numero = 0; // the QSO's number in the station's log, from 1

    // The QSO of the station's library line `riga` (`tracciato_lib_banda`), number `numero` (a short line
    // leaves the later fields shorter; the row pads them).
    static QsoDellaStazione di(std::string_view riga, std::size_t numero);
    static QsoDellaStazione di(const RigaLibreria& riga, std::size_t numero) { return di(riga.riga, numero); }

    // The fields blank-filled to their widths (35 characters), then the number with its leading blank.
    std::string testo() const;
    // The km as a number (0 when the field holds none).
    Km km() const;
    // The worked call without trailing blanks.
    std::string call_lavorato() const;
    // The QSO's number as an error-list entry takes it: at least three digits ("007", "012", "1234").
    std::string numero_voce() const;
};

} // namespace volpe
