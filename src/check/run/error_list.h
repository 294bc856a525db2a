#pragma once
// A station's error list and the booking of one confirmed error into it.
//
// The list is Field_day/<categoria>/<call with "/" as "_"> Lista errori.err (`percorso_lista_errori`), its
// lines in the layout of contest/error_list_file.h, one entry a line as contest/error_list_entry.h lays it.
//
// Every check books through `prenota_errore`, one transaction: the one-penalty test, the append, then the
// station's figures (errors, km lost, final score, percentage), its rebuilt classification row with the ODX
// mark, and the refresh of the error-list view. A booking that is refused or fails changes nothing but the
// message it shows: no line, no figure, no row, no ODX mark. A missing list is first re-created with a
// header naming the station under check.
//
// A booking acts only on the station whose check is in progress (`StationDriver::controllo_aperto`): before
// a station is taken, or once its score block closed its list, it is refused with a message. Every booking
// written marks the classification as to be saved.

#include "check/run/station_driver.h"
#include "contest/error_list_file.h"

#include <string>
#include <string_view>
#include <vector>

namespace volpe {

// The rule by which an earlier entry refuses a booking (`call_gia_penalizzato`).
enum class RegolaPenalita {
    Partner,       // any line whose columns 8-19, trimmed, equal the partner call, trimmed
    PartnerETipo,  // a line whose columns 8-19 equal the 12-character partner and whose type matches
    NessunaPerTipo // no test (the unique-call marking)
};

// True when a line of `righe` refuses the booking. For PartnerETipo, `parola_tipo` is the type word the
// line's columns 27-42, trimmed, must equal ("errore call", "errore locator", "NOT in LOG").
bool call_gia_penalizzato(const std::vector<std::string>& righe, RegolaPenalita regola,
                          std::string_view partner, std::string_view parola_tipo = {});

// The refusal of a call or locator booking whose corrected value `valore` is the one logged; `parola_tipo`
// ("errore call", "errore locator") names what was corrected.
std::string messaggio_corretto_uguale(std::string_view parola_tipo, std::string_view valore);

// The six-piece refusal text: `primo_pezzo` is the first piece (" Il call " + call + " è già presente
// sulla lista degli errori " in most bookings); `quinto_blank` makes the empty fifth piece a single blank.
std::string messaggio_rifiuto(std::string_view primo_pezzo, bool quinto_blank = false);
// The usual first piece for a call.
std::string primo_pezzo_rifiuto(std::string_view call);
// The first piece of the locator frame's call booking: the call between wider gaps.
std::string primo_pezzo_rifiuto_largo(std::string_view call);

// One booking.
struct Prenotazione {
    // The partner call as the rule compares it (and, trimmed, as the ODX test compares it).
    std::string partner;
    RegolaPenalita regola = RegolaPenalita::Partner;
    std::string parola_tipo;
    // The message shown when an earlier entry refuses the booking.
    std::string messaggio_rifiuto;
    VoceErrore voce;
    // A call or locator booking: the value the station logged and the value chosen as correct. The same value
    // (blanks and case aside) is no error: the booking is refused with its message, nothing written.
    std::string valore_registrato;
    std::string valore_corretto;
    // The km deducted; false `penalizza` (the unique-call marking) writes the entry and changes no figure.
    Km km;
    bool penalizza = true;
    // The tail of the unexpected-error message, and the texts shown for a denied or a busy list (empty: the
    // usual ones).
    std::string coda_errore;
    std::string messaggio_protetto;
    std::string messaggio_in_uso_fine;
    // Whether a denied (75) or a busy (33) list has its own message; without it the error gets the
    // unexpected-error message like any other.
    bool messaggio_75 = true;
    bool messaggio_33 = true;
};

enum class EsitoPrenotazione { Scritta, Rifiutata, Fallita };

// Books one error against the station under check (`run.stazione`), the one function that books: refuses when
// no check of it is open or when the corrected value is the one logged, reads the list (re-creating it when
// missing), tests the rule, appends the entry with the next ordinal, then updates the figures, the row
// (`evidenzia`, red on light grey), `QRB_ufficiale_finale` and, when `List_errori` shows, the error-list view
// with its last line selected. A refusal shows its message; a failure its message (error 75 for a list that
// may not be written, 33 for one in use, the unexpected-error message otherwise). Neither changes anything
// else.
EsitoPrenotazione prenota_errore(StationRun& run, const Prenotazione& p);

// The six header lines written when the list of the station under check is missing
// (`IntestazioneListaErrori::ricreata`): the contest's name and year, the station's call, locator and claimed
// score, the classification's category.
std::vector<std::string> intestazione_ricreata(const StationRun& run);

} // namespace volpe
