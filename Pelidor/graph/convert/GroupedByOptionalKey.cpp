/*
 * A single pass appends shared pointers, so the table keeps the entities alive without copying
 * them.
 */
#include "graph/convert/GroupedByOptionalKey.h"

namespace pelidor {

EntitiesByFilename groupedByOptionalKey(const ordalis::CodeEntityList& entities) {
    EntitiesByFilename table;
    for (const auto& entity : entities)
        table[entity->filename().value_or(std::string())].push_back(entity);
    return table;
}

} // namespace pelidor
