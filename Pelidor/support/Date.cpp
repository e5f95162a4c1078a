/*
 * Reads the system clock as fractional Unix seconds and shifts them to the 2001 reference date.
 */
#include "support/Date.h"

#include <chrono>

namespace pelidor {

Date Date::now() {
    using namespace std::chrono;
    const auto sinceEpoch = duration<double>(system_clock::now().time_since_epoch());
    return fromUnixTime(sinceEpoch.count());
}

} // namespace pelidor
