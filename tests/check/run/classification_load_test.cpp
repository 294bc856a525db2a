// Loading a classification into the console: both loaders, the header and contest tests, the list items,
// and the category colours.
#include "check/run/console_controls.h"
#include "check/run/console_fixture.h"
#include "check/run/console_messages.h"
#include "contest/classification_rows.h"
#include "contest/contest_settings.h"

#include <gtest/gtest.h>

namespace volpe::test {
namespace {

using namespace ctl::check;

// A header holding the marker at `colonna` instead of 48.
std::string intestazione_a(std::size_t colonna) {
    // Columns count from 1, so colonna 48 starts the marker at index 47 of a 123-space line; every
    // other character of the header stays blank.
    std::string h(123, ' ');
    h.replace(colonna - 1, kMarcaIntestazioneCla.size(), kMarcaIntestazioneCla);
    return h;
}

// One header case: the column where the marker starts, and whether the loader must accept that
// header.
struct CasoIntestazione {
    std::size_t colonna;
    bool valida;
};

class HeaderColumn : public ::testing::TestWithParam<CasoIntestazione> {};

// A marker one column off either way must refuse the file before anything is listed.
TEST_P(HeaderColumn, OnlyColumn48IsAHeader) {
    ConsoleFixture f;
    // The file holds the built header and one station row, with CRLF line ends.
    write_crlf(f.cla("1A"), {intestazione_a(GetParam().colonna), riga_stazione("QZ1AA", "700")});
    // The corrupt-file message is armed only for the refused columns; an accepted header must show
    // no dialog.
    if (!GetParam().valida)
        f.dialogs.expect_message(std::string(msg_console::kFileCorrotto));
    f.console->Option1_Click();
    f.dialogs.verify();
    // Two items when accepted (the header entry plus the one station), none when refused, because
    // the refusal comes before anything is listed.
    EXPECT_EQ(f.screen.items_of(listacall_banda).size(), GetParam().valida ? 2u : 0u);
    EXPECT_EQ(f.screen.words_of(n_cla), GetParam().valida ? "1" : "0");
    // The classification counts as loaded even when the header is refused; the caption frame is
    // hidden either way.
    EXPECT_EQ(f.console->classifica().caricata(), true);
    EXPECT_EQ(f.screen.visible_of(Frame1), false);
}

// Columns 47 and 49 sit one place either side of 48, the only column accepted.
INSTANTIATE_TEST_SUITE_P(Columns, HeaderColumn,
                         ::testing::Values(CasoIntestazione{47, false}, CasoIntestazione{48, true},
                                           CasoIntestazione{49, false}));

TEST(ClassificationLoad, ListNumbersOnlyNonEmptyRowsAndCutsAt122) {
    ConsoleFixture f;
    // The station row with three more characters; voci[2] expects them dropped, which is the cut
    // at 122.
    const std::string lunga = riga_stazione("QZ1BB", "600") + "XYZ";
    // Empty rows fall between the stations, so the stations sit on file rows 1, 3 and 6 but are
    // numbered 1, 2 and 3.
    f.scrivi_classifica(f.cla("1A"),
                        {riga_stazione("QZ1AA", "700"), "", lunga, "", "", riga_stazione("QZ1CC", "5")});
    f.console->Option1_Click();
    const auto& voci = f.screen.items_of(listacall_banda);
    // Four items: the header entry and the three non-empty rows.
    ASSERT_EQ(voci.size(), 4u);
    EXPECT_EQ(voci[0], intestazione_cla);
    EXPECT_EQ(voci[1], riga_stazione("QZ1AA", "700") + "   1");
    EXPECT_EQ(voci[2], riga_stazione("QZ1BB", "600") + "   2");
    EXPECT_EQ(voci[3], riga_stazione("QZ1CC", "5") + "   3");
    EXPECT_EQ(f.screen.words_of(n_cla), "3");
    // The held rows also skip the empty lines: seven file lines give four rows, the header
    // included.
    EXPECT_EQ(f.console->classifica().righe().size(), 4u);
    EXPECT_EQ(f.screen.words_of(Frame_Classifica_gene_banda), "Classifica generale di banda  1A - 144 MHz");
    EXPECT_EQ(f.screen.words_of(bandaesame), f.cla("1A").string());
    EXPECT_EQ(f.console->classifica().categoria(), "1A");
    // The title joins the fixture's contest name and the category read from the file name.
    EXPECT_EQ(f.host.titolo_,
              "V O L P E  VHF - by Zefiro  versione 0.3.9   - contest  BRUGHIERA       categoria : 1A");
    // One extent request, for the station list, after it is filled.
    EXPECT_EQ(f.host.estensioni, std::vector<std::string>{std::string(listacall_banda)});
    // A fresh load leaves nothing marked for reloading.
    EXPECT_EQ(f.ricarica.classifica_da_ricaricare, 0);
}

// A classification cut short (its last row torn by a stopped write) or with a damaged row is told when it is
// loaded, naming the file, the line and its length, and the check of the stores refuses it, naming the file,
// the line and its text: no station can be checked until the file is put back. A whole file gives no message.
TEST(ClassificationLoad, ACutRowIsNamedWithItsFileAndLineAndRefused) {
    // linea counts file lines with the header as 1, so the damaged row is righe[linea - 2]; for
    // "last row cut" linea 3 names b.substr(0, 40).
    struct Caso {
        const char* nome;
        std::vector<std::string> righe;
        std::size_t linea; // 0: no message
        std::size_t lunghezza;
    };
    const std::string a = riga_stazione("QZ1AA", "700");
    const std::string b = riga_stazione("QZ1BB", "600");
    for (const Caso& c : {Caso{"whole", {a, b}, 0, 0}, Caso{"last row cut", {a, b.substr(0, 40)}, 3, 40},
                          Caso{"middle row cut", {a.substr(0, 121), b}, 2, 121},
                          Caso{"last row one character", {a, b, "I"}, 4, 1}}) {
        SCOPED_TRACE(c.nome);
        ConsoleFixture f;
        // Each row is joined with a leading CRLF, so the last row ends without a line end.
        std::string bytes = std::string(intestazione_cla);
        for (const auto& r : c.righe)
            bytes += "\r\n" + r;
        write_file(f.cla("1A"), bytes); // the last row without its line end, as a stopped write leaves it
        if (c.linea != 0) {
            f.dialogs.expect_message(
                msg_console::riga_tagliata(f.cla("1A").string(), c.linea, c.lunghezza, kLunghezzaRigaCla));
            // The second message comes from the check of the stores and quotes the damaged row's
            // own text, not its length.
            f.dialogs.expect_message(rifiuto_riga_classifica(f.cla("1A"), c.linea, c.righe[c.linea - 2],
                                                             msg_console::kNessunaControllabile));
        }
        f.console->Option1_Click();
        f.dialogs.verify();
        // Damaged rows are still listed: one item per row plus the header entry.
        EXPECT_EQ(f.screen.items_of(listacall_banda).size(), c.righe.size() + 1);
        EXPECT_EQ(slurp(f.cla("1A")), bytes) << "nothing written";
        if (c.linea != 0) {
            // A save asked for then is refused the same way: the refused file is not written over.
            f.dialogs.expect_message(rifiuto_riga_classifica(f.cla("1A"), c.linea, c.righe[c.linea - 2],
                                                             msg_console::kNonSalvabile));
            // The save is refused with the same file, line and row text, now saying the file
            // cannot be saved.
            f.console->ordina_Click();
            f.dialogs.verify();
            EXPECT_EQ(slurp(f.cla("1A")), bytes) << "nothing written by the save";
        }
    }
}

// Contest settings before 2018 (or with no last day) make the file not valid: one message for the whole
// load, saying why, and the file is still listed. It once came once per line read, without a reason.
struct ContestVecchio {
    const char* nome;
    const char* anno;
    const char* fine;
    // The reason text expected after the "\r" that follows the not-valid message.
    std::string motivo;
};
class OldContestLoad : public ::testing::TestWithParam<ContestVecchio> {};

TEST_P(OldContestLoad, WarnsOnceWithTheReasonAndStillLists) {
    const ContestVecchio& c = GetParam();
    ConsoleFixture f;
    f.impostazioni.anno_contest = c.anno;
    f.impostazioni.data_fine_contest = c.fine;
    // The empty third row is skipped, so four items are listed: the header entry and three
    // stations.
    f.scrivi_classifica(f.cla("2A"), {riga_stazione("QZ1AA", "1"), riga_stazione("QZ1BB", "2"), "",
                                      riga_stazione("QZ1CC", "3")});
    // Exactly one message is armed although three station rows are read, so a message per row
    // would fail verify.
    f.dialogs.expect_message(std::string(msg_console::kFileNonValido) + "\r" + c.motivo);
    f.console->Option2_Click();
    f.dialogs.verify();
    EXPECT_EQ(f.screen.items_of(listacall_banda).size(), 4u);
}

// The lambda gives each instantiation the case's nome as its test name.
INSTANTIATE_TEST_SUITE_P(
    Casi, OldContestLoad,
    ::testing::Values(ContestVecchio{"Year2017", "2017", "240602", msg_contest::anno_prima_del_2018("2017")},
                      ContestVecchio{"LastDay2017", "2024", "170730",
                                     msg_contest::giorno_prima_del_2018("170730")},
                      ContestVecchio{"NoLastDay", "2024", "", std::string(msg_contest::kMancaFine)}),
    [](const auto& info) { return std::string(info.param.nome); });

// The boundary case: a contest year of 2018 with its last day in 2018 is accepted with no dialog.
TEST(ClassificationLoad, AContestOf2018IsValid) {
    ConsoleFixture f;
    f.impostazioni.anno_contest = "2018";
    f.impostazioni.data_fine_contest = "180101";
    f.scrivi_classifica(f.cla("2A"), {riga_stazione("QZ1AA", "1")});
    f.console->Option2_Click();
    EXPECT_TRUE(f.dialogs.shown().empty());
    EXPECT_EQ(f.screen.items_of(listacall_banda).size(), 2u);
}

// No 2A file is written: the load shows nothing and lists nothing, but still sets the caption, and
// the classification stays not loaded.
TEST(ClassificationLoad, MissingFastFileEndsSilentlyWithTheCaption) {
    ConsoleFixture f;
    f.console->Option2_Click();
    EXPECT_TRUE(f.dialogs.shown().empty());
    EXPECT_TRUE(f.screen.items_of(listacall_banda).empty());
    EXPECT_EQ(f.screen.words_of(Frame_Classifica_gene_banda), "Classifica generale di banda  2A - 144 MHz");
    EXPECT_EQ(f.console->classifica().caricata(), false);
}

// Controls are left untouched: Controllo_terminato never gets a recorded visibility, so the
// refusal comes before the console's reset.
TEST(ClassificationLoad, NoContestChosenRefusesBeforeAnyReset) {
    ConsoleFixture f;
    f.impostazioni.nome_contest_scelto = std::string(kNomeNonScelto);
    f.dialogs.expect_message(std::string(msg_console::kNomeContest));
    f.console->Option1_Click();
    f.dialogs.verify();
    EXPECT_FALSE(f.screen.visible_of(Controllo_terminato).has_value());
}

struct CasoDialogo {
    const char* nome;
    // When a folder is given, the file is written there under nome and returned by the dialog.
    std::optional<std::string> cartella; // nullopt: the dialog is cancelled
    bool caricata;
    const char* messaggio;
};

class DialogLoad : public ::testing::TestWithParam<CasoDialogo> {};

TEST_P(DialogLoad, LoadsOnlyTheTwoNamesFromAnyFolder) {
    ConsoleFixture f;
    const CasoDialogo& c = GetParam();
    std::optional<std::string> scelto;
    if (c.cartella) {
        // Each case writes its file in its own folder under the fixture's directory.
        const auto file = f.dir / *c.cartella / c.nome;
        std::filesystem::create_directories(file.parent_path());
        f.scrivi_classifica(file, {riga_stazione("QZ1AA", "9")});
        scelto = file.string();
    }
    // The open dialog is expected to start in the Field_day folder and to answer with scelto.
    f.dialogs.expect_open_file(scelto, f.paths.field_day().string());
    // An empty messaggio arms no message.
    if (*c.messaggio)
        f.dialogs.expect_message(c.messaggio);
    f.console->primo_carico_Click();
    f.dialogs.verify();
    EXPECT_EQ(f.screen.items_of(listacall_banda).size(), c.caricata ? 2u : 0u);
    if (scelto) {
        EXPECT_EQ(f.console->classifica().file(), *scelto);
        // The category is taken from the first two characters of the chosen file's name.
        EXPECT_EQ(f.console->classifica().categoria(), std::string(c.nome).substr(0, 2));
    }
    EXPECT_EQ(f.console->classifica().caricata(), c.caricata);
}

// The same name ending in upper-case .CLA is refused with the corrupt-file message; a cancelled
// dialog loads nothing and shows nothing.
INSTANTIATE_TEST_SUITE_P(Files, DialogLoad,
                         ::testing::Values(CasoDialogo{"1A Stazioni Fisse 144M.cla", "Field_day", true, ""},
                                           CasoDialogo{"1A Stazioni Fisse 144M.cla", "altrove/copia", true,
                                                       ""},
                                           CasoDialogo{"2A Stazioni Portatili 144M.cla", "altrove", true, ""},
                                           CasoDialogo{"1A Stazioni Fisse 144M.CLA", "Field_day", false,
                                                       "Classifica corrotta o non valida, controlla"},
                                           CasoDialogo{"", std::nullopt, false, ""}));

// Two rows are loaded first, then the dialog is cancelled: the list and the held rows must both
// end up empty.
TEST(ClassificationLoad, ALoadClearsWhatTheConsoleHeld) {
    ConsoleFixture f;
    f.scrivi_classifica(f.cla("1A"), {riga_stazione("QZ1AA", "9"), riga_stazione("QZ1BB", "8")});
    f.console->Option1_Click();
    f.dialogs.expect_open_file(std::nullopt);
    f.console->primo_carico_Click();
    EXPECT_TRUE(f.screen.items_of(listacall_banda).empty());
    EXPECT_TRUE(f.console->classifica().righe().empty());
}

// The rows passed with true and false decide each category's colour: Option1 gets its light
// colour, while Option2's file, holding one of each, gets red.
TEST(ClassificationLoad, LeggiclassColoursEachCategory) {
    ConsoleFixture f;
    f.scrivi_classifica(f.cla("1A"), {riga_stazione("QZ1AA", "9", true)});
    f.scrivi_classifica(f.cla("2A"), {riga_stazione("QZ1BB", "9", true), riga_stazione("QZ1CC", "9", false)});
    f.console->Form_Load();
    EXPECT_EQ(f.screen.background_of(Option1), Colour::rgb(192, 255, 255));
    EXPECT_EQ(f.screen.background_of(Option2), Colour::rgb(255, 0, 0));
    EXPECT_EQ(f.screen.visible_of(La_info), true);
}

TEST(ClassificationLoad, StaleClassificationRefusesAStationCheck) {
    ConsoleFixture f;
    f.scrivi_classifica(f.cla("1A"), {riga_stazione("QZ1AA", "9")});
    f.console->Option1_Click();
    // Right after a load the file matches what was read, so the check passes.
    EXPECT_TRUE(f.console->verifica_ricarica());
    // Another step files a log: the file is no longer what the console read.
    f.scrivi_classifica(f.cla("1A"), {riga_stazione("QZ1AA", "9"), riga_stazione("QZ1NEW", "")});
    // The rewrite adds one row after the load, so the check must ask for a reload and fail until
    // Option1 loads the file again.
    f.dialogs.expect_message(std::string(msg_console::kObbligoRicarica));
    EXPECT_FALSE(f.console->verifica_ricarica());
    f.dialogs.verify();
    f.console->Option1_Click();
    EXPECT_TRUE(f.console->verifica_ricarica());
}

} // namespace
} // namespace volpe::test
