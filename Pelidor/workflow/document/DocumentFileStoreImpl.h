#pragma once

#include "workflow/document/DocumentFileStore.h"

#include <cstdint>

namespace pelidor {

/// Document files on disk. Writes go to a temporary file beside the target that is renamed over
/// it once complete (`QSaveFile`), so a failed write (a full disk, no permission) leaves the old
/// file whole. Reads take regular files only (a symbolic link to one is followed), open them
/// without blocking and refuse files over `maxDocumentBytes`, so that a document that is a
/// FIFO, a device or a folder gives an error instead of a hang or an exhausted memory.
class DocumentFileStoreImpl final : public DocumentFileStore {
public:
    static constexpr std::uint64_t maxDocumentBytes = std::uint64_t(1) << 30;

    ordalis::Result<std::string, DocumentError> read(const std::string& path) const override;
    ordalis::Status<DocumentError> write(const std::string& path, std::string_view bytes) override;
};

} // namespace pelidor
