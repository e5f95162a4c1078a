/*
 * Converts a single metric to and from JSON by delegating to the metrics coding functions, and
 * returns either the converted value or a `JsonError` to the caller.
 */
#include "metrics/records/Metric.h"

#include "graph/model/GraphJsonCoding.h"
#include "metrics/records/MetricsJsonCoding.h"

namespace pelidor {

ordalis::Result<nlohmann::json, ordalis::JsonError> Metric::toJson() const {
    return graphjson::catchingEncode([this] { return metricsjson::encodeMetric(*this, ""); });
}

ordalis::Result<Metric, ordalis::JsonError> Metric::fromJson(const nlohmann::json& json,
                                                             const std::string& codingPath) {
    return graphjson::decodeAt(json, codingPath, metricsjson::decodeMetric);
}

} // namespace pelidor
