#pragma once

#include "graph/convert/Supernode.h"
#include "graph/model/GraphViewModel.h"

#include <ordalis/model/CodeEntity.h>
#include <ordalis/model/Node.h>

#include <vector>

namespace pelidor {

/// The converter chain of one analysis run between the analysed entities and the laid-out
/// graph: first the supernode tree, then its placing and the graph view model.
class CodeEntityConverter {
public:
    virtual ~CodeEntityConverter() = default;

    /// The root supernodes of `projectStructure` (the module nodes) holding `codeEntities`,
    /// after placeholders that a known entity of the same name stands for are dropped. The
    /// tree is not placed yet. Cannot fail.
    virtual std::vector<SupernodePtr> convert(const ordalis::NodeList& projectStructure,
                                              const ordalis::CodeEntityList& codeEntities) = 0;

    /// Fills `childPositioning` throughout the trees of `roots`, in order, and returns the graph
    /// view model of the placed trees. Cannot fail.
    virtual GraphViewModel position(const std::vector<SupernodePtr>& roots) = 0;
};

} // namespace pelidor
