#pragma once

#include <QString>

namespace pelidor {

/// What the about screen needs to know of the build and the date.
class AboutInfoProvider {
public:
    /// The build's short version ("1.3").
    QString version() const;
    /// The year of today's date.
    unsigned currentYear() const;
};

} // namespace pelidor
