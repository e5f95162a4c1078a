/*
 * Compares action values and passes their JSON form to the shared content coders. Equality takes
 * two payloads of the same case apart into tuples and compares them position by position, with the
 * `sameValue` overload chosen by field type, so the cases need no comparison code of their own.
 */
#include "content/ActionType.h"

#include "content/ActionTypeFields.h"
#include "content/ContentJsonCoding.h"

#include <ordalis/support/CanonicalString.h>

#include <algorithm>

namespace pelidor {

namespace {

bool sameValue(const std::string& a, const std::string& b) {
    return ordalis::canonicalEquals(a, b);
}

bool sameValue(std::int64_t a, std::int64_t b) {
    return a == b;
}

bool sameValue(const NodeIdentifier& a, const NodeIdentifier& b) {
    return a == b;
}

// Exact: QPointF's own == allows a tolerance.
bool sameValue(const QPointF& a, const QPointF& b) {
    return a.x() == b.x() && a.y() == b.y();
}

// The form of `std::equal` with both ends gives false for lists of different length. The overloads
// for the element types stand above because one for a standard type such as `std::string` would
// not be found if declared later.
template <typename T> bool sameValue(const std::vector<T>& a, const std::vector<T>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const T& x, const T& y) { return sameValue(x, y); });
}

// Stops at the first pair of fields that differs.
template <typename Tuple, std::size_t... I>
bool sameFields(const Tuple& a, const Tuple& b, std::index_sequence<I...>) {
    return (sameValue(std::get<I>(a), std::get<I>(b)) && ...);
}

} // namespace

std::string ActionType::CodingError::description() const {
    return (kind == Kind::unknownValue ? "unknownValue(" : "missingValue(") +
           std::to_string(index) + ")";
}

ordalis::JsonError ActionType::CodingError::jsonError(std::string codingPath) const {
    return {kind == Kind::unknownValue ? ordalis::JsonError::Kind::unknownValue
                                       : ordalis::JsonError::Kind::valueNotFound,
            std::move(codingPath), description()};
}

bool operator==(const ActionType& a, const ActionType& b) {
    // Tells apart cases with the same fields, such as `TagAdded` and `TagDeleted` of one name, and
    // ensures that `std::get` below finds the same case in `b` instead of throwing.
    if (a.value.index() != b.value.index())
        return false;
    return std::visit(
        [&b](const auto& payload) {
            using Payload = std::decay_t<decltype(payload)>;
            const auto& other = std::get<Payload>(b.value);
            return sameFields(actionfields::fields(payload), actionfields::fields(other),
                              std::make_index_sequence<actionfields::fieldCount<Payload>>{});
        },
        a.value);
}

ordalis::Result<nlohmann::json, ordalis::JsonError>
ActionType::toJson(const std::string& codingPath) const {
    return contentjson::catchingEncode(
        [&] { return contentjson::encodeActionType(*this, codingPath); });
}

ordalis::Result<ActionType, ordalis::JsonError>
ActionType::fromJson(const nlohmann::json& json, const std::string& codingPath) {
    return contentjson::decodeJsonAt(json, codingPath, contentjson::decodeActionType);
}

} // namespace pelidor
