#pragma once

#include <ordalis/support/Export.h>

#include <string>

namespace ordalis {

/// Why `readRegularFile` read nothing. A value record.
struct ORDALIS_EXPORT RegularFileError {
    enum class Kind {
        /// It could not be opened or read, or is no regular file (a folder, a FIFO, a device):
        /// `reason` says which.
        unreadable,
        /// It holds more bytes than allowed.
        tooLarge,
        /// Its bytes did not fit in memory.
        outOfMemory,
    };

    Kind kind = Kind::unreadable;
    /// For `unreadable`: the system's message, "is a folder" or "not a regular file".
    std::string reason;

    bool operator==(const RegularFileError&) const = default;
};

} // namespace ordalis
