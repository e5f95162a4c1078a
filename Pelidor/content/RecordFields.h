#pragma once

#include <string_view>

namespace pelidor::contentjson {

/// One stored field of a record: its JSON key and the member that holds it. A record's table of
/// fields (a tuple of them, in key order) is the one place that names its keys: the writer and
/// the reader both walk it, so the two cannot drift apart.
template <typename Record, typename T> struct Field {
    std::string_view key;
    T Record::*member;
};

} // namespace pelidor::contentjson
