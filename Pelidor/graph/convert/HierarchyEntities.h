#pragma once

#include <ordalis/model/CodeEntity.h>

#include <cstddef>
#include <vector>

namespace pelidor {

/// The hierarchy entities of a project and, at the same index, the number of connections each
/// stands for. A container sums up every connection below it, so the full lists would repeat each
/// connection once per level; an entity keeps only the first connection of each dependency name
/// (byte for byte), which is all the layout and the edges read, and the full number is kept here.
struct HierarchyEntities {
    ordalis::CodeEntityList entities;
    std::vector<std::size_t> connectionCounts;
};

} // namespace pelidor
