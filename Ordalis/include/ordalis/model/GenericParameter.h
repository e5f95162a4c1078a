#pragma once

#include <ordalis/model/Location.h>
#include <ordalis/model/StructuralDependencyType.h>
#include <ordalis/support/Export.h>
#include <ordalis/support/JsonError.h>
#include <ordalis/support/Result.h>

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>

namespace ordalis {

/// A generic parameter of a declaration, with the dependency kind it would give. A value record.
struct ORDALIS_EXPORT GenericParameter {
    std::string name;
    StructuralDependencyType type;
    Location location;

    GenericParameter(std::string name, StructuralDependencyType type, Location location);

    /// All three fields equal (names canonically).
    bool operator==(const GenericParameter& other) const;

    /// {"name", "type", "location"}, all always written and required.
    nlohmann::json toJson() const;
    /// Reads the object written by `toJson`. Never throws.
    static Result<GenericParameter, JsonError> fromJson(const nlohmann::json& json,
                                                        const std::string& codingPath = {});
    static Result<GenericParameter, JsonError> fromJsonText(std::string_view text);
};

} // namespace ordalis
