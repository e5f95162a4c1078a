#pragma once

#include "Ordalis/analysis/VisitorTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace ordalis::testing {

/// One row of a visit table: a snippet (analysed as /project/A.swift) and the dump of the
/// visitor's raw entity list that it must give, with no error reported.
struct VisitCase {
    const char* name;
    std::string source;
    std::string expected;
};

template <std::size_t N> void expectVisits(const VisitCase (&cases)[N]) {
    for (const VisitCase& c : cases) {
        SCOPED_TRACE(c.name);
        const VisitorRun run = runVisitor(c.source);
        EXPECT_EQ(dump(run.entities), c.expected);
        EXPECT_TRUE(run.errors.empty());
    }
}

} // namespace ordalis::testing
