#pragma once
// A console with its station driver and the search engine over the recording fakes, and writers of the
// pool lines and foreign files the searches read.

#include "check/console/catena_controlli.h"
#include "check/locator/locator_checks.h"
#include "check/run/console_controls.h"
#include "check/run/console_fixture.h"
#include "check/run/station_driver.h"
#include "check/search/qso_search.h"
#include "common/errors.h"
#include "common/line_file.h"
#include "contest/store_formats.h"
#include "support/checks_stand_in.h"
#include "support/list_texts.h"

#include <memory>
#include <string>
#include <vector>

namespace volpe::test {

// A REG1TEST QSO record: date, time, worked call, mode, reports and numbers, exchange, locator, points.
inline std::string record(std::string_view ora, std::string_view call, std::string_view nr_inviato = "001",
                          std::string_view nr_ricevuto = "001", std::string_view locatore = "JN45AA") {
    return "240706;" + std::string(ora) + ";" + std::string(call) + ";1;59;" + std::string(nr_inviato) +
           ";59;" + std::string(nr_ricevuto) + ";;" + std::string(locatore) + ";100;;;;";
}

struct SearchFixture : ConsoleFixture {
    // `poi`: the driver's later checks (the stand-in `checks` when none are given).
    explicit SearchFixture(test::ChecksStandIn* poi = nullptr) {
        test::ChecksStandIn& c = poi ? *poi : checks;
        c.console = console.get();
        driver = std::make_unique<StationDriver>(parti_driver(*console), screen, dialogs, c, c,
                                                 rinvio_locatori, c);
        locatori = std::make_unique<LocatorChecks>(parti_locatori(*console), *driver, screen, dialogs);
        rinvio_locatori.checks = locatori.get();
        ricerca =
            std::make_unique<QsoSearch>(parti_ricerche(*console), *driver, province, screen, dialogs, beeper);
        console->classifica().scegli(percorso_classifica(paths, "1A")->string());
        console->frame_log().mostra(true);
    }

    std::filesystem::path pool_1a() const { return paths.categoria("1A") / "1AIta_somma_qso.qso"; }
    std::filesystem::path pool_contest() const { return paths.field_day() / "Ita_somma_qso.qso"; }
    std::filesystem::path banda() const { return paths.field_day() / "est-144-.qso"; }

    // A QSO of `titolare` in the category pool (and, by default, in the contest pool too).
    void qso(std::string_view titolare, const std::string& rec, bool anche_contest = true,
             std::string_view categoria = "1A") {
        append_lines(paths.categoria(categoria) / (std::string(categoria) + "Ita_somma_qso.qso"),
                     {tracciato_somma_qso(rec, "JN45AA", titolare)});
        if (anche_contest)
            append_lines(pool_contest(), {tracciato_somma_qso_tutti(rec, categoria, "JN45AA", titolare)});
    }
    void qso_contest(std::string_view titolare, const std::string& rec, std::string_view categoria = "2A") {
        append_lines(pool_contest(), {tracciato_somma_qso_tutti(rec, categoria, "JN45AA", titolare)});
    }
    void qso_estero(std::string_view titolare, const std::string& rec) {
        append_lines(banda(), {tracciato_somma_qso(rec, "JO00AA", titolare)});
    }
    void tutti_log(std::string_view titolare, const std::string& rec) {
        append_lines(paths.field_day() / "est-tutti_log.qso", {tracciato_slx(titolare, rec)});
    }
    void partecipante(std::string_view call, std::string_view locatore,
                      std::string_view file = "Ita_partecipanti.ita") {
        append_lines(paths.field_day() / std::string(file),
                     {fit(call, 12) + fit(locatore, 6) + " 1A  144 MI"});
    }

    // The station under exam and the rows of its log in `List_log_call_esame`, row `scelta` chosen.
    void esame(std::string_view call, const std::vector<std::string>& record_righe, int scelta = 0) {
        driver->run().stazione.prendi(riga_da_prendere(call, "JN45AB"), {});
        ricerca->svuota_log_call_esame();
        for (const std::string& r : record_righe)
            ricerca->aggiungi_log_call_esame(RigaLogEsame::qso(std::string(call) + " ", r));
        ricerca->mostra_scelta_log_call_esame(scelta);
    }
    // `Lista_err_orario` as the report check leaves it (none of its rows), or as the time check does.
    void vista_numeri(bool rapporti) {
        if (rapporti)
            driver->lista_err_orario().mostra_rapporti({});
        else
            driver->lista_err_orario().svuota();
    }
    // The log under exam as shown.
    std::vector<std::string> esame_mostrato() const { return testi(ricerca->log_call_esame().righe()); }

    const std::vector<std::string>& corrisp() const { return ricerca->log_corrispondente(); }

    test::ChecksStandIn checks;
    test::LocatorStepLater rinvio_locatori;
    std::unique_ptr<StationDriver> driver;
    std::unique_ptr<LocatorChecks> locatori;
    test::ProvinceStandIn province;
    std::unique_ptr<QsoSearch> ricerca;
};

// The record text of a partner-search row: the record from its call on, less the pool's tail, seven
// blanks, 40 characters.
inline std::string testo_40(const std::string& pool_line) {
    const std::size_t p = pool_line.find(';', pool_line.find(';') + 1);
    std::string t = pool_line.substr(p + 1);
    t = t.substr(0, t.size() - 18) + "       ";
    return t.substr(0, 40);
}

} // namespace volpe::test
