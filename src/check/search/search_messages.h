/*
 * Every member is a constexpr string_view over a literal, so each text lives for the whole run and
 * costs nothing to hand around. Each \xE8 is a single Windows-1252 byte, not a UTF-8 sequence, and
 * each \r inside a text breaks the shown message onto a new line.
 */
#pragma once
// The searches' own texts (Windows-1252): messages, the tails of their unexpected-error messages, and the
// fixed rows they add to the two log lists.

#include <string_view>

namespace volpe::msg_ricerca {

// The tails differ only in their leading spaces and number, so one shared unexpected-error message
// still tells which search raised it. The spacing is part of the shown text.
inline constexpr std::string_view kCodaCercaQso2 = "  081 Contatta il fornitore del software";
inline constexpr std::string_view kCodaCercaQso3 = "    765  Contatta il fornitore del software";
inline constexpr std::string_view kCodaConLike = "  090 Contatta il fornitore del software";
inline constexpr std::string_view kCodaSenzaLike = "   111 Contatta il fornitore del software";
inline constexpr std::string_view kCodaLogPartner = "   17 Contatta il fornitore del software";
// This tail alone carries no number, only spaces.
inline constexpr std::string_view kCodaCallDaCercare = "     Contatta il fornitore del software";
inline constexpr std::string_view kCodaNonelui = "    2 Contatta il fornitore del software";

// " il log di " & call & kNonPervenuto
inline constexpr std::string_view kIlLogDi = " il log di ";
// The \r splits the message, so the call shown before it stays on the first line.
inline constexpr std::string_view kNonPervenuto = " non \xE8 pervenuto \r oppure manca file di banda";
inline constexpr std::string_view kNonRisultano = " NON risultano altri qso in log con ";
// Ends right after its last \r, so whatever text follows it starts on a new line.
inline constexpr std::string_view kPartecipantiMancanti =
    " Attenzione \xE8 mancante un file importantissimo per il programma.\r"
    " E' la lista dei partecipanti italiani. Impossibile continuare.\r"
    " Il file si chiama ' Ita_partecipanti.it ' e deve essere nella directory \r";
inline constexpr std::string_view kPartecipantiMancantiCoda =
    " Se \xE8 stato cancellato devi reinserire tutti log.";
inline constexpr std::string_view kPoolMancante =
    " manca un file fondamentale per il programma.\r il file \xE8 'Ita_somma_qso'. Programma terminato";
inline constexpr std::string_view kQsoNonEsiste = "  Il qso NON esiste sul log di ";
inline constexpr std::string_view kProblemaProgramma = "      questo \xE8 un problema del programma.";
// These row texts are added to the log lists as they stand, and their leading spaces indent them
// under the QSO rows.
inline constexpr std::string_view kLogNonVisualizzabile = "  LOG non VISUALIZZABILE in questa finestra";
inline constexpr std::string_view kAltraCategoria = "  partecipa in altra categoria";
inline constexpr std::string_view kNonPervenutoRiga = "                 (oppure non \xE8 pervenuto)";
inline constexpr std::string_view kVerificaOrario =
    " verifica se hanno lo stesso orario di qso e progressivi.";

// The caption as designed, with no call after it.
inline constexpr std::string_view kCaptionCercaSuLogDesign = "cerca su log di";

} // namespace volpe::msg_ricerca
