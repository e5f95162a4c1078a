/*
 * Helpers shared by the model tests, which reduce lists to names for easy comparison and check
 * failed reads.
 */
#pragma once

#include <ordalis/model/CodeEntity.h>
#include <ordalis/model/Node.h>
#include <ordalis/support/JsonError.h>
#include <ordalis/support/Result.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ordalis::testing {

// Keeps list order and duplicates; the list must hold no null nodes.
inline std::vector<std::string> names(const NodeList& nodes) {
    std::vector<std::string> result;
    for (const auto& node : nodes)
        result.push_back(node->value().name());
    return result;
}

inline std::vector<std::string> names(const CodeEntityList& entities) {
    std::vector<std::string> result;
    for (const auto& entity : entities)
        result.push_back(entity->name());
    return result;
}

/// A reading failed with `kind` at `path`.
template <typename T>
void expectJsonError(const Result<T, JsonError>& result, JsonError::Kind kind, const char* path) {
    // Leaves this helper before error() is asked of a success; the calling test carries on with
    // its next row.
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error().kind, kind) << result.error().description();
    EXPECT_EQ(result.error().codingPath, path);
}

} // namespace ordalis::testing
