// The call-book decoder, the reference-archive load, the archive window and the band text of a category.
#include "check/run/console_controls.h"
#include "check/run/console_fixture.h"
#include "check/run/console_messages.h"
#include "common/errors.h"
#include "common/line_file.h"
#include "contest/foreign_files.h"
#include "contest/station_list.h"
#include "support/book_writer.h"
#include "support/checks_stand_in.h"

#include <gtest/gtest.h>

namespace volpe::test {
namespace {

using namespace ctl::check;

// One decoder case: the name that suffixes the instantiated test, the raw bytes handed to the
// decoder, and the number of lines it must return.
struct CasoBook {
    const char* nome;
    std::string bytes;
    std::optional<std::size_t> righe; // nullopt: the decoder refuses the file
};

// Value-parameterized suite with no state of its own; each case reaches the test through
// GetParam().
class BookDecoder : public ::testing::TestWithParam<CasoBook> {};

// An accepted file is checked only by how many lines come back. A refused file must throw
// VolpeError, and returning at all counts as a failure. The refusal is checked through its cause
// line, which starts with a carriage return and then gives the path passed in and the reason.
TEST_P(BookDecoder, NeverReadsPastARecordOrTheFile) {
    const auto& c = GetParam();
    if (c.righe) {
        EXPECT_EQ(decodifica_book(c.bytes).size(), *c.righe);
    } else {
        try {
            // The two-argument form is used here only so that the path appears in the refusal
            // text; its result is thrown away.
            decodifica_book(c.bytes, "/campo/Volpe_book.bin");
            ADD_FAILURE() << "a broken book was decoded";
        } catch (const VolpeError& e) {
            // The refusal names the book and why.
            EXPECT_EQ(cause_line(e), "\r file: /campo/Volpe_book.bin - file non leggibile");
        }
    }
}

// Accepted cases are no bytes at all (zero lines) and one or two whole records, with or without
// trailing text. Each refused case pairs a length prefix from lunghezza_book with bytes the
// decoder must not accept: zero, a negative length, lengths of 17 and 18 with exactly that many
// bytes after them, a record cut to its first 15 bytes, and a lone byte. The lambda names each
// test after nome.
INSTANTIATE_TEST_SUITE_P(
    Files, BookDecoder,
    ::testing::Values(CasoBook{"empty", "", 0}, CasoBook{"one", record_book("QZ1AA", "JN45AB", "xx"), 1},
                      CasoBook{"two",
                               record_book("QZ1AA", "JN45AB") + record_book("QZ2BB/P", "JN55CD", "abc"), 2},
                      CasoBook{"short_record", lunghezza_book(17) + std::string(17, 'a'), std::nullopt},
                      CasoBook{"zero_length", lunghezza_book(0), std::nullopt},
                      CasoBook{"negative_length", lunghezza_book(-3) + std::string(40, 'a'), std::nullopt},
                      CasoBook{"truncated", record_book("QZ1AA", "JN45AB").substr(0, 15), std::nullopt},
                      CasoBook{"half_length", std::string(1, '\x14'), std::nullopt},
                      CasoBook{"below_offset", lunghezza_book(18) + std::string(18, '\x01'), std::nullopt}),
    [](const auto& info) { return std::string(info.param.nome); });

// The trailing text is dropped. The call is padded to 12 characters and the locator follows it, so
// "QZ1AA" plus 7 spaces plus "JN45AB" makes an 18-character line.
TEST(BookDecoder, DecodesCallAndLocatorAndDropsTheRest) {
    const auto righe = decodifica_book(record_book("QZ1AA", "JN45AB", "ignored text"));
    ASSERT_EQ(righe.size(), 1u);
    EXPECT_EQ(righe[0], "QZ1AA       JN45AB");
}

// The records are decoded in file order. The 31000th record, written with i = 30999, must come out
// last, and its first 7 characters are exactly "QZ30999".
TEST(BookDecoder, ManyRecordsAreAllDecoded) {
    std::string bytes;
    for (int i = 0; i < 31000; ++i)
        bytes += record_book("QZ" + std::to_string(i), "JN45AB");
    const auto righe = decodifica_book(bytes);
    ASSERT_EQ(righe.size(), 31000u);
    EXPECT_EQ(righe.back().substr(0, 7), "QZ30999");
}

// Only lines longer than 12 characters count. In the text case "short" has 5 characters and is
// skipped, while "0123456789abc" has 13 and counts, so the result is 1. Both CRLF and bare LF end
// a line.
TEST(BookDecoder, LinesLongerThan12AreCounted) {
    EXPECT_EQ(conta_righe_book(""), 0);
    EXPECT_EQ(conta_righe_book(record_book("QZ1AA", "JN45AB", "xx")), 1);
    EXPECT_EQ(conta_righe_book("short\r\n0123456789abc\n"), 1);
}

// Helpers that each write one input file. The book goes in the program directory and the other
// three in the field-day directory, as single CRLF lines.
struct ArchiveFixture : ConsoleFixture {
    void book(std::string_view nome, const std::string& bytes) {
        write_file(paths.in_programma(nome), bytes);
    }
    void partecipanti() {
        write_crlf(paths.in_field_day("Ita_partecipanti.ita"), {"QZ1AA       JN45AB 1A  144"});
    }
    void libreria() {
        write_crlf(paths.in_field_day("Ita_Libreria_totale.tot"), {"QZ1AA       QZ2BB       JN55CD"});
    }
    void estera() {
        write_crlf(paths.in_field_day("Est-biblioteca.qso"), {"DL1XX       QZ1AA       JN45AB"});
    }
};

// Which of the four files exist, and the dialog messages the load must show because of the ones
// that are missing.
struct CasoMancante {
    bool book, partecipanti, libreria, estera;
    std::vector<std::string> messaggi;
};

class ArchiveLoad : public ::testing::TestWithParam<CasoMancante> {};

// Whatever is missing, the load still finishes: dati_caricati and archivio_caricato are 1 and
// archivio_assente is 0. Every count follows the files present. At the end Vis_archivio is
// disabled, cerca_su_tutto is enabled and Bar2 is hidden.
TEST_P(ArchiveLoad, EachMissingFileHasItsMessageAndTheLoadCompletes) {
    ArchiveFixture f;
    const auto& c = GetParam();
    if (c.book)
        f.book("Volpe_book.bin", record_book("QZ1AA", "JN45AB", "xx"));
    if (c.partecipanti)
        f.partecipanti();
    if (c.libreria)
        f.libreria();
    if (c.estera)
        f.estera();
    // The expected messages are queued before the load, and verify afterwards checks that they
    // were shown.
    for (const auto& m : c.messaggi)
        f.dialogs.expect_message(m);
    f.console->archivi().carica_archivi();
    f.dialogs.verify();
    const auto& a = f.console->archivi().dati();
    EXPECT_EQ(a.dati_caricati, 1);
    EXPECT_EQ(a.archivio_caricato, 1);
    EXPECT_EQ(a.archivio_assente, 0);
    EXPECT_EQ(a.n_archivio_call(), c.book ? 1 : 0);
    EXPECT_EQ(a.book_presente, c.book ? 1 : 0);
    // A book that decodes to at least one record also turns Check5's value on.
    EXPECT_EQ(f.console->opzioni().Check5().valore, c.book ? 1 : 0);
    EXPECT_EQ(f.console->snapshot().partecipanti().elenco().size(), c.partecipanti ? 1u : 0u);
    const ElencoLibreriaTotale& libreria = f.console->snapshot().libreria_totale().elenco();
    EXPECT_EQ(libreria.n_italiane(), c.libreria ? 1u : 0u);
    // Italian and foreign rows share one list. With both files present the size is 2; with only
    // the foreign one it is 1 while n_italiane is 0.
    EXPECT_EQ(libreria.size(), (c.libreria ? 1u : 0u) + (c.estera ? 1u : 0u));
    EXPECT_EQ(libreria.con_estera(), c.estera);
    EXPECT_EQ(f.screen.enabled_of(Vis_archivio), false);
    EXPECT_EQ(f.screen.enabled_of(cerca_su_tutto), true);
    EXPECT_EQ(f.screen.visible_of(Bar2), false);
}

// A missing foreign library gives no message. Each of the other three files has its own message
// text, spaces included.
INSTANTIATE_TEST_SUITE_P(
    Missing, ArchiveLoad,
    ::testing::Values(CasoMancante{true, true, true, true, {}},
                      CasoMancante{false, true, true, true, {" ARCHIVIO ASSENTE "}},
                      CasoMancante{true, false, true, true, {" Lista Partecipanti assente "}},
                      CasoMancante{true, true, false, true, {" libreria totale assente "}},
                      CasoMancante{true, true, true, false, {}}));

// Start-up found no call book: the load says so first and is tried all the same.
TEST(ArchiveLoad, BookMissingAtStartUpIsToldThenLoaded) {
    ArchiveFixture f;
    // The start-up state is set before nuova_console, so the console built there begins with
    // archivio_assente set.
    f.book_all_avvio.archivio_assente = 1;
    f.nuova_console();
    EXPECT_EQ(f.console->archivi().dati().archivio_assente, 1);
    // The files are written only after the console exists, so it is the load itself that finds
    // them.
    f.book("Volpe_book.bin", record_book("QZ1AA", "JN45AB", "xx"));
    f.partecipanti();
    f.libreria();
    // The missing-book message is still shown, even though the file now exists. The load then
    // clears archivio_assente and fills the archive list.
    f.dialogs.expect_message(std::string(msg_console::kArchivioInternoAssente));
    f.console->archivi().carica_archivi();
    f.dialogs.verify();
    EXPECT_EQ(f.console->archivi().dati().archivio_assente, 0);
    EXPECT_EQ(f.console->archivi().dati().n_archivio_call(), 1);
    EXPECT_EQ(f.host.archivio_.items_of(ctl::archivio::lista_archivio),
              std::vector<std::string>{"QZ1AA       JN45AB"});
    // One record gives Bar2 a maximum of 1, and its last value is 1.
    EXPECT_EQ(f.screen.progress_maximum_of(Bar2), 1);
    EXPECT_EQ(f.screen.progress_of(Bar2), 1);
}

// The bar counts the records decoded: the number of records is its maximum, set before it shows, and it
// takes the number of each record in turn.
TEST(ArchiveLoad, Bar2CountsTheRecordsDecoded) {
    // Three records, so the bar's maximum is 3 and it takes the values 1, 2 and 3 in turn.
    ArchiveFixture f;
    f.book("Volpe_book.bin", record_book("QZ1AA", "JN45AB", "xx") + record_book("QZ1BB", "JN45AC", "yy") +
                                 record_book("QZ1CC", "JN45AD", "zz"));
    f.partecipanti();
    f.libreria();
    f.console->archivi().carica_archivi();
    EXPECT_EQ(f.screen.progress_maximum_of(Bar2), 3);
    EXPECT_EQ(f.screen.progress_values(Bar2), (std::vector<int>{1, 2, 3}));
    // Consecutive changes of the same kind are collapsed, so the three Progress steps count as
    // one. What is left is the order: maximum, shown, progress, hidden.
    std::vector<ControlChange::Kind> ordine;
    for (const ControlChange& c : f.screen.changes())
        if (c.control == Bar2 && (ordine.empty() || ordine.back() != c.kind))
            ordine.push_back(c.kind);
    using K = ControlChange::Kind;
    EXPECT_EQ(ordine, (std::vector<K>{K::ProgressMaximum, K::Visible, K::Progress, K::Visible}));
    EXPECT_EQ(f.screen.visible_of(Bar2), false);
}

// An empty book decodes to zero records. book_presente stays 0 and Check5 keeps its default of
// {false, 0}, yet the load still completes.
TEST(ArchiveLoad, EmptyBookLeavesCheck5AsItWas) {
    ArchiveFixture f;
    f.book("Volpe_book.bin", "");
    f.partecipanti();
    f.libreria();
    f.console->archivi().carica_archivi();
    EXPECT_EQ(f.console->archivi().dati().book_presente, 0);
    EXPECT_EQ(f.console->opzioni().Check5(), (CheckOption{false, 0}));
    EXPECT_EQ(f.console->archivi().dati().dati_caricati, 1);
}

// The names differ from the expected ones only by case, and no dialog appears. The Italian
// library's rows come before the foreign one's, giving "x" then "y".
TEST(ArchiveLoad, NamesAreFoundWhateverTheirCase) {
    ArchiveFixture f;
    f.book("VOLPE_BOOK.BIN", record_book("QZ1AA", "JN45AB", "xx"));
    write_crlf(f.paths.in_field_day("ita_partecipanti.ITA"), {"QZ1AA       JN45AB 1A  144"});
    write_crlf(f.paths.in_field_day("ITA_LIBRERIA_TOTALE.TOT"), {"x"});
    write_crlf(f.paths.in_field_day("est-BIBLIOTECA.qso"), {"y"});
    f.console->archivi().carica_archivi();
    EXPECT_TRUE(f.dialogs.shown().empty());
    EXPECT_EQ(f.console->snapshot().partecipanti().elenco().size(), 1u) << "the checks read the list found";
    EXPECT_EQ(f.console->snapshot().libreria_totale().elenco().righe(), (std::vector<std::string>{"x", "y"}));
}

TEST(ArchiveLoad, SecondCallReadsNothing) {
    ArchiveFixture f;
    f.book("Volpe_book.bin", record_book("QZ1AA", "JN45AB", "xx"));
    f.partecipanti();
    f.libreria();
    f.console->archivi().carica_archivi();
    // Between the loads the book and the station list are deleted, and the library is rewritten
    // and given a second line. The counts staying at 1, with no dialog, show that the second call
    // read nothing.
    std::filesystem::remove(f.paths.in_programma("Volpe_book.bin"));
    std::filesystem::remove(f.paths.in_field_day("Ita_partecipanti.ita"));
    f.libreria();
    append_lines(f.paths.in_field_day("Ita_Libreria_totale.tot"), {"new"});
    f.console->archivi().carica_archivi();
    EXPECT_TRUE(f.dialogs.shown().empty());
    EXPECT_EQ(f.console->snapshot().libreria_totale().elenco().size(), 1u);
    EXPECT_EQ(f.console->archivi().dati().n_archivio_call(), 1);
}

// A log filed after the console was left adds its QSOs to the total library: with the reload warning the
// console gives on its return, the next check that needs the libraries reads them again. Without a filing
// they are not read again.
TEST(ArchiveLoad, ALogFiledSinceTheConsoleWasLeftIsReadAtTheNextCheck) {
    // assicura_archivi loads on demand. The reference to the library list is taken once and read
    // again after each menu return.
    ArchiveFixture f;
    f.book("Volpe_book.bin", record_book("QZ1AA", "JN45AB", "xx"));
    f.partecipanti();
    f.libreria();
    f.console->archivi().assicura_archivi();
    const ElencoLibreriaTotale& libreria = f.console->snapshot().libreria_totale().elenco();
    ASSERT_EQ(libreria.size(), 1u);
    append_lines(f.paths.in_field_day("Ita_Libreria_totale.tot"), {"QZ3LATE     QZ1AA       JN45AB"});
    // A return from the menu with neither ricarica flag set does not cause the libraries to be
    // read again.
    f.console->apri_dal_menu("Volpe");
    f.console->archivi().assicura_archivi();
    EXPECT_EQ(libreria.size(), 1u) << "nothing filed: the libraries stay as read";

    // With both flags set, the return shows the reload message, and the next assicura_archivi
    // reads the libraries again.
    f.ricarica.check_gia_usato = 1;
    f.ricarica.log_inserito = 1;
    f.dialogs.expect_message(std::string(msg_console::kRicaricaClassifica));
    f.console->apri_dal_menu("Volpe");
    f.console->archivi().assicura_archivi();
    ASSERT_EQ(libreria.size(), 2u);
    EXPECT_EQ(libreria[1].riga(), "QZ3LATE     QZ1AA       JN45AB");
    // The call index holds only row 1, where QZ1AA is the second call. It does not hold row 0,
    // where QZ1AA stands first.
    EXPECT_EQ(libreria.con_call("QZ1AA"), (std::vector<std::size_t>{1})) << "the index is the new library's";
    EXPECT_EQ(f.console->archivi().dati().n_archivio_call(), 1) << "the call book read once stays";
    f.dialogs.verify();
}

// A station list that is not one (random bytes) is named with its first wrong line; the load goes on.
TEST(ArchiveLoad, AStationListThatIsNotOneIsNamed) {
    ArchiveFixture f;
    f.book("Volpe_book.bin", record_book("QZ1AA", "JN45AB", "xx"));
    f.libreria();
    std::string casuale = "IQ2XX       JN45AB 1A 144  MI\r\n";
    unsigned x = 777;
    for (int i = 0; i < 5000; ++i) {
        x = x * 1103515245u + 12345u;
        const char c = static_cast<char>((x >> 16) & 0xFF);
        casuale += c == '\r' || c == '\n' ? 'x' : c;
    }
    write_file(f.paths.in_field_day("Ita_partecipanti.ita"), casuale);
    f.dialogs.expect_message(msg_partecipanti::non_valido(f.paths.in_field_day("Ita_partecipanti.ita"), 2));
    f.console->archivi().carica_archivi();
    f.dialogs.verify();
    EXPECT_EQ(f.console->archivi().dati().dati_caricati, 1);
}

// A book that must fail to decode, together with the error number its message carries.
struct CasoBookRotto {
    const char* nome;
    std::string bytes;
    int numero; // the error number the message gives
};

class DamagedBook : public ::testing::TestWithParam<CasoBookRotto> {};

// A call book that cannot be decoded is named once, with its file and cause, and the load goes on without it:
// the station list and both libraries are in memory, the option that hides book calls is off, and the next
// load reads nothing again.
TEST_P(DamagedBook, IsNamedOnceAndTheStationListAndLibrariesStillLoad) {
    // The start-up state with a book present makes Check5_Click turn the option on as {true, 1}.
    // The failed load must turn it back off.
    ArchiveFixture f;
    const auto& c = GetParam();
    f.book("Volpe_book.bin", c.bytes);
    f.partecipanti();
    f.libreria();
    f.estera();
    // The option on from its menu, a book having been found at start-up.
    f.book_all_avvio.book_presente = 1;
    f.nuova_console();
    f.console->Check5_Click();
    ASSERT_EQ(f.console->opzioni().Check5(), (CheckOption{true, 1}));
    // The message is built as: the unexpected-error text for this number and 5 with the archive
    // tail, then the book's path and cause, then the text for working without a book.
    f.dialogs.expect_message(errore_imprevisto(c.numero, 5, msg_console::kCodaArchivi) +
                             "\r file: " + f.paths.in_programma("Volpe_book.bin").string() +
                             " - file non leggibile" + std::string(msg_console::kSenzaBook));
    f.console->archivi().carica_archivi();
    f.dialogs.verify();
    const auto& a = f.console->archivi().dati();
    EXPECT_EQ(a.dati_caricati, 1);
    EXPECT_EQ(a.archivio_caricato, 1);
    EXPECT_EQ(f.console->snapshot().partecipanti().elenco().righe(),
              std::vector<std::string>{"QZ1AA       JN45AB 1A  144"});
    EXPECT_EQ(f.console->snapshot().libreria_totale().elenco().n_italiane(), 1u);
    EXPECT_EQ(f.console->snapshot().libreria_totale().elenco().size(), 2u);
    EXPECT_EQ(a.n_archivio_call(), 0);
    EXPECT_EQ(a.book_presente, 0);
    EXPECT_EQ(f.console->opzioni().Check5(), (CheckOption{false, 0}));
    EXPECT_EQ(f.screen.visible_of(Bar2), false);
    EXPECT_EQ(f.screen.enabled_of(cerca_su_tutto), true);
    EXPECT_TRUE(f.host.archivio_.items_of(ctl::archivio::lista_archivio).empty());
    // A second load queues no message, so verify confirms that the damaged book is not read or
    // named again.
    f.console->archivi().carica_archivi();
    f.dialogs.verify();
}

// A negative length and a record below the offset give error 5; a second record cut after 9 bytes
// gives 62.
INSTANTIATE_TEST_SUITE_P(
    Books, DamagedBook,
    ::testing::Values(
        CasoBookRotto{"negative_length", lunghezza_book(-1), 5},
        CasoBookRotto{"cut_short",
                      record_book("QZ1AA", "JN45AB") + record_book("QZ2BB", "JN45AC").substr(0, 9), 62},
        CasoBookRotto{"below_offset",
                      record_book("QZ1AA", "JN45AB") + lunghezza_book(18) + std::string(18, '\x01'), 5}),
    [](const auto& info) { return std::string(info.param.nome); });

// The archive window opened first loads the edition book; a later check still reads the station list and
// both libraries, and keeps the edition book.
TEST(ArchiveWindow, OpenedFirstThenACheckLoadsTheLibrariesAndKeepsTheEditionBook) {
    // The window reads Volpe_brughi_book.bin and shows its single record with a count of "1". The
    // later load keeps that book in archivio_call rather than reading Volpe_book.bin, and
    // book_presente stays 0.
    ArchiveFixture f;
    f.book("Volpe_brughi_book.bin", record_book("QZ9ED", "JN33AA", "xx"));
    f.book("Volpe_book.bin", record_book("QZ1AA", "JN45AB", "xx") + record_book("QZ2BB", "JN45AB", "xx"));
    f.partecipanti();
    f.libreria();
    f.estera();
    f.console->archivi().Vis_archivio_Click();
    EXPECT_TRUE(f.host.archivio_visibile);
    EXPECT_EQ(f.host.archivio_.items_of(ctl::archivio::lista_archivio),
              std::vector<std::string>{"QZ9ED       JN33AA"});
    EXPECT_EQ(f.host.archivio_.words_of(ctl::archivio::tot_in_archivio), "1");
    // With the window open, the expand button reads " chiudi libreria" and the close button is
    // shown.
    EXPECT_EQ(f.screen.words_of(espandi_archivio), " chiudi libreria");
    EXPECT_EQ(f.screen.visible_of(chiudi_archivio), true);
    f.console->archivi().carica_archivi();
    const auto& a = f.console->archivi().dati();
    EXPECT_EQ(a.archivio_call.righe(), std::vector<std::string>{"QZ9ED       JN33AA"});
    EXPECT_EQ(f.console->snapshot().partecipanti().elenco().size(), 1u);
    EXPECT_EQ(f.console->snapshot().libreria_totale().elenco().size(), 2u);
    EXPECT_TRUE(f.console->snapshot().libreria_totale().elenco().con_estera());
    EXPECT_EQ(a.book_presente, 0);
}

// With no book files at all, the window stays hidden, archivio_assente becomes 1 and
// archivio_caricato stays 0.
TEST(ArchiveWindow, MissingEditionBook) {
    ArchiveFixture f;
    f.dialogs.expect_message(std::string(msg_console::kArchivioAssente));
    f.console->archivi().Vis_archivio_Click();
    f.dialogs.verify();
    EXPECT_FALSE(f.host.archivio_visibile);
    EXPECT_EQ(f.console->archivi().dati().archivio_assente, 1);
    EXPECT_EQ(f.console->archivi().dati().archivio_caricato, 0);
}

// The expand button opens and shuts the window in turn, switching its label between "Chiudi
// archivio" and "Visualizza archivio". Closing through chiudi_archivio after opening with
// Vis_archivio sets the label to " Visualizza libreria" instead.
TEST(ArchiveWindow, ToggleAndClose) {
    ArchiveFixture f;
    f.book("Volpe_brughi_book.bin", record_book("QZ9ED", "JN33AA"));
    f.console->archivi().espandi_archivio_Click();
    EXPECT_TRUE(f.host.archivio_visibile);
    EXPECT_EQ(f.screen.words_of(espandi_archivio), "Chiudi archivio");
    f.console->archivi().espandi_archivio_Click();
    EXPECT_FALSE(f.host.archivio_visibile);
    EXPECT_EQ(f.screen.words_of(espandi_archivio), "Visualizza archivio");
    EXPECT_EQ(f.screen.visible_of(Vis_archivio), true);
    f.console->archivi().Vis_archivio_Click();
    f.console->archivi().chiudi_archivio_Click();
    EXPECT_FALSE(f.host.archivio_visibile);
    EXPECT_EQ(f.screen.words_of(espandi_archivio), " Visualizza libreria");
    // The book was read once.
    EXPECT_EQ(f.host.archivio_.items_of(ctl::archivio::lista_archivio).size(), 1u);
}

// risposta is the text typed at the search prompt, or nullopt when no answer is given. trovati is
// the expected found list.
struct CasoRicerca {
    std::optional<std::string> risposta;
    std::vector<std::string> trovati;
};

class ArchiveSearch : public ::testing::TestWithParam<CasoRicerca> {};

// QZ1AA is proposed before the prompt. The answer is upper-cased and matched as a substring of the
// call or the locator, so "jn45" finds both JN45AB's row and the call JN45X. No match gives the
// single line " Call no found", and an empty or absent answer leaves the list empty.
TEST_P(ArchiveSearch, SubstringOfCallOrLocatorInUpperCase) {
    ArchiveFixture f;
    f.book("Volpe_brughi_book.bin",
           record_book("QZ1AA", "JN45AB") + record_book("JN45X", "JO11AA") + record_book("QZ2BB", "JN33CD"));
    f.console->archivi().Vis_archivio_Click();
    const StadioConCall stadio("QZ1AA");
    f.console->proponi_call(stadio);
    f.dialogs.expect_input(std::string(msg_console::kCercaPrompt), GetParam().risposta);
    f.console->archivi().cerca_Click();
    f.dialogs.verify();
    EXPECT_EQ(f.host.archivio_.items_of(ctl::archivio::Lista_trovati), GetParam().trovati);
}

INSTANTIATE_TEST_SUITE_P(Answers, ArchiveSearch,
                         ::testing::Values(CasoRicerca{"jn45", {"QZ1AA       JN45AB", "JN45X       JO11AA"}},
                                           CasoRicerca{"QZ2", {"QZ2BB       JN33CD"}},
                                           CasoRicerca{"XX9", {" Call no found"}}, CasoRicerca{"", {}},
                                           CasoRicerca{std::nullopt, {}}));

struct CasoBanda {
    const char* codice;
    const char* banda;
};

class BandText : public ::testing::TestWithParam<CasoBanda> {};

// The file name wraps the band text, so "03" gives "432" and "est-432-.qso". Unknown codes such as
// "00", lower-case "1a", "21" or an empty code give an empty band and "est--.qso".
TEST_P(BandText, CategoryCodeGivesTheBand) {
    EXPECT_EQ(banda_da_categoria(GetParam().codice), GetParam().banda);
    EXPECT_EQ(nome_file_estero_banda(GetParam().codice), std::string("est-") + GetParam().banda + "-.qso");
}

INSTANTIATE_TEST_SUITE_P(
    Codes, BandText,
    ::testing::Values(CasoBanda{"1A", "144"}, CasoBanda{"2A", "144"}, CasoBanda{"59", "144"},
                      CasoBanda{"MS", "144"}, CasoBanda{"LP", "144"}, CasoBanda{"03", "432"},
                      CasoBanda{"60", "432"}, CasoBanda{"06", "1k3"}, CasoBanda{"07", "2k3"},
                      CasoBanda{"09", "4k3"}, CasoBanda{"10", "4k3"}, CasoBanda{"12", "5k7"},
                      CasoBanda{"13", "10G"}, CasoBanda{"16", "24G"}, CasoBanda{"17", "47G"},
                      CasoBanda{"20", "76G"}, CasoBanda{"00", ""}, CasoBanda{"1a", ""}, CasoBanda{"21", ""},
                      CasoBanda{"", ""}));

} // namespace
} // namespace volpe::test
