// The partner's log beside the log under exam, the typed-call search and its box, "Non è lui ?", the
// locator verdict's beep.
#include "check/search/search_fixture.h"

#include "check/run/console_controls.h"
#include "support/station_row.h"

#include <gtest/gtest.h>

namespace volpe::test {
namespace {

namespace c = ctl::check;

// Drops the last n characters of a line. The tests use it to compare a shown row with a record's
// layout minus its trailing columns, 21 or 18 characters.
std::string senza(const std::string& linea, std::size_t n) {
    return linea.substr(0, linea.size() - n);
}

// The partner QZ5XYZ has four records and is listed whole. The selection goes to index 2, the
// record at 1402 whose call is exactly QZ2ABC, not the earlier one at 1400 nor the one with "/P".
// QZ6OTH's log also holds a QSO with QZ2ABC but adds no rows.
TEST(PartnerLog, RowsAndTheLaterWholeCallSelected) {
    SearchFixture f;
    const std::string r1 = record("1400", "QZ2ABC");
    const std::string r2 = record("1401", "QZ2ABC/P"); // the call followed by a suffix: not selected
    const std::string r3 = record("1402", "QZ2ABC");
    const std::string r4 = record("1403", "QZ7OTH");
    for (const std::string& r : {r1, r2, r3, r4})
        f.qso_contest("QZ5XYZ", r);
    f.qso_contest("QZ6OTH", record("1404", "QZ2ABC"));
    f.esame("QZ2ABC", {record("1402", "QZ5XYZ")});
    f.console->comandi().seleziona(c::List_log_call_esame, 0);
    ASSERT_EQ(f.corrisp().size(), 4u);
    // A shown row is the partner call, a space, then the contest-pool layout with its category
    // code "2A", less its last 21 characters.
    EXPECT_EQ(f.corrisp()[0], "QZ5XYZ " + senza(tracciato_somma_qso_tutti(r1, "2A", "JN45AA", "QZ5XYZ"), 21));
    EXPECT_EQ(f.screen.selection_of(c::List_log_corrispondente), 2);
    EXPECT_EQ(f.screen.caption_of(c::Label16), " Log in esame : QZ2ABC");
    EXPECT_EQ(f.screen.caption_of(c::Label17), " log di:QZ5XYZ");
    EXPECT_EQ(f.screen.caption_of(c::cerca_qso2), "Visualizza solo i qso di QZ2ABC nel log di QZ5XYZ");
}

// Only QZ6OTH's log exists, so the partner written "QZ5XYZ_P" gets four text rows, shown with "/".
// The partner search button is disabled.
TEST(PartnerLog, AbsentLogGivesFourRowsAndDisablesTheSearch) {
    SearchFixture f;
    f.qso_contest("QZ6OTH", record("1404", "QZ2ABC"));
    f.esame("QZ2ABC", {record("1402", "QZ5XYZ_P")});
    f.console->comandi().seleziona(c::List_log_call_esame, 0);
    const std::vector<std::string> atteso = {"  LOG non VISUALIZZABILE in questa finestra", "",
                                             " il log di QZ5XYZ/P  partecipa in altra categoria",
                                             "                 (oppure non \xE8 pervenuto)"};
    EXPECT_EQ(f.corrisp(), atteso);
    EXPECT_EQ(f.screen.enabled_of(c::cerca_qso2), false);
}

// First, with the log frame hidden, nothing is listed and the search button and its caption are
// cleared. Then, with the frame shown but the province list visible, the selection is the only
// screen change. Finally, with the list hidden, the " -----" row, which has no semicolons, gives
// unexpected error 5.
TEST(PartnerLog, HiddenFrameProvinceListAndSeparatorRow) {
    SearchFixture f;
    f.qso_contest("QZ5XYZ", record("1400", "QZ2ABC"));
    f.esame("QZ2ABC", {record("1402", "QZ5XYZ"), " -----"});
    f.vista_numeri(true);
    f.console->frame_log().mostra(false);
    f.console->comandi().seleziona(c::List_log_call_esame, 0);
    EXPECT_TRUE(f.corrisp().empty());
    EXPECT_EQ(f.screen.visible_of(c::cerca_qso2), false);
    EXPECT_EQ(f.screen.caption_of(c::cerca_senza_like), "");

    f.console->frame_log().mostra(true);
    f.province.visibile = true;
    f.screen.clear();
    f.console->comandi().seleziona(c::List_log_call_esame, 0);
    EXPECT_EQ(f.screen.changes().size(), 1u) << "only the selection itself";

    f.province.visibile = false;
    f.dialogs.expect_message(
        " errore imprevisto numero: 5 nella linea : 5   17 Contatta il fornitore del software");
    f.console->comandi().seleziona(c::List_log_call_esame, 1);
    f.dialogs.verify();
}

// The log under exam, QZ2ABC, holds two QSOs. The unique-call stage has chosen QZ9UNQ, and the
// station row of QZ2ABC is loaded.
struct TypedCallFixture : SearchFixture {
    TypedCallFixture() {
        qso("QZ2ABC", record("1400", "QZ9UNQ"));
        qso("QZ2ABC", record("1401", "QZ7OTH"));
        // The unique call QZ9UNQ chosen in the unique-call stage.
        checks.unici = {"QZ9UNQ"};
        checks.scelto = "QZ9UNQ";
        driver->run().stazione.prendi(riga_da_prendere("QZ2ABC", "JN45AB"), {});
    }
};

// QZ9UNO's contest-pool log holds the QSO with QZ2ABC. The exam list then has six rows: the QZ9UNQ
// QSO first and the found message at index 3. The partner list has the matching row, a rule of 73
// dashes and the message.
TEST(TypedCall, FoundInTheContestPool) {
    TypedCallFixture f;
    const std::string r = record("1400", "QZ2ABC");
    f.qso_contest("QZ9UNO", r);
    f.ricerca->arma_log_calldacercare("QZ9UNO");
    f.ricerca->log_calldacercare_Click();
    ASSERT_EQ(f.ricerca->log_call_esame().size(), 6u);
    const std::string mio = tracciato_somma_qso(record("1400", "QZ9UNQ"), "JN45AA", "QZ2ABC");
    EXPECT_EQ(f.esame_mostrato()[0], "QZ2ABC   " + senza(mio, 18));
    EXPECT_EQ(f.esame_mostrato()[3], " il call dichiarato da QZ2ABC si trova nel log di QZ9UNO");
    const std::vector<std::string> atteso = {
        "QZ9UNO " + senza(tracciato_somma_qso_tutti(r, "2A", "JN45AA", "QZ9UNO"), 18),
        " ",
        " " + std::string(73, '-'),
        " nel log di QZ9UNO c'\xE8 il qso dichiarato da QZ2ABC",
        " ",
        " "};
    EXPECT_EQ(f.corrisp(), atteso);
    EXPECT_EQ(f.screen.visible_of(c::Frame_Log_errori_tempo), true);
    EXPECT_EQ(f.screen.enabled_of(c::cerca_qso2), false);
}

// XX1AA's contest-pool log lacks the QSO, so its band file is read instead. Only its three rows
// are listed, and index 2, the later QSO with QZ2ABC at 1402, is selected.
TEST(TypedCall, OnlyInTheBandFileSelectsTheLastQso) {
    TypedCallFixture f;
    f.qso_contest("XX1AA", record("1400", "QZ7OTH")); // the log is in the pool without the QSO
    f.qso_estero("XX1AA", record("1400", "QZ2ABC"));
    f.qso_estero("XX1AA", record("1401", "QZ7OTH"));
    f.qso_estero("XX1AA", record("1402", "QZ2ABC"));
    f.ricerca->arma_log_calldacercare("XX1AA");
    f.ricerca->log_calldacercare_Click();
    ASSERT_EQ(f.corrisp().size(), 3u) << "only the band file's rows";
    EXPECT_EQ(f.corrisp()[0],
              "XX1AA " + senza(tracciato_somma_qso(record("1400", "QZ2ABC"), "JO00AA", "XX1AA"), 21));
    EXPECT_EQ(f.screen.selection_of(c::List_log_corrispondente), 2);
    const std::vector<std::string> esame = f.esame_mostrato();
    EXPECT_EQ(esame.back(), " ");
    EXPECT_EQ(esame[esame.size() - 2], " il qso con QZ9UNQ si trova nel log di 'XX1AA'");
}

// With the contest pool empty, and the band file either lacking the QSO or absent, the exam list
// ends with the not-found message three rows from the end and the "NON ha collegato" row. No
// dialog appears.
TEST(TypedCall, NotFoundOrBandFileMissing) {
    for (bool con_banda : {true, false}) {
        TypedCallFixture f;
        if (con_banda)
            f.qso_estero("XX1AA", record("1401", "QZ7OTH"));
        touch_file(f.pool_contest());
        f.ricerca->arma_log_calldacercare("XX1AA");
        f.ricerca->log_calldacercare_Click();
        const std::vector<std::string> e = f.esame_mostrato();
        ASSERT_GE(e.size(), 2u);
        EXPECT_EQ(e[e.size() - 3], " il qso con QZ9UNQ non si trova nel log di 'XX1AA'");
        EXPECT_EQ(e.back(), " XX1AA NON ha collegato QZ2ABC");
        f.dialogs.verify();
    }
}

// Searching the station's own call leaves one exam row and no partner rows.
TEST(TypedCall, TheStationItselfAndNoUniqueRow) {
    TypedCallFixture f;
    f.ricerca->arma_log_calldacercare("QZ2ABC");
    f.ricerca->log_calldacercare_Click();
    EXPECT_EQ(f.ricerca->log_call_esame().size(), 1u);
    EXPECT_TRUE(f.corrisp().empty());

    f.checks.scelto = std::nullopt;
    f.ricerca->log_calldacercare_Click();
    EXPECT_EQ(f.ricerca->log_call_esame().size(), 2u) << "no unique call: every QSO of the log";
}

// Without a call armed first, the click changes no control.
TEST(TypedCall, NothingWhileNoCallIsArmed) {
    TypedCallFixture f;
    f.screen.clear();
    f.ricerca->log_calldacercare_Click();
    EXPECT_TRUE(f.screen.changes().empty());
}

// Each key comes back upper-cased. The searched call is taken from the text before the key, so it
// lags one key behind. Escape leaves it alone, while Enter takes the whole text, sets the button
// caption and runs the search.
TEST(TypedCall, Text2CapitalsOneKeyLagAndEnter) {
    TypedCallFixture f;
    f.qso_contest("QZ9UNO", record("1400", "QZ2ABC"));
    EXPECT_EQ(f.ricerca->Text2_KeyPress('q', ""), 'Q');
    EXPECT_EQ(f.ricerca->call_da_cercare(), "");
    EXPECT_EQ(f.ricerca->Text2_KeyPress('z', "Q"), 'Z');
    EXPECT_EQ(f.ricerca->call_da_cercare(), "Q") << "the call lacks the last key typed";
    EXPECT_EQ(f.ricerca->Text2_KeyPress('9', "QZ"), '9');
    EXPECT_EQ(f.screen.enabled_of(c::log_calldacercare), true);
    EXPECT_EQ(f.screen.focused(), c::Text2);
    EXPECT_EQ(f.ricerca->Text2_KeyPress(27, "QZ9"), 27);
    EXPECT_EQ(f.ricerca->call_da_cercare(), "QZ") << "Escape changes nothing";
    EXPECT_EQ(f.ricerca->Text2_KeyPress(13, "QZ9UNO"), 13);
    EXPECT_EQ(f.ricerca->call_da_cercare(), "QZ9UNO");
    EXPECT_EQ(f.ricerca->caption_log_calldacercare(), "cerca  sul log di QZ9UNO");
    EXPECT_EQ(f.corrisp().size(), 6u) << "Enter ran the typed-call search";
    EXPECT_EQ(f.ricerca->Text2_KeyPress(0xE8, ""), 0xE8) << "only ASCII letters change";
}

// The station row "QZ2ABC_P" is shown as QZ2ABC/P. Its three QSOs replace the old message row, and
// index 1, its first QSO with the typed call QZ5XYZ, is selected. The partner search shows while
// Nonelui and cerca_qso3 hide, and the locator search lists three rows.
TEST(NoneLui, ListsTheLogSelectsTheFirstAndSearchesByLocator) {
    SearchFixture f;
    f.driver->run().stazione.prendi(riga_da_prendere("QZ2ABC_P", "JN45AA"), {});
    f.qso("QZ2ABC/P", record("1400", "QZ7OTH"));
    f.qso("QZ2ABC/P", record("1401", "QZ5XYZ"));
    f.qso("QZ2ABC/P", record("1402", "QZ5XYZ"));
    touch_file(f.banda());
    f.ricerca->imposta_call_da_cercare("QZ5XYZ");
    f.ricerca->aggiungi_log_call_esame(RigaLogEsame::messaggio("old"));
    f.ricerca->Nonelui_Click();
    EXPECT_EQ(f.ricerca->log_call_esame().size(), 3u);
    EXPECT_EQ(f.screen.selection_of(c::List_log_call_esame), 1);
    EXPECT_EQ(f.console->in_esame().call_in_esame(), "QZ2ABC/P");
    EXPECT_EQ(f.screen.visible_of(c::cerca_qso2), true);
    EXPECT_EQ(f.screen.visible_of(c::Nonelui), false);
    EXPECT_EQ(f.screen.visible_of(c::cerca_qso3), false);
    EXPECT_EQ(f.corrisp().size(), 3u) << "the locator search's rows";

    // For a station QZ2ABC with no log and no band file, the click ends the program with
    // EndProgram.
    SearchFixture g;
    g.driver->run().stazione.prendi(riga_da_prendere("QZ2ABC", "JN45AB"), {});
    EXPECT_THROW(g.ricerca->Nonelui_Click(), EndProgram);
}

// Clicking the locator-info button is handled and gives two beeps.
TEST(InfoLoc, BeepsTwice) {
    SearchFixture f;
    EXPECT_TRUE(f.console->comandi().click_pulsante(c::infoloc));
    EXPECT_EQ(f.beeper.beeps, 2);
}

} // namespace
} // namespace volpe::test
