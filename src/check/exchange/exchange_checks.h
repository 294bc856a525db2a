#pragma once
// The report and province steps of a station's check chain in the console: the report and serial-number
// check (`cek_rst_Click`), the province check (`Cek_pro_Click`) and the waiver of a province row
// (`convalida_qso_prov_Click`), over the station in hand (`StationRun`). Their rows are shown by the views
// (`ErrorViews`).
//
// The province rows are kept here (`Lista_err_prov`), the report rows in the station driver's
// `Lista_err_orario`, which the time check fills before them; the bookings and the views take the partner,
// the values and the km from the chosen row's values, never from the text shown. The QSO table is built over
// the driver's snapshot by a `FonteScambi` kept for the whole run. A check that meets a table it cannot take
// ends the program through `EndProgram`; any other failure gives the program's unexpected-error message and
// the run ends.
//
// It is the station driver's `ExchangeStep`: the driver starts the report check when the unique-call stage
// ends or its button is pressed in its turn, and the province check once no report row waits. Each check,
// and each row waived, tells the driver when its rows are done (`StationDriver::righe_decise`): the driver
// opens what follows, up to the score confirmation. Both checks act only while the station's check is open
// (`StationDriver::controllo_aperto`, which says so otherwise).

#include "check/exchange/exchange_end.h"
#include "check/exchange/fonte_scambi.h"
#include "check/exchange/province_check.h"
#include "check/exchange/report_check.h"
#include "check/run/azioni_console.h"
#include "check/run/check_options.h"
#include "check/run/comandi_console.h"
#include "check/run/frame_log_errori.h"
#include "check/run/lista_console.h"
#include "check/run/station_driver.h"
#include "check/run/vista_province.h"
#include "common/dialogs.h"

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace volpe {

// What the report and province checks reach of the console: its controls' handlers and lists, the station
// under check and the options (read only), the frame of the two logs, and its buttons.
struct ConsolePerScambi {
    ComandiConsole& comandi;
    const StazioneInEsame& in_esame;
    const CheckOptions& opzioni;
    FrameLogErrori& frame_log;
    AzioniConsole& azioni;
};

class ExchangeChecks : public VistaProvince, public ExchangeStep {
public:
    // `driver`: the chain whose station the buttons work on, told when the rows are done. Registers the rows
    // of `Lista_err_prov`, the handler of `convalida_qso_prov` and those of the option "RST + NUM": its tick
    // box (`Check_RST_NUM`) and its menu item (`menu_RST_NUM`).
    ExchangeChecks(ConsolePerScambi console, PilotaStadi& driver, Screen& screen, Dialogs& dialogs);

    // ExchangeStep.
    void cek_rst_Click(StationRun& run) override;
    void Cek_pro_Click(StationRun& run) override;
    std::size_t n_province_da_decidere() const override { return provincia_.size(); }

    // The waiver of the chosen province row; the button acts on the station in hand.
    void convalida_qso_prov_Click(StationRun& run);
    // `convalida_qso_time` on a report row: the row goes (nothing is written) and the driver is told, as
    // after a report booking.
    void convalida_riga_rapporto(StationRun& run);
    // The option "RST + NUM": ticked, the reports are compared with the numbers. Off at start. It is set from
    // the tick box `Check_RST_NUM`, which shows with a station's check, or from its item in "Opzioni di
    // controllo", which the console offers from the moment it opens (so before the first station is taken);
    // both show the tick of the option as it stands. It counts from the next report check.
    void Check_RST_NUM_Click(bool spuntato);
    void menu_RST_NUM_Click() { Check_RST_NUM_Click(!rst_num_); }
    bool rst_num() const { return rst_num_; }

    // The province rows listed and not yet booked or waived, with the chosen one.
    ListaConsole<RigaErrProvincia>& lista_provincia() { return provincia_; }
    const ListaConsole<RigaErrProvincia>& lista_provincia() const { return provincia_; }
    const std::vector<RigaErrProvincia>& righe_provincia() const { return provincia_.righe(); }
    // The km of the row in view (`qrb_riga_errore`), set by the views.
    const std::string& qrb_riga_errore() const { return qrb_riga_errore_; }
    void imposta_qrb_riga_errore(std::string km) { qrb_riga_errore_ = std::move(km); }

    FonteScambi& fonte() { return fonte_; }

    // The province list shown or put away: its one writer. While it shows, a click on the station's log
    // shows no partner's log (the province row's view owns the two logs).
    void mostra_province(bool visibile);
    bool lista_err_prov_visibile() const override { return province_visibili_; }

private:
    // The table brought up to date; ends the program (after its messages) when it cannot be built.
    const TabellaScambi& tabella(StationRun& run, int passo);
    // The start of either waiver: the log view put away, the ranking frame and the button row shown.
    void apri_convalida();
    // After a row waived: the count of the `righe` rows left shown and the first of them chosen.
    void dopo_riga_convalidata(std::string_view lista, std::size_t righe);
    // The screen at the end of either check's computation.
    void mostra_esito(std::string_view lista, std::size_t righe, std::string_view titolo,
                      const std::string& messaggio);

    ConsolePerScambi console_;
    Screen& screen_;
    Dialogs& dialogs_;
    FonteScambi fonte_;
    bool rst_num_ = false;
    ListaConsole<RigaErrProvincia> provincia_;
    bool province_visibili_ = false;
    std::string qrb_riga_errore_;
};

} // namespace volpe
