#pragma once
// The OK of the contest panel (menu step 1): the contest becomes BRUGHIERA of the chosen year, the first and
// last day are asked until they are valid, and only then written to `datacontest.dat` and held.
//
// The caller runs `scegli_contest` (which fixes name and year), updates the window (panel hidden, title
// without year, year list), then runs `chiedi_e_scrivi_giorni`. Every day typed is upper-cased and cut to six
// characters; an empty answer (a cancelled box too), a shorter one, one that is not a real YYMMDD day, a day
// before 2018, or a last day before the first, gives its message and the same day is asked again. Nothing is
// written or held before both days pass.

#include "common/dialogs.h"
#include "contest/contest_settings.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace volpe {

// Name "BRUGHIERA" and the year of the list (`OK_nome_contest_Click`, first step).
void scegli_contest(ContestSettings& impostazioni, std::string_view anno_combo);

// The year of the list before anything is taken from it: a year before 2018 is refused with the message that
// says why (the program checks contests from 2018 on), and false is returned.
bool anno_scelto_ammesso(std::string_view anno_combo, Dialogs& dialogs);

enum class EsitoGiorni {
    AnnoNonNumerico, // the year text is not a number: nothing asked, nothing changed
    Scritti,         // the days are written and held, `date_assegnate` = 1
    ScritturaFallita // the file could not be written: the days held before stay
};

// Proposes the days for `anno_combo` (`giorni_proposti`), asks them until valid, writes `datacontest.dat` and
// takes the days over.
EsitoGiorni chiedi_e_scrivi_giorni(ContestSettings& impostazioni, std::string_view anno_combo,
                                   Dialogs& dialogs, const std::filesystem::path& datacontest);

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
} // namespace msg_contest

} // namespace volpe
