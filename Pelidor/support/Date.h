#pragma once

#include <chrono>
#include <compare>

namespace pelidor {

/// A point in time as seconds since 2001-01-01 00:00:00 UTC, with fraction: the form dates are
/// stored in. A plain number, so that a date written and read back compares equal.
struct Date {
    /// Seconds from the Unix epoch to 2001-01-01 00:00:00 UTC.
    static constexpr double referenceDateInUnixSeconds = 978307200.0;

    double secondsSinceReferenceDate = 0.0;

    /// The date `unixSeconds` seconds after 1970-01-01 00:00:00 UTC.
    static constexpr Date fromUnixSeconds(double unixSeconds) {
        return Date{unixSeconds - referenceDateInUnixSeconds};
    }

    /// The current time of the system clock.
    static Date now() {
        const auto since = std::chrono::system_clock::now().time_since_epoch();
        return fromUnixSeconds(std::chrono::duration<double>(since).count());
    }

    constexpr double unixSeconds() const {
        return secondsSinceReferenceDate + referenceDateInUnixSeconds;
    }

    friend constexpr auto operator<=>(const Date&, const Date&) = default;
};

} // namespace pelidor
