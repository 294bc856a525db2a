/*
 * Checks whole_seconds_between on pairs of times of day, a FixedClock that gives scripted readings
 * in order, and that SystemClock fields stay in their ranges.
 */
#include "common/clock.h"

#include <gtest/gtest.h>

namespace volpe {
namespace {

TEST(WholeSecondsBetween, CountsWholeSecondsAndCrossesMidnight) {
    struct Caso {
        TimeOfDay inizio;
        TimeOfDay fine;
        long long secondi;
    };
    for (const Caso& c : {
             // Fields are hour, minute, second and millisecond; partial seconds are dropped, so
             // 0.2 s gives 0 and 3.999 s gives 3.
             Caso{{10, 0, 0, 0}, {10, 0, 0, 0}, 0}, Caso{{10, 0, 0, 900}, {10, 0, 1, 100}, 0}, // 0.2 s
             Caso{{10, 0, 0, 0}, {10, 0, 3, 999}, 3},
             Caso{{9, 59, 58, 0}, {10, 1, 2, 0}, 64},    // across the hour
             Caso{{23, 59, 59, 0}, {0, 0, 1, 0}, 2},     // across midnight
             Caso{{23, 59, 59, 500}, {0, 0, 0, 200}, 0}, // 0.7 s across midnight
         })
        EXPECT_EQ(whole_seconds_between(c.inizio, c.fine), c.secondi)
            << c.inizio.hour << ":" << c.inizio.minute << ":" << c.inizio.second << " -> " << c.fine.hour
            << ":" << c.fine.minute << ":" << c.fine.second;
}

TEST(FixedClock, GivesItsReadingsInOrderThenRepeatsTheLast) {
    FixedClock clock{{2024, 5, 1}};
    // Before set_times the clock reads a default TimeOfDay.
    EXPECT_EQ(clock.time_of_day(), TimeOfDay{});
    clock.set_times({{6, 30, 0, 0}, {6, 30, 5, 250}});
    EXPECT_EQ(clock.time_of_day(), (TimeOfDay{6, 30, 0, 0}));
    EXPECT_EQ(clock.time_of_day(), (TimeOfDay{6, 30, 5, 250}));
    // Once the list is used up, the last reading repeats.
    EXPECT_EQ(clock.time_of_day(), (TimeOfDay{6, 30, 5, 250}));
    EXPECT_EQ(clock.today(), (CalendarDate{2024, 5, 1}));
}

TEST(SystemClock, TimeOfDayIsAValidTime) {
    const TimeOfDay t = SystemClock().time_of_day();
    EXPECT_GE(t.hour, 0);
    EXPECT_LT(t.hour, 24);
    EXPECT_GE(t.minute, 0);
    EXPECT_LT(t.minute, 60);
    EXPECT_GE(t.second, 0);
    EXPECT_LT(t.second, 60);
    EXPECT_GE(t.millisecond, 0);
    EXPECT_LT(t.millisecond, 1000);
}

} // namespace
} // namespace volpe
