// What the file helpers do with entries that are not regular files, and with a disk that fills up: nothing is
// written through a link, a pipe never holds the program up, and a failed write or copy leaves no partial
// file under its final name.

#include "common/errors.h"
#include "common/file_descriptor.h"
#include "common/fs_util.h"
#include "common/line_file.h"
#include "support/full_disk.h"
#include "support/odd_entries.h"
#include "support/temp_dir.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace volpe {
namespace {

namespace fs = std::filesystem;
using test::OddEntry;
using test::TempDir;

constexpr const char* kOutsideBytes = "outside the program folder\r\n";

// A program folder and, beside it, a file that does not belong to the program.
class OddEntryTest : public ::testing::TestWithParam<OddEntry> {
protected:
    OddEntryTest() {
        fs::create_directories(program);
        test::write_file(outside, kOutsideBytes);
    }
    // The entry planted at `where`.
    fs::path plant(const fs::path& where) {
        test::plant(GetParam(), where, outside);
        return where;
    }
    void expect_outside_untouched() { EXPECT_EQ(test::slurp(outside), kOutsideBytes); }

    TempDir dir;
    fs::path program = dir / "program";
    fs::path outside = dir / "outside.edi";
};

TEST_P(OddEntryTest, IsNotListedAsAFileButNamedAsRefused) {
    test::write_file(program / "a.edi", "x");
    plant(program / "b.edi");
    const auto files = list_files(program, ".edi");
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].filename(), "a.edi");
    EXPECT_EQ(list_not_regular(program, ".edi"), std::vector<fs::path>{program / "b.edi"});
    // A folder holding only such an entry holds no file to work on.
    fs::create_directory(dir / "only");
    plant(dir / "only/c.edi");
    EXPECT_FALSE(cartella_con_file(dir / "only"));
}

TEST_P(OddEntryTest, IsReadAsNoFileWithoutBlocking) {
    const fs::path entry = plant(program / "log.edi");
    EXPECT_FALSE(try_read_bytes(entry).has_value());
    EXPECT_FALSE(try_read_first_lines(entry, 3).has_value());
    EXPECT_THROW(read_bytes(entry), VolpeError);
}

TEST_P(OddEntryTest, IsNeitherCopiedNorMovedNorRenamedAndStaysWhereItIs) {
    const fs::path entry = plant(program / "log.edi");
    fs::create_directory(program / "to");
    for (auto op : {+[](const fs::path&f, const fs::path&t) { copy_no_overwrite(f, t); },
                    +[](const fs::path&f, const fs::path&t) { move_file(f, t); },
                    +[](const fs::path&f, const fs::path&t) { rename_file(f, t); }}) {
        try {
            op(entry, program / "to/log.edi");
            ADD_FAILURE() << "an entry that is not a regular file was taken";
        } catch (const VolpeError& e) {
            EXPECT_EQ(e.number(), errnum::kPathFileAccess);
            EXPECT_EQ(e.cause(), ErrorCause::NotRegularFile);
            EXPECT_EQ(cause_line(e), "\r file: " + entry.string() + " - non \xE8 un file normale");
        }
    }
    EXPECT_TRUE(test::still_there(GetParam(), entry));
    EXPECT_TRUE(test::entries(program / "to").empty());
    expect_outside_untouched();
}

TEST_P(OddEntryTest, AtTheTemporaryNameOfARewriteIsNeverWrittenThrough) {
    const fs::path file = program / "store.slx";
    test::write_file(file, "old\r\n");
    const fs::path tmp = plant(program / ".store.slx.volpe-tmp");
    write_lines_atomic(file, {"new"});
    EXPECT_EQ(test::slurp(file), "new\r\n");
    EXPECT_TRUE(test::still_there(GetParam(), tmp));
    expect_outside_untouched();
    EXPECT_EQ(test::entries(program), (std::vector<std::string>{".store.slx.volpe-tmp", "store.slx"}));
}

// A rewrite (every settings and statistics file is written so) refuses what stands at its name, as an append
// does: the entry stays, nothing is written where a link points, no temporary is left. (A rewrite once
// replaced a link with a file of its own.)
TEST_P(OddEntryTest, AsARewriteTargetIsRefusedAndStays) {
    const fs::path entry = plant(program / "Tuttilocatori.txt");
    try {
        write_lines_atomic(entry, {"JN45AA"});
        ADD_FAILURE() << "rewrote an entry that is not a regular file";
    } catch (const VolpeError& e) {
        EXPECT_EQ(e.number(), errnum::kPathFileAccess);
        EXPECT_EQ(cause_line(e), "\r file: " + entry.string() + " - non \xE8 un file normale");
    }
    EXPECT_TRUE(test::still_there(GetParam(), entry));
    expect_outside_untouched();
    EXPECT_EQ(test::entries(program), std::vector<std::string>{"Tuttilocatori.txt"});
}

TEST_P(OddEntryTest, AsAnAppendTargetIsRefused) {
    const fs::path entry = plant(program / "errori.err");
    try {
        append_lines(entry, {"line"});
        ADD_FAILURE() << "appended through an entry that is not a regular file";
    } catch (const VolpeError& e) {
        EXPECT_EQ(e.cause(), ErrorCause::NotRegularFile);
    }
    EXPECT_TRUE(test::still_there(GetParam(), entry));
    expect_outside_untouched();
}

INSTANTIATE_TEST_SUITE_P(Kinds, OddEntryTest, ::testing::ValuesIn(test::all_odd_entries()),
                         [](const auto& info) { return test::name_of(info.param); });

TEST(FullDisk, ACopyFailingHalfWayLeavesNoFileUnderTheTargetName) {
    TempDir dir;
    const std::string bytes(200000, 'q');
    test::write_file(dir / "log.edi", bytes);
    fs::create_directory(dir / "to");
    try {
        const test::FullDisk full(70000);
        copy_no_overwrite(dir / "log.edi", dir / "to/1A-IQ2XX.edi");
        ADD_FAILURE() << "the copy did not fail";
    } catch (const VolpeError& e) {
        EXPECT_EQ(e.number(), errnum::kPathFileAccess);
        EXPECT_EQ(cause_line(e), "\r file: " + (dir / "to/1A-IQ2XX.edi").string() + " - disco pieno");
    }
    EXPECT_TRUE(test::entries(dir / "to").empty()); // neither the target nor the temporary
    EXPECT_EQ(test::slurp(dir / "log.edi"), bytes);
}

TEST(FullDisk, AMoveOnOneFileSystemWritesNoByte) {
    // On one file system a move gives the file a second name: it succeeds even with no room left.
    TempDir dir;
    test::write_file(dir / "log.edi", "abc");
    const test::FullDisk full(0);
    EXPECT_NO_THROW(move_file(dir / "log.edi", dir / "moved.edi")); // one file system: no byte is copied
    EXPECT_EQ(test::slurp(dir / "moved.edi"), "abc");
}

TEST(FullDisk, AMoveToAnotherFileSystemFailingHalfWayKeepsTheOriginalAndLeavesNoFile) {
    // Across file systems a move is a copy and a removal: the copy is written under a temporary name first.
    TempDir dir;
    std::error_code ec;
    const fs::path other = fs::path("/dev/shm");
    struct stat here {
    }, there{};
    if (::stat(dir.path().c_str(), &here) != 0 || ::stat(other.c_str(), &there) != 0 ||
        here.st_dev == there.st_dev)
        GTEST_SKIP() << "no second file system at /dev/shm";
    const fs::path target_folder = fs::path(::mkdtemp((other / "volpe-test-XXXXXX").string().data()));
    const std::string bytes(150000, 'm');
    test::write_file(dir / "log.edi", bytes);
    try {
        const test::FullDisk full(50000);
        move_file(dir / "log.edi", target_folder / "log.edi");
        ADD_FAILURE() << "the move did not fail";
    } catch (const VolpeError& e) {
        EXPECT_EQ(e.cause(), ErrorCause::DiskFull);
    }
    EXPECT_TRUE(test::entries(target_folder).empty());
    EXPECT_EQ(test::slurp(dir / "log.edi"), bytes);
    fs::remove_all(target_folder, ec);
}

TEST(FullDisk, ARewriteThatFailsKeepsTheOldContentAndNoTemporary) {
    TempDir dir;
    test::write_file(dir / "store.slx", "old\r\n");
    try {
        const test::FullDisk full(3);
        write_lines_atomic(dir / "store.slx", {"a much longer new content"});
        ADD_FAILURE() << "the rewrite did not fail";
    } catch (const VolpeError& e) {
        EXPECT_EQ(cause_line(e), "\r file: " + (dir / "store.slx").string() + " - disco pieno");
    }
    EXPECT_EQ(test::slurp(dir / "store.slx"), "old\r\n");
    EXPECT_EQ(test::entries(dir.path()), std::vector<std::string>{"store.slx"});
}

TEST(FileDescriptorTest, OpensNoLinkAndWritesEverything) {
    TempDir dir;
    test::write_file(dir / "target", "t");
    fs::create_symlink(dir / "target", dir / "link");
    const FileDescriptor link = FileDescriptor::open(dir / "link", O_RDONLY);
    EXPECT_FALSE(link.valid());
    EXPECT_EQ(errno, ELOOP);

    FileDescriptor out = FileDescriptor::open(dir / "new", O_WRONLY | O_CREAT | O_EXCL, 0644);
    ASSERT_TRUE(out.valid());
    const std::string bytes(300000, 'z');
    EXPECT_TRUE(out.write_all(bytes));
    EXPECT_TRUE(out.close());
    FileDescriptor in = FileDescriptor::open_for_reading(dir / "new");
    ASSERT_TRUE(in.valid());
    EXPECT_TRUE(in.is_regular());
    std::string back;
    EXPECT_TRUE(in.read_rest(back));
    EXPECT_EQ(back, bytes);
    std::string part(5, '\0');
    EXPECT_EQ(in.pread_full(part.data(), part.size(), 299998), 2);
}

} // namespace
} // namespace volpe
