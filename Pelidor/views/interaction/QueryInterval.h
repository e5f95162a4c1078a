#pragma once

#include <cassert>
#include <ostream>
#include <utility>

namespace pelidor {

/// The closed interval [`start`, `end`] asked of an `AugmentedIntervalTree`.
template <typename T> class QueryInterval final {
public:
    /// `start` must not exceed `end`.
    QueryInterval(T queryStart, T queryEnd)
        : start(std::move(queryStart))
        , end(std::move(queryEnd)) {
        assert(!(this->end < this->start));
    }

    T start;
    T end;

    /// "(start: S, end: E)".
    friend std::ostream& operator<<(std::ostream& out, const QueryInterval& query) {
        return out << "(start: " << query.start << ", end: " << query.end << ")";
    }
};

} // namespace pelidor
