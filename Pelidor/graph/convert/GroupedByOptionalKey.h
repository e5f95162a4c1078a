#pragma once

#include <ordalis/model/CodeEntity.h>
#include <ordalis/support/CanonicalString.h>

#include <string>
#include <unordered_map>

namespace pelidor {

/// Entities by file name (canonical keys), each list in the order of the input.
using EntitiesByFilename = std::unordered_map<std::string, ordalis::CodeEntityList,
                                              ordalis::CanonicalHash, ordalis::CanonicalEqual>;

/// The entities grouped by `filename`; entities without a filename are listed under "".
EntitiesByFilename groupedByOptionalKey(const ordalis::CodeEntityList& entities);

} // namespace pelidor
