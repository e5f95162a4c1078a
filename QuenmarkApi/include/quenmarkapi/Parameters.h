#pragma once

#include <QVariantMap>

namespace quenmarkapi {

/// A request's parameters: text keys to any value. An invalid `QVariant` is "nothing"; a
/// `QVariantList` is a list; a `QByteArray` under "jsonData" is a JSON body; a `QUrl` is a file.
using Parameters = QVariantMap;

} // namespace quenmarkapi
