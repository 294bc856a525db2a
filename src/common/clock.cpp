/*
 * Reads the system date and local time, replays fixed times for tests, and does date and duration
 * arithmetic.
 */
#include "clock.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

namespace volpe {

CalendarDate SystemClock::today() const {
    using namespace std::chrono;
    // `system_clock` counts UTC, so this day can differ from the local day `time_of_day` reads.
    const year_month_day ymd{floor<days>(system_clock::now())};
    return {static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
            static_cast<int>(static_cast<unsigned>(ymd.day()))};
}

TimeOfDay SystemClock::time_of_day() const {
    using namespace std::chrono;
    const auto adesso = system_clock::now();
    const std::time_t t = system_clock::to_time_t(adesso);
    std::tm locale{};
#ifdef _WIN32
    localtime_s(&locale, &t);
#else
    localtime_r(&t, &locale);
#endif
    const auto ms = duration_cast<milliseconds>(adesso.time_since_epoch()).count() % 1000;
    // A leap second, 60, is read as 59; a negative remainder (before the epoch) is brought into
    // 0–999.
    return {locale.tm_hour, locale.tm_min, std::min(locale.tm_sec, 59),
            static_cast<int>(ms < 0 ? ms + 1000 : ms)};
}

TimeOfDay FixedClock::time_of_day() const {
    if (times_.empty())
        return {};
    const TimeOfDay t = times_[std::min(next_, times_.size() - 1)];
    // `next_` stops at the size, so the last reading repeats.
    if (next_ < times_.size())
        ++next_;
    return t;
}

long long whole_seconds_between(const TimeOfDay& start, const TimeOfDay& end) {
    constexpr double kSecondiGiorno = 86400.0;
    double durata = end.seconds() - start.seconds();
    if (durata < 0)
        durata += kSecondiGiorno;
    return static_cast<long long>(std::floor(durata));
}

bool is_real_date(int year, int month, int day) {
    using namespace std::chrono;
    // Keeps negative values away from the unsigned casts; 2023/2/29 still fails `ok()`.
    if (month < 1 || month > 12 || day < 1 || day > 31)
        return false;
    return year_month_day{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                          std::chrono::day{static_cast<unsigned>(day)}}
        .ok();
}

} // namespace volpe
