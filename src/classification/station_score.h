#pragma once
// The final score of one station of a category (step 6): its province multiplier, the bonus distances of its
// QSOs with the bonus province and with the jolly station, and its total, computed from its classification
// row, its lines of the category QSO pool and its error list.
//
// `calcola_stazione` is pure: it reads no file and shows nothing. It returns every figure and text the
// multipliers window shows, and the new 132-character row. A failure throws VolpeError with its classic
// number (53 the error list is needed and missing, 9 more than `kMaxQsoStazione` QSOs, 13 a bonus-province
// QSO whose points are not a number, 6 a multiplier that does not fit its two columns, thrown as
// `MoltiplicatoreFuoriMisura` with the station's figures); the caller reports it and keeps the row as it was.

#include "common/errors.h"
#include "contest/contest_settings.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace volpe::classification {

// The province whose stations earn their QSO distance once more.
inline constexpr std::string_view kProvinciaBonus = "FR";
// A station holds at most this many QSOs of the pool.
inline constexpr std::size_t kMaxQsoStazione = 2000;
// The largest multiplier a classification row holds: its two columns (121-122).
inline constexpr int kMoltiplicatoreMassimo = 99;
// The error type of a unique-call entry, which takes nothing away.
inline constexpr std::string_view kTipoCallUnico = "call   unico";
// The caption of `Messaggio`, shown when the multiplier falls back to 1.
inline constexpr std::string_view kMessaggioZeroMoltiplicatori =
    "ZERO moltiplicatori significa che il punteggio        totale \xE8 solo quello del qrb.               "
    "Impossibile da ottenere se c'\xE8 almeno 1 qso.";

// The settings of the score that the contest may change.
struct ImpostazioniPunteggio {
    std::string call_jolly = std::string(kCallJollyPredefinito); // the jolly station's call
};

// The four check boxes of the window: each part counts only while its box is ticked; `errore` makes the
// three parts consult the station's error list.
struct OpzioniPunteggio {
    bool province = true;
    bool call_fr = true;
    bool jolly = true;
    bool errore = true;
    friend bool operator==(const OpzioniPunteggio&, const OpzioniPunteggio&) = default;
};

// Everything one computation shows, and the new row.
struct RisultatoStazione {
    std::string call;      // `nome_call`
    std::string evidenzia; // the first 122 characters of the row as selected
    double qrb_valido = 0; // columns 106-111 of the row
    std::string qrb_valido_testo;

    int province = 0;            // `Province`
    std::string lista_prov2;     // codes of the provinces that count, each followed by "-"
    std::string errore_province; // codes the error list took away, each after a blank
    std::string tot_molt;        // `TOT_MOLT`: the province count, "0 :)" when the multiplier falls back to 1

    int call_fr = 0;           // `Call_FR`
    std::string lista_prov_fr; // `Lista_prov_FR`
    std::string qrb_fr;        // `QRB_FR`
    double qrb_agg_fr = 0;     // `Qrb_agg_FR`

    int jolly = 0;              // `jolly`: jolly QSOs that count
    std::string lista_jolly;    // `Lista_jolly`
    double km_jolly = 0;        // every QSO whose call holds the jolly call
    double km_errore_jolly = 0; // the km of the error entries against the jolly station
    double qrb_jolly = 0;       // `QRB_jolly`: km_jolly - km_errore_jolly
    std::string lbl_jol;        // `LBL_JOL`

    double totale_aggiuntivo = 0; // `TOTALE_aggiuntivo` and `Tot_qrb_agg`
    double totale_qrb_valido = 0; // `Totale_qrb_valido`
    int moltiplicatore = 1;
    double totale = 0;
    std::string extra_totale; // the total with "#,###"
    bool messaggio = false;   // `Messaggio` shown
    std::string nuova_riga;   // 132 characters
};

// A station whose multiplier (its distinct provinces) is above `kMoltiplicatoreMassimo`: its row cannot carry
// it, so no new row is made. It carries the figures computed up to the multiplier (no total, no new row),
// for the window to show. Its classic number is 6 (overflow).
class MoltiplicatoreFuoriMisura : public VolpeError {
public:
    explicit MoltiplicatoreFuoriMisura(RisultatoStazione risultato);
    const RisultatoStazione& risultato() const { return risultato_; }

private:
    RisultatoStazione risultato_;
};

// "#,###": the value rounded to a whole number, "." between thousands whatever the locale; zero gives "".
std::string formato_migliaia(double valore);

// True when the entry is the classification's header line.
bool riga_intestazione(std::string_view riga);

// The computation for the station of `riga` (a row of the classification, not its header). `pool` holds the
// station's lines of the category QSO pool in pool order; `lista_errori` the lines of its error list, nullopt
// when the file is missing (needed only when `opzioni.errore` is set and a part looks at it).
RisultatoStazione calcola_stazione(std::string_view riga, const std::vector<std::string_view>& pool,
                                   const std::optional<std::vector<std::string>>& lista_errori,
                                   const OpzioniPunteggio& opzioni,
                                   const ImpostazioniPunteggio& impostazioni);

} // namespace volpe::classification
