#pragma once

#include "graph/convert/SupernodeToGraphViewModelConverter.h"

#include <string_view>

namespace pelidor {

/// Node ids are paths: a supernode's node has the supernode's `path`, an entity's node its
/// source file's id, "/" and its name. Every id of one conversion is distinct: a node whose path
/// an earlier node (supernodes in pre-order, then each file's entities in order) has already
/// taken gets one more "/" before its name, as many as it takes ("M/G", then "M//G"), and its
/// descendants extend that id. So the name stays the id's last part, a path that only one node
/// has stays its id, and a project always gives the same ids. Columns and layers come from the
/// parent's `childPositioning` (0 and 0 for a name it lacks). Every node is `defaultNodeWidth` by
/// `defaultNodeHeight`; each root draws its x and then its y position from `rootPositionRange`
/// with the secure random source.
///
/// Edges: each dependency name d of an entity e of a source file that some source file of the
/// trees holds (the first in pre-order) gives `ancestorPathPairs` of e's id and that file's path
/// "/" d. Duplicates are dropped; the edge order is unspecified.
class SupernodeToGraphViewModelConverterImpl final : public SupernodeToGraphViewModelConverter {
public:
    GraphViewModel convert(const std::vector<SupernodePtr>& roots) const override;

    /// The node tree of `supernode`, placed by `parent`'s `childPositioning` (none at a root).
    /// A source file gets one entity node per child entity and no other sub-nodes; a module or
    /// group one node per child supernode.
    NodeViewModelPtr makeNode(const Supernode& supernode, const Supernode* parent) const;
    /// The node of `entity` in the source-file supernode `sourceFile`.
    NodeViewModelPtr makeEntityNode(const ordalis::CodeEntity& entity,
                                    const Supernode& sourceFile) const;
    /// Every edge between the ancestors-or-selves of `source` and of `destination` (paths of
    /// "/"-separated names; going up drops the last non-empty part and the slashes before it,
    /// so "M//G/F" has the ancestors "M//G" and "M"), from (source, destination)
    /// down to the two roots, each recording `source` and `destination` as the original pair.
    /// A path of a parts and one of b parts give a x b edges; an empty path gives none.
    static std::vector<EdgeViewModel> ancestorPathPairs(std::string_view source,
                                                        std::string_view destination);
    /// The de-duplicated edges of all dependencies in the trees of `roots`.
    std::vector<EdgeViewModel> makeEdges(const std::vector<SupernodePtr>& roots) const;
};

} // namespace pelidor
