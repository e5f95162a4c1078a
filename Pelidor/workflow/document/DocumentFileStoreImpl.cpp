/*
 * Reads and replaces whole files, turning each failure into a `DocumentError` that carries the
 * path and a reason. No state is kept between calls.
 */
#include "workflow/document/DocumentFileStoreImpl.h"

#include <ordalis/support/RegularFile.h>

#include <QSaveFile>
#include <QString>

#include <utility>

namespace pelidor {

ordalis::Result<std::string, DocumentError>
DocumentFileStoreImpl::read(const std::string& path) const {
    auto bytes = ordalis::readRegularFile(path, maxDocumentBytes);
    if (bytes.ok())
        return std::move(bytes).value();
    const ordalis::RegularFileError& error = bytes.error();
    switch (error.kind) {
    case ordalis::RegularFileError::Kind::unreadable:
        return DocumentError{DocumentError::Kind::unreadable, path, error.reason};
    case ordalis::RegularFileError::Kind::tooLarge:
        return DocumentError{DocumentError::Kind::unreadable, path, "larger than 1 GiB"};
    case ordalis::RegularFileError::Kind::outOfMemory:
        break;
    }
    // Reached from the `outOfMemory` case; like a file that is too large, it is reported as
    // `unreadable`.
    return DocumentError{DocumentError::Kind::unreadable, path, "out of memory"};
}

ordalis::Status<DocumentError> DocumentFileStoreImpl::write(const std::string& path,
                                                            std::string_view bytes) {
    QSaveFile file(QString::fromStdString(path));
    // Reads the error text when called, so it has to run right after the step that failed.
    const auto failure = [&] {
        return DocumentError{DocumentError::Kind::unwritable, path,
                             file.errorString().toStdString()};
    };
    if (!file.open(QIODevice::WriteOnly))
        return failure();
    if (file.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
        static_cast<qint64>(bytes.size())) {
        // Taken before `cancelWriting`, so the text is that of the failed write.
        const DocumentError error = failure();
        file.cancelWriting();
        return error;
    }
    // Only here does the target change; until then the bytes are in the temporary file, which is
    // discarded without a commit.
    if (!file.commit())
        return failure();
    return ordalis::Success{};
}

} // namespace pelidor
