#pragma once

#include "workflow/document/DocumentError.h"

#include <ordalis/support/Result.h>

#include <string>
#include <string_view>

namespace pelidor {

/// The files of documents. Implementations: `DocumentFileStoreImpl`, in-memory doubles in tests.
/// Thread-safe: documents write from a worker while they read on the main thread.
class DocumentFileStore {
public:
    virtual ~DocumentFileStore() = default;

    /// The whole file, or `unreadable` with the system's message.
    virtual ordalis::Result<std::string, DocumentError> read(const std::string& path) const = 0;
    /// Replaces the file with `bytes` whole or not at all: on `unwritable` the file (if any)
    /// stays as it was.
    virtual ordalis::Status<DocumentError> write(const std::string& path,
                                                 std::string_view bytes) = 0;
};

} // namespace pelidor
