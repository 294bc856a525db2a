#pragma once
// One station's QSOs on the map (a click on `Lista_partecipanti`): a mark on the station's own locator, a
// mark on every locator it worked and, unless only points are asked for, a blue line from the station to each
// of them; on Maps 1 and 2 the borders of the large fields when "Field" is ticked.
//
// A worked locator that cannot be placed on the map shown (it fails the locator rule, or its field is
// outside the map's tables) is skipped, mark and line; a station whose own locator cannot be placed, or that
// the station list no longer holds, draws nothing. A missing station list or total library gives the message
// " Nessun log su questa frequenza " and the program goes on with what was drawn so far; a file that exists
// but cannot be read gives the error trap's message (line 0) naming the file and its cause.

#include "contest/contest_paths.h"
#include "map/map_commands.h"
#include "map/stato_mappa.h"

#include <optional>
#include <string>

namespace volpe::mappe {

struct OpzioniStazione {
    std::string call; // the station chosen in the list
    std::string categoria;
    bool no_reset = false;   // Check1 "NO reset map": draw over what the map shows
    bool solo_punti = false; // Check_line "Solo punti": marks only, no lines
    bool field = false;      // check_Field: the field borders (Maps 1 and 2)
    Mappa mappa = Mappa::Mappa1;
};

struct RisultatoDisegno {
    Comandi comandi;
    std::optional<std::string> messaggio; // to show after the drawing
};

// Map 3 takes its sub-square offsets through `stato` (which keeps them); Maps 1 and 2 leave it as it was.
RisultatoDisegno Lista_partecipanti_Click(const ContestPaths& paths, const OpzioniStazione& o,
                                          StatoMappa& stato);

} // namespace volpe::mappe
