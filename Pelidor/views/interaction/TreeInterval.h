#pragma once

#include <cassert>
#include <memory>
#include <ostream>
#include <utility>
#include <vector>

namespace pelidor {

/// One element of an `AugmentedIntervalTree`: the closed interval [`start`, `end`] with its
/// payload, the largest `end` of its subtree and its two children (owned).
template <typename T, typename V> class TreeInterval final {
public:
    /// `start` must not exceed `end`.
    TreeInterval(T intervalStart, T intervalEnd, V payload)
        : start(std::move(intervalStart))
        , end(std::move(intervalEnd))
        , value(std::move(payload))
        , max(end) {
        assert(!(this->end < this->start));
    }
    TreeInterval(const TreeInterval&) = delete;
    TreeInterval& operator=(const TreeInterval&) = delete;
    // A tree built in ascending order is one long chain: children are released one by one, not
    // by recursion.
    ~TreeInterval() {
        std::vector<std::unique_ptr<TreeInterval>> pending;
        auto take = [&pending](TreeInterval& element) {
            if (element.left)
                pending.push_back(std::move(element.left));
            if (element.right)
                pending.push_back(std::move(element.right));
        };
        take(*this);
        while (!pending.empty()) {
            std::unique_ptr<TreeInterval> element = std::move(pending.back());
            pending.pop_back();
            take(*element);
        }
    }

    T start;
    T end;
    V value;
    /// The largest `end` in the subtree rooted here.
    T max;
    std::unique_ptr<TreeInterval> left;
    std::unique_ptr<TreeInterval> right;

    /// Orders by `start` only.
    friend bool operator<(const TreeInterval& a, const TreeInterval& b) {
        return a.start < b.start;
    }
    /// `start`, `end` and `value` equal; `max` and the children are not compared.
    friend bool operator==(const TreeInterval& a, const TreeInterval& b) {
        return a.start == b.start && a.end == b.end && a.value == b.value;
    }
    /// "(start: S, end: E), value: V: {max: M}".
    friend std::ostream& operator<<(std::ostream& out, const TreeInterval& element) {
        return out << "(start: " << element.start << ", end: " << element.end
                   << "), value: " << element.value << ": {max: " << element.max << "}";
    }
};

} // namespace pelidor
