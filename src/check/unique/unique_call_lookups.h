#pragma once
// What the unique-call frame looks things up in, and the four look-ups of a unique call: everything the
// other stations worked in its locator (`cerca_su_tutto`), the foreign-log lines of the call
// (`cerca_unico_nei_log_esteri`), the call book's similar calls and the call's own declaration
// (`riempi_lista_simili`), and every QSO of the Italian logs in its big square (`ric_in_quel_locatore`).
// Each changes the frame and the verdict's values it is given and nothing else; one that arms the search in
// another station's log returns the call armed, for the engine to hand to the searches.

#include "check/run/lista_simili.h"
#include "check/run/qso_della_stazione.h"
#include "check/run/reference_archives.h"
#include "check/unique/dati_verdetto.h"
#include "check/unique/frame_unici.h"
#include "check/unique/unique_calls_check.h"
#include "contest/station_list.h"
#include "contest/store_snapshot.h"
#include "contest/total_library.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace volpe {

// The similar-calls row of a line of the foreign library (laid out as the total library): characters 1-12,
// 13-18, a blank, 28-33 and " log est.". It names the line's titolare.
RigaSimile riga_libreria_estera(std::string_view riga);

// A row of the foreign-log table: a foreign log's whole line and its call (12 characters).
struct RigaLogEstero {
    std::string riga;
    std::string call;
};

struct DatiUnici {
    // The other logs' lines (every usable line of another titolare), in file order.
    const AltreRighe& altre;
    // The call book.
    const ReferenceArchives& archivi;
    // The total library (Italian lines, then the foreign library's): the snapshot's.
    const ElencoLibreriaTotale& libreria;
    // The station list: the snapshot's, read for this look-up and not kept.
    const ElencoPartecipanti& partecipanti;
    std::string call_in_esame;
    int opz_massimo_5 = 0;
    bool visualizza_messaggi = false;
    // The foreign-log table. No step of the program fills it, so it stays empty.
    std::vector<RigaLogEstero> log_esteri{};
};

// A `lista_call_unici` row of a total-library line: locator, four blanks, worked call, the titolare's first
// ten characters, then `coda`.
RigaLocatoreUnico riga_locatore(std::string_view riga, std::string_view coda = {});

// Adds a row to `lista_call_unici`, which keeps its rows in ascending order of their text.
void aggiungi_ordinata(std::vector<RigaLocatoreUnico>& lista, RigaLocatoreUnico riga);

// The look-ups that list similar calls put them in `simili` (the rows of `Lista_simili`).
void cerca_su_tutto_Click(FrameUnici& f, const DatiVerdetto& v, ElencoScelto<RigaSimile>& simili,
                          const DatiUnici& d);
void cerca_unico_nei_log_esteri(FrameUnici& f, DatiVerdetto& v, ElencoScelto<RigaSimile>& simili,
                                const DatiUnici& d, const QsoDellaStazione& voce);
// `voce_selezionata`: a `Call_unici` entry is selected (without one nothing is listed).
void riempi_lista_simili(FrameUnici& f, DatiVerdetto& v, ElencoScelto<RigaSimile>& simili, const DatiUnici& d,
                         bool voce_selezionata);
void ric_in_quel_locatore_Click(FrameUnici& f, const DatiVerdetto& v, const DatiUnici& d);

// The `Call_unici` entry `voce` taken: its call (trailing blanks removed), its locator and its km for the
// verdicts, the hint of both in the frame.
void prendi_voce(FrameUnici& f, DatiVerdetto& v, const QsoDellaStazione& voce);

// The click on a row of `lista_call_unici` (its chosen row): the partner-log search is offered when the row's
// call sent a log. Returns the call to arm it with (nullopt when none is).
[[nodiscard]] std::optional<std::string> lista_call_unici_Click(FrameUnici& f,
                                                                const ElencoPartecipanti& partecipanti);

// Offers the partner-log search for `call` (trailing blanks removed) when a station-list line carries it, and
// returns it: the call the unique stage arms the searches with. Otherwise puts the search out of reach and
// returns nullopt (the searches keep the call they hold).
[[nodiscard]] std::optional<std::string> prepara_ricerca_log(FrameUnici& f, const std::string& call,
                                                             const ElencoPartecipanti& partecipanti);

} // namespace volpe
