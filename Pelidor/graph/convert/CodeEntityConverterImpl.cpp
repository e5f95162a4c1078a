#include "graph/convert/CodeEntityConverterImpl.h"

#include "graph/layout/DFSCycleRemovingStrategy.h"
#include "graph/layout/GraphConverterImpl.h"
#include "graph/layout/SimplePlacingStrategy.h"

#include <ordalis/model/CodeEntity.h>

#include <vector>

namespace pelidor {

CodeEntityConverterImpl::CodeEntityConverterImpl()
    : CodeEntityConverterImpl(
          std::make_unique<GraphConverterImpl>(),
          std::make_unique<SimplePlacingStrategy>(std::make_unique<DFSCycleRemovingStrategy>())) {}

CodeEntityConverterImpl::CodeEntityConverterImpl(
    std::unique_ptr<GraphConverter> graphConverter,
    std::unique_ptr<CodeEntityPlacingStrategy> placingStrategy)
    : m_graphConverter(std::move(graphConverter))
    , m_placingStrategy(std::move(placingStrategy)) {}

void CodeEntityConverterImpl::placeRecursively(Supernode& supernode) {
    // A work list instead of recursion: hierarchies can nest deeply.
    std::vector<Supernode*> pending = {&supernode};
    while (!pending.empty()) {
        Supernode* current = pending.back();
        pending.pop_back();
        place(*current);
        const auto& children = current->childSupernodes;
        for (auto child = children.rbegin(); child != children.rend(); ++child)
            pending.push_back(child->get());
    }
}

void CodeEntityConverterImpl::place(Supernode& supernode) {
    ordalis::CodeEntityList children;
    if (supernode.type == SupernodeType::sourcefile) {
        children = supernode.childEntities;
    } else {
        for (const auto& child : supernode.childSupernodes)
            children.push_back(child->codeEntity);
    }
    auto graph = m_graphConverter->convert(children);
    supernode.childPositioning = m_placingStrategy->positions(m_placingStrategy->levelize(graph));
}

} // namespace pelidor
