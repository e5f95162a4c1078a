/*
 * Answers from the build information and the local system date at each call, and stores nothing.
 */
#include "shell/AboutInfoProvider.h"

#include "support/BuildInfo.h"

#include <QDate>

namespace pelidor {

QString AboutInfoProvider::version() const {
    return BuildInfo::version();
}

unsigned AboutInfoProvider::currentYear() const {
    return static_cast<unsigned>(QDate::currentDate().year());
}

} // namespace pelidor
