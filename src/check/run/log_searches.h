#pragma once
// What the later checks (the error views, the unique-call and not-in-log checks) ask of the searches: the
// call to look up (the searches hold it; set through one method), the two log lists and the partner search,
// which takes its case as an argument and returns its rating. The searches' engine (`QsoSearch`) is it; the
// checks are given it, so they depend on no search of their own.

#include "check/run/lista_console.h"
#include "check/run/riga_log_esame.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace volpe {

// The caption of `log_calldacercare` armed with a call: this text, then the call.
inline constexpr std::string_view kCaptionCercaSuLog = "cerca  sul log di ";

// The rating of the partner's row a partner search listed last: at most one flag is 1.
struct EsitiRicerca {
    int un_errore = 0;  // one character of the call under exam wrong (`esito_un_errore`)
    int due_errori = 0; // two characters missing: a probable not-in-log (`esito_due_errori`)
    int scambio = 0;    // every character there, two places swapped (`esito_scambio`)
    friend bool operator==(const EsitiRicerca&, const EsitiRicerca&) = default;
};

// Whether the log under exam holds a QSO with the partner a search looks for.
enum class QsoInEsame { Presente, Assente };

class LogSearches {
public:
    virtual ~LogSearches() = default;

    // The partner call the look-ups search for (`call_da_cercare`), held by the searches alone: the error
    // views set it for the row they show, the unique-call stage when a look-up arms the search in another
    // station's log, the typed call in `Text2` for its search.
    virtual const std::string& call_da_cercare() const = 0;
    virtual void imposta_call_da_cercare(std::string call) = 0;

    // The two log lists: the log under exam with its chosen row, the partner's log.
    virtual const ListaConsole<RigaLogEsame>& log_call_esame() const = 0;
    virtual const std::vector<std::string>& log_corrispondente() const = 0;
    // The other checks fill the two logs through these (the list and the window together), and choose a row
    // of the log under exam without its click.
    virtual void svuota_log_call_esame() = 0;
    virtual void svuota_log_corrispondente() = 0;
    virtual void aggiungi_log_call_esame(RigaLogEsame riga) = 0;
    virtual void aggiungi_log_corrispondente(std::string riga) = 0;
    virtual void mostra_scelta_log_call_esame(int indice) = 0;

    // The partner search of the selected QSO of `List_log_call_esame` (row 0 when none is selected): the
    // partner's rows with their ratings in the partner's log, and the rating of the row listed last (none
    // when no row was rated). `Assente`: the log under exam holds no QSO with the partner, so only the four
    // "no QSO" rows are added to the partner's log and nothing is rated.
    virtual EsitiRicerca cerca_qso_partner(QsoInEsame qso) = 0;
    // Arms the typed-call search with `call`: the caption of `log_calldacercare` becomes
    // `kCaptionCercaSuLog` & `call`, and the button is enabled.
    virtual void arma_log_calldacercare(std::string_view call) = 0;
    // The call `log_calldacercare` searches the log of: the one holder of it (none until one is armed).
    virtual const std::optional<std::string>& call_armato() const = 0;
};

} // namespace volpe
