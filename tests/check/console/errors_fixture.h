#pragma once
// The console fixture with a station driver, the error checks and a station in hand: pools written by hand
// (`tracciato_somma_qso` lines), the station's classification row and its error list as the intake starts it.

#include "check/console/catena_controlli.h"
#include "check/console/error_checks.h"
#include "check/exchange/exchange_checks.h"
#include "check/locator/locator_checks.h"
#include "check/run/console_controls.h"
#include "check/run/console_fixture.h"
#include "check/run/station_driver.h"
#include "check/search/qso_search.h"
#include "common/call_rule.h"
#include "common/line_file.h"
#include "contest/store_formats.h"
#include "support/checks_stand_in.h"
#include "support/station_row.h"

#include <memory>
#include <string>
#include <vector>

namespace volpe::test {

// A pool QSO: titolare, worked call, time, km, received serial, duplicate mark.
struct QsoPool {
    std::string titolare;
    std::string call;
    std::string ora;
    int km = 100;
    std::string ricevuto = "001";
    bool doppio = false;
    std::string modo = "1";
    std::string locatore = "JN45AB"; // the titolare's own
};

// The QSO record of `q`.
inline std::string record_pool(const QsoPool& q) {
    return "240601;" + q.ora + ";" + q.call + ";" + q.modo + ";59;001;59;" + q.ricevuto + ";MI;JN45AB;" +
           std::to_string(q.km) + ";;;;" + (q.doppio ? "D" : "");
}

// The pool line of `q`.
inline std::string riga_pool(const QsoPool& q) {
    return tracciato_somma_qso(record_pool(q), q.locatore, fit(q.titolare, 12));
}

// The line of `q` in the contest pool, for a titolare of category `cat`.
inline std::string riga_pool_contest(const QsoPool& q, std::string_view cat = "1A") {
    return tracciato_somma_qso_tutti(record_pool(q), cat, q.locatore, fit(q.titolare, 12));
}

// The category pool and the contest pool of `qso`, as filing writes them, for titolari of category 1A.
inline void scrivi_pool_1a(const ContestPaths& paths, const std::vector<QsoPool>& qso) {
    std::vector<std::string> categoria, contest;
    for (const QsoPool& q : qso) {
        categoria.push_back(riga_pool(q));
        contest.push_back(riga_pool_contest(q));
    }
    write_crlf(store_paths(paths, "1A").somma_qso, categoria);
    write_crlf(store_paths(paths, "1A").somma_qso_tutti, contest);
}

// A station's classification row: call, QSO count, claimed score, ODX call.
inline std::string riga_classifica(std::string_view call, int qso, int dichiarati,
                                   std::string_view odx = "QZ9ZZ") {
    return RigaStazione(call)
        .locatore("JN45AB")
        .provincia("MI")
        .qso(num_text(qso))
        .calldx(odx)
        .dichiarati(num_text(dichiarati))
        .finale(num_text(dichiarati))
        .percentuale(0);
}

// The six lines the intake writes at the top of a list.
inline std::vector<std::string> intestazione_intake(std::string_view call) {
    return {std::string(77, '='),
            " Lista errori di prova",
            "",
            " Call: " + fit(call, 12) + "Loc. JN45AB",
            std::string(77, '-'),
            "  n     Call     n\xB0 qso   Tipo errore"};
}

struct ErrorsFixture : ConsoleFixture {
    // `con_scambi`: the error checks are made afterwards, with the report and province checks (`ConScambi`):
    // each check registers its buttons once with the console.
    explicit ErrorsFixture(bool con_scambi = false) {
        ReferenceArchives archivi = console->archivi().dati();
        archivi.archivio_caricato = 1;
        archivi.dati_caricati = 1;
        archivi.book_letto = true;
        console->archivi().sostituisci_dati(std::move(archivi));
        rinvio_scambi.checks = &unici;
        unici.console = console.get();
        driver = std::make_unique<StationDriver>(parti_driver(*console), screen, dialogs, rinvio, unici,
                                                 rinvio_locatori, rinvio_scambi);
        locatori = std::make_unique<LocatorChecks>(parti_locatori(*console), *driver, screen, dialogs);
        rinvio_locatori.checks = locatori.get();
        if (!con_scambi)
            fai_controlli(nullptr);
    }
    // The error checks, with the report and province checks `scambi` (or none).
    void fai_controlli(ExchangeChecks* scambi) {
        controlli = std::make_unique<ErrorChecks>(parti_errori(*console), screen, dialogs, *driver, scambi);
        rinvio.checks = controlli.get();
    }

    std::filesystem::path lista(std::string_view call, std::string_view cat = "1A") const {
        return paths.categoria(cat) / (call_in_file_name(call) + " Lista errori.err");
    }
    void pool(std::string_view cat, const std::vector<QsoPool>& qso) {
        std::vector<std::string> r;
        for (const QsoPool& q : qso)
            r.push_back(riga_pool(q));
        write_crlf(store_paths(paths, cat).somma_qso, r);
    }
    void doppi(const std::vector<std::string>& righe) {
        write_crlf(store_paths(paths, "1A").qso_doppi, righe);
    }

    // Takes station `call` in hand without the chain: its row, its list as the intake wrote it, the snapshot,
    // its check in progress.
    void in_esame(std::string_view call, int qso = 100, int dichiarati = 12345,
                  std::string_view odx = "QZ9ZZ", std::string_view cat = "1A") {
        const std::string r = riga_classifica(call, qso, dichiarati, odx);
        console->classifica().prendi(cla(cat).string(), {std::string(intestazione_cla), r});
        // Its check in progress, as the driver's start leaves it.
        StazioneInEsame& st = run().stazione;
        st.scegli_riga(1, r);
        st.prendi(r, r);
        if (!std::filesystem::exists(lista(call, cat)))
            write_crlf(lista(call, cat), intestazione_intake(call));
        driver->snapshot().aggiorna();
    }
    StationRun run() { return driver->run(); }

    test::ChecksStandIn unici;
    test::ErrorStepLater rinvio;
    test::LocatorStepLater rinvio_locatori;
    // The report and province checks: the stand-in's (which list nothing), or those `ConScambi` adds.
    test::ExchangeStepLater rinvio_scambi;
    std::unique_ptr<StationDriver> driver;
    std::unique_ptr<LocatorChecks> locatori;
    std::unique_ptr<ErrorChecks> controlli;
};

// A fixture of the error checks (`ErrorsFixture` or one made from it) with the report and province checks,
// which hold the province rows, and the searches they use.
template <class Base> struct ConScambi : Base {
    ConScambi() : Base(true) {
        this->fai_controlli(&scambi);
        this->rinvio_scambi.checks = &scambi;
    }
    ExchangeChecks scambi{parti_scambi(*this->console), *this->driver, this->screen, this->dialogs};
    QsoSearch ricerche{
        parti_ricerche(*this->console), *this->driver, scambi, this->screen, this->dialogs, this->beeper};
};

} // namespace volpe::test
