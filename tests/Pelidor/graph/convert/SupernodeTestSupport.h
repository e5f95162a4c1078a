#pragma once

#include "graph/convert/Supernode.h"
#include "Pelidor/graph/layout/LayoutTestSupport.h"

#include <memory>
#include <string>
#include <vector>

namespace pelidor::testing {

/// A supernode named `name` below `parent` (appended to its children), or a module when
/// `parent` is null; its entity is a fresh entity without dependencies whose file name is the
/// supernode's path. Not placed yet.
inline SupernodePtr addSupernode(const SupernodePtr& parent, const std::string& name,
                                 SupernodeType type, ordalis::CodeEntityList childEntities = {},
                                 std::shared_ptr<ordalis::CodeEntity> codeEntity = nullptr) {
    std::string path = parent ? parent->path + "/" + name : name;
    std::int64_t level = parent ? parent->hierarchyLevel + 1 : 1;
    if (!codeEntity)
        codeEntity = makeEntity(name, {}, path);
    auto supernode =
        std::make_shared<Supernode>(std::move(codeEntity), std::move(childEntities), parent, type,
                                    std::nullopt, level, path, std::vector<SupernodePtr>{});
    if (parent)
        parent->childSupernodes.push_back(supernode);
    return supernode;
}

} // namespace pelidor::testing
