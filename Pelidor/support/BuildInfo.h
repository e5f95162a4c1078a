#pragma once

#include <QString>

namespace pelidor {

/// What the build says of itself: the project's version ("1.3.0", CMake's project version) and
/// its build number (the cache variable PELIDOR_BUILD_NUMBER).
struct BuildInfo {
    static QString version();
    static QString buildNumber();
};

} // namespace pelidor
