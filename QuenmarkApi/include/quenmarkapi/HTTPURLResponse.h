#pragma once

#include <QByteArray>
#include <QUrl>

#include <utility>
#include <vector>

namespace quenmarkapi {

/// What came back of an HTTP exchange besides its body.
struct HTTPURLResponse {
    int statusCode = 0;
    QUrl url;
    std::vector<std::pair<QByteArray, QByteArray>> headerFields;

    /// The first value of `name` (any case), or an empty array.
    QByteArray value(const QByteArray& name) const {
        for (const auto& [field, text] : headerFields)
            if (field.compare(name, Qt::CaseInsensitive) == 0)
                return text;
        return {};
    }
    bool has(const QByteArray& name) const {
        for (const auto& field : headerFields)
            if (field.first.compare(name, Qt::CaseInsensitive) == 0)
                return true;
        return false;
    }
};

/// True exactly for the status codes 200 to 299.
inline bool isStatusCodeSuccessful(int statusCode) {
    return statusCode >= 200 && statusCode <= 299;
}

} // namespace quenmarkapi
