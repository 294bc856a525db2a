// The tests that read the real logs fail with a message that says where the folder was looked for and how
// to name another place, not with an empty loop or a filesystem exception.

#include "support/real_edi.h"
#include "support/temp_dir.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace volpe::test {
namespace {

namespace fs = std::filesystem;

TEST(RealEdi, AMissingOrEmptyFolderFailsNamingItsPlaceAndTheVariable) {
    TempDir dir;
    write_file(dir / "empty/notes.txt", "x");
    for (const fs::path& folder : {dir / "missing", dir / "empty"}) {
        SCOPED_TRACE(folder.string());
        EXPECT_NONFATAL_FAILURE(EXPECT_TRUE(real_edi_logs(folder).empty()), folder.string());
        EXPECT_NONFATAL_FAILURE(real_edi_logs(folder), "VOLPE_REAL_EDI_DIR");
    }
}

TEST(RealEdi, LogsAreTheEdiFilesInNameOrder) {
    TempDir dir;
    for (const char* name : {"b.EDI", "A.edi", "c.txt"})
        write_file(dir / name, "x");
    const auto logs = real_edi_logs(dir.path());
    ASSERT_EQ(logs.size(), 2u);
    EXPECT_EQ(logs[0].filename(), "A.edi");
    EXPECT_EQ(logs[1].filename(), "b.EDI");
}

} // namespace
} // namespace volpe::test
