#pragma once

#include "graph/convert/Supernode.h"

#include <ordalis/model/CodeEntity.h>
#include <ordalis/model/Node.h>

#include <vector>

namespace pelidor {

/// Builds the supernode tree of a project from its hierarchy and code entities.
class CodeEntityToSupernodeConverter {
public:
    virtual ~CodeEntityToSupernodeConverter() = default;

    /// The supernodes of `nodes` (none for external-framework modules), each with its whole
    /// subtree and with `parent` as parent (null for the top call with the root modules).
    /// `entities` are the hierarchy entities followed by the analysed entities: a container
    /// takes the first entity bearing its name, and a node whose name no entity bears is left
    /// out with everything below it.
    virtual std::vector<SupernodePtr> convert(const ordalis::NodeList& nodes,
                                              const ordalis::CodeEntityList& entities,
                                              const SupernodePtr& parent) = 0;
};

} // namespace pelidor
