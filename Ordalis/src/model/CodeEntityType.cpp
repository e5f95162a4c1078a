#include <ordalis/model/CodeEntityType.h>

#include "model/RecordSupport.h"

namespace ordalis {

namespace {

constexpr RawValueTable<CodeEntityType, 6> rawValues = {{
    {CodeEntityType::class_, "class"},
    {CodeEntityType::protocol, "protocol"},
    {CodeEntityType::struct_, "struct"},
    {CodeEntityType::typealias, "typealias"},
    {CodeEntityType::enum_, "enum"},
    {CodeEntityType::unknown, "unknown"},
}};

} // namespace

std::string_view rawValue(CodeEntityType type) {
    return rawValueIn(rawValues, type);
}

std::optional<CodeEntityType> codeEntityTypeFromRawValue(std::string_view rawValue) {
    return caseIn(rawValues, rawValue);
}

} // namespace ordalis
