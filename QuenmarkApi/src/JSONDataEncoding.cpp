/*
 * Carries ready-made JSON bytes through the parameter map: encodingParameters stores them under
 * jsonDataKey, and encode takes them out again as the body. When no such bytes are found, encode
 * returns the request unchanged.
 */
#include <quenmarkapi/JSONDataEncoding.h>

namespace quenmarkapi {

ordalis::Result<URLRequest, UnderlyingError>
JSONDataEncoding::encode(const URLRequest& request,
                         const std::optional<Parameters>& parameters) const {
    URLRequest copy = request;
    if (!parameters || parameters->isEmpty())
        return copy;
    auto found = parameters->find(QString::fromLatin1(jsonDataKey));
    // The type must be exactly QByteArray; a QString under the key is ignored.
    if (found == parameters->end() || found.value().typeId() != QMetaType::QByteArray)
        return copy;
    const QByteArray body = found.value().toByteArray();
    if (body.isEmpty())
        return copy;
    // A Content-Type the caller chose is kept.
    if (!copy.value(QStringLiteral("Content-Type")))
        copy.setValue(QStringLiteral("Content-Type"), QStringLiteral("application/json"));
    copy.httpBody = body;
    return copy;
}

std::optional<Parameters>
JSONDataEncoding::encodingParameters(const std::optional<QByteArray>& jsonData) {
    if (!jsonData || jsonData->isEmpty())
        return std::nullopt;
    Parameters parameters;
    parameters.insert(QString::fromLatin1(jsonDataKey), *jsonData);
    return parameters;
}

} // namespace quenmarkapi
