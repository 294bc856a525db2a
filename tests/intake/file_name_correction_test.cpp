/*
 * Tests the renaming of a log refused for its name. `proponi_nome_file` proposes a name; the panel
 * functions show it, take it and close it; and `salva_con_nuovo_nome` checks the operator's name,
 * writes the log under it with PSect set to the category in the name, and removes the old file.
 * The save cases run in a temporary folder that holds one header-only log. Every refusal must show
 * its own message and leave that folder exactly as it was, and a save that fails must keep the old
 * log and leave no new file.
 */
#include "common/errors.h"
#include "intake/file_name_correction.h"
#include "support/full_disk.h"
#include "support/recording_screen.h"
#include "support/scripted_dialogs.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace volpe {
namespace {

namespace fs = std::filesystem;
using test::RecordingScreen;
using test::ScriptedDialogs;
using test::TempDir;

TEST(FileNameProposal, Table) {
    // A doubled ".EDI" is cut to one and keeps its case, while ".edi.txt" and the "-portatile" and
    // "_p" suffixes give a bare call with ".EDI". A good name, one with "_" after the category,
    // and one without extension all come back unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"1A-QX1ABC.EDI.EDI", "1A-QX1ABC.EDI"},       {"1A-QX1ABC.edi.edi", "1A-QX1ABC.edi"},
        {"2A-QX1ABC-portatile.edi", "2A-QX1ABC.EDI"}, {"1A-QX1ABC_p.edi", "1A-QX1ABC.EDI"},
        {"1A-QX1ABC.edi.txt", "1A-QX1ABC.EDI"},       {"1A-QX1ABC.edi", "1A-QX1ABC.edi"},
        {"1A_QX1ABC.edi", "1A_QX1ABC.edi"},           {"1A-QX1ABC", "1A-QX1ABC"},
    };
    for (const auto& [name, proposal] : cases)
        EXPECT_EQ(proponi_nome_file(name), proposal) << name;
}

TEST(FileNamePanels, ProposalTakingAndClosing) {
    RecordingScreen proposta;
    mostra_proposta_nome("1A-QX1ABC.edi.txt", proposta);
    EXPECT_EQ(proposta.visible_of("Frame_assegnacat"), true);
    EXPECT_EQ(proposta.text_of("rinomina_file"), "1A-QX1ABC.EDI");
    EXPECT_EQ(proposta.focused(), "rinomina_file");

    RecordingScreen da_pulsante;
    // When the name is taken from the button (true), ricarica_file is hidden as well; when it is
    // taken from the Enter key (false), ricarica_file is left alone, so nothing about it is
    // recorded.
    prendi_nuovo_nome("1A-QX1ABC.EDI", true, da_pulsante);
    EXPECT_EQ(da_pulsante.visible_of("ricarica_file"), false);
    EXPECT_EQ(da_pulsante.visible_of("Frame_ricarica"), true);
    EXPECT_EQ(da_pulsante.caption_of("file_rinominato"), "1A-QX1ABC.EDI");
    EXPECT_EQ(da_pulsante.enabled_of("ok_salva"), true);
    EXPECT_EQ(da_pulsante.focused(), "ok_salva");
    RecordingScreen da_invio;
    prendi_nuovo_nome("1A-QX1ABC.EDI", false, da_invio);
    EXPECT_FALSE(da_invio.visible_of("ricarica_file").has_value());

    RecordingScreen chiusi;
    // Closing hides all three frames, whichever of them were shown.
    chiudi_pannelli_nome(chiusi);
    for (const char* frame : {"Frame_nomefile", "Frame_assegnacat", "Frame_ricarica"})
        EXPECT_EQ(chiusi.visible_of(frame), false) << frame;
}

class FileNameSave : public ::testing::Test {
protected:
    FileNameSave() {
        // The old log has a CRLF header with PSect=1A and one empty line, which lets the save case
        // check what happens to empty lines.
        test::write_crlf(dir / kOld,
                         {"[REG1TEST;1]", "PCall=QX1ABC", "PSect=1A", "", "[QSORecords;0", "[END;"});
    }
    SalvaNome save(std::string_view name) {
        return salva_con_nuovo_nome(dir.path(), kOld, name, screen, dialogs);
    }
    static constexpr const char* kOld = "1A-QX1ABC_p.edi";
    TempDir dir;
    ScriptedDialogs dialogs;
    RecordingScreen screen;
};

TEST_F(FileNameSave, RefusalsInOrderLeaveTheLogAlone) {
    struct Case {
        const char* name;
        const char* message;
        EsitoSalvaNome esito;
    };
    // Each name breaks one rule: an empty name, no ".EDI" ending, nothing before the extension, a
    // category that is not "1A-" or "2A-" in upper case, an empty call, a path separator or "..",
    // or a doubled ".EDI".
    const Case cases[] = {
        {"", msg::kMancaNomeFile, EsitoSalvaNome::Rifiutato},
        {"1A-QX1ABC.txt", msg::kMancaEstensione, EsitoSalvaNome::Rifiutato},
        {".EDI", msg::kMancaNomeFileSoloEstensione, EsitoSalvaNome::Rifiutato},
        {"1A_QX1ABC.edi", msg::kCategoriaErrata, EsitoSalvaNome::RifiutatoCategoria},
        {"1a-QX1ABC.EDI", msg::kCategoriaErrata, EsitoSalvaNome::RifiutatoCategoria},
        {"1A-.EDI", msg::kMancaNomeCall, EsitoSalvaNome::Rifiutato},
        {"1A-QX1/../../x.EDI", msg::kNomeNonAmmesso, EsitoSalvaNome::Rifiutato},
        {"1A-QX1\\x.EDI", msg::kNomeNonAmmesso, EsitoSalvaNome::Rifiutato},
        {"1A-QX1ABC..EDI", msg::kNomeNonAmmesso, EsitoSalvaNome::Rifiutato},
        {"1A-QX1ABC.EDI.EDI", msg::kUnSoloEdi, EsitoSalvaNome::Rifiutato},
    };
    for (const Case& c : cases) {
        ScriptedDialogs d;
        RecordingScreen s;
        d.expect_message(c.message);
        const SalvaNome r = salva_con_nuovo_nome(dir.path(), kOld, c.name, s, d);
        EXPECT_EQ(r.esito, c.esito) << c.name;
        // Only a category refusal puts the focus back on rinomina_file; the other refusals focus
        // nothing.
        EXPECT_EQ(s.focused(), c.esito == EsitoSalvaNome::RifiutatoCategoria ? "rinomina_file" : "");
        // After every refusal the folder still holds only the old log, under its old name.
        EXPECT_EQ(test::entries(dir.path()), std::vector<std::string>{kOld}) << c.name;
    }
}

TEST_F(FileNameSave, SavedUnderTheNewNameWithTheNewCategory) {
    // The category in the new name, 2A, becomes the log's new category.
    const auto r = save("2A-QX1ABC.EDI");
    EXPECT_EQ(r.esito, EsitoSalvaNome::Salvato);
    EXPECT_EQ(r.nuova_categoria, "2A");
    EXPECT_EQ(r.nuovo_percorso, dir / "2A-QX1ABC.EDI");
    EXPECT_EQ(screen.caption_of("file_rinominato"), "2A-QX1ABC.EDI");
    EXPECT_EQ(screen.visible_of("caricaedi"), true);
    EXPECT_EQ(screen.visible_of("Marcafile"), false);
    EXPECT_EQ(screen.enabled_of("Marcatura"), false);
    EXPECT_EQ(screen.focused(), "ricarica_file");
    // Nothing is left under the refused name: no second save of it.
    EXPECT_EQ(screen.enabled_of("ok_salva"), false);
    EXPECT_EQ(test::entries(dir.path()), std::vector<std::string>{"2A-QX1ABC.EDI"});
    // PSect is rewritten, but unlike the category correction the empty line stays, and the other
    // lines are kept with their CRLF ends.
    EXPECT_EQ(test::slurp(dir / "2A-QX1ABC.EDI"),
              "[REG1TEST;1]\r\nPCall=QX1ABC\r\nPSect=2A\r\n\r\n[QSORecords;0\r\n[END;\r\n");
}

TEST_F(FileNameSave, OneCharacterCallWarnsAndSaves) {
    // A one-character call gets a warning, but the log is still saved under that name.
    dialogs.expect_message(msg::kCallTroppoCorto);
    EXPECT_EQ(save("1A-X.EDI").esito, EsitoSalvaNome::Salvato);
    EXPECT_TRUE(fs::exists(dir / "1A-X.EDI"));
}

TEST_F(FileNameSave, AnExistingNameIsRefusedEvenInOtherCase) {
    // A file that already has the name, in the same case or in another, refuses the save as
    // `Esistente`, and neither file's bytes change.
    for (const char* existing : {"1A-QX1ABC.EDI", "1a-qx1abc.edi"}) {
        TempDir d;
        test::write_file(d / kOld, "old\r\n");
        test::write_file(d / existing, "other log\r\n");
        ScriptedDialogs dl;
        dl.expect_message(msg::kNomeEsistente);
        EXPECT_EQ(salva_con_nuovo_nome(d.path(), kOld, "1A-QX1ABC.EDI", screen, dl).esito,
                  EsitoSalvaNome::Esistente);
        EXPECT_EQ(test::slurp(d / existing), "other log\r\n");
        EXPECT_EQ(test::slurp(d / kOld), "old\r\n");
    }
}

TEST_F(FileNameSave, SavingUnderItsOwnNameIsRefusedAsExisting) {
    // Saving under the log's own name counts as an existing name too.
    test::write_file(dir / "1A-QX1ABC.edi", "x");
    ScriptedDialogs d;
    d.expect_message(msg::kNomeEsistente);
    EXPECT_EQ(salva_con_nuovo_nome(dir.path(), "1A-QX1ABC.edi", "1A-QX1ABC.edi", screen, d).esito,
              EsitoSalvaNome::Esistente);
}

TEST_F(FileNameSave, AMissingOldLogIsTheUnexpectedErrorOfTheModule) {
    // A missing old log gives this fixed message and `Fallito`; no new file is expected.
    dialogs.expect_message(
        " errore imprevisto numero: 53 nella linea : 0 modulo 002   Contatta il fornitore del software");
    EXPECT_EQ(salva_con_nuovo_nome(dir.path(), "gone.edi", "1A-QX1ABC.EDI", screen, dialogs).esito,
              EsitoSalvaNome::Fallito);
}

TEST_F(FileNameSave, AFailedWriteIsReportedWithItsCauseKeepsTheOldLogAndLeavesNoNewFile) {
    dialogs.expect_message(msg::kRinominaNonRiuscita +
                           ("\r file: " + (dir / "1A-QX1ABC.EDI").string() + " - ") +
                           cause_text(ErrorCause::DiskFull));
    // The write fails part-way through: the result is `Fallito`, ricarica_file is never touched,
    // the old log stays and no partial new log remains.
    const test::FullDisk full(10); // the disk fills up half-way through the new log
    const SalvaNome r = save("1A-QX1ABC.EDI");
    EXPECT_EQ(r.esito, EsitoSalvaNome::Fallito);
    EXPECT_FALSE(screen.visible_of("ricarica_file").has_value());
    EXPECT_TRUE(fs::exists(dir / kOld));
    EXPECT_FALSE(fs::exists(dir / "1A-QX1ABC.EDI"));
    EXPECT_EQ(test::entries(dir.path()), std::vector<std::string>{std::string(kOld)});
}

} // namespace
} // namespace volpe
