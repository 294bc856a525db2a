/*
 * These tests run valida_log on logs built with EdiBuilder and with declared data from dati_of,
 * then pass the result to mostra_validazione and read back what it wrote to a RecordingScreen. The
 * Valida cases check the distance boxes, the difference from the declared points and the red
 * marking of counts that differ from what was declared. The Fallita cases check which controls are
 * shown or disabled. Each dialog the validation is expected to raise must be scripted on
 * ScriptedDialogs before valida_log runs.
 */
#include "intake/validation_screen.h"

#include "common/text.h"
#include "support/edi_builder.h"
#include "support/recording_screen.h"
#include "support/scripted_dialogs.h"

#include <gtest/gtest.h>

namespace volpe {
namespace {

using test::EdiBuilder;
using test::EdiQso;
using test::ScriptedDialogs;

// Builds the declared data for a log. The QSO total is read from the builder, so it always matches
// the log. Only the count of invalid QSOs varies from test to test; the other fields are fixed
// values.
DatiValidazione dati_of(const EdiBuilder& log, int non_validi) {
    DatiValidazione d;
    d.call_log = fit(log.own_call(), 12);
    d.locatore_log = "JN45OL";
    d.categoria = "1A";
    d.qso_totali_testo = std::to_string(log.qso_count());
    d.qso_non_validi_dichiarati = non_validi;
    // The differenza box is consistent with these points minus the computed sum: 1000 - 1071 =
    // -71.
    d.punti_dichiarati = "1000";
    d.nome_contest_scelto = "BRUGHIERA";
    d.anno_contest = "2020";
    return d;
}

TEST(ValidationScreen, AcceptedLogWithAnUndeclaredDuplicate) {
    EdiBuilder log;
    log.qsos({EdiQso{"", "0800", "IK2AAA", "1", "59", "", "59", "001", "MI", "IO91WM", "", ";;;"},
              EdiQso{"", "0900", "IK2AAA", "1", "59", "", "59", "002", "MI", "JN46OL", "", ";;;"},
              EdiQso{"", "1000", "ERROR", "1", "59", "", "59", "003", "MI", "JN46OL", "", ";;;"}});
    ScriptedDialogs dialogs;
    // Zero invalid QSOs are declared, but IK2AAA is worked twice and the third QSO has the call
    // ERROR. The validation still passes; the mismatches show up as red boxes instead.
    const auto v = valida_log(log.lines(), dati_of(log, 0), dialogs);
    ASSERT_EQ(v.esito, EsitoValidazione::Valida);

    test::RecordingScreen screen;
    mostra_validazione(v, "1071", 0, screen);

    EXPECT_EQ(screen.text_of("NomeContest"), "BRUGHIERA");
    EXPECT_EQ(screen.text_of("qrbkm"), "111");
    EXPECT_EQ(screen.text_of("sommaqrb"), "1071");
    EXPECT_EQ(screen.text_of("differenza"), "-71");
    EXPECT_EQ(screen.caption_of("Label64"), "Dichiarato in meno");
    // The percentage is consistent with the difference over the sum: -71 / 1071 = -6.63 %.
    EXPECT_EQ(screen.text_of("percentuale"), "-6.63 %");
    EXPECT_EQ(screen.text_of("QRB_X1"), "1071");
    EXPECT_EQ(screen.text_of("doppi_rilevati"), "1");
    EXPECT_EQ(screen.background_of("doppi_rilevati"), colours::kRed);
    // The final score is 111 below the 1071 sum, and 111 is the value shown in qrbkm.
    EXPECT_EQ(screen.text_of("finale"), "960");
    EXPECT_EQ(screen.background_of("finale"), colours::kRed);
    EXPECT_EQ(screen.foreground_of("finale"), colours::kWhite);
    EXPECT_EQ(screen.visible_of("puntegg_decurt"), true);
    EXPECT_EQ(screen.text_of("qsoerr"), "1");
    EXPECT_EQ(screen.background_of("qsoerr"), colours::kRed);
    EXPECT_EQ(screen.visible_of("Marcafile"), true);
    EXPECT_EQ(screen.enabled_of("Marcatura"), true);
    EXPECT_EQ(screen.enabled_of("apri"), false);
    EXPECT_EQ(screen.enabled_of("nome_contest"), false);
    EXPECT_EQ(screen.enabled_of("Info"), false);
    EXPECT_EQ(screen.enabled_of("Aggiorna"), false);
    EXPECT_EQ(screen.text_of("tmp_contest"), "2 : 0");
}

TEST(ValidationScreen, CountsAsDeclaredKeepTheBoxesWhite) {
    EdiBuilder log;
    ScriptedDialogs dialogs;
    const auto v = valida_log(log.lines(), dati_of(log, 0), dialogs);
    ASSERT_EQ(v.esito, EsitoValidazione::Valida);
    test::RecordingScreen screen;
    mostra_validazione(v, "", 0, screen);
    EXPECT_EQ(screen.background_of("doppi_rilevati"), colours::kWhite);
    EXPECT_EQ(screen.background_of("qsoerr"), colours::kWhite);
    // nullopt means mostra_validazione never set this visibility. The deduction label is only
    // touched when the counts differ from the declared ones.
    EXPECT_EQ(screen.visible_of("puntegg_decurt"), std::nullopt);
    EXPECT_EQ(screen.text_of("doppi_rilevati"), "0");
}

TEST(ValidationScreen, FailedValidationHidesTheFilingButton) {
    EdiBuilder log;
    log.mutate([](std::vector<std::string>& lines) {
        // Overwrites a single line of the built log. The validation is expected to raise two
        // messages and fail.
        lines[38] = "200726;0800;IK2AAA;1;59;002;59;001;MI;JN45AB;12;;;;";
    });
    ScriptedDialogs dialogs;
    dialogs.expect_message(ScriptedDialogs::kAny).expect_message(ScriptedDialogs::kAny);
    const auto v = valida_log(log.lines(), dati_of(log, 0), dialogs);
    ASSERT_EQ(v.esito, EsitoValidazione::Fallita);
    test::RecordingScreen screen;
    mostra_validazione(v, "", 0, screen);
    EXPECT_EQ(screen.visible_of("inserimento_fallito"), true);
    EXPECT_EQ(screen.visible_of("Marcafile"), false);
    EXPECT_EQ(screen.enabled_of("pulsante_Visualizzalog"), false);
    // On a failed validation the difference box is never written.
    EXPECT_EQ(screen.text_of("differenza"), std::nullopt);
}

// The boxes show the last distance the loop scored and the running sum as it stood then: a later QSO with a
// wrong locator scores nothing, and a QSO the station marks as duplicate leaves the total only after it was
// shown.
TEST(ValidationScreen, RefusedLogShowsTheLastDistanceScoredAndTheSumAsShown) {
    EdiBuilder log;
    log.qsos({EdiQso{"", "0800", "IK2AAA", "1", "59", "", "59", "001", "MI", "IO91WM", "", ";;;"},
              EdiQso{"", "0900", "IW1BBB", "1", "59", "", "59", "002", "TO", "ZZ45AB", "", ";;;"},
              EdiQso{"", "1000", "IK3CCC", "1", "59", "", "59", "003", "PD", "JN46OL", "", ";;;D"}});
    ScriptedDialogs dialogs;
    dialogs.expect_message(ScriptedDialogs::kAny).expect_message(ScriptedDialogs::kAny);
    const auto v = valida_log(log.lines(), dati_of(log, 0), dialogs);
    dialogs.verify();
    ASSERT_EQ(v.esito, EsitoValidazione::Fallita);
    ASSERT_TRUE(v.flag.err_locatore);

    test::RecordingScreen screen;
    mostra_validazione(v, "", 0, screen);
    EXPECT_EQ(screen.text_of("qrbkm"), "111");
    EXPECT_EQ(screen.text_of("sommaqrb"), "1071");
    EXPECT_EQ(v.totale_km, 960.0);
}

} // namespace
} // namespace volpe
