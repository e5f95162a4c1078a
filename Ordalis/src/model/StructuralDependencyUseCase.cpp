/*
 * Translates use cases to their strings and back through a single table, so both directions stay
 * in agreement.
 */
#include <ordalis/model/StructuralDependencyUseCase.h>

#include <ordalis/support/RawValueTable.h>

namespace ordalis {

namespace {

// These strings appear in JSON and descriptions and feed the type's hash; renaming one makes JSON
// already written with it unreadable.
constexpr RawValueTable<StructuralDependencyUseCase, 5> rawValues = {{{
    {StructuralDependencyUseCase::localVariable, "localVariable"},
    {StructuralDependencyUseCase::methodParameter, "methodParameter"},
    {StructuralDependencyUseCase::methodCall, "methodCall"},
    {StructuralDependencyUseCase::genericParameter, "genericParameter"},
    {StructuralDependencyUseCase::cast, "cast"},
}}};

} // namespace

std::string_view rawValue(StructuralDependencyUseCase useCase) {
    return rawValues.rawValue(useCase);
}

std::optional<StructuralDependencyUseCase>
structuralDependencyUseCaseFromRawValue(std::string_view rawValue) {
    return rawValues.value(rawValue);
}

} // namespace ordalis
