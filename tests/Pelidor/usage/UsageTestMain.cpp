/*
 * Registers the Qt core environment with gtest during static initialisation.
 */
#include "QuenmarkApi/QtCoreTestEnvironment.h"

namespace {

[[maybe_unused]] testing::Environment* const environment = testing::AddGlobalTestEnvironment(
    new quenmarkapi::test::QtCoreTestEnvironment("pelidor_usage_tests"));

} // namespace
