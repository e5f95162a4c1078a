/*
 * Writes parameters into a request body as multipart/form-data. encode picks a boundary, announces
 * it in the Content-Type header, then appends one part per parameter and finally the closing
 * delimiter. The part writers grow the body of the request copy they are given, and both open
 * their part through beginPart, so the delimiters follow one pattern. A value that cannot be
 * written ends the encoding with an error instead of a partial request.
 */
#include <quenmarkapi/FormDataEncoding.h>

#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QUuid>

namespace quenmarkapi {

namespace {

const QByteArray crlf("\r\n");

void beginPart(URLRequest& request, const QString& boundary) {
    QByteArray body = request.httpBody.value_or(QByteArray());
    // The line break before a delimiter belongs to the delimiter, not to the content before it.
    // The first part of an empty body therefore starts directly with "--" and the boundary.
    if (!body.isEmpty())
        body += crlf;
    body += "--" + boundary.toUtf8() + crlf;
    request.httpBody = body;
}

} // namespace

FormDataEncoding::FormDataEncoding(ContentTypeProvider contentTypeForFormPart)
    : m_contentTypeForFormPart(std::move(contentTypeForFormPart)) {}

ordalis::Result<URLRequest, UnderlyingError>
FormDataEncoding::encode(const URLRequest& request,
                         const std::optional<Parameters>& parameters) const {
    URLRequest copy = request;
    // Without parameters the header stays as it was too, since no boundary is in use.
    if (!parameters || parameters->isEmpty())
        return copy;
    // A fresh UUID for each call makes it very unlikely that the delimiter also occurs inside a
    // part's content.
    const QString boundary =
        QStringLiteral("Boundary-") + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    // Replaces a Content-Type already set, because the receiver can split the body only with this
    // exact boundary.
    copy.setValue(QStringLiteral("Content-Type"),
                  QStringLiteral("multipart/form-data; boundary=") + boundary);
    for (auto it = parameters->begin(); it != parameters->end(); ++it) {
        const QVariant& value = it.value();
        // The stored type decides: a QUrl is read as a file, scalars are sent as text, and
        // anything else, lists and absent values included, is refused.
        switch (value.typeId()) {
        case QMetaType::QUrl: {
            auto appended = appendFilePart(copy, boundary, it.key(), value.toUrl());
            // One unreadable file gives up the whole encoding, and the parts already written go
            // with the discarded copy.
            if (!appended)
                return appended.error();
            break;
        }
        case QMetaType::QString:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Double:
        case QMetaType::Float:
        case QMetaType::Bool:
            appendValuePart(copy, boundary, it.key(), value.toString().toUtf8());
            break;
        default:
            return UnderlyingError(PlatformError{QStringLiteral("request"),
                                                 QStringLiteral("unprocessable value of type ") +
                                                     QString::fromLatin1(value.typeName()) +
                                                     QStringLiteral(" with key ") + it.key()});
        }
    }
    // The trailing "--" marks the last delimiter; with boundary B the body ends in "--B--" and a
    // line break.
    QByteArray body = copy.httpBody.value_or(QByteArray());
    body += crlf + "--" + boundary.toUtf8() + "--" + crlf;
    copy.httpBody = body;
    return copy;
}

ordalis::Status<UnderlyingError> FormDataEncoding::appendFilePart(URLRequest& request,
                                                                  const QString& boundary,
                                                                  const QString& name,
                                                                  const QUrl& fileURL) const {
    // The file is opened and read whole into memory before the part begins, so a failed open
    // leaves the body untouched.
    QFile file(fileURL.toLocalFile());
    if (!file.open(QIODevice::ReadOnly))
        return UnderlyingError(PlatformError{QStringLiteral("file"), file.errorString()});
    const QByteArray content = file.readAll();
    std::optional<QString> contentType;
    // The provider is optional and may also return none; both cases fall back to the type derived
    // from the file suffix.
    if (m_contentTypeForFormPart)
        contentType = m_contentTypeForFormPart(fileURL);
    const QString type = contentType ? *contentType : defaultMIMEType(fileURL);
    const QString fileName = QFileInfo(fileURL.path()).fileName();
    beginPart(request, boundary);
    // beginPart has just set the body, so the optional holds a value here.
    QByteArray body = *request.httpBody;
    body += "Content-Disposition: form-data; name=\"" + name.toUtf8() + "\"; filename=\"" +
            fileName.toUtf8() + "\"" + crlf;
    body += "Content-Type: " + type.toUtf8() + crlf;
    // The empty line ends the part's headers; without it the content would be read as more
    // headers.
    body += crlf;
    body += content;
    request.httpBody = body;
    return ordalis::Success{};
}

void FormDataEncoding::appendValuePart(URLRequest& request, const QString& boundary,
                                       const QString& name, const QByteArray& data) {
    beginPart(request, boundary);
    QByteArray body = *request.httpBody;
    body += "Content-Disposition: form-data; name=\"" + name.toUtf8() + "\"" + crlf;
    body += crlf;
    body += data;
    request.httpBody = body;
}

QString FormDataEncoding::defaultMIMEType(const QUrl& fileURL) {
    const QString suffix = QFileInfo(fileURL.path()).suffix();
    if (!suffix.isEmpty()) {
        // Goes by the last suffix alone and never opens the file: "a.tar.gz" is looked up as
        // "file.gz".
        const QList<QMimeType> types =
            QMimeDatabase().mimeTypesForFileName(QStringLiteral("file.") + suffix);
        if (!types.isEmpty())
            return types.first().name();
    }
    return QStringLiteral("application/octet-stream");
}

} // namespace quenmarkapi
