// The intake as the main window drives it, from a log in the intake folder to its filing: reading and filing
// by hand, automatic filing, the turbo loop over every log of the folder, the refusals of the last checks on
// real logs, a filing that fails and is done again, and the window set back to reading after each refusal.

#include "intake/intake_session.h"

#include "common/fs_util.h"
#include "common/line_file.h"
#include "contest/classification_file.h"
#include "contest/store_formats.h"
#include "intake/log_acceptance.h"

#include "intake_run_fixture.h"

#include "support/crash_child.h"

#include <gtest/gtest.h>

namespace volpe {
namespace {

namespace fs = std::filesystem;
using test::EdiBuilder;
using test::ScriptedDialogs;

class IntakeSessionTest : public ::testing::Test, public test::IntakeRunFixture {
protected:
    CategoryColours colours;
    ReloadFlags flags;
    IntakeSession session{paths, dialogs, screen, impostazioni, province, colours, flags};

    // A click's outcome with the changes the click made to the window.
    struct Click : RisultatoClick {
        test::RecordingScreen screen;
    };
    template <class F> Click click(F f) {
        screen.clear();
        RisultatoClick e = f();
        return Click{std::move(e), screen};
    }
    Click caricaedi_Click(const OpzioniInserimento& o) {
        return click([&] { return session.caricaedi_Click(o); });
    }
    Click Marcafile_Click(const OpzioniInserimento& o) {
        return click([&] { return session.Marcafile_Click(o); });
    }
    Click apri_Click() {
        return click([&] { return session.apri_Click(); });
    }

    fs::path in_category(const EdiBuilder& log) const {
        return paths.categoria(log.own_category()) / log.file_name();
    }
    std::size_t library_lines(const std::string& cat = "1A") const {
        auto l = try_read_lines(store_paths(paths, cat).lib_banda);
        return l ? l->size() : 0;
    }
};

TEST_F(IntakeSessionTest, ReadThenFileByHand) {
    const EdiBuilder log;
    choose(put(log));
    const Click letto = caricaedi_Click({});
    EXPECT_EQ(letto.letti, 1);
    EXPECT_EQ(letto.inseriti, 0);
    ASSERT_TRUE(session.log_pronto());
    EXPECT_EQ(letto.screen.visible_of("Marcafile"), true);
    EXPECT_EQ(letto.screen.enabled_of("Marcatura"), true);
    EXPECT_EQ(letto.screen.focused(), "Marcafile");
    EXPECT_EQ(letto.screen.enabled_of("controllo"), false);
    EXPECT_EQ(library_lines(), 0u);

    const Click inserito = Marcafile_Click({});
    EXPECT_EQ(inserito.inseriti, 1);
    EXPECT_FALSE(session.log_pronto());
    EXPECT_TRUE(fs::exists(in_category(log)));
    EXPECT_FALSE(cartella_con_file(paths.da_inserire()));
    EXPECT_EQ(library_lines(), 3u);
    const auto cla = read_lines(*percorso_classifica(paths, "1A"));
    ASSERT_EQ(cla.size(), 2u);
    EXPECT_EQ(cla[1].size(), 122u);
    EXPECT_TRUE(fs::exists(paths.categoria("1A") / "IQ2XX Lista errori.err"));
    EXPECT_EQ(flags.log_inserito, 1);
    EXPECT_EQ(colours.colour("1A"), kRossoCategoriaDaEsaminare);

    const test::RecordingScreen& s = inserito.screen;
    EXPECT_EQ(s.visible_of("Marcafile"), false);
    EXPECT_EQ(s.enabled_of("Marcatura"), false);
    EXPECT_EQ(s.visible_of("caricaedi"), true);
    EXPECT_EQ(s.focused(), "caricaedi");
    EXPECT_EQ(s.visible_of("Inserimento_OK"), true);
    EXPECT_NE(s.visible_of("insautomatico"), true);
    EXPECT_EQ(s.text_of("Callusato"), "");
    EXPECT_EQ(s.text_of("perc_mem"), " 3");
    EXPECT_EQ(s.caption_of("Lbl_cat"), "1A");
    EXPECT_EQ(s.text_of("all_qso"), "3");
    for (auto menu :
         {"controlla_locatori", "statistiche", "controllo", "nome_contest", "Info", "Utility", "apri"})
        EXPECT_EQ(s.enabled_of(menu), true) << menu;
}

TEST_F(IntakeSessionTest, AutomaticFilingFilesAtOnceAndKeepsTheBoxes) {
    const EdiBuilder log;
    choose(put(log));
    const Click e = caricaedi_Click({.ins_auto = true, .turbo = false});
    EXPECT_EQ(e.letti, 1);
    EXPECT_EQ(e.inseriti, 1);
    EXPECT_TRUE(fs::exists(in_category(log)));
    EXPECT_EQ(e.screen.visible_of("Inserimento_OK"), true);
    EXPECT_EQ(e.screen.visible_of("insautomatico"), true);
    EXPECT_NE(e.screen.text_of("Callusato"), "");
}

TEST_F(IntakeSessionTest, TurboFilesEveryLogUntilTheDialogIsCancelled) {
    const EdiBuilder a = EdiBuilder().call("IQ2AA");
    const EdiBuilder b = EdiBuilder().call("IQ2BB");
    const EdiBuilder c = EdiBuilder().call("IQ2CC").categoria("2A");
    for (const auto* log : {&a, &b, &c})
        choose(put(*log));
    dialogs.expect_open_file(std::nullopt);
    put(EdiBuilder().call("IQ2DD")); // still waiting when the operator cancels

    const Click e = caricaedi_Click({.ins_auto = true, .turbo = true});
    EXPECT_EQ(e.letti, 4);
    EXPECT_EQ(e.inseriti, 3);
    for (const auto* log : {&a, &b, &c})
        EXPECT_TRUE(fs::exists(in_category(*log))) << log->file_name();
    EXPECT_EQ(library_lines("1A"), 6u);
    EXPECT_EQ(library_lines("2A"), 3u);
    EXPECT_TRUE(fs::exists(paths.da_inserire() / "1A-IQ2DD.edi"));
    EXPECT_EQ(e.screen.focused(), "caricaedi");
    EXPECT_NE(e.screen.visible_of("Marcafile"), true);
    EXPECT_EQ(session.totale_qso_inseriti(), 9);
}

TEST_F(IntakeSessionTest, TurboEndsWhenTheFolderIsEmptyAndAtARefusal) {
    const EdiBuilder a = EdiBuilder().call("IQ2AA");
    choose(put(a));
    dialogs.expect_message(msg_intake::kCartellaVuota);
    EXPECT_EQ(caricaedi_Click({.ins_auto = true, .turbo = true}).inseriti, 1);

    // A log refused in the middle ends the loop: each log is filed or refused, none is left half-way.
    const EdiBuilder b = EdiBuilder().call("IQ2BB");
    const EdiBuilder dup = EdiBuilder().call("IQ2AA"); // already filed
    const EdiBuilder c = EdiBuilder().call("IQ2CC");
    choose(put(b));
    choose(put(dup));
    dialogs.expect_message(std::string(msg_accettazione::kGiaInserito));
    put(c);
    const Click e = caricaedi_Click({.ins_auto = true, .turbo = true});
    EXPECT_EQ(e.letti, 2);
    EXPECT_EQ(e.inseriti, 1);
    EXPECT_TRUE(fs::exists(in_category(b)));
    EXPECT_TRUE(fs::exists(paths.x_file_log_doppi() / dup.file_name()));
    EXPECT_TRUE(fs::exists(paths.da_inserire() / c.file_name()));
    EXPECT_EQ(e.screen.focused(), "caricaedi");
    EXPECT_EQ(e.screen.enabled_of("controllo"), true);
}

TEST_F(IntakeSessionTest, AlreadyInsertedIsCaughtWhenTheLogIsFiledToo) {
    const EdiBuilder log;
    choose(put(log));
    caricaedi_Click({});
    ASSERT_TRUE(session.log_pronto());
    // Meanwhile the station reached the library (another copy of its log was filed).
    write_lines_atomic(store_paths(paths, "1A").lib_banda, {"IQ2XX       IK2AAA      JN45AB 12  MI"});
    dialogs.expect_message(std::string(msg_archiviazione::kGiaInserito));
    const Click e = Marcafile_Click({});
    EXPECT_EQ(e.inseriti, 0);
    EXPECT_EQ(library_lines(), 1u);
    EXPECT_FALSE(fs::exists(*percorso_classifica(paths, "1A")));
    EXPECT_EQ(e.screen.visible_of("Marcafile"), false);
    EXPECT_EQ(e.screen.visible_of("caricaedi"), true);
    EXPECT_EQ(flags.log_inserito, 0);
}

TEST_F(IntakeSessionTest, NameAndCategoryDifferOnTheFirstLogOfACategory) {
    const EdiBuilder log; // PSect=1A
    choose(put(log, "2A-IQ2XX.edi"));
    dialogs.expect_message(msg_accettazione::nome_e_categoria("1A", "2A"));
    const Click e = caricaedi_Click({.ins_auto = true, .turbo = false});
    EXPECT_EQ(e.inseriti, 0);
    EXPECT_TRUE(fs::exists(paths.da_inserire() / "2A-IQ2XX.edi-_-nome e cat diverse.edi"));
    EXPECT_FALSE(fs::exists(store_paths(paths, "1A").lib_banda));
    EXPECT_EQ(e.screen.enabled_of("controllo"), true);
    EXPECT_EQ(e.screen.enabled_of("Utility"), true);
    EXPECT_EQ(e.screen.focused(), "caricaedi");
}

TEST_F(IntakeSessionTest, CountMismatchIsRouted) {
    const EdiBuilder log = EdiBuilder().header(28, "CQSOs=2;1");
    choose(put(log));
    dialogs.expect_message(ScriptedDialogs::kAny); // message 1
    dialogs.expect_message(std::string(kMessaggioSpostato));
    const Click e = caricaedi_Click({.ins_auto = true, .turbo = true});
    EXPECT_EQ(e.letti, 1);
    ASSERT_GE(dialogs.texts().size(), 1u);
    EXPECT_EQ(dialogs.texts()[0].rfind("                       A T T E N Z I O N E \r I", 0), 0u);
    EXPECT_TRUE(fs::exists(paths.x_da_ricontrollare() / "1A 1A-IQ2XX.edi-_-numero qso validi errato3.edi"));
    EXPECT_EQ(e.screen.enabled_of("controllo"), true);
}

TEST_F(IntakeSessionTest, FailedFilingKeepsTheLogReadyAndTheRetryFilesItOnce) {
    const EdiBuilder log;
    choose(put(log));
    caricaedi_Click({});
    std::optional<test::FailingOperation> guasto;
    guasto.emplace(
        [&](FileOperation op, const fs::path& file) {
            return op == FileOperation::Write && file == store_paths(paths, "1A").partecipanti_ita;
        },
        ENOSPC);
    dialogs.expect_message(ScriptedDialogs::kAny);
    const Click failed = Marcafile_Click({});
    guasto.reset();
    EXPECT_EQ(failed.inseriti, 0);
    EXPECT_TRUE(session.log_pronto());
    EXPECT_NE(failed.screen.visible_of("Marcafile"), false);
    EXPECT_FALSE(fs::exists(store_paths(paths, "1A").lib_banda));
    EXPECT_FALSE(fs::exists(*percorso_classifica(paths, "1A")));

    EXPECT_EQ(Marcafile_Click({}).inseriti, 1);
    EXPECT_EQ(library_lines(), 3u);
    EXPECT_EQ(read_lines(*percorso_classifica(paths, "1A")).size(), 2u);
    EXPECT_EQ(read_lines(store_paths(paths, "1A").partecipanti_ita).size(), 1u);
}

TEST_F(IntakeSessionTest, LogChosenOutsideTheIntakeFolderIsRefusedBeforeAnythingIsWritten) {
    // A log needing normalisation (lower-case header key) would be rewritten if it were read.
    const EdiBuilder log = EdiBuilder().header(2, "tname=BRUGHIERA");
    put(log); // the intake folder holds a log, so the run reaches its dialog
    const fs::path elsewhere[] = {paths.categoria("1A"), paths.programma(), paths.da_inserire() / "sub"};
    for (const fs::path& folder : elsewhere) {
        const fs::path file = log.write(folder);
        const std::string bytes = test::slurp(file);
        choose(file);
        dialogs.expect_message(std::string(msg_archiviazione::kFuoriCartella));
        const Click e = caricaedi_Click({.ins_auto = true, .turbo = true});
        EXPECT_EQ(e.letti, 1) << folder;
        EXPECT_EQ(e.inseriti, 0) << folder;
        EXPECT_FALSE(session.log_pronto());
        EXPECT_EQ(test::slurp(file), bytes) << folder;
        EXPECT_FALSE(fs::exists(store_paths(paths, "1A").lib_banda));
        EXPECT_EQ(e.screen.focused(), "caricaedi");
        fs::remove(file);
    }
}

TEST_F(IntakeSessionTest, CategoryToCorrectBlocksTheFiling) {
    const EdiBuilder log = EdiBuilder().header(9, "PSect=XYZ");
    const auto file = put(log);
    choose(file);
    dialogs.expect_message(" ATTENZIONE,  !!!  CATEGORIA FUORI ASSEGNAZIONE   !!!");
    dialogs.expect_message("Aggiorna la categoria e RICARICA il file");
    caricaedi_Click({.ins_auto = true, .turbo = false});
    ASSERT_TRUE(session.blocco_inserimento());
    dialogs.expect_message(std::string(msg_archiviazione::kDaCorreggere));
    const Click e = Marcafile_Click({});
    EXPECT_EQ(e.inseriti, 0);
    EXPECT_EQ(e.screen.visible_of("Label34"), false);
    EXPECT_EQ(e.screen.changes().size(), 1u);
    EXPECT_TRUE(fs::exists(file));
    EXPECT_FALSE(fs::exists(store_paths(paths, "1A").lib_banda));
}

TEST_F(IntakeSessionTest, TheViewerShowsTheLastLogReadEvenWhenItIsNotReadyToFile) {
    // The category in the name differs from the declared one: the log is renamed in place, while
    // "&Visualizza log" stays offered. It must show the log the run read (and so tell that it has moved),
    // with the QSO table its validation left.
    const fs::path file = put(EdiBuilder(), "2A-IQ2XX.edi");
    choose(file);
    dialogs.expect_message(msg_accettazione::nome_e_categoria("1A", "2A"));
    const Click e = caricaedi_Click({});
    ASSERT_FALSE(session.log_pronto());
    EXPECT_EQ(e.screen.enabled_of("pulsante_Visualizzalog"), true);
    EXPECT_EQ(session.log_da_mostrare().percorso_log_mostra, file);
    EXPECT_EQ(session.log_da_mostrare().tabella_qso.riga(1).qso_call_tab, "IK2AAA");
    EXPECT_GE(session.log_da_mostrare().tabella_qso.size(), 3);

    // The next log read becomes the one shown, and stays so after its filing.
    const fs::path secondo = put(EdiBuilder().call("IQ3YY"));
    choose(secondo);
    caricaedi_Click({.ins_auto = true, .turbo = false});
    EXPECT_EQ(session.log_da_mostrare().percorso_log_mostra, secondo);
}

TEST_F(IntakeSessionTest, OpenItemWithdrawsTheLogInHand) {
    choose(put(EdiBuilder()));
    caricaedi_Click({});
    const Click e = apri_Click();
    EXPECT_FALSE(session.log_pronto());
    EXPECT_EQ(e.screen.visible_of("Marcafile"), false);
    EXPECT_EQ(e.screen.visible_of("caricaedi"), true);
    EXPECT_EQ(e.screen.enabled_of("pulsante_Visualizzalog"), false);
    EXPECT_EQ(e.screen.enabled_of("controllo"), true);
    // The filing item now has nothing to file.
    EXPECT_EQ(Marcafile_Click({}).inseriti, 0);
    EXPECT_FALSE(fs::exists(store_paths(paths, "1A").lib_banda));
}

// A refusal's message opens over the refused log's values, not over those of the log read before it.
TEST_F(IntakeSessionTest, ARefusalOpensOverTheRefusedLogsValues) {
    const EdiBuilder primo = EdiBuilder().call("IQ2AA");
    choose(put(primo));
    caricaedi_Click({});
    ASSERT_TRUE(session.log_pronto());

    const EdiBuilder secondo = EdiBuilder().call("IQ3BB").locatore("JN55AB"); // PSect=1A
    const fs::path file = put(secondo, "2A-IQ3BB.edi");
    choose(file);
    dialogs.expect_message(msg_accettazione::nome_e_categoria("1A", "2A"));
    const Click e = caricaedi_Click({});
    dialogs.verify();
    ASSERT_EQ(e.screen.prompts(), 2u); // the open dialog, the refusal
    const test::RecordingScreen al_rifiuto = e.screen.at_prompt(1);
    EXPECT_EQ(al_rifiuto.text_of("Callusato"), "IQ3BB");
    EXPECT_EQ(al_rifiuto.text_of("locusato"), "JN55AB");
    EXPECT_EQ(al_rifiuto.text_of("Nomedelfile"), file.string());
    EXPECT_EQ(al_rifiuto.text_of("ultimo_call"), "2A-IQ3BB.edi");
}

// In turbo mode each log's values are on the window when the open dialog comes back for the next log, and
// the window is let repaint between two logs.
TEST_F(IntakeSessionTest, TurboShowsEachLogBeforeTheNext) {
    const std::vector<EdiBuilder> logs = {EdiBuilder().call("IQ2AA"), EdiBuilder().call("IQ2BB"),
                                          EdiBuilder().call("IQ2CC")};
    std::vector<fs::path> files;
    for (const EdiBuilder& log : logs) {
        files.push_back(put(log));
        choose(files.back());
    }
    dialogs.expect_open_file(std::nullopt);
    put(EdiBuilder().call("IQ2DD")); // still waiting when the operator cancels
    const Click e = caricaedi_Click({.ins_auto = true, .turbo = true});
    dialogs.verify();
    ASSERT_EQ(e.inseriti, 3);
    ASSERT_EQ(e.screen.prompts(), 4u); // one open dialog per log, then the cancelled one
    for (std::size_t k = 1; k < 4; ++k) {
        SCOPED_TRACE(k);
        const test::RecordingScreen al_dialogo = e.screen.at_prompt(k);
        EXPECT_EQ(al_dialogo.text_of("Callusato"), logs[k - 1].own_call());
        EXPECT_EQ(al_dialogo.text_of("Nomedelfile"), files[k - 1].string());
    }
    EXPECT_EQ(e.screen.refreshes(), 3);
}

} // namespace
} // namespace volpe
