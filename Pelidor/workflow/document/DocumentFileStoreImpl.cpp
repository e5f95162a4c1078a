#include "workflow/document/DocumentFileStoreImpl.h"

#include <QFile>
#include <QSaveFile>
#include <QString>

namespace pelidor {

ordalis::Result<std::string, DocumentError> DocumentFileStoreImpl::read(
    const std::string& path) const {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        return DocumentError{DocumentError::Kind::unreadable, path, file.errorString().toStdString()};
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return DocumentError{DocumentError::Kind::unreadable, path, file.errorString().toStdString()};
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

ordalis::Status<DocumentError> DocumentFileStoreImpl::write(const std::string& path,
                                                            std::string_view bytes) {
    QSaveFile file(QString::fromStdString(path));
    const auto failure = [&] {
        return DocumentError{DocumentError::Kind::unwritable, path, file.errorString().toStdString()};
    };
    if (!file.open(QIODevice::WriteOnly))
        return failure();
    if (file.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
        static_cast<qint64>(bytes.size())) {
        const DocumentError error = failure();
        file.cancelWriting();
        return error;
    }
    if (!file.commit())
        return failure();
    return ordalis::Success{};
}

} // namespace pelidor
