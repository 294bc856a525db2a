#pragma once
// The Italian stations that others worked but that sent no log, and the log of one of them rebuilt from the
// QSOs the filed stations made with it, with its theoretical score and the place that score takes in 1A.

#include "common/dialogs.h"
#include "common/printer.h"
#include "contest/contest_paths.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace volpe::classification {

inline constexpr std::string_view kCodaAssenti = " 12 ver assenti     Contatta il fornitore del software";
inline constexpr std::string_view kCodaRicostruzione =
    "\r modulo statistica assenti.  Contatta il fornitore del software";
inline constexpr std::string_view kMsgNonControllata = "la classifica dei 144 Mhz non e stata controllata";
inline constexpr std::string_view kMsgStampaPdf =
    " Nessuna stampante installata: il log \xE8 stato stampato nel file PDF : ";
inline constexpr std::string_view kMsgNonCercati =
    "Le stazioni assenti non sono state cercate: nessun file \xE8 stato scritto.";
inline constexpr std::string_view kMsgNonRicostruito = "Il log non \xE8 stato ricostruito.";
inline constexpr std::string_view kMsgCallNonValido =
    " Il call contiene caratteri non ammessi in un nome di file: il log non \xE8 stato salvato.";

namespace names {
inline constexpr std::string_view kCallLoggati = "call_loggato_nodooppi.txt";
inline constexpr std::string_view kCallAssenti = "Sta_call_assenti.txt";
inline constexpr std::string_view kCallSenzaLog = "Call che NON hanno inviato log.txt";
inline constexpr std::string_view kSuffissoLog = " log assente.txt";
inline constexpr std::string_view kLogPrn = "log assente.prn";
inline constexpr std::string_view kLogPdf = "log assente.pdf"; // the print-out when there is no printer
} // namespace names

// A percentage with one decimal and the decimal comma, whatever the locale: "40,0%".
std::string percentuale(long long parte, long long totale);

struct RisultatoAssenti {
    std::vector<std::string> libreria; // every Italian call worked: call (12), "   ", its QSO count
    std::vector<std::string> assenti;  // the same rows of the calls that sent no log
    std::vector<std::string> ordinati; // count right-aligned in 3, "    ", call (12): by count, then call
    std::vector<std::string> call_ordinati; // the call of each row of `ordinati`, blanks removed
    std::vector<std::string> senza_log;     // the lines of "Call che NON hanno inviato log.txt"
    long long qso_ita = 0;                  // Q: QSOs with Italian calls
    long long call_totali = 0;              // T
    long long call_con_log = 0;             // L
    long long call_assenti = 0;             // A
    std::string perc_con_log;               // L / T, empty when T is 0
    std::string perc_assenti;               // A / T, empty when T is 0
};

// The search from the contents of the station list and of both libraries (1A first), of any length: the
// station calls and the counts per worked call are looked up through hash tables, so each library line costs
// the same whatever the size of the contest.
RisultatoAssenti cerca_assenti(std::string_view partecipanti, std::string_view libreria_1a,
                               std::string_view libreria_2a);

// Reads the station list and both libraries (a missing file is empty), writes the three files atomically
// and returns the lists; nullopt after a message (a file that cannot be read or written, a folder not
// reserved to this program).
std::optional<RisultatoAssenti> verifica_assenti(const ContestPaths& paths, Dialogs& dialogs);

enum class ColorePosizione { Finestra, Giallo, Verde };

struct LogRicostruito {
    std::string call;
    std::vector<std::string> righe; // one per QSO, in list order
    long long qso = 0;
    long long km = 0;
    long long media = 0;
    long long progressivo = 0; // the highest serial the station sent
    long long punteggio = 0;
    std::string posizione; // "p su S", "no applic." or empty
    ColorePosizione colore = ColorePosizione::Finestra;
    bool messaggio_non_controllata = false;
};

// The rows of both pools (1A first) that hold a QSO with `call`, and their totals.
LogRicostruito ricostruisci_log(std::string_view call, std::string_view pool_1a, std::string_view pool_2a);
// The place of the theoretical score among the station lines of the 1A classification.
void posiziona(LogRicostruito& log, const std::optional<std::vector<std::string>>& classifica_1a);

// Rebuilds the log of `call` (a call of `RisultatoAssenti::call_ordinati`): reads both pools and the 1A
// classification, of any length, in memory, shows the message of an unchecked classification; nullopt after
// the trap's message for a failure.
std::optional<LogRicostruito> rebuild(const ContestPaths& paths, std::string_view call, Dialogs& dialogs);

// The lines of the saved log.
std::vector<std::string> righe_log_salvato(const LogRicostruito& log, std::string_view nome_contest);
// Writes "<call with _ for /> log assente.txt" and "log assente.prn" in the program folder, atomically.
// A call that is not a valid file name is refused with a message. False when nothing was written.
bool salva_log(const ContestPaths& paths, const LogRicostruito& log, std::string_view nome_contest,
               Dialogs& dialogs);

// Sends the rebuilt log to the print layer: title and contest at 12 points, the rows at 10, in Courier New.
void stampa_log(Printer& stampante, const LogRicostruito& log, std::string_view nome_contest);

// Saves the log (salva_log), then prints it; a print-out that went to a PDF is named in a message, a failed
// one gives the error trap's message. False when nothing was printed.
bool salva_e_stampa(const ContestPaths& paths, const LogRicostruito& log, std::string_view nome_contest,
                    Printer& stampante, Dialogs& dialogs);

} // namespace volpe::classification
