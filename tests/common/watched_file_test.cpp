// A watched file is read again exactly when it changed, a missing or odd file counts as empty, and the files
// of several stores refreshed together are taken all or none, each store indexing only when its own files
// changed. A holder that kept a stale file, or indexed a store whose files did not change, would show here.
#include "common/watched_file.h"

#include "common/errors.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace volpe::test {
namespace {

std::vector<std::string> righe(const WatchedFile& f) {
    return {f.lines().begin(), f.lines().end()};
}

TEST(WatchedFile, IsReadAgainOnlyWhenItChanged) {
    TempDir dir;
    const auto file = dir.path() / "Ita_partecipanti.ita";
    WatchedFile f(file);
    EXPECT_TRUE(f.refresh()) << "the first refresh reads, even a missing file";
    EXPECT_FALSE(f.exists());
    EXPECT_FALSE(f.found());
    EXPECT_TRUE(f.lines().empty());
    EXPECT_FALSE(f.refresh()) << "still missing: nothing changed";

    write_crlf(file, {"QZ1AA", "QZ2BB"});
    EXPECT_TRUE(f.refresh());
    EXPECT_TRUE(f.found());
    EXPECT_EQ(righe(f), (std::vector<std::string>{"QZ1AA", "QZ2BB"}));
    const int lette = f.reads();
    EXPECT_FALSE(f.refresh());
    EXPECT_EQ(f.reads(), lette) << "nothing changed, nothing read";

    std::ofstream(file, std::ios::app) << "QZ3CC\n";
    EXPECT_TRUE(f.refresh());
    EXPECT_EQ(righe(f), (std::vector<std::string>{"QZ1AA", "QZ2BB", "QZ3CC"}));

    // Another file at another name: set and read.
    write_crlf(dir.path() / "ITA_PARTECIPANTI.ITA", {"QZ9ZZ"});
    f.set_path(dir.path() / "ITA_PARTECIPANTI.ITA");
    EXPECT_TRUE(f.refresh());
    EXPECT_EQ(righe(f), (std::vector<std::string>{"QZ9ZZ"}));

    // A folder at the name exists but is no file: empty and not found.
    std::filesystem::create_directory(dir.path() / "cartella");
    f.set_path(dir.path() / "cartella");
    EXPECT_TRUE(f.refresh());
    EXPECT_TRUE(f.exists());
    EXPECT_FALSE(f.found());
    EXPECT_TRUE(f.lines().empty());

    // Released, the status stays: not read again until it changes; forgotten, it is.
    f.set_path(file);
    EXPECT_TRUE(f.refresh());
    f.release();
    EXPECT_TRUE(f.lines().empty());
    EXPECT_FALSE(f.refresh());
    f.forget();
    EXPECT_TRUE(f.refresh());
    EXPECT_EQ(f.lines().size(), 3u);
}

// Three stores of one or two files: each indexes after the refresh that changed one of its files, and only
// then, with every file it holds already read.
TEST(WatchedFile, StoresRefreshedTogetherIndexOnlyWhenTheirFilesChanged) {
    TempDir dir;
    const auto a1 = dir.path() / "a1", a2 = dir.path() / "a2", b = dir.path() / "b", c = dir.path() / "c";
    write_crlf(a1, {"a1"});
    write_crlf(a2, {"a2"});
    write_crlf(b, {"b"});
    WatchedFile fa1(a1), fa2(a2), fb(b), fc(c);
    std::vector<std::string> indicizzati;
    const auto indice = [&](std::string nome, std::vector<WatchedFile*> file) {
        return [&indicizzati, nome, file] {
            std::string visto = nome;
            for (const WatchedFile* f : file)
                visto += ":" + std::to_string(f->lines().size());
            indicizzati.push_back(visto);
        };
    };
    const std::vector<WatchedStore> store{
        {{&fa1, &fa2}, indice("a", {&fa1, &fa2})}, {{&fb}, indice("b", {&fb})}, {{&fc}, indice("c", {&fc})}};
    refresh_together(store);
    EXPECT_EQ(indicizzati, (std::vector<std::string>{"a:1:1", "b:1", "c:0"}));

    indicizzati.clear();
    refresh_together(store);
    EXPECT_TRUE(indicizzati.empty()) << "nothing changed, nothing indexed";

    std::ofstream(a2, std::ios::app) << "a2 again\r\n";
    write_crlf(c, {"c"});
    refresh_together(store);
    EXPECT_EQ(indicizzati, (std::vector<std::string>{"a:1:2", "c:1"}));
    EXPECT_EQ(fa1.reads(), 1) << "only the file that changed is read again";
}

TEST(WatchedFile, AFailedReadLeavesEveryStoreAsItWas) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "every file can be read by root";
    TempDir dir;
    const auto a = dir.path() / "a", b = dir.path() / "b";
    write_crlf(a, {"a"});
    write_crlf(b, {"b"});
    WatchedFile fa(a), fb(b);
    int indici = 0;
    const std::vector<WatchedStore> store{{{&fa}, [&] { ++indici; }}, {{&fb}, [&] { ++indici; }}};
    refresh_together(store);
    ASSERT_EQ(indici, 2);
    write_crlf(a, {"a", "a2"});
    write_crlf(b, {"b", "b2"});
    std::filesystem::permissions(b, std::filesystem::perms::none);
    try {
        refresh_together(store);
        ADD_FAILURE() << "an unreadable file throws";
    } catch (const VolpeError& e) {
        EXPECT_EQ(e.number(), errnum::kPathFileAccess);
    }
    std::filesystem::permissions(b, std::filesystem::perms::owner_all);
    EXPECT_EQ(indici, 2);
    EXPECT_EQ(righe(fa), (std::vector<std::string>{"a"})) << "the readable file is not taken either";
    refresh_together(store);
    EXPECT_EQ(righe(fa), (std::vector<std::string>{"a", "a2"}));
    EXPECT_EQ(righe(fb), (std::vector<std::string>{"b", "b2"}));
}

} // namespace
} // namespace volpe::test
