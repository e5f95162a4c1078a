#pragma once

#include "workflow/document/DocumentFileStore.h"

namespace pelidor {

/// Document files on disk. Writes go to a temporary file beside the target that is renamed over
/// it once complete (`QSaveFile`), so a failed write (a full disk, no permission) leaves the old
/// file whole.
class DocumentFileStoreImpl final : public DocumentFileStore {
public:
    ordalis::Result<std::string, DocumentError> read(const std::string& path) const override;
    ordalis::Status<DocumentError> write(const std::string& path, std::string_view bytes) override;
};

} // namespace pelidor
