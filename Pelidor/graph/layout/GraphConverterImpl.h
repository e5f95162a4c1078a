#pragma once

#include "graph/layout/GraphConverter.h"

namespace pelidor {

/// Edges follow the `dependency` names of each entity's connections, whatever their kind: e gets
/// one edge to every entity of the list (itself included) whose name it names, in list order,
/// however often the name occurs. Names that no entity of the list bears are ignored.
class GraphConverterImpl final : public GraphConverter {
public:
    DependencyGraph
    convert(const std::vector<std::shared_ptr<ordalis::CodeEntity>>& entities) const override;
};

} // namespace pelidor
