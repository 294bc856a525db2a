#pragma once
// The report and serial-number check of one station: for each of its QSOs, the partner's records of the
// same QSO (same mode) whose sent value differs from what the station logged as received. A QSO for which the
// partner holds a record that agrees lists nothing (the partner's repeat of it is no error of the station);
// a record that agrees with another QSO of the station with that partner is that QSO's and is not listed.
//
// Only this direction is looked at: what the station sent is checked when its partner is under check. The
// rows (`RigaErrRapporto`) carry the text shown in `Lista_err_orario` and, apart from it, the values the
// booking and the view use.

#include "check/exchange/tabella_scambi.h"
#include "check/run/comparison_progress.h"
#include "check/run/lista_err_orario.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace volpe {

struct OpzioniRapporto {
    bool rst_num = false;      // `Check_RST_NUM`: the reports take part as well as the numbers
    bool no_piu_meno_1 = true; // `opz_no_piu_meno_1`: numbers one apart are passed over
};

struct RisultatoRapporto {
    std::vector<RigaErrRapporto> righe;
    std::size_t elencati = 0;
    std::size_t confrontati = 0; // every record of the same mode met with another value
};

// The report-error row: the three-character number, the station's call, its received value, " : ", the
// partner's sent value, the partner's call over 10 columns and the km.
std::string tracciato_err_rapporto(std::string_view numero, std::string_view call_esame,
                                   std::string_view ricevuto, std::string_view inviato,
                                   std::string_view partner, Km km);

// The check over the table for the station `call_esame` (written with "/").
// `avanzamento`, when given, hears of each partner record met with another value and of each of the
// station's rows done.
RisultatoRapporto controllo_rapporto(const TabellaScambi& tabella, std::string_view call_esame,
                                     const OpzioniRapporto& opzioni,
                                     AvanzamentoConfronto* avanzamento = nullptr);

// The caption of `Label11` for a station call of `lunghezza` characters; nullopt below 4 (the caption is
// left as it was).
std::optional<std::string> intestazione_err_rapporto(std::size_t lunghezza);

// The text of `Messaggio` after a report or province check with no row listed: the compared count (at most
// `n_qso_libreria`) "qso su" the station's QSOs, or that nothing was found; empty when rows were listed.
std::string messaggio_esito(std::size_t elencati, std::size_t confrontati, std::size_t n_qso_libreria);

} // namespace volpe
