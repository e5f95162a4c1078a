/*
 * Counts the groups, source files and entities below a node and packs the counts as radar-chart
 * metric sets. metricSets serves one node and raises the running maxima; projectWideMetricSet
 * turns those maxima into a set of its own, so it must be called after the nodes have been
 * through. The maxima stay in the factory from one calculation to the next until
 * resetProjectMaxima clears them. Nothing here locks, so calls on one factory must not overlap.
 */
#include "metrics/factories/ContentFactory.h"

#include "metrics/records/RadarChartRepresentableMetricSet.h"
#include "support/ColorText.h"
#include "support/Localization.h"

#include <algorithm>

namespace pelidor {

namespace {

std::vector<std::string> hexStrings(const std::array<RgbColor, 3>& colors) {
    std::vector<std::string> texts;
    for (const auto& color : colors)
        texts.push_back(hexString(color));
    return texts;
}

} // namespace

// Colours go by row: the first, green, belongs to the direct row or the single project row, and
// the second, red, to the total row.
const std::array<RgbColor, 3>& ContentFactory::borderColors() {
    static constexpr std::array<RgbColor, 3> colors{
        RgbColor{0.0, 1.0, 0.0, 1.0}, RgbColor{1.0, 0.0, 0.0, 1.0}, RgbColor{0.0, 0.0, 1.0, 1.0}};
    return colors;
}

const std::array<RgbColor, 3>& ContentFactory::fillColors() {
    static constexpr std::array<RgbColor, 3> colors{
        RgbColor{0.0, 1.0, 0.0, 0.8}, RgbColor{1.0, 0.0, 0.0, 0.4}, RgbColor{0.0, 0.0, 1.0, 0.4}};
    return colors;
}

// The texts are looked up once here and reused for every set this factory makes. The axis labels
// must stay in the order groups, files, entities, because row lays out its metrics in that order
// and the chart matches them by position.
ContentFactory::ContentFactory()
    : m_directSubgroups{tr("metric_direct_subgroups_name"),
                        tr("metric_direct_subgroups_description")}
    , m_totalSubgroups{tr("metric_total_subgroups_name"), tr("metric_total_subgroups_description")}
    , m_directSubfiles{tr("metric_direct_subfiles_name"), tr("metric_direct_subfiles_description")}
    , m_totalSubfiles{tr("metric_total_subfiles_name"), tr("metric_total_subfiles_description")}
    , m_directEntities{tr("metric_direct_subentities_name"),
                       tr("metric_direct_subentities_description")}
    , m_totalEntities{tr("metric_total_subentities_name"),
                      tr("metric_total_subentities_description")}
    , m_projectMaxSubgroups{tr("metric_project_max_total_subgroups_name"),
                            tr("metric_project_max_total_subgroups_description")}
    , m_projectMaxSubfiles{tr("metric_project_max_total_subfiles_name"),
                           tr("metric_project_max_total_subfiles_description")}
    , m_projectMaxEntities{tr("metric_project_max_total_subentities_name"),
                           tr("metric_project_max_total_subentities_description")}
    , m_radarChartTitle(tr("metric_content_chart_title"))
    , m_axisLabels{tr("metric_content_chart_label_groups"), tr("metric_content_chart_label_files"),
                   tr("metric_content_chart_label_entities")}
    , m_legendProject(tr("metric_content_chart_legend_project"))
    , m_legendDirect(tr("metric_content_chart_legend_direct"))
    , m_legendTotal(tr("metric_content_chart_legend_total"))
    , m_borderHexValues(hexStrings(borderColors()))
    , m_fillHexValues(hexStrings(fillColors())) {}

// A count of zero is passed on as 0.0, not left out: the chart converter skips a metric without a
// value, which would shift the later ones to the wrong axis.
std::vector<Metric> ContentFactory::row(const Counts& counts, const Texts& groups,
                                        const Texts& files, const Texts& entities) const {
    return {Metric{groups.name, groups.description, double(counts.groups), std::nullopt},
            Metric{files.name, files.description, double(counts.files), std::nullopt},
            Metric{entities.name, entities.description, double(counts.entities), std::nullopt}};
}

std::vector<MetricSetPtr> ContentFactory::metricSets(std::size_t nodeIndex,
                                                     const GraphSnapshot& graph) {
    const auto& nodes = graph.nodes();
    // Entities get no content set and leave the maxima as they are.
    if (nodes[nodeIndex].type == NodeType::entity)
        return {};
    auto count = [&](Counts& counts, std::size_t index) {
        const auto& node = nodes[index];
        switch (node.type) {
        case NodeType::group:
            ++counts.groups;
            break;
        case NodeType::sourceFile:
            ++counts.files;
            break;
        case NodeType::entity:
            // An entity moved to a framework is not counted itself, but nodes below it still enter
            // the total, since they are visited separately.
            counts.entities += node.isMovedToFramework ? 0 : 1;
            break;
        // A module adds nothing to the counts, yet the nodes below it still enter the total.
        case NodeType::module:
            break;
        }
    };
    // A node holding one group with two files in it has direct counts 1, 0, 0 and total counts 1,
    // 2, 0 (groups, files, entities).
    Counts direct;
    Counts total;
    for (const std::size_t child : nodes[nodeIndex].subNodes)
        count(direct, child);
    for (const std::size_t descendant : graph.descendants(nodeIndex))
        count(total, descendant);
    // Totals are enough for the maxima: each direct sub-node is also a descendant, so no direct
    // count can exceed its total.
    m_maxGroups = std::max(m_maxGroups, total.groups);
    m_maxFiles = std::max(m_maxFiles, total.files);
    m_maxEntities = std::max(m_maxEntities, total.entities);

    return {std::make_shared<const RadarChartRepresentableMetricSet>(
        identifier, MetricSetSortIndex::contentAll, m_radarChartTitle,
        std::vector<std::vector<Metric>>{
            row(direct, m_directSubgroups, m_directSubfiles, m_directEntities),
            row(total, m_totalSubgroups, m_totalSubfiles, m_totalEntities)},
        m_axisLabels, std::vector<std::string>{m_legendDirect, m_legendTotal}, m_borderHexValues,
        m_fillHexValues)};
}

MetricSetPtr ContentFactory::projectWideMetricSet() {
    const Counts maxima{m_maxGroups, m_maxFiles, m_maxEntities};
    return std::make_shared<const RadarChartRepresentableMetricSet>(
        identifier, MetricSetSortIndex::content, m_radarChartTitle,
        std::vector<std::vector<Metric>>{
            row(maxima, m_projectMaxSubgroups, m_projectMaxSubfiles, m_projectMaxEntities)},
        m_axisLabels, std::vector<std::string>{m_legendProject}, m_borderHexValues,
        m_fillHexValues);
}

void ContentFactory::resetProjectMaxima() {
    m_maxGroups = 0;
    m_maxFiles = 0;
    m_maxEntities = 0;
}

} // namespace pelidor
