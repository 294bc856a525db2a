#include "common/errors.h"
#include "common/file_operations.h"
#include "common/line_file.h"
#include "support/full_disk.h"
#include "support/temp_dir.h"

#include <algorithm>
#include <cerrno>
#include <gtest/gtest.h>
#include <optional>

namespace volpe {
namespace {

using test::TempDir;

TEST(SplitLines, AllLineEnds) {
    using V = std::vector<std::string>;
    const std::pair<const char*, V> cases[] = {
        {"a\r\nb\r\n", V{"a", "b"}},
        {"a\nb\n", V{"a", "b"}},
        {"a\rb\r", V{"a", "b"}},
        {"a\r\nb", V{"a", "b"}},
        {"a\n\nb", V{"a", "", "b"}},
        {"", V{}},
        {"\r\n", V{""}},
        {"a\r\r\nb", V{"a", "", "b"}},
        {"a", V{"a"}},
        {"a\r", V{"a"}},
        {"\r\r\n\n", V{"", "", ""}},
    };
    for (const auto& [bytes, lines] : cases) {
        EXPECT_EQ(split_lines(bytes), lines) << bytes;
        EXPECT_EQ(count_lines(bytes), lines.size()) << bytes;
    }
}

// Lines of every length up to past two 16-byte blocks, with each kind of line end, one after another: the
// end is found (and counted) wherever it falls in a block, and a CR that ends a block is joined to the LF
// after it.
TEST(SplitLines, LinesOfEveryLengthWithEachLineEnd) {
    for (const std::string fine : {"\r\n", "\n", "\r"}) {
        std::string testo;
        std::vector<std::string> righe;
        for (std::size_t n = 0; n <= 40; ++n) {
            std::string riga(n, 'x');
            for (std::size_t i = 0; i < n; ++i)
                riga[i] = static_cast<char>('a' + (i % 26));
            testo += riga + fine;
            righe.push_back(riga);
        }
        testo += "coda";
        righe.push_back("coda");
        EXPECT_EQ(split_lines(testo), righe) << "line end of " << fine.size() << " bytes";
        EXPECT_EQ(count_lines(testo), righe.size()) << "line end of " << fine.size() << " bytes";
    }
}

// A text large enough to be split (and copied) on every core gives the lines the small cases above define:
// each case repeated (so that every kind of line end falls at the pieces' edges), each piece of it checked
// against the same case's lines, and a text whose only LF is far in (the pieces cannot be cut evenly).
TEST(SplitLines, ALargeTextSplitOnEveryCoreGivesTheSameLines) {
    const std::vector<std::pair<std::string, std::vector<std::string>>> unita = {
        {"a\r\nb\r\n", {"a", "b"}},     {"ab\n\n", {"ab", ""}},     {"a\rb\r", {"a", "b"}},
        {"a\r\r\nb\n", {"a", "", "b"}}, {"\r\r\n\n", {"", "", ""}}, {"xyz\r", {"xyz"}}};
    for (std::size_t prima = 0; prima < unita.size(); ++prima)
        for (const std::size_t seconda : {prima, (prima + 1) % unita.size()}) {
            std::string testo = unita[prima].first + unita[seconda].first;
            std::vector<std::string> righe = unita[prima].second;
            righe.insert(righe.end(), unita[seconda].second.begin(), unita[seconda].second.end());
            while (testo.size() < (9U << 17)) {
                testo += std::string(testo);
                const std::vector<std::string> copia = righe;
                righe.insert(righe.end(), copia.begin(), copia.end());
            }
            testo += "last";
            righe.push_back("last");
            const std::vector<std::string_view> viste = split_line_views(testo);
            const std::vector<std::string_view> attese(righe.begin(), righe.end());
            EXPECT_TRUE(split_lines(testo) == righe) << "units " << prima << " " << seconda << ", as strings";
            EXPECT_EQ(count_lines(testo), righe.size()) << "units " << prima << " " << seconda;
            if (viste != attese) {
                const auto [v, a] = std::mismatch(viste.begin(), viste.end(), attese.begin(), attese.end());
                ADD_FAILURE() << "units " << prima << " " << seconda << ": " << viste.size() << " lines for "
                              << attese.size() << ", first apart at line " << (v - viste.begin());
            }
        }
    std::string lontano(5U << 20, 'x');
    lontano[(5U << 20) - 10] = '\n';
    const std::vector<std::string_view> due = split_line_views(lontano);
    ASSERT_EQ(due.size(), 2U);
    EXPECT_EQ(due[0].size(), (5U << 20) - 10);
    EXPECT_EQ(due[1], std::string(9, 'x'));
}

// A file read a piece at a time gives the lines of the whole file, whatever the size of the piece: every kind
// of line end falls at a piece's edge somewhere, a line longer than a piece is read whole, and a file that
// is missing gives none.
TEST(LinesInPieces, GiveTheLinesOfTheWholeFileWhateverThePiece) {
    TempDir dir;
    const auto file = dir / "pezzi.txt";
    std::string testo;
    for (int i = 0; i < 40; ++i)
        testo += std::string(static_cast<std::size_t>(i % 7), static_cast<char>('a' + i % 26)) +
                 (i % 4 == 0   ? "\r\n"
                  : i % 4 == 1 ? "\n"
                  : i % 4 == 2 ? "\r"
                               : "\r\r\n");
    testo += std::string(50, 'z') + "\r\nfine";
    test::write_file(file, testo);
    const std::vector<std::string_view> attese = split_line_views(testo);
    for (const std::size_t pezzo : {1U, 2U, 3U, 5U, 16U, 64U, 4096U}) {
        LinesInPieces lettura(file, pezzo);
        ASSERT_TRUE(lettura.found());
        std::vector<std::string> lette;
        std::vector<std::string_view> righe;
        while (lettura.next(righe))
            lette.insert(lette.end(), righe.begin(), righe.end());
        EXPECT_TRUE(righe.empty());
        EXPECT_EQ(lette, std::vector<std::string>(attese.begin(), attese.end())) << "piece of " << pezzo;
    }
    LinesInPieces mancante(dir / "nessuno.txt");
    std::vector<std::string_view> righe{"x"};
    EXPECT_FALSE(mancante.found());
    EXPECT_FALSE(mancante.next(righe));
    EXPECT_TRUE(righe.empty());
}

// The pieces as bytes, their lines taken one at a time, are the lines of the whole file, whatever the size of
// the piece and wherever a line end falls.
TEST(LinesInPieces, GiveBytesWhoseLinesTakenOneByOneAreTheFilesLines) {
    TempDir dir;
    const auto file = dir / "pezzi.txt";
    for (const std::string& testo : {std::string("a\r\nbb\n\r\rccc\r\r\n\n\nfine"), std::string("x\r\n"),
                                     std::string("\r"), std::string("\n\n"), std::string("uno")}) {
        test::write_file(file, testo);
        const std::vector<std::string_view> attese = split_line_views(testo);
        for (const std::size_t pezzo : {1U, 2U, 3U, 5U, 4096U}) {
            LinesInPieces lettura(file, pezzo);
            std::vector<std::string> lette;
            std::string_view byte;
            while (lettura.next_bytes(byte)) {
                ASSERT_FALSE(byte.empty());
                while (!byte.empty())
                    lette.emplace_back(take_line(byte));
            }
            EXPECT_TRUE(byte.empty());
            EXPECT_EQ(lette, std::vector<std::string>(attese.begin(), attese.end()))
                << "piece of " << pezzo << " of " << testo;
        }
    }
}

// Two files are the same bytes only when every byte agrees, the last one and one past a piece too; a file
// that is missing is the same as none.
TEST(LineFile, SameBytesComparesEveryByteOfBothFiles) {
    TempDir dir;
    const std::string grande(600000, 'q');
    const struct {
        const char* nome;
        std::string a;
        std::optional<std::string> b;
        bool uguali;
    } casi[] = {
        {"identical", "riga\r\naltra\r\n", "riga\r\naltra\r\n", true},
        {"both empty", "", "", true},
        {"last byte", "riga\r\n", "riga\r\r", false},
        {"one longer", "riga\r\n", "riga\r\nx", false},
        {"large, identical", grande, grande, true},
        {"large, past the first piece", grande, std::string(grande).replace(300000, 1, "x"), false},
        {"large, the last byte", grande, std::string(grande).replace(grande.size() - 1, 1, "x"), false},
        {"missing", "riga", std::nullopt, false},
    };
    for (const auto& c : casi) {
        test::write_file(dir / "a", c.a);
        std::filesystem::remove(dir / "b");
        if (c.b)
            test::write_file(dir / "b", *c.b);
        EXPECT_EQ(same_bytes(dir / "a", dir / "b"), c.uguali) << c.nome;
        EXPECT_EQ(same_bytes(dir / "b", dir / "a"), c.uguali) << c.nome;
    }
}

TEST(LineFile, WritesCrlfAtomicallyAndReadsBack) {
    TempDir dir;
    const auto file = dir / "x.txt";
    write_lines_atomic(file, {"uno", "due"});
    EXPECT_EQ(test::slurp(file), "uno\r\ndue\r\n");
    write_lines_atomic(file, {"tre"});
    EXPECT_EQ(read_lines(file), std::vector<std::string>{"tre"});
    // No temporary file is left behind.
    EXPECT_EQ(test::entries(dir.path()), std::vector<std::string>{"x.txt"});
}

TEST(LineFile, FailuresCarryTheClassicNumber) {
    TempDir dir;
    try {
        read_lines(dir / "missing.txt");
        FAIL();
    } catch (const VolpeError& e) {
        EXPECT_EQ(e.number(), errnum::kFileNotFound);
    }
    try {
        write_lines_atomic(dir / "no/such/folder.txt", {"a"});
        FAIL();
    } catch (const VolpeError& e) {
        EXPECT_EQ(e.number(), errnum::kPathNotFound);
    }
    EXPECT_FALSE(try_read_lines(dir / "missing.txt").has_value());
}

TEST(LineFile, AppendCreatesAndExtends) {
    TempDir dir;
    const auto file = dir / "a.txt";
    append_lines(file, {"1"});
    append_lines(file, {"2", "3"});
    EXPECT_EQ(test::slurp(file), "1\r\n2\r\n3\r\n");
    std::filesystem::create_directory(dir / "folder");
    EXPECT_THROW(append_lines(dir / "folder", {"x"}), VolpeError);
}

// A full disk (or a refused write) half-way through an append must not leave a part of a line at the end of
// the file: the file is cut back to what it held, and a file the append was creating is not left behind
// (an empty error list would read as one without its heading).
TEST(LineFile, FailedAppendLeavesTheFileAsItWas) {
    struct Case {
        const char* nome;
        bool esiste;      // the file holds "1\r\n" before the append
        std::size_t room; // bytes the disk takes before it fails
        int error;
        ErrorCause causa;
    };
    const Case cases[] = {
        {"full at once", true, 0, ENOSPC, ErrorCause::DiskFull},
        {"full half-way", true, 5, ENOSPC, ErrorCause::DiskFull},
        {"refused", true, 0, EACCES, ErrorCause::AccessDenied},
        {"new file, full half-way", false, 3, ENOSPC, ErrorCause::DiskFull},
        {"new file, full at once", false, 0, ENOSPC, ErrorCause::DiskFull},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nome);
        TempDir dir;
        const auto file = dir / "lista.txt";
        if (c.esiste)
            append_lines(file, {"1"});
        try {
            test::FullDisk disco(c.room, c.error);
            append_lines(file, {"riga lunga", "altra riga"});
            ADD_FAILURE() << "the append did not fail";
        } catch (const VolpeError& e) {
            EXPECT_EQ(e.number(), errnum::kPathFileAccess);
            EXPECT_EQ(e.cause(), c.causa);
            EXPECT_EQ(e.file(), file.string());
        }
        if (c.esiste)
            EXPECT_EQ(test::slurp(file), "1\r\n");
        else
            EXPECT_FALSE(std::filesystem::exists(file));
        // The next append goes on from where the file stood.
        append_lines(file, {"2"});
        EXPECT_EQ(test::slurp(file), c.esiste ? "1\r\n2\r\n" : "2\r\n");
    }
}

// Reading only the start of a file gives exactly the first lines of the whole reading, whatever the line
// ends, also when a line end or a line lies across the blocks the reader takes (the first block is 16 KiB).
TEST(LineFile, FirstLinesAreThoseOfTheWholeFile) {
    TempDir dir;
    const auto file = dir / "log.edi";
    const std::string long_line(16383, 'x'); // its CR ends the first block, its LF starts the next
    const std::string huge_line(40000, 'y'); // spans several blocks
    const std::string cases[] = {
        "",
        "a\r\nb\r\nc\r\n",
        "a\nb\rc\r\nd",
        "\r\n\r\na\r\r\nb",
        long_line + "\r\n" + "next\r\nlast",
        long_line + "\r" + "next\nlast",
        "a\r\n" + huge_line + "\r\nb\r\n",
        "a\r\n" + huge_line,
    };
    for (const auto& bytes : cases) {
        test::write_file(file, bytes);
        const std::vector<std::string> all = split_lines(bytes);
        for (std::size_t count = 0; count <= all.size() + 1; ++count) {
            const std::vector<std::string> expected(all.begin(), all.begin() + std::min(count, all.size()));
            EXPECT_EQ(try_read_first_lines(file, count), expected)
                << bytes.size() << " bytes, " << count << " lines";
        }
        EXPECT_EQ(read_first_bytes(file, 9), bytes.substr(0, 9));
    }
    EXPECT_FALSE(try_read_first_lines(dir / "missing.edi", 10).has_value());
    try {
        read_first_bytes(dir / "missing.edi", 9);
        FAIL();
    } catch (const VolpeError& e) {
        EXPECT_EQ(e.number(), errnum::kFileNotFound);
    }
}

// The names of the program's temporary files, and only those, are known as such: the start-up removes the
// files with these names a stopped program left.
// A rewrite is durable: the new content is synced before it takes the file's name, and the folder after (it
// was once renamed into place with nothing synced, so a power cut could leave a received log, or the list of
// participants, empty under its name); a sync that fails leaves the old file as it was and no temporary.
TEST(LineFile, AnAtomicRewriteSyncsTheNewContentThenItsFolder) {
    TempDir d;
    const std::filesystem::path file = d / "a.txt";
    test::write_file(file, "old");
    std::vector<std::pair<FileOperation, std::filesystem::path>> fatte;
    const FaultInjector prima =
        set_fault_injector([&](FileOperation op, const std::filesystem::path& f, std::string_view) {
            fatte.emplace_back(op, f);
            return 0;
        });
    write_bytes_atomic(file, "new");
    ASSERT_EQ(fatte.size(), 2u);
    EXPECT_EQ(fatte[0], std::pair(FileOperation::Sync, temporary_name(file)));
    EXPECT_EQ(fatte[1], std::pair(FileOperation::Sync, d.path()));
    EXPECT_EQ(test::slurp(file), "new");
    set_fault_injector([&](FileOperation op, const std::filesystem::path& f, std::string_view) {
        return op == FileOperation::Sync && f == temporary_name(file) ? EIO : 0;
    });
    try {
        write_bytes_atomic(file, "newer");
        ADD_FAILURE() << "a failed sync went unnoticed";
    } catch (const VolpeError& e) {
        EXPECT_EQ(e.file(), file.string());
        EXPECT_EQ(e.cause(), cause_of_errno(EIO));
    }
    set_fault_injector(prima);
    EXPECT_EQ(test::slurp(file), "new");
    EXPECT_EQ(test::entries(d.path()), std::vector<std::string>{"a.txt"});
}

TEST(TemporaryName, OnlyTheNamesTheProgramGives) {
    EXPECT_TRUE(is_temporary_name(temporary_name("/campo/Field_day/1A/1Asomma_qso.slx").filename().string()));
    const std::pair<const char*, bool> casi[] = {
        {".a.edi.volpe-tmp", true},
        {".a.edi.volpe-tmp2", true},
        {".a.edi.volpe-tmp1000", true},
        {".x.volpe-tmp.volpe-tmp", true},
        {".a.edi.volpe-tmp1", false},
        {".a.edi.volpe-tmp1001", false},
        {".a.edi.volpe-tmp02", false},
        {".a.edi.volpe-tmpx", false},
        {".a.edi.volpe-tmp-", false},
        {"a.edi.volpe-tmp", false},
        {".volpe-tmp", false},
        {"..volpe-tmp", false},
        {".a.edi", false},
        {".a.edi.volpe-tm", false},
        {"", false},
    };
    for (const auto& [nome, atteso] : casi)
        EXPECT_EQ(is_temporary_name(nome), atteso) << nome;
}

TEST(ErrorTrap, MessageFormat) {
    EXPECT_EQ(
        errore_imprevisto(53, 120, " Modulo 006 - Contatta il fornitore del software"),
        " errore imprevisto numero: 53 nella linea : 120 Modulo 006 - Contatta il fornitore del software");
}

} // namespace
} // namespace volpe
