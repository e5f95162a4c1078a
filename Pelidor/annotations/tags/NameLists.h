#pragma once

#include "metrics/factories/CommonElements.h"

#include <ordalis/support/CanonicalString.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace pelidor {

/// Whether `names` holds `name` (canonical equivalence).
inline bool containsName(const std::vector<std::string>& names, const std::string& name) {
    return std::any_of(names.begin(), names.end(), [&](const std::string& held) {
        return ordalis::canonicalEquals(held, name);
    });
}

/// The titles (`titleOf`) of the `items` whose member lists (`membersOf`) hold every one of
/// `members`, in no defined order; nothing for no members.
template <typename Item, typename TitleOf, typename MembersOf>
std::vector<std::string> titlesHoldingAll(const std::vector<std::string>& members,
                                          const std::vector<std::shared_ptr<Item>>& items,
                                          TitleOf titleOf, MembersOf membersOf) {
    std::vector<std::vector<std::string>> titlesPerMember;
    titlesPerMember.reserve(members.size());
    for (const std::string& member : members) {
        std::vector<std::string> titles;
        for (const std::shared_ptr<Item>& item : items) {
            if (containsName(membersOf(*item), member))
                titles.push_back(titleOf(*item));
        }
        titlesPerMember.push_back(std::move(titles));
    }
    return commonElements(titlesPerMember);
}

} // namespace pelidor
