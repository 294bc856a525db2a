// Saving and sorting the classification: the exchange order, the header and the changed row cut at 122 (the
// other rows kept whole, step 6's columns included), the skipped station, the file replaced in its own
// folder, a failed write, and rows filed by another step since the load.
#include "check/run/console_controls.h"
#include "check/run/console_fixture.h"
#include "check/run/console_messages.h"
#include "common/line_file.h"
#include "contest/classification_file.h"
#include "contest/classification_rows.h"
#include "contest/program_lock.h"
#include "support/full_disk.h"

#include <gtest/gtest.h>

namespace volpe::test {
namespace {

using namespace ctl::check;

std::vector<std::string> calls_di(const std::vector<std::string>& righe) {
    std::vector<std::string> out;
    for (std::size_t k = 1; k < righe.size(); ++k)
        out.push_back(call_di_riga(righe[k]));
    return out;
}

struct CasoOrdine {
    std::vector<std::pair<std::string, std::string>> righe; // call, final score
    std::vector<std::string> atteso;
};

class SortOrder : public ::testing::TestWithParam<CasoOrdine> {};

TEST_P(SortOrder, ExchangeProcedureOrder) {
    std::vector<std::string> righe{std::string(intestazione_cla)};
    for (const auto& [call, finale] : GetParam().righe)
        righe.push_back(riga_stazione(call, finale));
    const auto ordinate = ordina_classifica(righe);
    EXPECT_EQ(ordinate[0], cut(intestazione_cla, 122));
    EXPECT_EQ(calls_di(ordinate), GetParam().atteso);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SortOrder,
    ::testing::Values(CasoOrdine{{{"A", "500"}, {"B", "700"}, {"C", "500"}}, {"B", "A", "C"}},
                      CasoOrdine{{{"A", "500"}, {"B", "500"}, {"C", "700"}}, {"C", "B", "A"}},
                      CasoOrdine{{{"A", "ZERO"}, {"B", "3"}, {"C", "12"}}, {"C", "B", "A"}},
                      CasoOrdine{{{"A", "-5"}, {"B", "0"}, {"C", "9"}}, {"C", "B", "A"}},
                      CasoOrdine{{}, {}}));

struct SaveFixture : ConsoleFixture {
    // Loads the 1A classification and puts the station at `indice` under check with `finale`.
    void carica_e_controlla(int indice, std::string_view finale) {
        console->Option1_Click();

        std::string riga = console->classifica().righe()[static_cast<std::size_t>(indice)];
        scrivi_campo(riga, colonne_cla::kErr.fino_a(colonne_cla::kErrQrb), "    1      30");
        scrivi_campo(riga, colonne_cla::kFinale, " " + std::string(finale));
        in_esame(indice, riga);
    }
    // The station of `riga` at `indice` taken, its check in progress, and `riga` as the row its check left.
    void in_esame(int indice, const std::string& riga) {
        stazione.prendi(riga, riga);
        stazione.scegli_riga(indice, riga);
        console->classifica().segna_da_salvare();
    }
    // The station under check, as the station driver holds it.
    StazioneInEsame& stazione = console->affida_stazione();
};

// The header and the row the check changed are written at 122 characters; a row the save did not change
// keeps what it holds past them (step 6's columns), here five characters.
TEST(ClassificationSave, WritesSortedRowsWithoutEmptyLinesTheChangedOneAt122) {
    SaveFixture f;
    f.scrivi_classifica(f.cla("1A"), {riga_stazione("QZ1AA", "500"), riga_stazione("QZ1BB", "400") + "EXTRA",
                                      riga_stazione("QZ1CC", "300") + "   7"});
    f.carica_e_controlla(3, "900");
    // Rows past column 122 read as step 6's: the change of QZ1CC asks for step 6 again.
    f.dialogs.expect_message(msg_console::passo6_da_ripetere("1A", "QZ1CC"));
    f.console->ordina_Click();
    f.dialogs.verify();
    const std::string bytes = slurp(f.cla("1A"));
    EXPECT_EQ(bytes.find("\r\n\r\n"), std::string::npos);
    const auto righe = read_lines(f.cla("1A"));
    ASSERT_EQ(righe.size(), 4u);
    EXPECT_EQ(righe[0], cut(intestazione_cla, 122));
    EXPECT_EQ(calls_di(righe), (std::vector<std::string>{"QZ1CC", "QZ1AA", "QZ1BB"}));
    EXPECT_EQ(righe[1].size(), 122u);
    EXPECT_EQ(righe[2], riga_stazione("QZ1AA", "500"));
    EXPECT_EQ(righe[3], riga_stazione("QZ1BB", "400") + "EXTRA");
    EXPECT_EQ(f.console->classifica().da_salvare(), 0);
    EXPECT_EQ(f.console->in_esame().in_corso(), 0);
    EXPECT_EQ(f.screen.items_of(listacall_banda)[1], righe[1] + "   1");
    EXPECT_EQ(f.screen.visible_of(Controllo_terminato), true);
    EXPECT_EQ(f.screen.background_of(prossimo), Colour::rgb(128, 255, 128));
    // No work file is left anywhere.
    EXPECT_EQ(entries(f.paths.programma()),
              (std::vector<std::string>{"03_Log_Ita_da_inserire", "Field_day"}));
    EXPECT_EQ(entries(f.paths.field_day()),
              (std::vector<std::string>{".volpe_work", "1A", "1A Stazioni Fisse 144M.cla", "2A"}));
    EXPECT_TRUE(work_files_left(f.paths).empty()) << "the work folder holds only the folder's lock";
}

// A short row is refused at the load, with its file and line, and no station can be checked; a save asked for
// then is refused the same way and writes nothing: the file keeps the row's own text.
TEST(ClassificationSave, AShortRowIsRefusedAndTheSaveWritesNothing) {
    SaveFixture f;
    f.scrivi_classifica(f.cla("1A"), {riga_stazione("QZ1AA", "500"), "QZ1SHORT"});
    const std::string bytes = slurp(f.cla("1A"));
    f.dialogs.expect_message(msg_console::riga_tagliata(f.cla("1A").string(), 3, 8, kLunghezzaRigaCla));
    f.dialogs.expect_message(
        rifiuto_riga_classifica(f.cla("1A"), 3, "QZ1SHORT", msg_console::kNessunaControllabile));
    f.console->Option1_Click();
    f.dialogs.verify();
    f.dialogs.expect_message(rifiuto_riga_classifica(f.cla("1A"), 3, "QZ1SHORT", msg_console::kNonSalvabile));
    f.console->ordina_Click();
    f.dialogs.verify();
    EXPECT_EQ(slurp(f.cla("1A")), bytes);
}

TEST(ClassificationSave, SkippedStationIsBlankedAndTold) {
    SaveFixture f;
    f.scrivi_classifica(f.cla("1A"), {riga_stazione("QZ1AA", "500")});
    f.carica_e_controlla(1, "450");
    f.stazione.salta();
    f.dialogs.expect_message(std::string(msg_console::kPunteggioAzzerato));
    f.console->ordina_Click();
    f.dialogs.verify();
    const auto righe = read_lines(f.cla("1A"));
    EXPECT_EQ(mid(righe[1], 90, 15), std::string(15, ' '));
    EXPECT_TRUE(riga_da_esaminare(righe[1]));
    EXPECT_EQ(f.screen.visible_of(Controllo_terminato), false);
}

TEST(ClassificationSave, FileFromAnotherFolderIsRewrittenThere) {
    SaveFixture f;
    const auto altrove = f.dir / "altrove" / "1A Stazioni Fisse 144M.cla";
    std::filesystem::create_directories(altrove.parent_path());
    f.scrivi_classifica(altrove, {riga_stazione("QZ1AA", "100"), riga_stazione("QZ1BB", "200")});
    f.dialogs.expect_open_file(altrove.string());
    f.console->primo_carico_Click();
    f.stazione.scegli_riga(1, f.console->classifica().righe()[1]);
    f.console->ordina_Click();
    EXPECT_EQ(calls_di(read_lines(altrove)), (std::vector<std::string>{"QZ1BB", "QZ1AA"}));
    EXPECT_FALSE(std::filesystem::exists(f.cla("1A")));
    EXPECT_EQ(entries(altrove.parent_path()), std::vector<std::string>{"1A Stazioni Fisse 144M.cla"});
}

TEST(ClassificationSave, FailedWriteLeavesTheOldFileWhole) {
    SaveFixture f;
    f.scrivi_classifica(f.cla("1A"), {riga_stazione("QZ1AA", "100"), riga_stazione("QZ1BB", "200")});
    const std::string prima = slurp(f.cla("1A"));
    f.carica_e_controlla(1, "999");
    // The disk fills up while the replacement is written next to the file.
    f.dialogs.expect_message(ScriptedDialogs::kAny);
    {
        const test::FullDisk full(10);
        f.console->ordina_Click();
    }
    f.dialogs.verify();
    ASSERT_FALSE(f.dialogs.texts().empty());
    EXPECT_EQ(f.dialogs.texts()[0].rfind(" errore imprevisto numero: ", 0), 0u);
    EXPECT_EQ(slurp(f.cla("1A")), prima);
    EXPECT_EQ(f.console->classifica().da_salvare(), 1);
}

TEST(ClassificationSave, RowFiledAfterTheLoadIsKept) {
    SaveFixture f;
    f.scrivi_classifica(f.cla("1A"), {riga_stazione("QZ1AA", "100"), riga_stazione("QZ1BB", "200")});
    f.carica_e_controlla(1, "300");
    // The intake files a new station while the check runs.
    append_lines(f.cla("1A"), {riga_stazione("QZ1NEW", "250")});
    f.console->ordina_Click();
    const auto righe = read_lines(f.cla("1A"));
    EXPECT_EQ(calls_di(righe), (std::vector<std::string>{"QZ1AA", "QZ1NEW", "QZ1BB"}));
    EXPECT_EQ(mid(righe[1], 92, 13), "    1      30");
    EXPECT_EQ(f.screen.items_of(listacall_banda).size(), 4u);
    EXPECT_FALSE(f.console->classifica().cambiata());
}

TEST(ClassificationSave, NothingInHandWritesNothing) {
    SaveFixture f;
    f.scrivi_classifica(f.cla("1A"), {riga_stazione("QZ1AA", "100")});
    const std::string prima = slurp(f.cla("1A"));
    f.dialogs.expect_message(std::string(msg_console::kCaricareClassifica));
    f.console->ordina_Click();
    f.dialogs.verify();
    EXPECT_EQ(slurp(f.cla("1A")), prima);
}

TEST(ClassificationSave, AProcessThatDoesNotHoldTheFolderWritesNothingAndKeepsTheCheck) {
    SaveFixture f;
    f.scrivi_classifica(f.cla("1A"), {riga_stazione("QZ1AA", "100"), riga_stazione("QZ1BB", "200")});
    f.carica_e_controlla(2, "900");
    const std::string prima = slurp(f.cla("1A"));
    const auto cartella = entries(f.cla("1A").parent_path());
    ProgramLock::release(f.paths);
    f.dialogs.expect_message(std::string(msg_blocco::kNonRiservata));
    f.console->ordina_Click();
    f.dialogs.verify();
    EXPECT_EQ(slurp(f.cla("1A")), prima);
    EXPECT_EQ(entries(f.cla("1A").parent_path()), cartella);
    EXPECT_EQ(f.console->classifica().da_salvare(), 1);
    // The folder held again, the same save files the check that was kept in hand.
    lock_program(f.paths);
    f.console->ordina_Click();
    EXPECT_EQ(calls_di(read_lines(f.cla("1A"))), (std::vector<std::string>{"QZ1BB", "QZ1AA"}));
}

TEST(ClassificationSave, HeaderIsNeverReplacedByTheStationRow) {
    SaveFixture f;
    f.scrivi_classifica(f.cla("1A"), {riga_stazione("QZ1AA", "100"), riga_stazione("QZ1BB", "200")});
    f.console->Option1_Click();
    f.stazione.scegli_riga(0, riga_stazione("QZ1AA", "999"));
    f.console->ordina_Click();
    const auto righe = read_lines(f.cla("1A"));
    EXPECT_EQ(righe[0], cut(intestazione_cla, 122));
    EXPECT_EQ(calls_di(righe), (std::vector<std::string>{"QZ1BB", "QZ1AA"}));
}

TEST(ClassificationSave, ManyStationsAreAllSavedInOrder) {
    SaveFixture f;
    std::vector<std::string> righe;
    for (int i = 0; i < 2500; ++i)
        righe.push_back(riga_stazione("QZ" + std::to_string(i), std::to_string((i * 7919) % 3001)));
    f.scrivi_classifica(f.cla("1A"), righe);
    f.carica_e_controlla(2000, "5000");
    f.console->ordina_Click();
    EXPECT_TRUE(f.dialogs.shown().empty());
    const auto scritte = read_lines(f.cla("1A"));
    ASSERT_EQ(scritte.size(), 2501u);
    EXPECT_EQ(call_di_riga(scritte[1]), "QZ1999");
    for (std::size_t k = 2; k < scritte.size(); ++k)
        EXPECT_GE(km_finali_di_riga(scritte[k - 1]), km_finali_di_riga(scritte[k]));
    EXPECT_EQ(f.screen.items_of(listacall_banda).size(), 2501u);
}

// The list after each save shows what a full refill from the file shows: the header, then each row with its
// place. Saves move one row up, down or nowhere, and one finds a row filed by another step meanwhile.
TEST(ClassificationSave, ListAfterEachSaveEqualsTheFullRefill) {
    SaveFixture f;
    f.scrivi_classifica(f.cla("1A"), {riga_stazione("QZ1AA", "900"), riga_stazione("QZ1BB", "700"),
                                      riga_stazione("QZ1CC", "700"), riga_stazione("QZ1DD", "500"),
                                      riga_stazione("QZ1EE", "300")});
    const auto atteso = [&] {
        const auto righe = read_lines(f.cla("1A"));
        std::vector<std::string> voci;
        for (std::size_t k = 0; k < righe.size(); ++k)
            if (!righe[k].empty())
                voci.push_back(k == 0 ? voce_intestazione(righe[0])
                                      : voce_classifica(righe[k], static_cast<int>(k)));
        return voci;
    };
    const auto salva = [&](int indice, std::string_view finale) {
        std::string riga = f.console->classifica().righe()[static_cast<std::size_t>(indice)];
        scrivi_campo(riga, colonne_cla::kFinale, " " + std::string(finale));
        f.in_esame(indice, riga);
        f.console->ordina_Click();
    };
    // One load, then saves one after another, each on the rows the last save left.
    f.carica_e_controlla(5, "800");
    f.console->ordina_Click();
    EXPECT_EQ(f.screen.items_of(listacall_banda), atteso());
    const std::pair<int, std::string_view> salvataggi[] = {{1, "100"}, {3, "700"}, {2, "700"}, {4, "950"}};
    for (const auto& [indice, finale] : salvataggi) {
        salva(indice, finale);
        EXPECT_EQ(f.screen.items_of(listacall_banda), atteso()) << "row " << indice << " to " << finale;
    }
    EXPECT_EQ(f.screen.caption_of(n_cla), "5");
    append_lines(f.cla("1A"), {riga_stazione("QZ1NEW", "750")});
    salva(4, "50");
    EXPECT_EQ(calls_di(read_lines(f.cla("1A"))).size(), 6u);
    EXPECT_EQ(f.screen.items_of(listacall_banda), atteso());
    // The count beside the list counts the row filed meanwhile.
    EXPECT_EQ(f.screen.caption_of(n_cla), "6");
}

} // namespace
} // namespace volpe::test
