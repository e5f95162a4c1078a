/*
 * Gives frameworks their equality, their order and their JSON form. Names are compared through the
 * canonical string helpers, and the JSON members hand over to the shared record coders.
 */
#include "content/Framework.h"

#include "content/ContentJsonCoding.h"

#include <ordalis/support/CanonicalString.h>

#include <algorithm>

namespace pelidor {

Framework::Framework(std::string name_)
    : name(std::move(name_)) {}

bool operator==(const Framework& a, const Framework& b) {
    // The four-iterator form of std::equal also returns false when the lists differ in length.
    return a.isOpen == b.isOpen && ordalis::canonicalEquals(a.name, b.name) &&
           std::equal(a.entityNames.begin(), a.entityNames.end(), b.entityNames.begin(),
                      b.entityNames.end(), ordalis::CanonicalEqual{});
}

// Weak because equivalent frameworks may still differ under ==, such as an open and a closed one
// of the same name.
std::weak_ordering operator<=>(const Framework& a, const Framework& b) {
    const int order = ordalis::canonicalCompare(a.name, b.name);
    if (order < 0)
        return std::weak_ordering::less;
    return order > 0 ? std::weak_ordering::greater : std::weak_ordering::equivalent;
}

nlohmann::json Framework::toJson() const {
    return contentjson::encodeFramework(*this);
}

ordalis::Result<FrameworkPtr, ordalis::JsonError>
Framework::fromJson(const nlohmann::json& json, const std::string& codingPath) {
    return contentjson::decodeJsonAt(json, codingPath, contentjson::decodeFramework);
}

} // namespace pelidor
