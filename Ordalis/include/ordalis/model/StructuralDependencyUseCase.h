#pragma once

#include <ordalis/support/Export.h>

#include <optional>
#include <string_view>

namespace ordalis {

/// How a type is used by the construct that names it. The raw value of a case is its name.
enum class StructuralDependencyUseCase {
    localVariable,
    methodParameter,
    methodCall,
    genericParameter,
    cast,
};

/// The case name: "localVariable", "methodParameter", "methodCall", "genericParameter", "cast".
ORDALIS_EXPORT std::string_view rawValue(StructuralDependencyUseCase useCase);

/// The case whose raw value is exactly `rawValue` (case-sensitive); nothing for any other text.
ORDALIS_EXPORT std::optional<StructuralDependencyUseCase>
structuralDependencyUseCaseFromRawValue(std::string_view rawValue);

} // namespace ordalis
