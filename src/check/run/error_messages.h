/*
 * Holds the fixed texts the error checks show, as byte strings whose lines break at "\r", joined
 * piece by piece by their callers. messaggio_rifiuto builds the one-penalty refusal from the
 * kGiaPresente pieces, and messaggio_corretto_uguale builds the corrected-equals refusal from the
 * kCorrettoUguale pieces. The failure texts of a booking come from kProtetto and the kInUso
 * pieces, each followed by a cause line.
 */
#pragma once
// The messages of the error checks and the error list (Windows-1252 bytes, "\r" line breaks).

#include <string_view>

namespace volpe::msg_errori {

// The one-penalty refusal, piece by piece.
inline constexpr std::string_view kGiaPresenteInizio = " Il call ";
// Follows the call in primo_pezzo_rifiuto; its leading blank separates it from the call.
inline constexpr std::string_view kGiaPresenteFine = " \xE8 gi\xE0 presente  sulla lista degli errori ";
// The locator frame's call booking names the call between wider gaps.
inline constexpr std::string_view kGiaPresenteInizioLargo = " Il call   ";
// The wider pair used by primo_pezzo_rifiuto_largo puts more blanks on each side of the call.
inline constexpr std::string_view kGiaPresenteFineLargo = "  \xE8 gi\xE0 presente  sulla lista degli errori ";
// The refusal's second line is this run of blanks. The fifth line has no constant and is empty or
// a single blank.
inline constexpr std::string_view kGiaPresente2 = "    ";
inline constexpr std::string_view kGiaPresente3 =
    " Se con lo stesso call sono stati commessi pi\xF9 errori, ";
inline constexpr std::string_view kGiaPresente4 = " non \xE8 possibile penalizzarlo pi\xF9 di una volta. ";
// Closes both the one-penalty refusal and the corrected-equals message, each time after its own
// "\r".
inline constexpr std::string_view kGiaPresente6 = " Per proseguire considera valido il qso.";

// A call or locator booking whose corrected value is the one logged: " Il " and what it is, then the value.
inline constexpr std::string_view kCorrettoUgualeInizio = " Il ";
inline constexpr std::string_view kCorrettoUgualeMezzo = " corretto ";
// Carries its own "\r", so with the added break the corrected-equals message spans three lines.
inline constexpr std::string_view kCorrettoUgualeFine =
    " \xE8 uguale a quello registrato nel log:\r non c'\xE8 nessun errore da penalizzare.";

// Failures of a booking.
inline constexpr std::string_view kProtetto = " Il file \xE8 protetto da scrittura , accesso negato.";
// The booking appends its step counter after this piece, then kInUsoFine or the booking's own
// tail, then the cause line.
inline constexpr std::string_view kInUsoInizio = " si \xE8 verificato l'errore numero 33 alla riga ";
inline constexpr std::string_view kInUsoFine = "  dovuto al fatto che il file \xE8 in uso da altro programma";
// Tails for the unexpected-error message; they differ only in their leading number and spacing.
inline constexpr std::string_view kCodaConfErrTime = "    4 Contatta il fornitore del software";
inline constexpr std::string_view kCodaConfErrRst = "   19 Contatta il fornitore del software";
inline constexpr std::string_view kCodaConfErrPro = "   199 Contatta il fornitore del software";
inline constexpr std::string_view kCodaConvalida = "   6 Contatta il fornitore del software";
inline constexpr std::string_view kCodaAggiorna = "   22 Contatta il fornitore del software";

// The time check.
inline constexpr std::string_view kNessunQsoTrovato = "nessun qso trovato in altri log";
inline constexpr std::string_view kOrariInRegola = " gli orari rientrano nella regola 10 m.";
inline constexpr std::string_view kOraNonNumerica1 = " il qso :  ";
inline constexpr std::string_view kOraNonNumerica2 =
    " contiene un carattere che NON \xE8 un numero nel campo dell' ora  ";
inline constexpr std::string_view kSoluzionePrimo =
    " Soluzione : cancella il log, correggilo, rileggi il log e prosegui con i controlli";
inline constexpr std::string_view kSoluzioneAltri =
    " Soluzione : cancella il log, correggi il log , rileggi il log e prosegui con i controlli";
inline constexpr std::string_view kNonPuoProseguire =
    " spiacente ma il programma NON pu\xF2 proseguire, il log da correggere \xE8 di ";
inline constexpr std::string_view kCodaControlTime = "     1 Contatta il fornitore ";
inline constexpr std::string_view kDuplicatiAttivi = "Controllo orario ATTIVO-D";

// The duration summary.
inline constexpr std::string_view kDurata1 = " il tempo intercorso fra il primo qso e";
inline constexpr std::string_view kDurata2 = " l'ultimo qso del contest \xE8 stato di: ";
inline constexpr std::string_view kDurataOpsss = "                    OPSSSS   c'\xE8 un problema . ";
inline constexpr std::string_view kDurataSenzaQso1 =
    "         NON sono stati trovati i qso del call in esame.";
inline constexpr std::string_view kDurataSenzaQso2 =
    "  controlla se il nome del call da cancellare e barrato mentre il nome del file no.";

// The score confirmation and the reset.
inline constexpr std::string_view kCaricareClassifica = " \xE8 necessario caricare una classifica";
inline constexpr std::string_view kAzzeraDomanda1 = " Vuoi riportare il punteggio di ";
// The embedded "\r" puts the question and the warning that follows on separate lines.
inline constexpr std::string_view kAzzeraDomanda2 =
    " al dichiarato ?\r Gli errori confermati in questo controllo saranno cancellati dalla lista errori.";
inline constexpr std::string_view kAzzeraTitolo = "Reset Punteggio al declared";
inline constexpr std::string_view kAzzeraNessunaStazione =
    " Nessuna stazione in esame: scegli prima un call dalla classifica.";

} // namespace volpe::msg_errori
