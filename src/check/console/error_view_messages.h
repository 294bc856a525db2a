/*
 * Fixed texts and text builders for the error views' dialogs, labels and placeholder lines. The
 * builders copy their string_view arguments into std::string so the pieces can be joined with +,
 * and splice calls and numbers into fixed text. In the views' calls, c is the station under check,
 * p the partner, and n or n1 a QSO number taken from the row.
 */
#pragma once
// The messages of the side-by-side views of the time, report and province rows (Windows-1252 bytes, "\r"
// line breaks).

#include <string>
#include <string_view>

namespace volpe::msg_viste {

// Paired with kVisualizzaLog in the dialog call when a row of the time, report or province list is
// clicked with none chosen.
inline constexpr std::string_view kDeviSelezionare = "Devi selezionare il qso da visualizzare";
inline constexpr std::string_view kVisualizzaLog = "Visualizza LOG";
// Differs from the next only by its trailing space: the view button shows this one, and the
// unique-call log shows the next when no unique call is chosen.
inline constexpr std::string_view kSelezionaUnQso = " Seleziona un qso";
inline constexpr std::string_view kSelezionaUnQsoUnici = " Seleziona un qso ";
inline constexpr std::string_view kRiepilogo = " il tempo intercorso fra il primo qso e";
// Tails handed to in_trap with the step counter: this one by the row clicks of both lists, the
// next by the unique-call log.
inline constexpr std::string_view kCodaVista = "    3 Contatta il fornitore del software";
inline constexpr std::string_view kCodaLogCall = "   10  Contatta il fornitore del software";

// Shown when the row's QSO number is past the station's QSO count; P is the partner, C the station
// under check.
inline std::string numero_oltre(std::string_view p, std::string_view c) {
    const std::string P(p), C(c);
    return " Il numero di qso ricevuto da " + P + " \xE8 maggiore dei qso totali \r di " + C +
           ". Se il qso \xE8 nella categoria 6 ore il qso potrebbe\r essere stato fatto fuori contest da " +
           C + ".\r Oppure, errore di ricezione di " + P +
           ". ( ma a noi non interessa)\r Controlla solo il numero "
           "ricevuto da " +
           C + " e il trasmesso da " + P;
}

// Only the station's call is spliced in, at two places; shown when the station's chosen QSO of a
// time row does not name the partner.
inline std::string non_corrisponde_tempo(std::string_view c) {
    return "  il qso evidenziato non corrisponde al qso selezionato. \r  Possibili cause: \r  il numero "
           "ricevuto "
           "dal corrispondente \xE8 errato,  \r  \r  IL QSO E' DOPPIO IN UNO DEI DUE LOG. \r  Molti log "
           "esteri "
           "considerano il primo qso ''DOPPIO'' e\r  il secondo qso QUELLO VALIDO. Controlla con l'orario\r  "
           "Oppure \r  Il primo qso non \xE8 stato portato a termine, e non registrato a log da " +
           std::string(c) +
           "\r  sucessivamente \xE8 stato collegato, ma sul log del corrispondente il qso \xE8 doppio.\r  "
           "Oppure "
           "\r  Il corrispondente ha collegato due volte" +
           std::string(c) + "\r  ma in uno dei due qso ha sbagliato a scrivere il call.\r   ";
}

// Shown when the station's chosen QSO of a report row does not name the partner.
inline constexpr std::string_view kNonCorrispondeRapporto =
    "Il qso evidenziato non corrisponde al qso selezionato. \r  \rI numeri dati e ricevuti sono stati "
    "sbagliati "
    "da entrambi i call. \roppure puo essere che in uno dei log il qso sia doppio. \rPu\xF2 anche essere che "
    ":\rSi \xE8 collegato due volte la stessa stazione ma si scritto errato il call in uno \rdei due qso, "
    "quindi "
    "i numeri non coincidono. Verifica con l' ora dei qso.\r E S E M P I O:    \rlog IH9/QZ5XR        "
    "180616;1528;QZ7K;1;59;075;59;[034];;JN83GJ;829;;N;;        \r   \rlog di QZ7K  1 qso) "
    "180616;1528;IH9/QZ5XT;1;59;[034];59;075;;JM56XT;830;;;;     \rlog di QZ7K  2 qso) "
    "180617;1038;IH9/QZ5XR;1;59;(174);59;297;;JM56XT;830;;;;     \r  \rIl numero valido \xE8 il 034 ma fra i "
    "due call risulta 034 e 174, e il programma   \rli ritiene errati. Questo \xE8 successo perch\xE8 QZ7K "
    "nel "
    "primo qso ha scritto QZ5XT \re nel secondo QZ5XR e in teoria non sono qso doppi, ma \xE8 lo stesso OM.  "
    "  "
    "      \rConfronta se i qso sono stati fatti nello stesso orario.\r    \rCerca con i pulsanti sotto il "
    "qso "
    "con il corrispondente esatto";

// Goes into the label Lbl_qso_err, not a dialog, with the row's number as n.
inline std::string qso_non_corrisponde(std::string_view c, std::string_view n, std::string_view p) {
    return "Sul log di " + std::string(c) + " il qso n\xB0 " + std::string(n) +
           " non corrisponde al qso con " + std::string(p) +
           "  probabile qso doppio da parte di un concorrente, controlla con l' orario che sia lo stesso "
           "qso. ";
}

// Given when a line of the duplicates file names p and holds n1; doppio_esame below, when the
// station's own chosen QSO is a declared duplicate.
inline std::string doppio_estero(std::string_view c, std::string_view n1, std::string_view p) {
    return " ATTENZIONE il numero ricevuto da " + std::string(c) + " (" + std::string(n1) +
           ") corrisponde al numero \r di un qso doppio effettuato da " + std::string(p) +
           ". Il qso potrebbe essere valido \r se " + std::string(c) +
           " non avesse a log il primo qso fatto. Controlla.";
}

inline std::string doppio_esame(std::string_view c, std::string_view n1, std::string_view p) {
    return " ATTENZIONE il numero ricevuto da " + std::string(c) + " (" + std::string(n1) +
           ") corrisponde al numero \r di un qso doppio effettuato con " + std::string(p) +
           ". Il qso potrebbe essere valido \r se " + std::string(p) +
           " avesse a log il primo qso fatto con questo numero.";
}

// These feed the placeholder lines of the partner's list: not arrived when no log file can be
// read, other category and manual check when the band file holds nothing of the partner.
inline std::string log_non_arrivato(std::string_view p) {
    return " il log di " + std::string(p) + "  non \xE8 arrivato";
}
inline constexpr std::string_view kNonVisualizzabileFinestra = "  LOG non VISUALIZZABILE in questa finestra";
inline constexpr std::string_view kNonVisualizzabile = "               LOG non VISUALIZZABILE";
inline std::string altra_categoria(std::string_view p) {
    return " il log di " + std::string(p) + "  partecipa in altra categoria";
}
inline constexpr std::string_view kControlloManuale = "         ( esegui il controllo manualmente)";

} // namespace volpe::msg_viste
