// A local calendar date and time of day, read from the system clock or fixed by a test.
#pragma once

#include <optional>

namespace haxe {

class Date {
public:
    // month 0-11, day 1-31; out-of-range parts roll over as the C library does.
    Date(int year, int month, int day, int hour, int min, int sec);

    // The local date and time now, or the one a test fixed.
    static Date now();
    // Test hook: what now() answers from here on; none gives the system clock back.
    static void fixNow(std::optional<Date> date);

    int getFullYear() const { return year_; }
    int getMonth() const { return month_; }
    int getDate() const { return day_; }
    // 0 Sunday to 6 Saturday.
    int getDay() const { return weekday_; }
    int getHours() const { return hour_; }
    int getMinutes() const { return min_; }
    int getSeconds() const { return sec_; }

private:
    int year_ = 1970, month_ = 0, day_ = 1, hour_ = 0, min_ = 0, sec_ = 0, weekday_ = 4;
};

}  // namespace haxe
