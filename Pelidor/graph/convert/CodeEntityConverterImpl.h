#pragma once

#include "graph/convert/CodeEntityConverter.h"
#include "graph/layout/CodeEntityPlacingStrategy.h"
#include "graph/layout/GraphConverter.h"

#include <memory>

namespace pelidor {

/// Made anew for each analysis run and used by one thread at a time.
class CodeEntityConverterImpl final : public CodeEntityConverter {
public:
    /// Builds the graphs with a `GraphConverterImpl` and places them with a
    /// `SimplePlacingStrategy` over a `DFSCycleRemovingStrategy`.
    CodeEntityConverterImpl();
    CodeEntityConverterImpl(std::unique_ptr<GraphConverter> graphConverter,
                            std::unique_ptr<CodeEntityPlacingStrategy> placingStrategy);

    /// Supernodes are placed in pre-order: `supernode` first, then each child's subtree in order.
    void placeRecursively(Supernode& supernode) override;

private:
    void place(Supernode& supernode);

    std::unique_ptr<GraphConverter> m_graphConverter;
    std::unique_ptr<CodeEntityPlacingStrategy> m_placingStrategy;
};

} // namespace pelidor
