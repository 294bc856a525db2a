#pragma once
// The OK of the contest panel (menu step 1): the contest becomes BRUGHIERA of the chosen year, the first and
// last day are asked until they are valid, and only then written to `datacontest.dat` and held. Nothing is
// asked or written while the folder's guard refuses (a journal left pending, a folder not held).
//
// The caller runs `scegli_contest` (which fixes name and year), updates the window (panel hidden, title
// without year, year list), then runs `chiedi_e_scrivi_giorni`. Every day typed is upper-cased and cut to six
// characters; an empty answer (a cancelled box too), a shorter one, one that is not a real YYMMDD day, a day
// before 2018, or a last day before the first, gives its message and the same day is asked again. Nothing is
// written or held before both days pass.

#include "common/dialogs.h"
#include "contest/contest_paths.h"
#include "contest/contest_settings.h"

#include <string>
#include <string_view>

namespace volpe {

// Name "BRUGHIERA" and the year of the list (`OK_nome_contest_Click`, first step).
void scegli_contest(ContestSettings& impostazioni, std::string_view anno_combo);

// The year of the list before anything is taken from it: a year before 2018 is refused with the message that
// says why (the program checks contests from 2018 on), and false is returned.
bool anno_scelto_ammesso(std::string_view anno_combo, Dialogs& dialogs);

enum class EsitoGiorni {
    NonRiservata,    // the folder's guard refused (and said why): nothing asked, nothing changed
    AnnoNonNumerico, // the year text is not a number: nothing asked, nothing changed
    Scritti,         // the days are written and held, `date_assegnate` = 1
    ScritturaFallita // the file could not be written (reported, naming it and the cause): the days held
                     // before stay
};

// Asks the folder's guard (`cartella_riservata`) first; then proposes the days for `anno_combo`
// (`giorni_proposti`), asks them until valid, writes `Field_day/datacontest.dat` and takes the days over.
EsitoGiorni chiedi_e_scrivi_giorni(ContestSettings& impostazioni, std::string_view anno_combo,
                                   Dialogs& dialogs, const ContestPaths& paths);

// One day asked until valid; the answer must not precede `non_prima_di` when that is given (a last day), nor
// 180101 (a day before 2018 gets the message that says why).
std::string chiedi_giorno(Dialogs& dialogs, std::string_view prompt, std::string_view proposto,
                          std::string_view non_prima_di = {});

namespace msg_contest {
inline constexpr std::string_view kTitoloData = "Data Contest";
inline constexpr std::string_view kChiediInizio = " Scrivi la data di INIZIO contest ( AAMMGG )  \r"
                                                  " due cifre per l'anno \r"
                                                  " due cifre per il mese \r"
                                                  " due cifre per il giorno ";
inline constexpr std::string_view kChiediFine = " Scrivi la data di FINE contest ( AAMMGG )  \r"
                                                " due cifre per l'anno \r"
                                                " due cifre per il mese \r"
                                                " due cifre per il giorno ";
inline constexpr std::string_view kDeviScrivere = " DEVI SCRIVERE UNA DATA. \r"
                                                  " Oppure \r"
                                                  " Accettare la data che \xE8 stata proposta.";
// "( " answer " ) Data non valida"
std::string data_non_valida(std::string_view risposta);
// The tail of the report of a `datacontest.dat` that could not be written.
inline constexpr std::string_view kCodaScrittura = " Data contest. Contatta il fornitore del software";
// The statement of the OK that writes the file.
inline constexpr int kLineaScrittura = 7;
} // namespace msg_contest

} // namespace volpe
