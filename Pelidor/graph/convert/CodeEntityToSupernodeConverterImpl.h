#pragma once

#include "graph/convert/CodeEntityToSupernodeConverter.h"

namespace pelidor {

/// Without state; one per analysis run.
class CodeEntityToSupernodeConverterImpl final : public CodeEntityToSupernodeConverter {
public:
    /// A module or group takes as child entities the entities whose filename's directory part
    /// (the filename without its last non-empty "/" part) equals the node's hierarchy path; a
    /// source file takes those whose filename equals its name. Entities named like the
    /// supernode's own entity are left out of its child entities. Supernodes with the same path
    /// and own name share one list of child entities.
    std::vector<SupernodePtr> convert(const ordalis::NodeList& nodes,
                                      const ordalis::CodeEntityList& entities,
                                      const SupernodePtr& parent) override;
};

} // namespace pelidor
