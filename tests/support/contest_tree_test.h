#pragma once
// The start of a pass's test: a contest tree in a fresh temporary folder, its paths and scripted dialogs that
// fail the test on a prompt it did not expect.

#include "contest/contest_paths.h"
#include "support/edi_builder.h"
#include "support/scripted_dialogs.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace volpe::test {

class ContestTreeTest : public ::testing::Test {
protected:
    void SetUp() override { make_contest_tree(tmp.path()); }

    TempDir tmp;
    ContestPaths paths{tmp.path()};
    ScriptedDialogs dialogs;
};

// A log as a station sends it, before the recompute pass: claimed points and the station's own end line.
inline EdiBuilder incoming() {
    return EdiBuilder().end_line("[END; Rossi]");
}

} // namespace volpe::test
