/*
 * Intersects several string lists by shrinking a set made from the first list, then reads the
 * first list again to restore its order.
 */
#include "metrics/factories/CommonElements.h"

#include <unordered_set>

namespace pelidor {

std::vector<std::string> commonElements(const std::vector<std::vector<std::string>>& lists) {
    if (lists.empty())
        return {};
    std::unordered_set<std::string> common(lists.front().begin(), lists.front().end());
    for (auto list = lists.begin() + 1; list != lists.end() && !common.empty(); ++list) {
        const std::unordered_set<std::string> present(list->begin(), list->end());
        std::erase_if(common, [&](const std::string& text) { return !present.contains(text); });
    }
    std::vector<std::string> result;
    for (const auto& text : lists.front()) {
        // erase succeeds just once per text, which drops repeats: {b, a, b} and {a, b} give b, a.
        if (common.erase(text) > 0)
            result.push_back(text);
    }
    return result;
}

} // namespace pelidor
