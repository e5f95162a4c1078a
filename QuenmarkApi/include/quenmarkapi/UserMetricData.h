#pragma once

#include <quenmarkapi/RecordCoding.h>

#include <cstdint>
#include <string>

namespace quenmarkapi {

/// The machine a reported run ran on.
struct UserMetricData {
    /// Six lower-case hexadecimal bytes joined by ":".
    std::string macAddress;
    std::string hwModel;
    /// The kernel's release text.
    std::string macOSVersion;
    /// Physical memory in bytes divided by 1,024,000,000, remainder dropped.
    std::int64_t memSizeGB = 0;

    static constexpr auto fields() {
        return std::tuple(field("macAddress", &UserMetricData::macAddress),
                          field("hwModel", &UserMetricData::hwModel),
                          field("macOSVersion", &UserMetricData::macOSVersion),
                          field("memSizeGB", &UserMetricData::memSizeGB));
    }
};

} // namespace quenmarkapi
