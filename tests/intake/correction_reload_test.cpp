// The two corrections of a refused log, followed by the intake reading the corrected log again.
#include "common/line_file.h"
#include "intake/category_correction.h"
#include "intake/file_name_correction.h"
#include "intake_run_fixture.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace volpe {
namespace {

namespace fs = std::filesystem;
using test::EdiBuilder;
using test::IntakeRunFixture;
using test::ScriptedDialogs;

// The fixture supplies the program folder and the `put`, `choose` and `run` steps along with
// `screen`, `dialogs` and `paths`; gtest supplies the test body.
class CorrectionReload : public ::testing::Test, public IntakeRunFixture {};

TEST_F(CorrectionReload, ACorrectedCategoryIsReadAgainAndAccepted) {
    EdiBuilder log;
    // MULTI and "145 MHz" under a 2A file name make the first run stop at `CategoriaDaCorreggere`.
    log.categoria("MULTI").banda("145 MHz");
    const fs::path file = put(log, "2A-IQ2XX.edi");
    choose(file);
    // The first run must show two messages, whatever their text.
    dialogs.expect_message(ScriptedDialogs::kAny).expect_message(ScriptedDialogs::kAny);
    const test::RunOutcome primo = run();
    dialogs.verify();
    ASSERT_EQ(primo.fine, FineIntake::CategoriaDaCorreggere);

    // The band given to the correction is the one the first run showed in "Banda", or empty if it
    // showed none.
    const auto fatto =
        aggiorna_categoria_log(file, "2A", primo.screen.text_of("Banda").value_or(""), "", screen, dialogs);
    ASSERT_TRUE(fatto);
    const auto righe = read_lines(file);
    EXPECT_NE(std::find(righe.begin(), righe.end(), "PSect=2A"), righe.end());
    EXPECT_NE(std::find(righe.begin(), righe.end(), "PBand=144M"), righe.end());

    // The same path is chosen again, so the second run reads the rewritten file and now takes
    // category 2A.
    choose(file);
    const test::RunOutcome secondo = run();
    dialogs.verify();
    ASSERT_EQ(secondo.fine, FineIntake::ProntoPerInserimento);
    EXPECT_EQ(secondo.log->categoria, "2A");
}

TEST_F(CorrectionReload, ARenamedLogIsReadAgainUnderItsNewNameWithTheNewCategory) {
    // The "_p" after the call makes the first run refuse the name (`NomeFileErrato`).
    const fs::path file = put(EdiBuilder(), "1A-IQ2XX_p.edi");
    choose(file);
    dialogs.expect_message(ScriptedDialogs::kAny);
    const test::RunOutcome primo = run();
    dialogs.verify();
    ASSERT_EQ(primo.motivo, Motivo::NomeFileErrato);

    // The operator takes the proposal, changes the category in it and saves.
    screen.clear();
    mostra_proposta_nome(primo.nome_file_rifiutato, screen);
    const auto proposta = screen.text_of("rinomina_file");
    ASSERT_EQ(proposta, "1A-IQ2XX.EDI");
    const SalvaNome salvato =
        salva_con_nuovo_nome(paths.da_inserire(), primo.nome_file_rifiutato, "2A-IQ2XX.EDI", screen, dialogs);
    ASSERT_EQ(salvato.esito, EsitoSalvaNome::Salvato);
    EXPECT_FALSE(fs::exists(file));

    // The second run reads the new path, and both the log's name and its category come from the
    // new name.
    choose(salvato.nuovo_percorso);
    const test::RunOutcome secondo = run();
    dialogs.verify();
    ASSERT_EQ(secondo.fine, FineIntake::ProntoPerInserimento);
    EXPECT_EQ(secondo.log->categoria, "2A");
    EXPECT_EQ(secondo.log->nome_file, "2A-IQ2XX.EDI");
}

} // namespace
} // namespace volpe
