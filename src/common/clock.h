#pragma once
// Today's date, behind an interface so that tests can fix it.

namespace volpe {

struct CalendarDate {
    int year = 0;
    int month = 0;
    int day = 0;
    friend bool operator==(const CalendarDate&, const CalendarDate&) = default;
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual CalendarDate today() const = 0;
};

class SystemClock : public Clock {
public:
    CalendarDate today() const override;
};

class FixedClock : public Clock {
public:
    explicit FixedClock(CalendarDate d) : date_(d) {}
    CalendarDate today() const override { return date_; }

private:
    CalendarDate date_;
};

// True when year/month/day name a real day of the Gregorian calendar.
bool is_real_date(int year, int month, int day);

} // namespace volpe
