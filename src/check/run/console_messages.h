/*
 * Holds the texts the check console shows in its dialogs and captions as constexpr string_view
 * constants, plus two inline builders, riga_tagliata and passo6_da_ripetere, that join fixed text
 * with values into a std::string. The console's handlers pick a constant to fit the case: the
 * option menus show kCheck5Impossibile or the time-check texts, and the store checks pass
 * kNessunaControllabile, kNonControllabile, kNonControllabili or kNonSalvabile as the closing line
 * of a refusal. The save shows kCaricareClassifica, kPunteggioAzzerato or passo6_da_ripetere, and
 * hands kCodaOrdina to its error report.
 */
#pragma once
// The check console's messages (Windows-1252 bytes, "\r" line breaks).

#include <cstddef>
#include <string>
#include <string_view>

namespace volpe::msg_console {

// Warnings for leaving the console with work in hand; the leading and trailing blanks are part of
// the texts as the dialogs show them.
inline constexpr std::string_view kDeviSalvare = " DEVI SALVARE E ORDINARE LA CLASSIFICA PRIMA DI USCIRE";
inline constexpr std::string_view kFinisciControllo = " Devi finire il controllo in atto prima di uscire ";
inline constexpr std::string_view kDatiNonSalvati =
    " Attenzione, i dati non sono stati salvati\r      verranno persi tutti i controlli";
inline constexpr std::string_view kVaiASoloClassifica =
    " Clicca sul pulsante in basso a destra 'SOLO CLASSIFICA'";

// The escapes such as \xF9 are single bytes, so this text must reach the dialog byte for byte and
// not be re-encoded on the way.
inline constexpr std::string_view kNomeContest =
    "Devi indicare il nome del contest prima dei controlli.\r Da Men\xF9  ---->  File ---> Nome contest.";
inline constexpr std::string_view kClassificaCorrotta = "Classifica corrotta o non valida, controlla";
inline constexpr std::string_view kFileCorrotto = " File classifica corrotto o non valido. ";
inline constexpr std::string_view kFileNonValido = " File classifica non valido. ";
// A station row shorter than a filed row (the file was cut short, or a row damaged): the file, the line and
// its length.
inline std::string riga_tagliata(std::string_view file, std::size_t linea, std::size_t lunghezza,
                                 std::size_t attesa) {
    // The corrupt-file text comes first and "\r" starts the details on a new line:
    // riga_tagliata("a.txt", 12, 40, 58) gives " File classifica corrotto o non valido. \r file:
    // a.txt - riga 12 tagliata (40 caratteri invece di almeno 58)".
    return std::string(kFileCorrotto) + "\r file: " + std::string(file) + " - riga " + std::to_string(linea) +
           " tagliata (" + std::to_string(lunghezza) + " caratteri invece di almeno " +
           std::to_string(attesa) + ")";
}
inline constexpr std::string_view kObbligoRicarica = " E' obbligatorio ricaricare la classiifca ";

// A save that changed the row of `call` in a classification step 6 had already scored: the category's
// multipliers and totals no longer hold until step 6 is run again.
inline std::string passo6_da_ripetere(std::string_view categoria, std::string_view call) {
    // The category is copied once because it appears twice in the text, in the first line and in
    // the last.
    const std::string cat(categoria);
    // salva_e_ordina builds this when classifica_.passo6_superato() names a call. For category
    // "1A" and call "ABC" it gives three "\r"-separated lines: the category's step 6 scores, the
    // changed row of ABC, and the order to run step 6 for 1A and save before step 7.
    return " La classifica " + cat +
           " aveva gi\xE0 i punteggi del punto 6 (moltiplicatori e totali).\r"
           " La riga di " +
           std::string(call) +
           " \xE8 cambiata e non ha pi\xF9 moltiplicatore n\xE9 totale.\r"
           " Esegui di nuovo il punto 6) Moltiplicatori per la categoria " +
           cat + "\r e salva la classifica prima di esportarla con il punto 7.";
}

// What the console does not do with a damaged category pool (msg_pool), or for stations it has no line of.
inline constexpr std::string_view kNessunaControllabile =
    "Nessuna stazione pu\xF2 essere controllata finch\xE9 il file non \xE8 ripristinato.";
// segnala_pool_categoria uses the plural when more than one station of the category has no pool
// rows and kNonControllabile when exactly one has none; pool_in_ordine_per always uses the
// singular.
inline constexpr std::string_view kNonControllabili =
    "Non possono essere controllate finch\xE9 il file non \xE8 ripristinato.";
inline constexpr std::string_view kNonControllabile =
    "La stazione non pu\xF2 essere controllata finch\xE9 il file non \xE8 ripristinato.";
// salva_e_ordina passes this to archivi_in_ordine, so a refusal is shown before any write and the
// save returns with the file untouched.
inline constexpr std::string_view kNonSalvabile =
    "La classifica non pu\xF2 essere salvata finch\xE9 il file non \xE8 ripristinato: nessun file \xE8 stato "
    "scritto.";

// Shown by salva_e_ordina when the saved station was skipped with "SALTA", after it hides
// Controllo_terminato.
inline constexpr std::string_view kPunteggioAzzerato =
    " IL punteggio \xE8 stato azzerato perch\xE8 non \xE8 stato effettuato \r"
    " il controllo dei call unici / errori e il controllo dei not in log\r"
    " Prima di eseguire altre attivit\xE0 sar\xE0 necessario completare il controllo";

// Check5_Click shows this when archivi_.dati().book_presente is 0, then turns the option and its
// tick back off.
inline constexpr std::string_view kCheck5Impossibile = " Impossibile attivare questa opzione. \r"
                                                       " Non c'\xE8 il file Volpe_Book.bin oppure \r"
                                                       " non \xE8 ancora stato caricato:\r"
                                                       " Quando clicchi su un call questa opzione si attiva "
                                                       "automaticamente\r"
                                                       " e la puoi disattivare se vuoi";
// This text and kOrarioDisattivo are shown by no_control_time_Click only while
// spunte_.visualizza_messaggi() holds; the caption changes either way.
inline constexpr std::string_view kOrarioAttivo =
    " il Check dell' orario sar\xE0 attivo dal prossimo controllo";
inline constexpr std::string_view kOrarioDisattivo =
    " il Check dell' orario sar\xE0 disattivato dal prossimo controllo";

inline constexpr std::string_view kArchivioInternoAssente = " Archivio interno assente";
inline constexpr std::string_view kArchivioAssente = " ARCHIVIO ASSENTE ";
// The line under the message that names a call book that cannot be read or decoded.
inline constexpr std::string_view kSenzaBook =
    "\r L'archivio call non \xE8 usato: il controllo prosegue senza.";
inline constexpr std::string_view kPartecipantiAssente = " Lista Partecipanti assente ";
inline constexpr std::string_view kLibreriaAssente = " libreria totale assente ";
inline constexpr std::string_view kCercaPrompt = " Scrivi il CALL da cercare o LOCATOR ";
inline constexpr std::string_view kCercaTitolo = "Ricerca call";
inline constexpr std::string_view kCallNonTrovato = " Call no found";

inline constexpr std::string_view kNessunErrore = " NON ci sono errori da visualizzare";
inline constexpr std::string_view kCallNonAmmesso =
    " Il call della stazione contiene caratteri non ammessi:\r la sua lista errori non pu\xF2 essere letta.";
// Shown by salva_e_ordina when no rows or no file name are in hand; the save then stops before
// writing.
inline constexpr std::string_view kCaricareClassifica = " \xE8 necessario caricare una classifica";
inline constexpr std::string_view kRicaricaClassifica =
    " \xE8 stato inserito un log, \xE8 oppurtuno ricaricare la classifica";
inline constexpr std::string_view kRileggereDopoCancellazione =
    " \xE8 necessario rileggere la classifica aggiornata dopo una cancellazione";
// The text ends on "in :" with no path of its own; kClassificaAssenteFine begins with "\r", so it
// starts on a fresh line after whatever is placed between the two.
inline constexpr std::string_view kClassificaAssente =
    " ATTENZIONE. Il file della classifica \xE8 assente. \r"
    " Il file \xE8 stato spostato, rinominato o cancellato, \r"
    " \xE8 opportuno controllare. il file \xE8 fondamentale per il programma\r"
    "   \r"
    " il file mancante era in :";
inline constexpr std::string_view kClassificaAssenteFine =
    "\r  \r IMPOSSIBILE PROSEGUIRE . PROGRAMMA TERMINATO";

// Tails of the unexpected-error message, one per procedure.
inline constexpr std::string_view kCodaNasondi = "  30 Contatta il fornitore del software";
// Each tail closes the unexpected-error report of one procedure; salva_e_ordina passes kCodaOrdina
// to riporta_errore together with its current step counter.
inline constexpr std::string_view kCodaCaricoVeloce = "  567 new carico.  Contatta il fornitore del software";
inline constexpr std::string_view kCodaOrdina = "     Contatta il fornitore del software";
inline constexpr std::string_view kCodaArchivi = "    5 Contatta il fornitore del software";
inline constexpr std::string_view kCodaVisArchivio = "    8 Contatta il fornitore del software";
inline constexpr std::string_view kCodaListaErrori = "   29 Contatta il fornitore del software";
inline constexpr std::string_view kCodaSoloClassifica = "   31 Contatta il fornitore del software";

// Captions.
inline constexpr std::string_view kOrarioDisattivoLabel = "Controllo orario DISATTIVO";
// no_control_time_Click sets this caption on a green background when the time check comes on, and
// kCheckTimeDisattivato on red when it goes off.
inline constexpr std::string_view kOrarioAttivoLabel = " Controllo orario ATTIVO";
inline constexpr std::string_view kCheckTimeDisattivato = " Check time DISATTIVATO";
inline constexpr std::string_view kConfErrTime = "conf. errore Time a :";
inline constexpr std::string_view kConfErrRst = "Conf. errore RST a :";
// The map button with no locator to show (no station in hand).
inline constexpr std::string_view kVediLocatore = "Visualizza sulla mappa il locatore : ";

} // namespace volpe::msg_console
