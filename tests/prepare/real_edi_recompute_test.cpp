// Every real log goes through the recompute pass on its own: it is either recomputed, with every QSO's points
// equal to the distance between the two locators, or stopped with one of the pass's own messages and nothing
// written.

#include "common/errors.h"
#include "common/line_file.h"
#include "common/locator.h"
#include "common/text.h"
#include "contest/contest_paths.h"
#include "contest/record_qso.h"
#include "prepare/recompute_log.h"
#include "prepare/recompute_pass.h"
#include "support/edi_builder.h"
#include "support/real_edi.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace volpe {
namespace {

namespace fs = std::filesystem;

// Answers every box with OK or Yes and keeps the texts.
class AcceptingDialogs : public Dialogs {
public:
    // Every text is kept in order, so that after an EndProgram the catch block can look at the
    // last box shown. YesNo boxes get Yes and all other boxes get Ok.
    Answer show(const MessageBox& box) override {
        texts.push_back(box.text);
        return box.buttons == Buttons::YesNo ? Answer::Yes : Answer::Ok;
    }
    // Text prompts and file prompts get no answer.
    std::optional<std::string> input(const InputBox&) override { return std::nullopt; }
    std::optional<std::string> open_file(const FileOpenBox&) override { return std::nullopt; }
    std::vector<std::string> texts;
};

// The first lines of the messages with which the check or the pass ends the program.
bool is_ending_message(const std::string& text) {
    // A message counts as ending only if it opens with one of these prefixes.
    for (const char* start : {" il log di ", "Il locatore del QSO n\xB0 ", " Il Locatore di ",
                              " Attenzione nel log di ", " ATTENZIONE \r", " A T T E N Z I O N E !!!!"})
        if (text.starts_with(start))
            return true;
    return false;
}

TEST(RealEdiRecompute, EveryLogIsRecomputedWithDistancesOrStoppedWithItsMessage) {
    const auto logs = test::real_edi_logs();
    // The set holds sixty logs, and the final sum checks that each of them ended in one of the two
    // ways.
    ASSERT_EQ(logs.size(), 60u);
    int recomputed = 0;
    int stopped = 0;
    std::size_t qsos = 0;
    for (const auto& log : logs) {
        SCOPED_TRACE(log.filename().string());
        // Each log gets a fresh contest tree, so no output of one log is seen while checking the
        // next.
        test::TempDir tmp;
        test::make_contest_tree(tmp.path());
        const ContestPaths paths(tmp.path());
        const std::string name = log.filename().string();
        fs::copy_file(log, paths.da_ricalcolare() / name);
        AcceptingDialogs dialogs;
        RecomputePass pass(paths, dialogs);
        RisultatoRicalcolo outcome;
        try {
            outcome = pass.rinomina_Click(paths.da_ricalcolare(), {name});
        } catch (const EndProgram&) {
            ++stopped;
            ASSERT_FALSE(dialogs.texts.empty());
            EXPECT_TRUE(is_ending_message(dialogs.texts.back())) << dialogs.texts.back();
            EXPECT_TRUE(test::entries(paths.ricalcolati()).empty());
            continue;
        }
        ASSERT_TRUE(outcome.completed);
        ++recomputed;
        const auto lines = read_lines(paths.ricalcolati() / name);
        ASSERT_FALSE(lines.empty());
        // Position 6 means the last line opens with "[END; " directly followed by the marker.
        EXPECT_EQ(lines.back().find("recalculated for Volpe"), 6u);

        std::string own;
        bool in_records = false;
        // The last line is the end line, so it is left out.
        for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
            const std::string& line = lines[i];
            if (!in_records) {
                // Header lines are scanned for the PWWLo key, and its value, trimmed and
                // upper-cased, becomes the own locator.
                if (upper_ascii(line).find("PWWLO") != std::string::npos)
                    own = upper_ascii(trim(mid(line, 7)));
                // The QSORecords line itself is skipped by the continue, so records are read from
                // the next line on.
                in_records = line.find("QSORecords") != std::string::npos;
                continue;
            }
            const auto record = campi_record_qso(line);
            ASSERT_TRUE(record) << line;
            // Field 10 holds the points and field 9 the partner locator.
            const int points = std::stoi(record->campo[10]);
            const auto km = qrb_between(own, trim(record->campo[9]));
            // A QSO without a matching distance must score 0 and be marked, either by ERROR in the
            // line or by a final "D".
            const bool zeroed = line.find("ERROR") != std::string::npos || line.ends_with("D");
            if (km && points == *km)
                ++qsos;
            else
                EXPECT_TRUE(points == 0 && zeroed) << line;
        }
    }
    EXPECT_EQ(recomputed + stopped, 60);
    EXPECT_GT(recomputed, 0);
    // At least one log must be recomputed and at least one QSO scored by its distance.
    EXPECT_GT(qsos, 0u);
    std::cout << "recomputed " << recomputed << ", stopped " << stopped << ", QSOs scored " << qsos << "\n";
}

} // namespace
} // namespace volpe
