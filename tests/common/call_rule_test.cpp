// The rule a call passes before it names a file: letters, digits and "/" only, blanks around it aside.
#include "common/call_rule.h"

#include <gtest/gtest.h>

namespace volpe {
namespace {

struct CasoCall {
    const char* call;
    bool ammesso;
};

class CallRule : public ::testing::TestWithParam<CasoCall> {};

TEST_P(CallRule, OnlyLettersDigitsAndSlash) {
    EXPECT_EQ(is_allowed_call(GetParam().call), GetParam().ammesso);
}

// Blanks around the call are ignored, but a blank inside, lower case, a dot, a backslash, "../" or
// a byte outside ASCII rejects the call.
INSTANTIATE_TEST_SUITE_P(Calls, CallRule,
                         ::testing::Values(CasoCall{"QZ1AA", true}, CasoCall{" QZ9AB/P   ", true},
                                           CasoCall{"QZ/1AA/P", true}, CasoCall{"../QZ1AA", false},
                                           CasoCall{"QZ1AA\\x", false}, CasoCall{"QZ1 AA", false},
                                           CasoCall{"qz1aa", false}, CasoCall{"QZ1AA.", false},
                                           CasoCall{"QZ\xC8", false}));

TEST(CallRule, SlashIsWrittenUnderscoreInAFileName) {
    // Every slash becomes an underscore, not just the first.
    EXPECT_EQ(call_in_file_name("QZ9AB/P"), "QZ9AB_P");
    EXPECT_EQ(call_in_file_name("QZ/1AA/M"), "QZ_1AA_M");
    EXPECT_EQ(call_in_file_name("QZ1AA"), "QZ1AA");
}

TEST(CallRule, AFileNamesCallIsTurnedBackIntoTheCall) {
    EXPECT_EQ(call_from_file_name("QZ9AB_P"), "QZ9AB/P");
    // Trailing blanks come back unchanged, so the conversion back does not trim.
    EXPECT_EQ(call_from_file_name("QZ_1AA_M  "), "QZ/1AA/M  ");
    EXPECT_EQ(call_from_file_name("QZ1AA"), "QZ1AA");
    // The round trip also holds for the empty call.
    for (const char* call : {"QZ9AB/P", "QZ/1AA/M", "QZ1AA", ""})
        EXPECT_EQ(call_from_file_name(call_in_file_name(call)), call)
            << "a call goes to its file name and back";
}

} // namespace
} // namespace volpe
