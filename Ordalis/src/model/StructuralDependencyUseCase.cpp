#include <ordalis/model/StructuralDependencyUseCase.h>

#include "model/RecordSupport.h"

namespace ordalis {

namespace {

constexpr RawValueTable<StructuralDependencyUseCase, 5> rawValues = {{
    {StructuralDependencyUseCase::localVariable, "localVariable"},
    {StructuralDependencyUseCase::methodParameter, "methodParameter"},
    {StructuralDependencyUseCase::methodCall, "methodCall"},
    {StructuralDependencyUseCase::genericParameter, "genericParameter"},
    {StructuralDependencyUseCase::cast, "cast"},
}};

} // namespace

std::string_view rawValue(StructuralDependencyUseCase useCase) {
    return rawValueIn(rawValues, useCase);
}

std::optional<StructuralDependencyUseCase>
structuralDependencyUseCaseFromRawValue(std::string_view rawValue) {
    return caseIn(rawValues, rawValue);
}

} // namespace ordalis
