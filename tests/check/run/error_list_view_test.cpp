// The error-list view of the station under check and the entry to the band-classification window.
#include "check/run/console_controls.h"
#include "check/run/console_fixture.h"
#include "check/run/console_messages.h"
#include "common/errors.h"

#include <gtest/gtest.h>

namespace volpe::test {
namespace {

using namespace ctl::check;

// Writes a 1A classification holding one plain call and one portable call, then picks the first
// category option so the console works on it.
struct ListFixture : ConsoleFixture {
    ListFixture() {
        scrivi_classifica(cla("1A"), {riga_stazione("QZ1AA", "9"), riga_stazione("QZ9AB/P", "8")});
        console->Option1_Click();
    }
    // Error lists are named after the call followed by " Lista errori.err" in the category folder;
    // callers pass the underscore form themselves.
    std::filesystem::path lista(std::string_view nome) const {
        return paths.categoria("1A") / (std::string(nome) + " Lista errori.err");
    }
    // Takes the station of `call` in hand, as the station driver does with the console's station.
    void prendi(std::string_view call) { stazione.prendi(riga_da_prendere(call, "JN45AB"), {}); }
    // `console` comes from the base fixture, so it already exists when this reference is bound,
    // before the constructor body runs.
    StazioneInEsame& stazione = console->affida_stazione();
};

TEST(ErrorListView, SlashCallIsReadFromItsUnderscoreFile) {
    ListFixture f;
    std::vector<std::string> righe;
    for (int i = 1; i <= 9; ++i)
        righe.push_back("riga " + std::to_string(i));
    // Nine CRLF lines are written to the underscore file, and the view must show them unchanged
    // and in order.
    write_crlf(f.lista("QZ9AB_P"), righe);
    f.prendi("QZ9AB/P");
    // The first click shows the list and turns the button into a yellow "Chiudi lista errori"; the
    // second hides it and puts back the label and the button-face colour.
    f.console->lista_errori().vis_err_Click();
    EXPECT_EQ(f.screen.items_of(List_errori), righe);
    EXPECT_EQ(f.console->lista_errori().righe(), righe);
    EXPECT_EQ(f.console->in_esame().call_in_esame(), "QZ9AB/P");
    EXPECT_EQ(f.screen.visible_of(List_errori), true);
    EXPECT_EQ(f.screen.words_of(vis_err), "Chiudi lista errori");
    EXPECT_EQ(f.screen.background_of(vis_err), colours::kYellow);
    f.console->lista_errori().vis_err_Click();
    EXPECT_EQ(f.screen.visible_of(List_errori), false);
    EXPECT_EQ(f.screen.words_of(vis_err), "Visualizza errori");
    EXPECT_EQ(f.screen.background_of(vis_err), Colour::button_face());
}

// After vis_err opens the list, vis_err2 hides it while vis_err still reads "Chiudi lista errori";
// the next vis_err2 click shows it again with "Nasc. errori".
TEST(ErrorListView, TheTwoTogglesShareTheOneList) {
    ListFixture f;
    write_crlf(f.lista("QZ1AA"), {"a"});
    f.prendi("QZ1AA");
    f.console->lista_errori().vis_err_Click();
    f.console->lista_errori().vis_err2_Click();
    EXPECT_EQ(f.screen.visible_of(List_errori), false);
    EXPECT_EQ(f.screen.words_of(vis_err2), "Vis. errori");
    EXPECT_EQ(f.screen.words_of(vis_err), "Chiudi lista errori");
    f.console->lista_errori().vis_err2_Click();
    EXPECT_EQ(f.screen.words_of(vis_err2), "Nasc. errori");
    EXPECT_EQ(f.screen.visible_of(List_errori), true);
}

// With no file the message is shown and the list stays hidden even though the button already reads
// "Chiudi lista errori".
TEST(ErrorListView, MissingListIsToldAndTriedAgain) {
    ListFixture f;
    f.prendi("QZ9AB/P");
    f.dialogs.expect_message(std::string(msg_console::kNessunErrore));
    f.console->lista_errori().vis_err_Click();
    f.dialogs.verify();
    EXPECT_EQ(f.screen.visible_of(List_errori), false);
    EXPECT_EQ(f.screen.words_of(vis_err), "Chiudi lista errori");
    EXPECT_EQ(f.console->in_esame().call_in_esame(), "QZ9AB/P");
    write_crlf(f.lista("QZ9AB_P"), {"a", "b"});
    // The next click reads the file again instead of closing, so the two lines written in the
    // meantime appear.
    f.console->lista_errori().vis_err_Click();
    EXPECT_EQ(f.screen.items_of(List_errori).size(), 2u);
}

class UnsafeCall : public ::testing::TestWithParam<const char*> {};

// A call that could lead out of the category folder is refused before any file is opened.
TEST_P(UnsafeCall, IsRefusedWithAMessage) {
    ListFixture f;
    // A file placed in the field-day folder is what a call such as "../segreto" would reach; its
    // line must never show.
    write_crlf(f.paths.field_day() / "segreto Lista errori.err", {"non deve apparire"});
    f.prendi(GetParam());
    f.dialogs.expect_message(std::string(msg_console::kCallNonAmmesso));
    f.console->lista_errori().carica();
    f.dialogs.verify();
    EXPECT_TRUE(f.screen.items_of(List_errori).empty());
    EXPECT_EQ(f.screen.visible_of(List_errori), false);
}

INSTANTIATE_TEST_SUITE_P(Calls, UnsafeCall,
                         ::testing::Values("../segreto", "..\\segreto", "QZ1 AA", "qz1aa"));

TEST(BandWindow, ListsTheClassificationAndComesBack) {
    ConsoleFixture f;
    // The empty line among the rows is not listed: the view holds the heading and the three
    // stations.
    f.scrivi_classifica(f.cla("2A"), {riga_stazione("QZ1AA", "9"), "", riga_stazione("QZ1BB", "8"),
                                      riga_stazione("QZ1CC", "7")});
    f.console->Option2_Click();
    f.console->Solo_Classifica_Click();
    EXPECT_EQ(f.host.console_, false);
    EXPECT_TRUE(f.host.banda_visibile);
    const auto& voci = f.host.banda_.items_of(ctl::cla_banda::visualizza_classifica);
    ASSERT_EQ(voci.size(), 4u);
    EXPECT_EQ(voci[0], intestazione_cla);
    // The position is appended after the row, and it counts stations only, so QZ1CC is 3 even
    // though a blank line comes before it.
    EXPECT_EQ(voci[3], riga_stazione("QZ1CC", "7") + "   3"); // the position apart from the row
    EXPECT_EQ(f.host.banda_.words_of(ctl::cla_banda::Text1), "2A Stazioni Portatili 144M");

    // With the log-deleted flag raised, leaving the window warns that the data must be read again,
    // resets the flag to 0 and empties the loaded classification.
    f.ricarica.log_cancellato = 1;
    f.dialogs.expect_message(std::string(msg_console::kRileggereDopoCancellazione));
    f.console->esci_da_cla_Click();
    f.dialogs.verify();
    EXPECT_FALSE(f.host.banda_visibile);
    EXPECT_EQ(f.host.console_, true);
    EXPECT_EQ(f.ricarica.log_cancellato, 0);
    EXPECT_TRUE(f.console->classifica().righe().empty());
    EXPECT_EQ(f.screen.enabled_of(Vis_archivio), true);
    // The load button turns light green; with no station under check the locator frame is hidden.
    EXPECT_EQ(f.screen.background_of(elenco), colours::kLightGreen);
    EXPECT_EQ(f.screen.visible_of(Frame_Controllo_locatori), false);
}

TEST(BandWindow, WarnsOnceAfterAFilingWhenTheConsoleWasLeft) {
    ConsoleFixture f;
    f.scrivi_classifica(f.cla("1A"), {riga_stazione("QZ1AA", "9")});
    f.console->Option1_Click();
    // The check was used and a log filed, so entering the window must raise
    // classifica_da_ricaricare and warn.
    f.ricarica.check_gia_usato = 1;
    f.ricarica.log_inserito = 1;
    f.dialogs.expect_message(std::string(msg_console::kRicaricaClassifica));
    f.console->Solo_Classifica_Click();
    f.console->esci_da_cla_Click();
    // The warning is queued once, so this second entry must show no message.
    f.console->Solo_Classifica_Click();
    f.dialogs.verify();
    EXPECT_EQ(f.ricarica.classifica_da_ricaricare, 1);
    EXPECT_TRUE(f.host.banda_visibile);
}

TEST(BandWindow, MissingClassificationEndsTheProgram) {
    ConsoleFixture f;
    f.scrivi_classifica(f.cla("1A"), {riga_stazione("QZ1AA", "9")});
    f.console->Option1_Click();
    std::filesystem::remove(f.cla("1A"));
    try {
        f.console->Solo_Classifica_Click();
        // Reaching this line fails the test: a missing classification must throw EndProgram.
        FAIL() << "the program must end";
    } catch (const EndProgram& e) {
        // The message wraps the classification's full path between its two fixed pieces.
        EXPECT_EQ(e.message(), std::string(msg_console::kClassificaAssente) + f.cla("1A").string() +
                                   std::string(msg_console::kClassificaAssenteFine));
    }
}

TEST(BandWindow, OtherFailureBringsTheConsoleBack) {
    ConsoleFixture f;
    f.scrivi_classifica(f.cla("1A"), {riga_stazione("QZ1AA", "9")});
    f.console->Option1_Click();
    std::filesystem::remove(f.cla("1A"));
    // A folder where the classification file should be makes the read fail another way; this must
    // not end the program.
    std::filesystem::create_directory(f.cla("1A"));
    f.dialogs.expect_message(ScriptedDialogs::kAny);
    EXPECT_NO_THROW(f.console->Solo_Classifica_Click());
    f.dialogs.verify();
    EXPECT_EQ(f.host.console_, true);
    EXPECT_FALSE(f.host.banda_visibile);
}

TEST(BandWindow, MenuItemNeedsALoadedClassification) {
    ConsoleFixture f;
    f.dialogs.expect_message(std::string(msg_console::kCaricareClassifica));
    f.console->Visualizza_solo_classifica_Click();
    f.dialogs.verify();
    // console_ is never set, so the window was not left at all.
    EXPECT_FALSE(f.host.console_.has_value());
}

} // namespace
} // namespace volpe::test
