#pragma once

#include <QString>

#include <map>

namespace quenmarkapi {

/// Header fields by name, as a builder keeps them (names compared exactly, as given).
using Headers = std::map<QString, QString>;

} // namespace quenmarkapi
