/*
 * Tests for the folder helpers: whether a folder holds a file to work on, the listing of files by
 * extension, whether two paths name one folder, moving without overwriting, and the check on a
 * bare file name. Each test builds what it needs in its own TempDir, so no test sees another's
 * files.
 */
#include "common/errors.h"
#include "common/fs_util.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <tuple>

namespace volpe {
namespace {

namespace fs = std::filesystem;
using test::TempDir;

TEST(FolderHoldsFiles, HiddenFilesAndSubfoldersDoNotCount) {
    TempDir dir;
    EXPECT_FALSE(cartella_con_file(dir / "missing"));
    // A missing folder and an empty one both count as holding no file.
    EXPECT_FALSE(cartella_con_file(dir.path()));
    fs::create_directory(dir / "sub");
    test::write_file(dir / "sub/inside.edi", "x");
    test::write_file(dir / ".hidden", "x");
    // Neither a file in a subfolder nor a hidden file counts; only a visible file directly inside
    // does.
    EXPECT_FALSE(cartella_con_file(dir.path()));
    test::write_file(dir / "log.edi", "x");
    EXPECT_TRUE(cartella_con_file(dir.path()));
}

TEST(ListFiles, SortedFilteredByExtensionIgnoringCase) {
    TempDir dir;
    // ".h.edi" is hidden and "c.txt" has another extension, so only two of the four are listed,
    // "b.EDI" among them despite its upper-case extension.
    for (const char* n : {"b.EDI", "a.edi", "c.txt", ".h.edi"})
        test::write_file(dir / n, "x");
    const auto files = list_files(dir.path(), ".edi");
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[0].filename(), "a.edi");
    EXPECT_EQ(files[1].filename(), "b.EDI");
}

// The files come in a file list box's order, whatever the case of their names: the passes work on them in
// that order. Byte order would put every upper-case name first.
TEST(ListFiles, NameOrderWithoutRegardToCase) {
    TempDir dir;
    for (const char* n : {"i2xyz.edi", "I3QQ.edi", "I1ABC.edi", "i1abc_2.edi", "I1_X.edi", "a.edi", "A.edi"})
        test::write_file(dir / n, "x");
    std::vector<std::string> names;
    for (const auto& f : list_files(dir.path(), ".edi"))
        names.push_back(f.filename().string());
    // "I1_X.edi" before "I1ABC.edi" shows the case folding is to lower case: '_' (0x5F) sorts
    // below 'a' (0x61) but above 'A' (0x41).
    EXPECT_EQ(names, (std::vector<std::string>{"A.edi", "a.edi", "I1_X.edi", "I1ABC.edi", "i1abc_2.edi",
                                               "i2xyz.edi", "I3QQ.edi"}));
}

TEST(SameFolder, SpellingsLinksAndMissingFolders) {
    TempDir dir;
    fs::create_directories(dir / "sub");
    fs::create_directories(dir / "other");
    fs::create_directory_symlink(dir / "sub", dir / "link");
    // Folders that do not exist compare equal when their spellings lead to the same place, also
    // through a link to an existing folder.
    const std::tuple<fs::path, fs::path, bool> cases[] = {
        {dir / "sub", dir / "sub", true},
        {dir / "sub", dir.path() / "other/../sub", true},
        {dir / "sub", dir.path() / "./sub", true},
        {dir / "sub", dir / "link", true},
        {dir / "sub", dir / "other", false},
        {dir / "none", dir / "none", true},
        {dir / "none", dir.path() / "sub/../none", true},
        {dir / "none", dir / "none2", false},
        {dir / "link/none", dir / "sub/none", true},
    };
    for (const auto& [a, b, same] : cases) {
        EXPECT_EQ(same_folder(a, b), same) << a << " ~ " << b;
        // Each pair is checked both ways, since the answer must not depend on the order.
        EXPECT_EQ(same_folder(b, a), same) << b << " ~ " << a;
    }
}

TEST(MoveFile, NeverOverwrites) {
    TempDir dir;
    fs::create_directory(dir / "to");
    test::write_file(dir / "to/log.edi", "old");
    test::write_file(dir / "log.edi", "new");
    const auto moved = move_file(dir / "log.edi", dir / "to/log.edi");
    // The target name is taken, so the file arrives as "log(2).edi" and the old file keeps its
    // bytes.
    EXPECT_EQ(moved.filename(), "log(2).edi");
    EXPECT_EQ(test::slurp(dir / "to/log.edi"), "old");
    EXPECT_EQ(test::slurp(moved), "new");
    EXPECT_FALSE(fs::exists(dir / "log.edi"));
}

TEST(MoveFile, FailureLeavesTheOriginal) {
    TempDir dir;
    test::write_file(dir / "log.edi", "x");
    EXPECT_THROW(move_file(dir / "log.edi", dir / "missing/log.edi"), VolpeError);
    EXPECT_TRUE(fs::exists(dir / "log.edi"));
}

TEST(BareFileName, RefusesSeparatorsAndDots) {
    // Empty, dot-only names and names with either kind of separator are refused.
    for (const char* bad : {"", ".", "..", "a/b", "a\\b", "../x"})
        EXPECT_FALSE(is_bare_file_name(bad)) << bad;
    EXPECT_TRUE(is_bare_file_name("1A-I1ABC.edi"));
}

} // namespace
} // namespace volpe
