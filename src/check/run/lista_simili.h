#pragma once
// `Lista_simili`, the list two stages of a station's check share, one after the other: the unique-call stage
// lists there the calls that look like the unique call in view (`RigaSimile`), and the not-in-log stage the
// station's QSOs missing from their partners' logs (`RigaNotInLog`), with the explanation of each shown at
// the same row of `lista_notlog`. The station driver holds it; each stage fills it through these methods,
// which show every change at once, and reads the chosen row's values.

#include "check/run/lista_console.h"
#include "common/screen.h"

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace volpe {

// A call like the unique call in view: a line of another log, of the call book or of the foreign library, or
// a separator of the look-ups.
struct RigaSimile {
    std::string testo;
    // The call the row's first column names (a titolare, a call of the book), trailing blanks removed, and
    // the other call it shows (a worked call); both empty for a separator.
    std::string call;
    std::string altra_call;

    // The row names `c`: one of its calls holds it.
    bool nomina(std::string_view c) const {
        return call.find(c) != std::string::npos || altra_call.find(c) != std::string::npos;
    }
    static RigaSimile separatore(std::string testo) { return RigaSimile{std::move(testo), "", ""}; }
};

// A QSO of the station missing from its partner's log.
struct RigaNotInLog {
    std::string partner;  // the partner as the station logged it, 12 characters
    std::string distanza; // the QSO's km, 4 characters as the library writes them
    // The partner seems to have miswritten the station's call: the error is the partner's ("NO errore").
    bool errore_altrui = false;
    // The row's explanation, shown in `lista_notlog`.
    std::string notlog;

    // The partner, the distance, then "  NOT in log" or "  NO errore".
    std::string testo() const {
        return partner + distanza + (errore_altrui ? "  NO errore" : "  NOT in log");
    }
};

class ListaSimili final : public SceltaLista {
public:
    using Riga = std::variant<RigaSimile, RigaNotInLog>;

    explicit ListaSimili(Screen& screen) : screen_(screen) {}
    ListaSimili(const ListaSimili&) = delete;
    ListaSimili& operator=(const ListaSimili&) = delete;

    const std::vector<Riga>& righe() const { return righe_; }
    bool empty() const { return righe_.empty(); }
    std::size_t size() const { return righe_.size(); }
    // The chosen row (-1 none; it may stand past the rows).
    int indice() const { return scelta_; }
    // The chosen row when it is a missing QSO, nullptr otherwise.
    const RigaNotInLog* not_in_log_scelta() const;
    // The missing QSOs listed and not yet decided.
    std::size_t n_not_in_log() const;
    // The similar calls held, with the chosen one: what a look-up of the unique-call stage adds to.
    ElencoScelto<RigaSimile> simili() const;

    void scegli(int indice) override { scelta_ = indice; }
    // `Lista_simili` and `lista_notlog` emptied.
    void svuota() override;
    // `Lista_simili` alone emptied (its explanations, if any, stay shown).
    void svuota_simili();
    // `lista_notlog` alone emptied.
    void svuota_spiegazioni();
    // The similar calls of the unique call in view, in place of every row, the chosen one shown chosen.
    void mostra_simili(ElencoScelto<RigaSimile> simili);
    // A missing QSO added, its explanation beside it.
    void aggiungi(RigaNotInLog riga);
    // Row `k` removed from both lists, which show the rows left, none chosen.
    void togli(std::size_t k);
    // The explanation of the chosen row chosen in `lista_notlog`.
    void mostra_spiegazione_scelta();

private:
    Screen& screen_;
    std::vector<Riga> righe_;
    int scelta_ = -1;
};

// The text `Lista_simili` shows for a row.
std::string testo_riga(const ListaSimili::Riga& riga);

} // namespace volpe
