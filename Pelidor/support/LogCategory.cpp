/*
 * Defines the one category object behind the header's declaration.
 */
#include "support/LogCategory.h"

namespace pelidor {

Q_LOGGING_CATEGORY(pelidorLog, "pelidor")

} // namespace pelidor
