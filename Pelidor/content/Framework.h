#pragma once

#include <ordalis/support/JsonError.h>
#include <ordalis/support/Result.h>

#include <nlohmann/json_fwd.hpp>

#include <compare>
#include <memory>
#include <string>
#include <vector>

namespace pelidor {

/// A named group of code entities, shown as one box of the graph. Shared (`FrameworkPtr`): the
/// content's list, the framework service and the history's closures hold the same instances.
/// Not synchronised.
class Framework final {
public:
    /// A closed framework without entities.
    explicit Framework(std::string name);

    std::string name;
    /// Names of the entities that belong to it, in the order they were added.
    std::vector<std::string> entityNames;
    /// Whether the framework's row is expanded.
    bool isOpen = false;

    /// Equal names, equal entity names element by element in order, and equal `isOpen`.
    /// Strings compare by canonical equivalence.
    friend bool operator==(const Framework& a, const Framework& b);
    /// By `name` only, in code-point order of the NFC forms (so "Zeta" < "alpha" and
    /// "Map" < "MapKit"); equal names are equivalent, whatever else differs.
    friend std::weak_ordering operator<=>(const Framework& a, const Framework& b);

    /// {"name", "entityNames", "isOpen"}.
    nlohmann::json toJson() const;
    /// Reads the form above; every key is required, other keys are ignored. `codingPath`
    /// leads the path of an error. Never throws.
    static ordalis::Result<std::shared_ptr<Framework>, ordalis::JsonError>
    fromJson(const nlohmann::json& json, const std::string& codingPath = {});
};

using FrameworkPtr = std::shared_ptr<Framework>;

} // namespace pelidor
