#pragma once

#include <ordalis/support/Export.h>

#include <optional>
#include <string_view>

namespace ordalis {

/// The kind of declaration a code entity stands for. The raw value of a case is its Swift name;
/// the C++ names of the cases that are C++ keywords carry a trailing underscore.
enum class CodeEntityType {
    class_,    ///< "class"
    protocol,  ///< "protocol"
    struct_,   ///< "struct"
    typealias, ///< "typealias"
    enum_,     ///< "enum"
    unknown,   ///< "unknown": placeholders and the top-level entity, kind not known
};

/// "class", "protocol", "struct", "typealias", "enum" or "unknown".
ORDALIS_EXPORT std::string_view rawValue(CodeEntityType type);

/// The case whose raw value is exactly `rawValue` (case-sensitive, so "Class" gives nothing).
ORDALIS_EXPORT std::optional<CodeEntityType> codeEntityTypeFromRawValue(std::string_view rawValue);

} // namespace ordalis
