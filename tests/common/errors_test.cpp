#include "common/errors.h"

#include <gtest/gtest.h>

#include <optional>

namespace volpe {
namespace {

// A count read from a log fits a 16-bit integer or the step stops with error 6 (overflow): a larger count
// must never wrap round into a small or negative one.
TEST(Intero16, WholePartOrOverflow) {
    struct Case {
        double value;
        std::optional<int> whole; // nullopt: overflow
    };
    const Case cases[] = {
        {0, 0},
        {12.9, 12},
        {-12.9, -12},
        {32767, 32767},
        {-32768, -32768},
        {32767.5, std::nullopt},
        {32768, std::nullopt},
        {-32769, std::nullopt},
        {1e9, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        if (c.whole) {
            EXPECT_EQ(intero_16(c.value, "count"), *c.whole);
            continue;
        }
        try {
            intero_16(c.value, "count");
            ADD_FAILURE() << "no overflow";
        } catch (const VolpeError& e) {
            EXPECT_EQ(e.number(), errnum::kOverflow);
            EXPECT_STREQ(e.what(), "count");
        }
    }
}

} // namespace
} // namespace volpe
