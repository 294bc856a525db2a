#pragma once
// `Lista_err_orario`, the list the time check and the report check fill in turn for the station under check:
// the time check's pairs (`RigaErroreOrario`), then, when no time error is left, the duration summary of the
// station (`vista` Riepilogo), then the report check's rows (`RigaErrRapporto`). The list holds one kind at a
// time and says which (`vista`), even with no row. The station driver holds it; the checks fill it through
// these methods, which show every change at once, and the views and bookings read the chosen row's values.

#include "check/run/lista_console.h"
#include "common/km.h"
#include "common/screen.h"

#include <cstddef>
#include <string>
#include <vector>

namespace volpe {

// One pair of the time check (`tracciato_err_orario`).
struct RigaErroreOrario {
    std::string ricevuto;       // the station's serial as the partner logged it, three digits
    std::string call_esame;     // the station under check
    std::string ora_esame;      // the station's time
    std::string ora_partner;    // the partner's time of the same QSO
    std::string partner;        // the partner call as the station logged it
    int differenza = 0;         // minutes
    Km km;                      // the station's km for the QSO
    std::size_t riga_esame = 0; // positions in the snapshot's pool
    std::size_t riga_partner = 0;

    // "*" and the minutes, blank-filled to 6.
    std::string marca() const;
    // The row as the list shows it: serial, blank, then the call, the two times, the partner in 12, the mark
    // and the km, blank-filled to 40. The km are never cut: a long call makes the row longer.
    std::string testo() const;
};

// One QSO of the report and serial-number check. The values apart from the text are what the booking and the
// views use, so a serial number of five characters (which moves the text's later columns) never misleads
// them.
struct RigaErrRapporto {
    std::string testo;            // the row as the list shows it
    std::string numero;           // the station's serial as the partner logged it: last three characters
    std::string ricevuto;         // what the station received, in the compared form
    std::string inviato;          // what the partner sent, in the compared form
    std::string partner;          // the partner's call, whole
    Km km;                        // the station's km for the QSO
    std::size_t riga_esame = 0;   // table row of the station's record
    std::size_t riga_partner = 0; // table row of the partner's record

    // The numbers the views show beside the two logs: the one the station received and the one the partner
    // sent, their last three characters.
    std::string numero_ricevuto() const;
    std::string numero_inviato() const;
};

class ListaErrOrario final : public SceltaLista {
public:
    enum class Vista { Orari, Riepilogo, Rapporti };

    explicit ListaErrOrario(Screen& screen) : screen_(screen) {}
    ListaErrOrario(const ListaErrOrario&) = delete;
    ListaErrOrario& operator=(const ListaErrOrario&) = delete;

    Vista vista() const { return vista_; }
    // The list holds the report check's rows (none, or some).
    bool vista_numeri() const { return vista_ == Vista::Rapporti; }
    // The list shows the duration summary.
    bool riepilogo_in_vista() const { return vista_ == Vista::Riepilogo && !riepilogo_.empty(); }

    // The two logs are shown side by side for a time pair of this list: set by `vis_log`, cleared when it
    // shows a report row; a time booking or waiver, the duration summary and the start of the unique-call
    // stage close it. The list's own changes leave it as it is. The searches, the error views and the
    // not-in-log views read it to tell a time pair's logs from their own.
    bool vista_errore_tempo() const { return vista_errore_tempo_; }
    void mostra_log_errore_tempo(bool on) { vista_errore_tempo_ = on; }

    const std::vector<RigaErroreOrario>& orari() const { return orari_; }
    // Rows still waiting for a verdict: the time pairs or the report rows left (the duration summary holds
    // none). The time check, the doubts and the exchange checks hold the station back while any is left.
    bool righe_in_sospeso() const { return !orari_.empty() || !rapporti_.empty(); }
    const std::vector<RigaErrRapporto>& rapporti() const { return rapporti_; }
    bool empty() const { return size() == 0; }
    std::size_t size() const;
    // The chosen row (-1 none; it may stand past the rows).
    int indice() const { return scelta_; }
    // The chosen row when it is a time pair or a report row, nullptr otherwise.
    const RigaErroreOrario* orario_scelto() const;
    const RigaErrRapporto* rapporto_scelto() const;

    void scegli(int indice) override { scelta_ = indice; }
    // No row: the time pairs' view with none.
    void svuota() override;
    // The rows of one kind in place of every row, none chosen.
    void mostra_orari(std::vector<RigaErroreOrario> righe);
    void mostra_riepilogo(std::vector<std::string> righe);
    void mostra_rapporti(std::vector<RigaErrRapporto> righe);
    // Row `k` removed: the list shows the rows left, none chosen.
    void togli(std::size_t k);

private:
    void mostra(Vista vista);

    Screen& screen_;
    Vista vista_ = Vista::Orari;
    std::vector<RigaErroreOrario> orari_;
    std::vector<std::string> riepilogo_;
    std::vector<RigaErrRapporto> rapporti_;
    int scelta_ = -1;
    bool vista_errore_tempo_ = false;
};

} // namespace volpe
