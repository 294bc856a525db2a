#pragma once
// The messages of the per-station check (Windows-1252 bytes, "\r" line breaks).

#include <string>
#include <string_view>

namespace volpe::msg_stazione {

// The start question names the station of the row chosen: " Inizio il controllo di <call> ?" (the header
// row, no station, " Inizio il controllo ?").
inline constexpr std::string_view kInizioControllo = " Inizio il controllo";
inline constexpr std::string_view kInizioDi = " di ";
inline constexpr std::string_view kInizioFine = " ?";
inline std::string domanda_inizio(std::string_view call) {
    std::string d(kInizioControllo);
    if (!call.empty())
        d.append(kInizioDi).append(call);
    return d.append(kInizioFine);
}
inline constexpr std::string_view kInizioTitolo = " Controllo call";
inline constexpr std::string_view kGiaControllato =
    "Questo call \xE8 gia stato controllato. Vuoi azzerare e ricalcolare ? \r"
    "        (se vuoi verificare ancora questo log,  premi SI)           ";
inline constexpr std::string_view kGiaControllatoTitolo = "Verifica errori";
inline constexpr std::string_view kReportCancellato =
    " A T T E N Z I O N E  il report degli errori \xE8 stato cancellato e \r"
    " non verr\xE0 registrato se non si porta a termine il controllo.\r"
    " I dati in classifica saranno sovrascritti al termine del controllo";
inline constexpr std::string_view kListaErroriAssente =
    " Attenzione , il file degli errori del call selezionato\r"
    " non \xE8 stato trovato, accertarsi che non sia stato cancellato\r"
    " o rinominato. \r"
    " \xE8 necessario calcellarlo dalla classifcica e ricaricarlo.";
inline constexpr std::string_view kLocatoreErratoTitolo = " LOCATORE ERRATO";
inline constexpr std::string_view kSenzaLocatoriErrati = " Log senza locatori errati ";
inline constexpr std::string_view kErroreControlTime =
    " c'\xE8 un errore nel modulo controll time. controllo non terminato";
inline constexpr std::string_view kCodaDriver = "\r       28 Contatta il fornitore del software";
inline constexpr std::string_view kDevicaricare = " Devi caricare una classifica di banda.";
inline constexpr std::string_view kAbbandonaControllo1 = " Il controllo di ";
// Each phrase on a line of its own: a box breaks a longer line where it must, in the middle of a phrase.
inline constexpr std::string_view kAbbandonaControllo2 =
    " non \xE8 terminato.\r"
    " Vuoi abbandonarlo ?\r"
    " Gli errori prenotati per questa stazione saranno cancellati\r"
    " e la stazione rester\xE0 da controllare.";
inline constexpr std::string_view kAbbandonaControlloTitolo = "Controllo in atto";
inline constexpr std::string_view kNessunControllo =
    " Nessun controllo in corso.\r"
    " Si pu\xF2 fare solo durante il controllo di una stazione:\r"
    " clicca sul call che vuoi controllare e verificare.";
inline constexpr std::string_view kUniciSaltati = " Il controllo dei call unici e dei NOT in LOG\r"
                                                  " di questa stazione \xE8 stato saltato con SALTA.\r"
                                                  " Prosegui con il controllo dei numeri ricevuti.";
// A stage button pressed out of turn, or again while its own rows wait: the rows that wait, on a line of
// their own (" Ci sono righe che attendono un verdetto:", " 2 dubbi di locatore e 1 errore di orario.") and
// the advice, or the step whose turn it is. Each phrase on its line, so that no box breaks one.
inline constexpr std::string_view kRigheInAttesa = " Ci sono righe che attendono un verdetto:\r ";
inline constexpr std::string_view kDecidiPrima = ".\r Decidile prima di passare a un altro controllo.";
// The button of the stage in hand pressed again while its rows wait: they are listed already.
inline constexpr std::string_view kGiaElencate =
    ".\r Questo controllo le ha gi\xE0 elencate:\r decidile con i pulsanti accanto alla lista.";
inline constexpr std::string_view kTurnoUnici =
    " Ora tocca alla verifica dei call unici: premi 'verifica UNICI'.";
inline constexpr std::string_view kTurnoRapporto =
    " Ora tocca al controllo dei numeri ricevuti: premi 'check n\xB0'.";
inline constexpr std::string_view kTurnoConferma =
    " I controlli di questa stazione sono finiti: premi 'Aggiorna classifica'.";
inline constexpr std::string_view kCategoriaCompletata = " Il controllo di questa categoria \xE8 completato ";
inline constexpr std::string_view kConsideraValido = " Vuoi considerare valido il qso ?";
inline constexpr std::string_view kConsideraValidoTitolo = "Call valutato errato";
inline constexpr std::string_view kLocatoreSbagliato =
    " \xE8 SBAGLIATO  controlla numeri e lettere\r"
    " non ci possono essere numeri oltre ai due centrali, "
    "verifica la lettera O con lo zero \r"
    " le lettere valide sono da AA a XX, non validi Y e Z\r"
    " Verifica se il qso \xE8 stato decurtato in inserimento "
    "log , in questo caso consideralo qso valido perch\xE8 "
    "gi\xE0 tolti i punti del qso\r"
    " con questo locatore errato non si potranno fare delle "
    "ricerche di altri call su questo locatore inesistente";
inline constexpr std::string_view kLabel3 =
    "call in esame          ha collegato               nel locator     qrb     n qso";

} // namespace volpe::msg_stazione

namespace volpe::msg_stazione {

inline constexpr std::string_view kNoConnessione =
    " Spiacente ma non c'\xE8 un collegamento a internet attivo.";
inline constexpr std::string_view kCallNonCercabile =
    " Il call selezionato contiene caratteri non ammessi:\r la pagina di ricerca non viene aperta.";
inline constexpr std::string_view kLocatoreNonMappabile =
    " Il locatore selezionato non \xE8 valido:\r la mappa non viene aperta.";

} // namespace volpe::msg_stazione
