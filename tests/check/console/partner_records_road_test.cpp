// The partner's record a QSO is compared with, on logs filed by the intake. IZ9YEN worked IW7HVI in CW and
// again in SSB three hours later; IW7HVI logged the SSB QSO under a miswritten call, so its only record of
// IZ9YEN is the CW one. That record is the CW QSO's: IZ9YEN's time check lists no error of 208 minutes for
// the SSB QSO (the miswritten call is IW7HVI's error, found when IW7HVI is checked).
#include "app/contest_tree.h"
#include "check/console/error_checks.h"
#include "check/console/errors_fixture.h"
#include "check/run/error_messages.h"
#include "common/line_file.h"
#include "contest/contest_paths.h"
#include "support/auto_dialogs.h"
#include "support/batch_intake.h"
#include "support/edi_builder.h"

#include <gtest/gtest.h>

namespace volpe::test {
namespace {

using Fixture = ErrorsFixture;

void archivia(Fixture& f, std::string call, std::string locatore, std::vector<EdiQso> qso) {
    EdiBuilder log;
    log.call(std::move(call)).locatore(std::move(locatore)).giorni("240601", "240602").qsos(std::move(qso));
    log.write(f.paths.da_inserire());
}

// A QSO sending its own number (the intake wants the QSOs numbered in order).
EdiQso qso(std::string ora, std::string call, std::string modo, std::string ricevuto, std::string locatore) {
    EdiQso q;
    q.data = "240601";
    q.ora = std::move(ora);
    q.call = std::move(call);
    q.modo = std::move(modo);
    q.num_ricevuto = std::move(ricevuto);
    q.locatore = std::move(locatore);
    return q;
}

TEST(PartnerRecordsRoad, AnotherModesRecordGivesNoTimeErrorToTheInnocentStation) {
    Fixture f;
    crea_albero(f.paths);
    write_lines_atomic(f.paths.in_field_day(names::kDataContest), {"240601240602", "BRUGHIERA"});
    archivia(f, "IZ9YEN", "JM78SD",
             {qso("0211", "IW7HVI", "2", "001", "JN71SO"), qso("0539", "IW7HVI", "1", "002", "JN71SO")});
    archivia(f, "IW7HVI", "JN71SO",
             {qso("0211", "IZ9YEN", "2", "001", "JM78SD"), qso("0539", "IZ9YEA", "1", "002", "JM78SD")});
    AutoDialogs intake;
    const BatchIntake b = intake_folder(f.paths, intake);
    ASSERT_EQ(b.filed, 2) << "every log filed";

    f.in_esame("IZ9YEN");
    StationRun tempo = f.run();
    f.controlli->control_time_Click(tempo);
    EXPECT_TRUE(f.controlli->righe_orario().empty()) << "IW7HVI's CW record is not the SSB QSO's";
    EXPECT_EQ(f.screen.text_of(ctl::check::Messaggio), std::string(msg_errori::kOrariInRegola));

    // IW7HVI's own check: its CW QSO agrees, its SSB QSO names another call.
    f.in_esame("IW7HVI");
    StationRun partner = f.run();
    f.controlli->control_time_Click(partner);
    EXPECT_TRUE(f.controlli->righe_orario().empty());
}

} // namespace
} // namespace volpe::test
