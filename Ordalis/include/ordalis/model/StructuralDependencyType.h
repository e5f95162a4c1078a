#pragma once

#include <ordalis/model/StructuralDependencyUseCase.h>
#include <ordalis/support/Export.h>
#include <ordalis/support/JsonError.h>
#include <ordalis/support/Result.h>

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace ordalis {

/// The kind of a structural dependency: a tagged value whose payload depends on `kind`.
/// `inheritance` and `unknown` carry nothing; `aggregation` carries `name` (the stored property
/// holding the type); `use` carries `in` (the use case) and `name` (the construct using the
/// type). Payload fields of other cases are ignored by every operation. A value record.
struct ORDALIS_EXPORT StructuralDependencyType {
    /// The cases, numbered 0 to 3 in this order (the number is the JSON "rawValue").
    enum class Case { inheritance, aggregation, use, unknown };

    /// The JSON keys of the variant.
    struct Key {
        static constexpr std::string_view rawValue = "rawValue";
        static constexpr std::string_view useCase = "useCase";
        static constexpr std::string_view associatedValue = "associatedValue";
    };

    /// Reading errors of the variant itself; reported as `JsonError::Kind::unknownValue`.
    enum class CodingError { unknownValue };

    Case kind = Case::unknown;
    std::string name; ///< aggregation, use
    StructuralDependencyUseCase in = StructuralDependencyUseCase::localVariable; ///< use only

    static StructuralDependencyType inheritance();
    static StructuralDependencyType aggregation(std::string name);
    static StructuralDependencyType use(StructuralDependencyUseCase in, std::string name);
    static StructuralDependencyType unknown();

    /// The case number: inheritance 0, aggregation 1, use 2, unknown 3.
    int number() const;

    /// "inheritance", "unknown", `aggregation(name: "n")` or
    /// `use(in: Ordalis.StructuralDependencyUseCase.<case>, name: "n")`; quotes and backslashes
    /// inside the name are escaped with a backslash.
    std::string description() const;

    /// Same case, and for aggregation equal names, for use the same use case and equal names.
    bool operator==(const StructuralDependencyType& other) const;
    /// Agrees with `==`.
    std::size_t hash() const;

    /// {"rawValue": n}, plus "associatedValue" for aggregation and use, "useCase" for use.
    nlohmann::json toJson() const;
    /// Reads the object written by `toJson`. A "rawValue" outside 0 to 3 is `unknownValue`;
    /// other faults are key not found, type mismatch or data corrupted. Never throws.
    static Result<StructuralDependencyType, JsonError> fromJson(const nlohmann::json& json,
                                                                const std::string& codingPath = {});
    static Result<StructuralDependencyType, JsonError> fromJsonText(std::string_view text);

    /// The `JsonError` kind a `CodingError` is reported as.
    static JsonError::Kind jsonErrorKind(CodingError error);
};

} // namespace ordalis

template <> struct std::hash<ordalis::StructuralDependencyType> {
    std::size_t operator()(const ordalis::StructuralDependencyType& value) const {
        return value.hash();
    }
};
