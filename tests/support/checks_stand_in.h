#pragma once
// Stand-ins for the later checks of the console's chain, for tests that drive the station driver (or one
// engine) without the rest of the chain.
//
// `ChecksStandIn` finds no time error, and where the unique-call check would start it ends the station as
// "SALTA" and "ordina" do, so the station is saved as not checked; its report and province checks list
// nothing. Tests derive from it to plant what the later checks would decide. `ErrorStepLater` hands every
// call to error checks that a test builds after the driver (the real error checks are given the driver at
// construction); `UniqueStepLater` does the same for unique-call checks, `LocatorStepLater` for the
// locator stage and `ExchangeStepLater` for the report and province checks. `ProvinceStandIn` stands for the
// province check where the searches ask whether its list shows, `StadioConCall` for a stage that chose a
// call the console's look-ups take.

#include "check/run/call_in_vista.h"
#include "check/run/station_driver.h"
#include "check/run/vista_province.h"

#include <optional>
#include <string>
#include <vector>

namespace volpe::test {

struct ChecksStandIn : ErrorStep, UniqueStep, ExchangeStep {
    // The console whose buttons and save the stand-in uses: set by the fixture that builds the driver.
    CheckConsole* console = nullptr;
    bool control_time_Click(StationRun&) override {
        // No time comparison: no time error is listed and the chain goes on.
        return true;
    }
    void cek_rst_Click(StationRun&) override { console->abilita_pulsanti(); }
    void Cek_pro_Click(StationRun&) override { console->abilita_pulsanti(); }
    void aggiorna_punt_class_Click(StationRun&) override {}
    void pannelli_a_riposo() override {}
    std::size_t n_province_da_decidere() const override { return 0; }
    void unici_Click(StationRun&) override {
        console->nasondi_Click();
        console->ordina_Click();
    }
    void riempi_lista_simili() override {}
    // The unique calls a test plants for the searches: how many are left and the chosen one's call.
    std::size_t n_unici_da_decidere() const override { return unici.size(); }
    std::optional<std::string> call_unico_scelto() const override { return scelto; }
    std::vector<std::string> unici;
    std::optional<std::string> scelto;
};

struct ErrorStepLater : ErrorStep {
    ErrorStep* checks = nullptr;
    bool control_time_Click(StationRun& run) override { return checks->control_time_Click(run); }
    void aggiorna_punt_class_Click(StationRun& run) override { checks->aggiorna_punt_class_Click(run); }
    void pannelli_a_riposo() override { checks->pannelli_a_riposo(); }
};

struct ExchangeStepLater : ExchangeStep {
    ExchangeStep* checks = nullptr;
    void cek_rst_Click(StationRun& run) override { checks->cek_rst_Click(run); }
    void Cek_pro_Click(StationRun& run) override { checks->Cek_pro_Click(run); }
    std::size_t n_province_da_decidere() const override { return checks->n_province_da_decidere(); }
};

struct UniqueStepLater : UniqueStep {
    UniqueStep* checks = nullptr;
    void unici_Click(StationRun& run) override { checks->unici_Click(run); }
    void riempi_lista_simili() override { checks->riempi_lista_simili(); }
    std::size_t n_unici_da_decidere() const override { return checks->n_unici_da_decidere(); }
    std::optional<std::string> call_unico_scelto() const override { return checks->call_unico_scelto(); }
};

struct ProvinceStandIn : VistaProvince {
    bool visibile = false;
    bool lista_err_prov_visibile() const override { return visibile; }
};

struct StadioConCall : CallInVista {
    explicit StadioConCall(std::string c = {}) : call(std::move(c)) {}
    const std::string& call_in_vista() const override { return call; }
    std::string call;
};

struct LocatorStepLater : LocatorStep {
    LocatorStep* checks = nullptr;
    void azzera_locatori() override { checks->azzera_locatori(); }
    void controlla_locatori_stazione(StationRun& run) override { checks->controlla_locatori_stazione(run); }
    void mostra_dubbi_locatore() override { checks->mostra_dubbi_locatore(); }
    void fuoco_sul_dubbio() override { checks->fuoco_sul_dubbio(); }
    std::size_t n_dubbi_locatore() const override { return checks->n_dubbi_locatore(); }
};

} // namespace volpe::test
