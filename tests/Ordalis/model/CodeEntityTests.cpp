#include "ordalis/CodeEntity.h"

#include <gtest/gtest.h>

using namespace ordalis;

TEST(CodeEntity, DescriptionListsDependenciesWithLocations)
{
    auto foo = CodeEntity::make(
        "Foo", CodeEntityType::class_, "Foo.swift",
        {DependencyConnection("Foo", "Bar", StructuralDependencyType::inheritance(),
                              Location("Foo.swift", 3))});
    EXPECT_EQ(foo->description(), "\nName: Foo, Type: class, Filename: Foo.swift\nDependencies: "
                                  "\n- in Foo.swift, on line 3 - Bar: inheritance");
}
