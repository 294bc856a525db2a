// The console's shell: the load, both ways back to the main window, the button row, "SALTA", the blink, the
// beeps and the list selections made by the engine.
#include "check/run/console_controls.h"
#include "check/run/console_fixture.h"
#include "check/run/console_messages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

namespace volpe::test {
namespace {

using namespace ctl::check;

// The click before the load changes the option, so the expectations after the load show that
// Form_Load sets each option itself rather than keeping what a click left. The time check, which
// the fixture leaves on, is switched off, and its label turns red.
TEST(ConsoleShell, FormLoadSetsTheStartState) {
    ConsoleFixture f;
    f.console->assegna_errore_qso_Click();
    f.console->Form_Load();
    EXPECT_FALSE(f.console->opzioni().assegna_errore_qso());
    EXPECT_EQ(f.screen.checked_of(assegna_errore_qso), false);
    // The fixture's console starts with the time check on; a value of 1 here means Form_Load has
    // turned it off.
    EXPECT_EQ(f.console->opzioni().controllo_orario_disattivo(), 1);
    EXPECT_EQ(f.console->opzioni().NO_piumeno1().valore, 1);
    EXPECT_EQ(f.console->spunte().qso_doppi_nascosti(), true);
    EXPECT_EQ(f.screen.words_of(Label_control_time), "Controllo orario DISATTIVO");
    EXPECT_EQ(f.screen.background_of(Label_control_time), colours::kRed);
    EXPECT_EQ(f.screen.checked_of(vis_mess), false);
    EXPECT_EQ(f.screen.checked_of(check9), true);
    EXPECT_EQ(f.screen.checked_of(check7), false);
    EXPECT_EQ(f.screen.visible_of(Frame1), true);
    EXPECT_EQ(f.screen.visible_of(La_info), false);
    EXPECT_EQ(f.screen.visible_of(chiudi_archivio), false);
}

// One way of leaving by the menu button. Only zero or nonzero matters for the two flags, and an
// empty message means the console is expected to exit.
struct CasoUscita {
    int da_salvare;
    int in_corso;
    const char* messaggio; // empty: the console is left
};

class TornaMenu : public ::testing::TestWithParam<CasoUscita> {};

// Leaving is refused while the classification is unsaved or a station is under check. On refusal
// the menu stays hidden, check_gia_usato stays 0, and the host is never told to hide the console.
// On exit the menu opens, check_gia_usato becomes 1, and the console is hidden.
TEST_P(TornaMenu, RefusesWhileResultsAreOpen) {
    ConsoleFixture f;
    if (GetParam().da_salvare)
        f.console->classifica().segna_da_salvare();
    // A check in progress, as a station driver takes it.
    if (GetParam().in_corso)
        f.console->affida_stazione().prendi(riga_stazione("QZ1AA", "500"), {});
    // The first character is the terminating zero only for the empty message, so only the case {0,
    // 0} exits.
    const bool esce = !*GetParam().messaggio;
    if (!esce)
        f.dialogs.expect_message(GetParam().messaggio);
    f.console->torna_menu_Click();
    f.dialogs.verify();
    EXPECT_EQ(f.host.menu, esce);
    EXPECT_EQ(f.ricarica.check_gia_usato, esce ? 1 : 0);
    // std::nullopt means the host's console visibility was never set, not that it was set to true.
    EXPECT_EQ(f.host.console_, esce ? std::optional<bool>(false) : std::nullopt);
}

// In the case {1, 1} the save message is expected, so the unsaved classification is reported ahead
// of the check in progress.
INSTANTIATE_TEST_SUITE_P(
    Flags, TornaMenu,
    ::testing::Values(CasoUscita{1, 1, " DEVI SALVARE E ORDINARE LA CLASSIFICA PRIMA DI USCIRE"},
                      CasoUscita{1, 0, " DEVI SALVARE E ORDINARE LA CLASSIFICA PRIMA DI USCIRE"},
                      CasoUscita{0, 1, " Devi finire il controllo in atto prima di uscire "},
                      CasoUscita{0, 0, ""}));

// The file named ".nascosto" does not make CARICAEDI visible, but "1A-QZ1AA.edi" does. Each click
// exits, because nothing is open in the fixture, so the last click also sets check_gia_usato and
// hides prossimo and Controllo_terminato.
TEST(ConsoleShell, TornaMenuShowsCaricaediOnlyWhenTheIntakeFolderHoldsAFile) {
    ConsoleFixture f;
    f.console->torna_menu_Click();
    EXPECT_EQ(f.host.caricaedi_visibile, false);
    write_file(f.paths.da_inserire() / ".nascosto", "x");
    f.console->torna_menu_Click();
    EXPECT_EQ(f.host.caricaedi_visibile, false);
    write_file(f.paths.da_inserire() / "1A-QZ1AA.edi", "x");
    f.console->torna_menu_Click();
    EXPECT_EQ(f.host.caricaedi_visibile, true);
    EXPECT_EQ(f.ricarica.check_gia_usato, 1);
    EXPECT_EQ(f.screen.visible_of(prossimo), false);
    EXPECT_EQ(f.screen.visible_of(Controllo_terminato), false);
}

// Unlike torna_menu_Click, exit_Click leaves even with unsaved results after a warning. It returns
// to the main window rather than the menu, keeps the loaded rows and the save flag, and leaves
// check_gia_usato at 0.
TEST(ConsoleShell, UscitaLeavesWithUnsavedResultsAndKeepsThem) {
    ConsoleFixture f;
    f.scrivi_classifica(f.cla("1A"), {riga_stazione("QZ1AA", "9")});
    // Loads the 1A classification just written into the console; the two rows counted below are
    // the header and the one station row.
    f.console->Option1_Click();
    f.console->classifica().segna_da_salvare();
    f.dialogs.expect_message(std::string(msg_console::kDatiNonSalvati));
    f.console->exit_Click();
    f.dialogs.verify();
    EXPECT_TRUE(f.host.principale);
    EXPECT_EQ(f.host.console_, false);
    EXPECT_FALSE(f.host.menu);
    EXPECT_EQ(f.console->classifica().da_salvare(), 1);
    EXPECT_EQ(f.console->classifica().righe().size(), 2u);
    EXPECT_EQ(f.ricarica.check_gia_usato, 0);
}

// Both cases run because the time-error frame is hidden only when it was shown. Salta also marks
// the step as skipped, stops the line blink and its timer, and moves on to the locator frame.
TEST(ConsoleShell, SaltaSkipsTheUniqueCallStep) {
    for (bool log_visibile : {false, true}) {
        ConsoleFixture f;
        if (log_visibile) {
            // Clearing the record after showing the log leaves only the changes made by
            // nasondi_Click to be checked.
            f.console->frame_log().mostra(true);
            f.screen.clear();
        }
        f.console->lampeggio().lampeggia_linee();
        f.console->nasondi_Click();
        EXPECT_EQ(f.console->in_esame().saltato(), 1);
        EXPECT_EQ(f.console->lampeggio().lampeggio_linee(), 0);
        EXPECT_EQ(f.host.timer_, false);
        EXPECT_EQ(f.screen.visible_of(Frame_unici), false);
        EXPECT_EQ(f.screen.visible_of(Frame_Controllo_locatori), true);
        EXPECT_EQ(f.screen.visible_of(Frame_Classifica_gene_banda), true);
        // With the log never shown, std::nullopt proves Salta does not touch that frame at all.
        EXPECT_EQ(f.screen.visible_of(Frame_Log_errori_tempo),
                  log_visibile ? std::optional<bool>(false) : std::nullopt);
        EXPECT_EQ(f.screen.background_of(cek_rst), colours::kGreen);
        EXPECT_EQ(f.screen.enabled_of(unici), false);
        EXPECT_EQ(f.screen.words_of(kmerr), "");
    }
}

// abilita_pulsanti never touches ordina, Solo_Classifica or Cek_pro, so their visibility has no
// recorded value. Only chiudi_Click shows them, together with the classification frame, and it
// hides the time-error frame.
TEST(ConsoleShell, AbilitaPulsantiLeavesOrdinaWhileChiudiShowsIt) {
    ConsoleFixture f;
    f.console->abilita_pulsanti();
    for (auto b : {elenco, unici, cek_rst, aggiorna_punt_class, torna_menu, Picture_semaf})
        EXPECT_EQ(f.screen.visible_of(b), true) << b;
    for (auto b : {ordina, Solo_Classifica, Cek_pro})
        EXPECT_FALSE(f.screen.visible_of(b).has_value()) << b;
    f.console->chiudi_Click();
    for (auto b : {ordina, Solo_Classifica, Cek_pro, Frame_Classifica_gene_banda})
        EXPECT_EQ(f.screen.visible_of(b), true) << b;
    EXPECT_EQ(f.screen.visible_of(Frame_Log_errori_tempo), false);
}

// Before lampeggia_linee, timer ticks only keep the troppi_numeri box hidden and leave the lines
// unrecorded. After it, each tick flips the three lines: the first tick hides them and the second
// shows them again.
TEST(ConsoleShell, TimerBlinksTheLinesOrTheBox) {
    ConsoleFixture f;
    f.console->lampeggio().Timer1_Timer();
    f.console->lampeggio().Timer1_Timer();
    f.console->lampeggio().Timer1_Timer();
    EXPECT_EQ(f.screen.visible_of(troppi_numeri), false);
    EXPECT_FALSE(f.screen.visible_of(Line8).has_value());
    f.console->lampeggio().lampeggia_linee();
    f.console->lampeggio().Timer1_Timer();
    for (auto l : {Line8, Line9, Line1})
        EXPECT_EQ(f.screen.visible_of(l), false);
    f.console->lampeggio().Timer1_Timer();
    for (auto l : {Line8, Line9, Line1})
        EXPECT_EQ(f.screen.visible_of(l), true);
    EXPECT_EQ(f.screen.visible_of(troppi_numeri), false);
}

// The four clicks together make five beeps, so at least one of them beeps more than once.
// elimina_L_Click beeps no count here and only shows the message naming the button to use.
TEST(ConsoleShell, InertHandlersBeepAndPointToTheDeletion) {
    ConsoleFixture f;
    f.console->Label7_Click();
    f.console->OM_UN_ok_Click();
    f.console->Text3_Click();
    f.console->kmerr_Click();
    EXPECT_EQ(f.beeper.beeps, 5);
    f.dialogs.expect_message(" Clicca sul pulsante in basso a destra 'SOLO CLASSIFICA'");
    f.console->elimina_L_Click();
    f.dialogs.verify();
}

// A selection made inside a handler runs the inner list's handler at once, before the outer
// handler goes on. Each handler runs exactly once, and both windows keep the selected index.
TEST(ConsoleShell, SelectionByTheEngineRunsTheHandlerOnceNested) {
    ConsoleFixture f;
    ListaConsole<std::string> dubbi(f.screen, Lista_dubbi);
    f.console->comandi().registra_lista(Lista_dubbi, dubbi);
    std::vector<std::string> ordine;
    f.console->comandi().gestore_lista(Lista_dubbi,
                                       [&] { ordine.push_back("dubbi " + std::to_string(dubbi.indice())); });
    f.console->comandi().gestore_lista(listacall_banda, [&] {
        ordine.push_back("banda");
        // Runs while the outer handler is still going, so "dubbi 0" is recorded between "banda"
        // and "banda fine".
        f.console->comandi().seleziona(Lista_dubbi, 0);
        ordine.push_back("banda fine");
    });
    f.console->comandi().seleziona(listacall_banda, 3);
    EXPECT_EQ(ordine, (std::vector<std::string>{"banda", "dubbi 0", "banda fine"}));
    EXPECT_EQ(f.console->lista_classifica().indice(), 3) << "the list holding the rows took the choice";
    EXPECT_EQ(f.screen.selection_of(listacall_banda), 3);
    EXPECT_EQ(f.screen.selection_of(Lista_dubbi), 0);
}

// The station under check has one writer outside the console: a second hand-over of it is refused, so no
// other engine can hold a writable station beside the station driver's.
TEST(ConsoleShell, TheStationUnderCheckIsHandedOutOnce) {
    // The first reference stays usable after the refused second call: the row it takes becomes the
    // console's station under check.
    ConsoleFixture f;
    StazioneInEsame& st = f.console->affida_stazione();
    EXPECT_THROW(f.console->affida_stazione(), std::logic_error);
    st.prendi(riga_da_prendere("QZ1AA", "JN45AB"), {});
    EXPECT_EQ(f.console->in_esame().call_in_esame(), "QZ1AA");
}

// A control has one titolare: a second handler of the same kind for it is refused and the first stays.
TEST(ConsoleShell, ASecondHandlerForAControlIsRefusedAndTheFirstStays) {
    // One handler of each kind is registered, then a second of each kind is refused. The recorded
    // runs and the 'A' returned by the key handler show that the first handlers stayed.
    ConsoleFixture f;
    std::vector<std::string> corse;
    f.console->comandi().gestore_lista(Lista_dubbi, [&] { corse.push_back("lista"); });
    f.console->comandi().gestore_pulsante(vis_log, [&] { corse.push_back("pulsante"); });
    f.console->comandi().gestore_tasto(Text2, [](int, std::string_view) { return 'A'; });
    f.console->comandi().gestore_spunta(Check_RST_NUM,
                                        [&](bool s) { corse.push_back(s ? "spuntata" : "non spuntata"); });
    EXPECT_THROW(f.console->comandi().gestore_lista(Lista_dubbi, [&] { corse.push_back("altra lista"); }),
                 std::logic_error);
    EXPECT_THROW(f.console->comandi().gestore_spunta(Check_RST_NUM, [&](bool) { corse.push_back("altra"); }),
                 std::logic_error);
    EXPECT_THROW(f.console->comandi().gestore_pulsante(vis_log, [&] { corse.push_back("altro pulsante"); }),
                 std::logic_error);
    EXPECT_THROW(f.console->comandi().gestore_tasto(Text2, [](int, std::string_view) { return 'B'; }),
                 std::logic_error);
    f.console->comandi().click_lista(Lista_dubbi, 0);
    EXPECT_TRUE(f.console->comandi().click_pulsante(vis_log));
    EXPECT_TRUE(f.console->comandi().click_spunta(Check_RST_NUM, true));
    EXPECT_TRUE(f.console->comandi().click_spunta(Check_RST_NUM, false));
    // click_spunta reports whether a handler ran; with none registered it returns false and
    // records nothing.
    EXPECT_FALSE(f.console->comandi().click_spunta(visualizza_doppi, true)) << "no one registered it";
    EXPECT_EQ(corse, (std::vector<std::string>{"lista", "pulsante", "spuntata", "non spuntata"}));
    // The key handler's return value is the key the control gets, here 'a' turned into 'A'.
    EXPECT_EQ(f.console->comandi().tasto(Text2, 'a', ""), 'A');
    // Another control takes its own handler.
    EXPECT_NO_THROW(f.console->comandi().gestore_lista(Lista_locatori, [] {}));
}

// Every control the engine drives through a run of the shell's handlers is in the list the window test
// checks against the window: a name left out of it would fail only when the real window met it.
TEST(ConsoleShell, EveryControlTheShellDrivesIsListedForTheWindow) {
    // Drives a run of the shell's handlers over a loaded classification, then requires every
    // control name the screen recorded to appear in kTutti.
    ConsoleFixture f;
    // The second row is written as already checked, so both kinds of station row are loaded.
    f.scrivi_classifica(f.cla("1A"), {riga_stazione("QZ1AA", "9"), riga_stazione("QZ2BB", "7", true)});
    f.console->Form_Load();
    f.console->Option1_Click();
    f.console->abilita_pulsanti();
    f.console->chiudi_Click();
    f.console->lampeggio().lampeggia_linee();
    f.console->lampeggio().Timer1_Timer();
    f.console->lampeggio().Timer1_Timer();
    f.console->nasondi_Click();
    f.console->apri_dal_menu("titolo");
    // Without this bound, a run that recorded no controls would pass the loop with nothing
    // checked.
    ASSERT_GT(f.screen.controls().size(), 20u);
    for (const std::string& nome : f.screen.controls())
        EXPECT_NE(std::find(kTutti.begin(), kTutti.end(), nome), kTutti.end()) << nome;
}

// Emptying must clear both the engine's rows and the window list; either one alone would leave
// them out of step.
TEST(ConsoleShell, StepFiveClearingTheListEmptiesWhatTheEngineHolds) {
    ConsoleFixture f;
    f.scrivi_classifica(f.cla("1A"), {riga_stazione("QZ1AA", "9")});
    f.console->Option1_Click();
    f.console->svuota_classifica();
    EXPECT_TRUE(f.console->classifica().righe().empty());
    EXPECT_TRUE(f.screen.items_of(listacall_banda).empty());
}

// The step-5 item opens the console through the engine: the two frames are hidden before the reload warning
// opens, and the list empties only when a log was filed after the console was last left.
struct AperturaCase {
    // check_gia_usato is the flag set before opening, and avviso says whether the reload warning
    // is expected. log_inserito is 1 in both cases.
    int check_gia_usato;
    bool avviso;
};
class ApriDalMenu : public ::testing::TestWithParam<AperturaCase> {};

TEST_P(ApriDalMenu, HidesTheFramesThenWarnsAndTakesTheTitle) {
    ConsoleFixture f;
    f.scrivi_classifica(f.cla("1A"), {riga_stazione("QZ1AA", "9")});
    f.console->Option1_Click();
    f.ricarica.log_inserito = 1;
    f.ricarica.check_gia_usato = GetParam().check_gia_usato;
    f.screen.clear();
    // Records the screen at each dialog, so that at_prompt gives the controls as they stood when
    // the warning opened.
    f.screen.watch(f.dialogs);
    if (GetParam().avviso)
        f.dialogs.expect_message(std::string(msg_console::kRicaricaClassifica));
    f.console->apri_dal_menu("titolo del passo 5");
    EXPECT_EQ(f.host.console_, true);
    EXPECT_TRUE(f.host.principale_nascosta);
    EXPECT_EQ(f.host.titolo_, "titolo del passo 5");
    EXPECT_EQ(f.screen.visible_of(Frame_Controllo_locatori), false);
    EXPECT_EQ(f.screen.visible_of(Controllo_terminato), false);
    // The rows are emptied exactly when the warning is shown, that is, when check_gia_usato was 1.
    EXPECT_EQ(f.console->classifica().righe().empty(), GetParam().avviso);
    ASSERT_EQ(f.screen.prompts(), GetParam().avviso ? 1u : 0u);
    if (GetParam().avviso) {
        // The state at the warning shows that the frames were hidden and the band list was cleared
        // before the message opened, not after it closed.
        const RecordingScreen al_messaggio = f.screen.at_prompt(0);
        EXPECT_EQ(al_messaggio.visible_of(Frame_Controllo_locatori), false);
        EXPECT_EQ(al_messaggio.visible_of(Controllo_terminato), false);
        const auto& fatti = al_messaggio.changes();
        EXPECT_TRUE(std::any_of(fatti.begin(), fatti.end(), [](const ControlChange& c) {
            return c.control == listacall_banda && c.kind == ControlChange::Kind::ListClear;
        }));
        EXPECT_EQ(f.ricarica.classifica_da_ricaricare, 1);
    }
}

// With check_gia_usato 1 the warning comes and the rows are dropped for reloading; with 0 nothing
// is asked and the rows stay.
INSTANTIATE_TEST_SUITE_P(ConsoleShell, ApriDalMenu,
                         ::testing::Values(AperturaCase{1, true}, AperturaCase{0, false}));

} // namespace
} // namespace volpe::test
