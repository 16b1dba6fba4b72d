/*
 * Builds a local date by passing its parts through mktime and storing what comes back. The current
 * time takes the same route, unless a fixed date, shared under a mutex, replaces it.
 */
#include "haxe/Date.h"

#include <ctime>
#include <mutex>

#include "backend/Files.h"

namespace haxe {

namespace {

std::mutex fixedMutex;
std::optional<Date> fixedNow;

Date fromTm(const std::tm& parts) {
    return Date(parts.tm_year + 1900, parts.tm_mon, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec);
}

}  // namespace

Date::Date(int year, int month, int day, int hour, int min, int sec) {
    std::tm parts{};
    parts.tm_year = year - 1900;
    parts.tm_mon = month;
    parts.tm_mday = day;
    parts.tm_hour = hour;
    parts.tm_min = min;
    parts.tm_sec = sec;
    // Minus one lets the C library decide whether daylight saving applies on that date; a fixed 0
    // could shift summer times by an hour.
    parts.tm_isdst = -1;
    // mktime normalises the parts and works out the weekday; it fails only far outside any real date.
    if (std::mktime(&parts) == static_cast<std::time_t>(-1)) return;
    // The parts (2023, 1, 29), a 29 February that does not exist, come back as month 2, day 1,
    // weekday 3. After a failure the defaults stay: Thursday, 1 January 1970.
    year_ = parts.tm_year + 1900;
    month_ = parts.tm_mon;
    day_ = parts.tm_mday;
    hour_ = parts.tm_hour;
    min_ = parts.tm_min;
    sec_ = parts.tm_sec;
    weekday_ = parts.tm_wday;
}

Date Date::now() {
    {
        const std::lock_guard lock(fixedMutex);
        if (fixedNow) return *fixedNow;
    }
    const std::time_t seconds = std::time(nullptr);
    return fromTm(backend::localTime(seconds));
}

void Date::fixNow(std::optional<Date> date) {
    const std::lock_guard lock(fixedMutex);
    fixedNow = date;
}

}  // namespace haxe
