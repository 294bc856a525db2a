// The all-or-nothing writer of the stores: targets are checked before anything is written, and a failure or
// a rollback leaves every file exactly as it was.

#include "intake/store_filer.h"

#include "common/line_file.h"

#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace volpe {
namespace {

namespace fs = std::filesystem;
using test::slurp;
using test::TempDir;
using test::write_file;

TEST(StoreTransaction, AppendsKeepOrderAndHeaderGoesOnlyIntoANewFile) {
    TempDir dir;
    write_file(dir / "old.cla", "HEAD\r\nrow1\r\n");
    StoreTransaction t;
    t.append(dir / "a.qso", {"1", "2"});
    t.append(dir / "a.qso", {"3"});
    t.append_with_header(dir / "old.cla", "HEAD", {"row2"});
    t.append_with_header(dir / "new.cla", "HEAD", {"row1"});
    t.append(dir / "empty.qso", {});
    t.apply();
    EXPECT_EQ(slurp(dir / "a.qso"), "1\r\n2\r\n3\r\n");
    EXPECT_EQ(slurp(dir / "old.cla"), "HEAD\r\nrow1\r\nrow2\r\n");
    EXPECT_EQ(slurp(dir / "new.cla"), "HEAD\r\nrow1\r\n");
    // A store with nothing to receive is still created, as an append creates it.
    EXPECT_TRUE(fs::exists(dir / "empty.qso"));
    EXPECT_EQ(slurp(dir / "empty.qso"), "");
}

// Lines given as one CRLF-ended text land exactly as the same lines given one by one, mixed with them in the
// order of the calls; an empty text still creates the store.
TEST(StoreTransaction, TextOfLinesWritesTheSameBytesAsTheLines) {
    TempDir dir;
    write_file(dir / "old.qso", "0\r\n");
    StoreTransaction t;
    t.append(dir / "old.qso", {"1"});
    t.append_text(dir / "old.qso", "2\r\n\r\n3\r\n");
    t.append(dir / "old.qso", {"4"});
    t.append_text(dir / "new.qso", "a;b\r\n");
    t.append_text(dir / "empty.qso", "");
    t.apply();
    EXPECT_EQ(slurp(dir / "old.qso"), "0\r\n1\r\n2\r\n\r\n3\r\n4\r\n");
    EXPECT_EQ(slurp(dir / "new.qso"), "a;b\r\n");
    EXPECT_TRUE(fs::exists(dir / "empty.qso"));
    EXPECT_EQ(slurp(dir / "empty.qso"), "");
    // A text whose last line has no line end is refused before anything is named.
    StoreTransaction u;
    for (const char* senza_fine : {"x", "x\r\ny", "x\n", "\r"})
        EXPECT_THROW(u.append_text(dir / "other.qso", senza_fine), std::invalid_argument) << senza_fine;
    EXPECT_TRUE(u.targets().empty());
}

TEST(StoreTransaction, CheckRefusesBeforeWritingAnything) {
    TempDir dir;
    write_file(dir / "a.qso", "x\r\n");
    fs::create_directory(dir / "folder.qso");
    struct Case {
        fs::path bad;
        int number;
    };
    const Case cases[] = {{dir / "folder.qso", errnum::kPathFileAccess},
                          {dir / "missing" / "b.qso", errnum::kPathNotFound}};
    for (const auto& c : cases) {
        StoreTransaction t;
        t.append(dir / "a.qso", {"y"});
        t.append(c.bad, {"z"});
        try {
            t.apply();
            FAIL() << c.bad;
        } catch (const StoreFilingError& e) {
            EXPECT_EQ(e.number(), c.number);
            EXPECT_EQ(e.path(), c.bad);
            EXPECT_TRUE(e.restored());
        }
        EXPECT_EQ(slurp(dir / "a.qso"), "x\r\n");
        EXPECT_FALSE(fs::exists(dir / "missing"));
    }
}

TEST(StoreTransaction, RollbackRestoresAppendedCreatedAndRewrittenFiles) {
    TempDir dir;
    write_file(dir / "a.qso", "x\r\n");
    write_file(dir / "list.err", "old list\r\n");
    StoreTransaction t;
    t.append(dir / "a.qso", {"y"});
    t.append(dir / "b.qso", {"new"});
    t.write_whole(dir / "list.err", {"new list"});
    t.apply();
    EXPECT_EQ(slurp(dir / "list.err"), "new list\r\n");
    t.rollback();
    EXPECT_EQ(slurp(dir / "a.qso"), "x\r\n");
    EXPECT_FALSE(fs::exists(dir / "b.qso"));
    EXPECT_EQ(slurp(dir / "list.err"), "old list\r\n");
}

TEST(StoreTransaction, WriteFailingMidwayUndoesTheEarlierWrites) {
    TempDir dir;
    write_file(dir / "a.qso", "x\r\n");
    StoreTransaction t([&](const fs::path& file, std::string_view bytes) {
        if (file == dir / "c.qso") {
            append_bytes(file, bytes.substr(0, 2)); // a partial write before the failure
            throw VolpeError(errnum::kPathFileAccess, "disk full");
        }
        append_bytes(file, bytes);
    });
    t.append(dir / "a.qso", {"y"});
    t.append(dir / "b.qso", {"new"});
    t.append(dir / "c.qso", {"never"});
    EXPECT_THROW(t.apply(), StoreFilingError);
    EXPECT_EQ(slurp(dir / "a.qso"), "x\r\n");
    EXPECT_FALSE(fs::exists(dir / "b.qso"));
    EXPECT_FALSE(fs::exists(dir / "c.qso"));
}

} // namespace
} // namespace volpe
