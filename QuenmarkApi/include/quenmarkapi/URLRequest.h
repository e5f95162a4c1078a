#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <chrono>
#include <optional>
#include <utility>
#include <vector>

namespace quenmarkapi {

/// One HTTP request as the encodings and the transport build it. Header names compare without
/// regard to case, as HTTP requires.
struct URLRequest {
    std::optional<QUrl> url;
    QString httpMethod = QStringLiteral("GET");
    std::vector<std::pair<QString, QString>> headerFields;
    std::optional<QByteArray> httpBody;
    std::chrono::seconds timeoutInterval{60};

    std::optional<QString> value(const QString& field) const {
        for (const auto& [name, text] : headerFields)
            if (name.compare(field, Qt::CaseInsensitive) == 0)
                return text;
        return std::nullopt;
    }

    /// Sets `field`, replacing a field of the same name in any case.
    void setValue(const QString& field, const QString& text) {
        for (auto& [name, existing] : headerFields) {
            if (name.compare(field, Qt::CaseInsensitive) == 0) {
                name = field;
                existing = text;
                return;
            }
        }
        headerFields.emplace_back(field, text);
    }
};

} // namespace quenmarkapi
