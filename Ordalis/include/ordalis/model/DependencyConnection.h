#pragma once

#include <ordalis/model/Location.h>
#include <ordalis/model/StructuralDependencyType.h>
#include <ordalis/support/Export.h>
#include <ordalis/support/JsonError.h>
#include <ordalis/support/Result.h>

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace ordalis {

/// One structural dependency of an entity (`origin`) on a type (`dependency`). A value record.
/// Identity is `dependency` and `type` only: `origin`, `originalDestination`, `location` and
/// `writtenName` take no part in equality, ordering or hashing.
struct ORDALIS_EXPORT DependencyConnection {
    std::string origin;                             ///< name of the entity that has it
    std::string dependency;                         ///< name of the type depended on
    std::optional<std::string> originalDestination; ///< absent after creation; carried in JSON
    StructuralDependencyType type;
    Location location; ///< where it was found
    /// When a module name led the name as written ("Account.UserInfoKey" after `import
    /// Account`): that written name, from the module on; empty otherwise. Until the entities of
    /// the project are merged it is not known whether the module's name is also one of its
    /// types, so each merge (`condensed`) decides `dependency` from it again. Not compared,
    /// hashed or coded.
    std::string writtenName;

    DependencyConnection(std::string origin, std::string dependency, StructuralDependencyType type,
                         Location location);

    /// Sort key of `type`: inheritance 0.0, aggregation 1.0, use 2.0 to 2.4 by use case
    /// (localVariable, methodParameter, methodCall, genericParameter, cast), unknown 3.0.
    double sortID() const;

    /// Equal `dependency` names (canonical) and equal `type`s.
    bool operator==(const DependencyConnection& other) const;
    /// By `dependency` name, then `sortID`, then the aggregation or use name when both have the
    /// same case.
    bool operator<(const DependencyConnection& other) const;
    bool operator>(const DependencyConnection& other) const { return other < *this; }
    bool operator<=(const DependencyConnection& other) const { return !(other < *this); }
    bool operator>=(const DependencyConnection& other) const { return !(*this < other); }
    /// Agrees with `==`.
    std::size_t hash() const;

    /// {"origin", "dependency", "originalDestination" (only when present), "type", "location"}.
    nlohmann::json toJson() const;
    /// Reads the object written by `toJson`. Never throws.
    static Result<DependencyConnection, JsonError> fromJson(const nlohmann::json& json,
                                                            const std::string& codingPath = {});
    static Result<DependencyConnection, JsonError> fromJsonText(std::string_view text);
};

} // namespace ordalis

template <> struct std::hash<ordalis::DependencyConnection> {
    std::size_t operator()(const ordalis::DependencyConnection& value) const {
        return value.hash();
    }
};
