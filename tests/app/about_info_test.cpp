/*
 * Checks the about box texts and the search for a system information program along a
 * colon-separated path variable. make_program writes small test programs with owner permissions,
 * and FakeLauncher stands in for the process start, so each test sees which path was chosen and
 * can make the start fail.
 */
#include "app/about_info.h"
#include "support/scripted_dialogs.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace volpe {
namespace {

namespace fs = std::filesystem;
using test::TempDir;

// Records each path it is asked to start and answers with the result fixed at construction, so
// nothing is really run.
class FakeLauncher : public ProgramLauncher {
public:
    explicit FakeLauncher(bool succeeds = true) : succeeds_(succeeds) {}
    bool start(const fs::path& program) override {
        started.push_back(program);
        return succeeds_;
    }
    std::vector<fs::path> started;

private:
    bool succeeds_;
};

// With executable false the file gets only owner read and write, so the search must skip it even
// though its name matches.
void make_program(const fs::path& file, bool executable = true) {
    test::write_file(file, "#!/bin/sh\n");
    fs::permissions(file, executable ? fs::perms::owner_all : fs::perms::owner_read | fs::perms::owner_write);
}

TEST(AboutTexts, CaptionVersionAndNotice) {
    EXPECT_EQ(about_caption(), "Informazioni su V.O.L.P.E.");
    EXPECT_EQ(about_version_label("0.3.9"), "Vers. in uso 0.3.9");
    const std::string notice = about_notice(" V.O.L.P.E. Brughiera VHF - 16 Agosto 2020 -  Ver. 0.3.9");
    EXPECT_TRUE(notice.starts_with(" V.O.L.P.E. Brughiera VHF"));
    for (const char* point : {"amatoriale", "studio", "radiantistico", "garanzia", "non deve usarlo"})
        EXPECT_NE(notice.find(point), std::string::npos) << point;
}

TEST(SystemInfo, FirstKnownProgramOnPathIsStarted) {
    TempDir a, b;
    make_program(a / "gnome-system-monitor");
    make_program(b / "hardinfo", false); // not executable: passed over
    make_program(b / "kinfocenter");
    // The variable opens with a relative entry and an empty entry between two colons; the program
    // found in the first absolute folder is still the one started, by its absolute path.
    const std::string path_variable = "relative/bin::" + a.path().string() + ":" + b.path().string();

    FakeLauncher launcher;
    test::ScriptedDialogs dialogs;
    EXPECT_TRUE(start_sys_info(path_variable, launcher, dialogs));
    ASSERT_EQ(launcher.started.size(), 1u);
    EXPECT_EQ(launcher.started[0], a / "gnome-system-monitor");
    EXPECT_TRUE(launcher.started[0].is_absolute());
}

TEST(SystemInfo, PreferenceOrderBeatsPathOrder) {
    TempDir a, b;
    make_program(a / "kinfocenter");
    make_program(b / "hardinfo");
    // The program in the first folder is passed over for the one in the second, so the order of
    // the known names outranks the order of the folders.
    EXPECT_EQ(find_system_info_program(a.path().string() + ":" + b.path().string()), b / "hardinfo");
}

TEST(SystemInfo, NoneFoundOrFailedStartShowsTheNotAvailableMessage) {
    TempDir empty, a;
    make_program(a / "hardinfo");
    struct Case {
        std::string path_variable;
        bool launcher_succeeds;
    };
    // Three ways to fail: an empty variable, a folder with no program, and a program that is found
    // but fails to start; each shows the same message and returns false.
    for (const Case& c :
         {Case{"", true}, Case{empty.path().string(), true}, Case{a.path().string(), false}}) {
        FakeLauncher launcher(c.launcher_succeeds);
        test::ScriptedDialogs dialogs;
        dialogs.expect_message("Le informazioni sul sistema non sono attualmente disponibili.");
        EXPECT_FALSE(start_sys_info(c.path_variable, launcher, dialogs)) << c.path_variable;
    }
}

} // namespace
} // namespace volpe
