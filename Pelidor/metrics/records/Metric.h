#pragma once

#include <ordalis/support/JsonError.h>
#include <ordalis/support/Result.h>

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>

namespace pelidor {

/// One named value of a metric set: a number, a text, both or neither.
struct Metric {
    /// Display name (a localised text).
    std::string name;
    /// Explanatory text shown with the value.
    std::string description;
    /// Absent for a metric that carries only text.
    std::optional<double> value;
    /// Absent for a purely numeric metric.
    std::optional<std::string> textValue;

    /// {"name", "description", "value" when present, "textValue" when present}. A non-finite
    /// value fails (JSON cannot hold it); it is never written as null.
    ordalis::Result<nlohmann::json, ordalis::JsonError> toJson() const;
    /// Reads the form above; "name" and "description" are required, unknown keys ignored. Never
    /// throws; `codingPath` leads the path of an error.
    static ordalis::Result<Metric, ordalis::JsonError> fromJson(const nlohmann::json& json,
                                                                const std::string& codingPath = {});

    /// All four fields equal; values compare as floating-point numbers.
    friend bool operator==(const Metric&, const Metric&) = default;
};

} // namespace pelidor
