#pragma once

#include <compare>

namespace pelidor {

/// A point in time as seconds since 2001-01-01 00:00:00 UTC, the form the documents store.
/// A plain value; any thread.
struct Date {
    /// Seconds between the Unix epoch (1970-01-01) and the reference date (2001-01-01).
    static constexpr double unixTimeOfReferenceDate = 978307200.0;

    double secondsSinceReferenceDate = 0.0;

    /// The current time of the system clock.
    static Date now();
    /// The date `seconds` after the Unix epoch.
    static constexpr Date fromUnixTime(double seconds) {
        return Date{seconds - unixTimeOfReferenceDate};
    }
    /// Seconds since the Unix epoch.
    constexpr double unixTime() const {
        return secondsSinceReferenceDate + unixTimeOfReferenceDate;
    }

    friend constexpr auto operator<=>(const Date&, const Date&) = default;
};

} // namespace pelidor
