/*
 * Translates metrics, metric sets, node entries and the whole view model to JSON and back. The
 * larger coders call the smaller ones: a model encodes its nodes, a node its sets, a set its
 * metrics, and the coding path grows on the way down so that an error can name the exact element.
 * Decoding descends the same way, reading one field or array item at a time. Failures travel as
 * exceptions through all these levels, so no partly filled record is returned.
 */
#include "metrics/records/MetricsJsonCoding.h"

#include "graph/model/GraphJsonCoding.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <utility>

namespace pelidor::metricsjson {

using graphjson::childPath;
using graphjson::finite;
using ordalis::JsonDecoder;
using ordalis::JsonError;

namespace {

// Gives the path of one list element: key "metrics" and index 2 end in "metrics[2]". Indexes count
// from zero, as in the JSON array.
std::string itemPath(const std::string& path, std::string_view key, std::size_t index) {
    return childPath(path, key) + "[" + std::to_string(index) + "]";
}

// Text that names no node type ends in an error quoting it. The dereference at the end relies on
// fail not returning.
NodeType decodeNodeType(const JsonDecoder& decoder) {
    const std::string text = decoder.string();
    const auto type = nodeTypeFromRawValue(text);
    if (!type)
        decoder.fail(JsonError::Kind::dataCorrupted, "\"" + text + "\" is not a node type");
    return *type;
}

// Checks the raw integer before it becomes an enum value: 7 gives ccdAll, while 8 or -1 ends in
// the error. Here too fail must not return, since index would be empty.
MetricSetSortIndex decodeSortIndex(const JsonDecoder& decoder) {
    const std::int64_t raw = decoder.integer();
    const auto index = metricSetSortIndexFromRawValue(raw);
    if (!index)
        decoder.fail(JsonError::Kind::dataCorrupted,
                     std::to_string(raw) + " is not a sort index (0 to 7)");
    return *index;
}

} // namespace

// An unset value or textValue leaves its key out instead of writing null; decodeMetric accepts
// that because it reads both as optional fields. The number passes through finite, since JSON
// cannot express NaN or infinity.
nlohmann::json encodeMetric(const Metric& metric, const std::string& path) {
    nlohmann::json object;
    object["name"] = metric.name;
    object["description"] = metric.description;
    if (metric.value)
        object["value"] = finite(*metric.value, path, "value");
    if (metric.textValue)
        object["textValue"] = *metric.textValue;
    return object;
}

// Name and description are required. The other two keys may be missing, and the members then stay
// unset, which mirrors what encodeMetric leaves out.
Metric decodeMetric(const JsonDecoder& decoder) {
    decoder.requireObject();
    Metric metric;
    metric.name = decoder.field("name").string();
    metric.description = decoder.field("description").string();
    if (const auto value = decoder.optionalField("value"))
        metric.value = value->number();
    if (const auto text = decoder.optionalField("textValue"))
        metric.textValue = text->string();
    return metric;
}

std::vector<Metric> decodeMetrics(const JsonDecoder& decoder) {
    std::vector<Metric> metrics;
    for (const auto& item : decoder.array())
        metrics.push_back(decodeMetric(item));
    return metrics;
}

std::vector<std::string> decodeStrings(const JsonDecoder& decoder) {
    std::vector<std::string> strings;
    for (const auto& item : decoder.array())
        strings.push_back(item.string());
    return strings;
}

nlohmann::json encodeMetricSet(const MetricSet& set, const std::string& path) {
    nlohmann::json object;
    object["identifier"] = set.identifier();
    object["calculationDate"] =
        finite(set.calculationDate().secondsSinceReferenceDate, path, "calculationDate");
    object["sortIndex"] = rawValue(set.sortIndex());
    // Starts as an array because a default-constructed json is null: a set without metrics must
    // write [], the form decodeMetrics iterates over.
    nlohmann::json metrics = nlohmann::json::array();
    for (std::size_t i = 0; i < set.metrics().size(); ++i)
        metrics.push_back(encodeMetric(set.metrics()[i], itemPath(path, "metrics", i)));
    object["metrics"] = std::move(metrics);
    return object;
}

// Shared by decodeMetricSet and the radar-chart reader, so both read the base keys under the same
// checks. A change to a key here must be matched in encodeMetricSet.
MetricSetFields decodeMetricSetFields(const JsonDecoder& decoder) {
    decoder.requireObject();
    MetricSetFields fields;
    fields.identifier = decoder.field("identifier").string();
    fields.calculationDate = Date{decoder.field("calculationDate").number()};
    fields.sortIndex = decodeSortIndex(decoder.field("sortIndex"));
    fields.metrics = decodeMetrics(decoder.field("metrics"));
    return fields;
}

MetricSetPtr decodeMetricSet(const JsonDecoder& decoder) {
    MetricSetFields fields = decodeMetricSetFields(decoder);
    return std::make_shared<const MetricSet>(std::move(fields.identifier), fields.calculationDate,
                                             fields.sortIndex, std::move(fields.metrics));
}

// A null pointer has no JSON form. It ends the encoding with an error at its index instead of
// being skipped, which would shift the later sets, and the check has to come before the
// dereference.
nlohmann::json encodeMetricSets(const std::vector<MetricSetPtr>& sets, const std::string& path) {
    nlohmann::json array = nlohmann::json::array();
    for (std::size_t i = 0; i < sets.size(); ++i) {
        if (!sets[i])
            throw JsonError{JsonError::Kind::invalidValue, path + "[" + std::to_string(i) + "]",
                            "no metric set"};
        array.push_back(encodeMetricSet(*sets[i], path + "[" + std::to_string(i) + "]"));
    }
    return array;
}

std::vector<MetricSetPtr> decodeMetricSets(const JsonDecoder& decoder) {
    std::vector<MetricSetPtr> sets;
    for (const auto& item : decoder.array())
        sets.push_back(decodeMetricSet(item));
    return sets;
}

nlohmann::json encodeNodeInformation(const NodeInformationViewModel& node,
                                     const std::string& path) {
    nlohmann::json object;
    object["nodeID"] = graphjson::encodeIdentifier(node.nodeID);
    object["nodeType"] = std::string(rawValue(node.nodeType));
    object["metricSets"] = encodeMetricSets(node.metricSets, childPath(path, "metricSets"));
    return object;
}

// The sets come back as plain MetricSet objects even where a radar-chart set was encoded, because
// encodeMetricSet writes the base fields alone.
NodeInformationViewModel decodeNodeInformation(const JsonDecoder& decoder) {
    decoder.requireObject();
    NodeInformationViewModel node;
    node.nodeID = graphjson::decodeIdentifier(decoder.field("nodeID"));
    node.nodeType = decodeNodeType(decoder.field("nodeType"));
    node.metricSets = decodeMetricSets(decoder.field("metricSets"));
    return node;
}

// Both lists are written even when empty, as decodeInformationViewModel requires both keys. The
// second node gets a path ending in "nodeInformation[1]", which its metric sets extend further.
nlohmann::json encodeInformationViewModel(const InformationViewModel& model,
                                          const std::string& path) {
    nlohmann::json nodes = nlohmann::json::array();
    for (std::size_t i = 0; i < model.nodeInformation.size(); ++i)
        nodes.push_back(
            encodeNodeInformation(model.nodeInformation[i], itemPath(path, "nodeInformation", i)));
    nlohmann::json object;
    object["nodeInformation"] = std::move(nodes);
    object["projectWideMetricSets"] =
        encodeMetricSets(model.projectWideMetricSets, childPath(path, "projectWideMetricSets"));
    return object;
}

InformationViewModel decodeInformationViewModel(const JsonDecoder& decoder) {
    decoder.requireObject();
    InformationViewModel model;
    for (const auto& item : decoder.field("nodeInformation").array())
        model.nodeInformation.push_back(decodeNodeInformation(item));
    model.projectWideMetricSets = decodeMetricSets(decoder.field("projectWideMetricSets"));
    return model;
}

} // namespace pelidor::metricsjson
