#pragma once

#include <QString>

namespace pelidor {

/// What the about screen shows.
struct AboutViewModel {
    unsigned copyrightFromYear = 2020;
    unsigned copyrightToYear = 2020;
    /// The version shown after "Build Number: ".
    QString buildNumber;
    /// The notice line's fixed parts, settings ("about/copyrightLeadIn", "about/copyrightHolder").
    QString leadIn;
    QString holder;

    /// Lead-in, "<from>-<to>", a blank, the holder: "© 2020-2026 Pelidor". The range is written
    /// in full also when both years are equal.
    QString copyrightText() const {
        return leadIn + QString::number(copyrightFromYear) + QLatin1Char('-') +
               QString::number(copyrightToYear) + QLatin1Char(' ') + holder;
    }
};

} // namespace pelidor
