#pragma once

#include <QLoggingCategory>

namespace pelidor {

/// The category of Pelidor's own messages ("pelidor"): a failure that is dropped and leaves only
/// a line, such as a document that does not decode or a node that cannot be drawn. Qt's default
/// handler writes them on standard error; a program or a test may install its own handler.
Q_DECLARE_LOGGING_CATEGORY(pelidorLog)

} // namespace pelidor
