#pragma once

#include <ordalis/model/Location.h>
#include <ordalis/support/Export.h>
#include <ordalis/support/JsonError.h>
#include <ordalis/support/Result.h>

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>

namespace ordalis {

/// A call found inside a function of an entity. A value record.
struct ORDALIS_EXPORT MethodCall {
    std::string name;                   ///< the called name as written in the call expression
    std::string containingFunctionName; ///< text identifying the function the call stands in
    Location location;

    MethodCall(std::string name, std::string containingFunctionName, Location location);

    /// All three fields equal (names canonically).
    bool operator==(const MethodCall& other) const;

    /// {"name", "containingFunctionName", "location"}, all always written and required.
    nlohmann::json toJson() const;
    /// Reads the object written by `toJson`. Never throws.
    static Result<MethodCall, JsonError> fromJson(const nlohmann::json& json,
                                                  const std::string& codingPath = {});
    static Result<MethodCall, JsonError> fromJsonText(std::string_view text);
};

} // namespace ordalis
