#pragma once

#include "graph/convert/CodeEntityConverter.h"
#include "graph/convert/CodeEntityToSupernodeConverter.h"
#include "graph/convert/ProjectHierarchyToCodeEntityConverter.h"
#include "graph/convert/SupernodeToGraphViewModelConverter.h"
#include "graph/layout/CodeEntityPlacingStrategy.h"
#include "graph/layout/GraphConverter.h"

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

namespace pelidor {

/// Made anew for each analysis run and used by one thread at a time; it owns one of each
/// converter and strategy of the chain.
class CodeEntityConverterImpl final : public CodeEntityConverter {
public:
    /// The chain of the application: `ProjectHierarchyToCodeEntityConverterImpl`,
    /// `CodeEntityToSupernodeConverterImpl`, `GraphConverterImpl`, a `SimplePlacingStrategy`
    /// over a `DFSCycleRemovingStrategy` and `SupernodeToGraphViewModelConverterImpl`.
    CodeEntityConverterImpl();
    /// Takes over the five members; none may be null.
    CodeEntityConverterImpl(
        std::unique_ptr<ProjectHierarchyToCodeEntityConverter> hierarchyToCodeEntityConverter,
        std::unique_ptr<CodeEntityToSupernodeConverter> codeEntityToSupernodeConverter,
        std::unique_ptr<GraphConverter> graphConverter,
        std::unique_ptr<CodeEntityPlacingStrategy> positioningStrategy,
        std::unique_ptr<SupernodeToGraphViewModelConverter> supernodeToGraphViewModelConverter);

    /// The hierarchy entities of `projectStructure` followed by the filtered `codeEntities`
    /// become the supernode tree, starting without a parent, with `childEntityConnections` set
    /// throughout.
    std::vector<SupernodePtr> convert(const ordalis::NodeList& projectStructure,
                                      const ordalis::CodeEntityList& codeEntities) override;
    GraphViewModel position(const std::vector<SupernodePtr>& roots) override;

    /// Places the children of `supernode` and of every supernode below it: each gets the
    /// `childPositioning` of its own children (the child entities of a source file, otherwise
    /// the entities of its child supernodes), replacing what it had. Supernodes are placed in
    /// pre-order: `supernode` first, then each child's subtree in order. The dependency graphs of
    /// a large tree are made on several threads, so the graph converter must allow that.
    void placeRecursively(Supernode& supernode);

    /// `entities` in order, where an entity of type unknown (a placeholder) gives way to a
    /// known entity of the same name: a placeholder after a known one is dropped, and a known
    /// entity after placeholders only removes them and goes to the end. Several placeholders,
    /// or several known entities, of one name are all kept.
    static ordalis::CodeEntityList
    removingPlaceholderDuplicates(const ordalis::CodeEntityList& entities);

    /// Sets `childEntityConnections` throughout the trees of `roots`: an entity's connections,
    /// or for a hierarchy entity its number in `hierarchyCounts`.
    static void countChildEntityConnections(
        const std::vector<SupernodePtr>& roots,
        const std::unordered_map<const ordalis::CodeEntity*, std::size_t>& hierarchyCounts);

private:
    /// The entities placed inside `supernode`: a source file's child entities, otherwise the
    /// entities of its child supernodes.
    static ordalis::CodeEntityList entitiesToPlace(const Supernode& supernode);

    std::unique_ptr<ProjectHierarchyToCodeEntityConverter> m_hierarchyToCodeEntityConverter;
    std::unique_ptr<CodeEntityToSupernodeConverter> m_codeEntityToSupernodeConverter;
    std::unique_ptr<GraphConverter> m_graphConverter;
    std::unique_ptr<CodeEntityPlacingStrategy> m_positioningStrategy;
    std::unique_ptr<SupernodeToGraphViewModelConverter> m_supernodeToGraphViewModelConverter;
};

} // namespace pelidor
