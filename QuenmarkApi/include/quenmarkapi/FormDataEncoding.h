#pragma once

#include <quenmarkapi/ParameterEncoding.h>

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <functional>

namespace quenmarkapi {

/// A multipart/form-data body: a `QUrl` parameter is a file part, a text or a number a value
/// part. Any other value fails the encoding (415).
class FormDataEncoding final : public ParameterEncoding {
public:
    using ContentTypeProvider = std::function<std::optional<QString>(const QUrl& fileURL)>;

    explicit FormDataEncoding(ContentTypeProvider contentTypeForFormPart);

    ordalis::Result<URLRequest, UnderlyingError>
    encode(const URLRequest& request, const std::optional<Parameters>& parameters) const override;

    /// Appends one file part; a file that cannot be read appends nothing and fails.
    ordalis::Status<UnderlyingError> appendFilePart(URLRequest& request, const QString& boundary,
                                                    const QString& name, const QUrl& fileURL) const;
    static void appendValuePart(URLRequest& request, const QString& boundary, const QString& name,
                                const QByteArray& data);
    /// The MIME type of the file name's extension, "application/octet-stream" when unknown.
    static QString defaultMIMEType(const QUrl& fileURL);

private:
    ContentTypeProvider m_contentTypeForFormPart;
};

} // namespace quenmarkapi
