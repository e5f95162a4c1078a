/*
 * Converts dependency use cases to their raw strings and back by a linear search of one shared
 * table, which keeps both directions in step. Text must match exactly, including case.
 */
#include "ordalis/StructuralDependencyUseCase.h"

#include <array>
#include <utility>

namespace ordalis {

namespace {

constexpr std::array<std::pair<StructuralDependencyUseCase, std::string_view>, 5> rawValues = {{
    {StructuralDependencyUseCase::localVariable, "localVariable"},
    {StructuralDependencyUseCase::methodParameter, "methodParameter"},
    {StructuralDependencyUseCase::methodCall, "methodCall"},
    {StructuralDependencyUseCase::genericParameter, "genericParameter"},
    {StructuralDependencyUseCase::cast, "cast"},
}};

} // namespace

std::string_view rawValue(StructuralDependencyUseCase useCase) {
    for (const auto& [value, raw] : rawValues) {
        if (value == useCase)
            return raw;
    }
    // A use case without a table row ends here with an empty view; the reverse lookup reports
    // unknown text as nullopt instead.
    return {};
}

std::optional<StructuralDependencyUseCase>
structuralDependencyUseCaseFromRawValue(std::string_view rawValue) {
    for (const auto& [value, raw] : rawValues) {
        if (raw == rawValue)
            return value;
    }
    return std::nullopt;
}

} // namespace ordalis
