#pragma once
// The console's check chain, built whole in one place: the station driver, the locator stage, the report and
// province checks (before the searches, which read whether the province list shows), the searches, the error
// checks, the views of the error rows, the not-in-log check and the unique-call stage. Each engine receives
// at construction every engine it calls; none is set or swapped afterwards.
//
// The objects of the chain are named for what they carry, with no `Engine`: the object of a stage is its
// `...Checks` (`LocatorChecks`, `ErrorChecks`, `ExchangeChecks`, `NotInLogChecks`, `UniqueChecks`), what the
// driver or a stage asks of it is its `...Step`, and the three that serve the stages are named for their
// role (`StationDriver`, `QsoSearch`, `ErrorViews`).
//
// The chain is itself the driver's four seams (`LocatorStep`, `ErrorStep`, `UniqueStep`,
// `ExchangeStep`): the driver, built first, calls them only after the whole chain is built, and the chain
// hands each call to the engine that owns it. The window, the pass driver and the tests all build the
// console's checks through this class.

#include "check/console/error_checks.h"
#include "check/console/error_views.h"
#include "check/exchange/exchange_checks.h"
#include "check/locator/locator_checks.h"
#include "check/not_in_log/not_in_log_checks.h"
#include "check/run/check_console.h"
#include "check/run/station_driver.h"
#include "check/search/qso_search.h"
#include "check/unique/unique_checks.h"

namespace volpe {

// What each engine of the chain is given of the console: the parts it uses and nothing else writable. The
// chain builds them; the tests that build one engine alone take them from here too.
// The driver's parts include the one writable reference of the station under check, which the console
// hands out once (`CheckConsole::affida_stazione`).
ConsolePerDriver parti_driver(CheckConsole& console);
ConsolePerScambi parti_scambi(CheckConsole& console);
ConsolePerLocatori parti_locatori(CheckConsole& console);
ConsolePerNotInLog parti_notlog(CheckConsole& console);
ConsolePerRicerche parti_ricerche(CheckConsole& console);
ConsolePerViste parti_viste(CheckConsole& console);
ConsolePerErrori parti_errori(CheckConsole& console);
ConsolePerUnici parti_unici(CheckConsole& console);

class CatenaControlli : private LocatorStep, private ErrorStep, private UniqueStep, private ExchangeStep {
public:
    CatenaControlli(CheckConsole& console, Screen& screen, Dialogs& dialogs, Beeper& beeper);
    CatenaControlli(const CatenaControlli&) = delete;
    CatenaControlli& operator=(const CatenaControlli&) = delete;

    StationDriver& stazione() { return stazione_; }
    LocatorChecks& locatori() { return locatori_; }
    QsoSearch& ricerche() { return ricerche_; }
    ExchangeChecks& scambi() { return scambi_; }
    ErrorChecks& errori() { return errori_; }
    ErrorViews& viste() { return viste_; }
    NotInLogChecks& notlog() { return notlog_; }
    UniqueChecks& unici() { return unici_; }

private:
    // LocatorStep: the locator stage's own.
    void azzera_locatori() override { locatori_.azzera_locatori(); }
    void controlla_locatori_stazione(StationRun& run) override { locatori_.controlla_locatori_stazione(run); }
    void mostra_dubbi_locatore() override { locatori_.mostra_dubbi_locatore(); }
    void fuoco_sul_dubbio() override { locatori_.fuoco_sul_dubbio(); }
    std::size_t n_dubbi_locatore() const override { return locatori_.n_dubbi_locatore(); }
    // ErrorStep: the error checks' own.
    bool control_time_Click(StationRun& run) override { return errori_.control_time_Click(run); }
    void aggiorna_punt_class_Click(StationRun& run) override { errori_.aggiorna_punt_class_Click(run); }
    void pannelli_a_riposo() override { errori_.pannelli_a_riposo(); }
    void disarma_ricerca_su_log() override { ricerche_.disarma_log_calldacercare(); }
    // ExchangeStep: the report and province checks' own.
    void cek_rst_Click(StationRun& run) override { scambi_.cek_rst_Click(run); }
    void Cek_pro_Click(StationRun& run) override { scambi_.Cek_pro_Click(run); }
    std::size_t n_province_da_decidere() const override { return scambi_.n_province_da_decidere(); }
    // UniqueStep: the unique-call stage's own.
    void unici_Click(StationRun& run) override { unici_.unici_Click(run); }
    void riempi_lista_simili() override { unici_.riempi_lista_simili(); }
    std::size_t n_unici_da_decidere() const override { return unici_.n_unici_da_decidere(); }
    std::optional<std::string> call_unico_scelto() const override { return unici_.call_unico_scelto(); }

    StationDriver stazione_;
    LocatorChecks locatori_;
    ExchangeChecks scambi_;
    QsoSearch ricerche_;
    ErrorChecks errori_;
    ErrorViews viste_;
    NotInLogChecks notlog_;
    UniqueChecks unici_;
};

} // namespace volpe
