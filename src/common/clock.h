#pragma once
// Today's date and the time of day, behind an interface so that tests can fix them.

#include <cstddef>
#include <utility>
#include <vector>

namespace volpe {

struct CalendarDate {
    int year = 0;
    int month = 0;
    int day = 0;
    friend bool operator==(const CalendarDate&, const CalendarDate&) = default;
};

// The local time of day, to the millisecond.
struct TimeOfDay {
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    // Seconds since midnight, with their fraction.
    double seconds() const { return hour * 3600.0 + minute * 60.0 + second + millisecond / 1000.0; }
    friend bool operator==(const TimeOfDay&, const TimeOfDay&) = default;
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual CalendarDate today() const = 0;
    virtual TimeOfDay time_of_day() const = 0;
};

class SystemClock : public Clock {
public:
    CalendarDate today() const override;
    TimeOfDay time_of_day() const override;
};

// A clock for tests: a fixed date, and the times of day given, one per reading; the last one repeats
// (midnight when none is given).
class FixedClock : public Clock {
public:
    explicit FixedClock(CalendarDate d, std::vector<TimeOfDay> times = {})
        : date_(d), times_(std::move(times)) {}
    CalendarDate today() const override { return date_; }
    TimeOfDay time_of_day() const override;
    // Replaces the readings still to come.
    void set_times(std::vector<TimeOfDay> times) {
        times_ = std::move(times);
        next_ = 0;
    }

private:
    CalendarDate date_;
    std::vector<TimeOfDay> times_;
    mutable std::size_t next_ = 0;
};

// The whole seconds from `start` to `end`, two readings of the time of day; an end before the start is taken
// on the next day, so a run across midnight keeps its true length.
long long whole_seconds_between(const TimeOfDay& start, const TimeOfDay& end);

// True when year/month/day name a real day of the Gregorian calendar.
bool is_real_date(int year, int month, int day);

} // namespace volpe
