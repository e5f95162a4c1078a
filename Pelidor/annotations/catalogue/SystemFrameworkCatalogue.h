#pragma once

#include "graph/model/NodeViewModel.h"

#include <map>
#include <string>
#include <vector>

namespace pelidor {

/// Framework display name to names; each list keeps the catalogue's order.
using SystemFrameworkCatalogue = std::map<std::string, std::vector<std::string>>;

/// A new map of the 18 frameworks of `systemFrameworkTypes()`, each with all its names.
SystemFrameworkCatalogue systemFrameworkTypeCatalogue();

/// The titles of the entity nodes of `nodes`, in order, duplicates kept; module, group and
/// source-file nodes are skipped. Null pointers are skipped.
std::vector<std::string> entityNodes(const std::vector<NodeViewModelPtr>& nodes);

/// For each framework of `catalogue` with a name among `entityNodes`, the names that occur
/// there, once each and in catalogue order. Names match as whole, exact, case-sensitive texts.
/// Frameworks without a match are absent.
SystemFrameworkCatalogue usedSystemFrameworks(const std::vector<std::string>& entityNodes,
                                              const SystemFrameworkCatalogue& catalogue);

} // namespace pelidor
