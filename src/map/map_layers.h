#pragma once
// The layers of the map panel ("Mostra", "Esegui" and "Show"): every locator worked, the stations that sent
// a log, every square worked and the frame of the large fields, drawn in this order over what the map
// already shows, while the grid `Grid_field` counts the marks of each of twelve fields.
//
// `esegui` reads the work files of the statistics run and the station list of the contest folder and returns
// what the window does with them: the draw commands, the grid column as last written, the caption of
// `titolo`, the entries of `Lista_partecipanti` and the message, if any. What was drawn before an error
// stays; the message then closes the run. Every file is read whole and closed before its layer draws, so a
// run stopped by an error leaves nothing open for the next one.

#include "contest/contest_paths.h"
#include "map/map_commands.h"
#include "map/stato_mappa.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace volpe::mappe {

// The slot counter of the layers is a 16-bit integer: a file of more lines stops the run with the overflow
// message (error 6) at the layer's step.
inline constexpr long kIndiceMappaMassimo = 32767;

inline constexpr std::string_view kMsgNessunLog = " Nessun log su questa frequenza ";
inline constexpr std::string_view kCodaMappe = "     Contatta il fornitore del software";
// What a map does not draw from stores that are not coherent (coerenza_archivi.h).
inline constexpr std::string_view kMsgNonDisegnate = " Le stazioni non sono state disegnate sulla mappa.";

inline constexpr std::string_view kTitoloLocatori = "Locator on air";
inline constexpr std::string_view kTitoloPartecipanti = "Partecip. in";
inline constexpr std::string_view kTitoloQuadrati = "Square in";

// The three band texts of `frequenza`.
inline constexpr std::string_view kBanda144 = "144 Mhz";
inline constexpr std::string_view kBandaLP = "144 LP";
inline constexpr std::string_view kBandaMS = "144 MS";

struct OpzioniMostra {
    std::string frequenza{kBanda144};
    bool tutti = false;        // Check_tutti: the locator layer
    bool partecipanti = false; // Check_part: the station layer
    bool squares = false;      // check_squares: the square layer (Maps 1 and 2)
    bool field = false;        // check_Field: the field frame (Maps 1 and 2)
    Mappa mappa = Mappa::Mappa1;
    bool pulisci_prima = false; // "Show": hide the labels and clear the drawing first
};

// An entry of `Lista_partecipanti`: the station it names, and the text the list shows for it (the call in its
// twelve-character column, then the category).
struct VocePartecipante {
    std::string call; // blanks trimmed
    std::string categoria;
    std::string testo;
    bool operator==(const VocePartecipante&) const = default;
};

struct RisultatoMostra {
    Comandi comandi;
    // Column 1 of `Grid_field`, rows 0 to 12, as last written (every run writes it at least once).
    std::array<long, kRigheGriglia> griglia{};
    std::optional<std::string> titolo;                               // set when a layer ran
    std::optional<std::vector<VocePartecipante>> lista_partecipanti; // set when the station layer ran
    std::optional<std::string> messaggio;                            // to show after the drawing
};

// One run over the layers ticked in `o`. `stato` keeps the conversion values from one run to the next.
RisultatoMostra esegui(const ContestPaths& paths, const OpzioniMostra& o, StatoMappa& stato);

} // namespace volpe::mappe
