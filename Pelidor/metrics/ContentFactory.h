#pragma once

#include "metrics/MetricFactory.h"
#include "support/RgbColor.h"

#include <array>
#include <cstdint>
#include <string>

namespace pelidor {

/// Content metrics: for every module, group and source-file node the groups, source files and
/// entities directly inside it and anywhere below it (entities moved into a framework left out,
/// modules below not counted but their contents are), as a radar-chart set "ContentFactory" of
/// sort index `contentAll` with a direct and a total row. The project-wide set (sort index
/// `content`) holds the largest totals seen. Entities get no set. Texts are looked up when the
/// factory is made.
class ContentFactory final : public MetricFactory {
public:
    static constexpr const char* identifier = "ContentFactory";

    ContentFactory();

    std::vector<MetricSetPtr> metricSets(std::size_t nodeIndex,
                                         const GraphSnapshot& graph) override;
    MetricSetPtr projectWideMetricSet() override;
    void resetProjectMaxima() override;
    bool readsEdges() const override { return false; }

    std::int64_t projectMaximumTotalSubgroups() const { return m_maxGroups; }
    std::int64_t projectMaximumTotalSubfiles() const { return m_maxFiles; }
    std::int64_t projectMaximumTotalEntities() const { return m_maxEntities; }

    /// Green, red, blue; the fills with alpha 0.8, 0.4, 0.4.
    static const std::array<RgbColor, 3>& borderColors();
    static const std::array<RgbColor, 3>& fillColors();

private:
    struct Texts {
        std::string name;
        std::string description;
    };
    struct Counts {
        std::int64_t groups = 0;
        std::int64_t files = 0;
        std::int64_t entities = 0;
    };

    std::vector<Metric> row(const Counts& counts, const Texts& groups, const Texts& files,
                            const Texts& entities) const;

    Texts m_directSubgroups, m_totalSubgroups, m_directSubfiles, m_totalSubfiles;
    Texts m_directEntities, m_totalEntities;
    Texts m_projectMaxSubgroups, m_projectMaxSubfiles, m_projectMaxEntities;
    std::string m_radarChartTitle;
    std::vector<std::string> m_axisLabels;
    std::string m_legendProject, m_legendDirect, m_legendTotal;
    std::vector<std::string> m_borderHexValues, m_fillHexValues;
    std::int64_t m_maxGroups = 0;
    std::int64_t m_maxFiles = 0;
    std::int64_t m_maxEntities = 0;
};

} // namespace pelidor
