#pragma once

#include <quenmarkapi/FrameworksPhaseReport.h>
#include <quenmarkapi/MetricsPhaseReport.h>
#include <quenmarkapi/PositioningPhaseReport.h>
#include <quenmarkapi/RecordCoding.h>
#include <quenmarkapi/SourceAnalysisPhaseReport.h>
#include <quenmarkapi/UserMetricData.h>
#include <quenmarkapi/VisualizationPhaseReport.h>

#include <array>
#include <optional>
#include <string>

namespace quenmarkapi {

/// The usage report: one completed run and the machine it ran on. Written with its members in
/// table order; read strictly (every member present, not null, of its type).
struct MetricsData {
    /// "debug" or "release"; compared and hashed by its raw value.
    class BuildType {
    public:
        enum class Case { debug, release };

        constexpr BuildType(Case value = Case::release)
            : m_case(value) {}

        static constexpr std::array<Case, 2> allCases() { return {Case::debug, Case::release}; }
        /// Exactly "debug" or "release"; any other text (also "Release") is none.
        static std::optional<BuildType> fromRawValue(const std::string& text) {
            if (text == "debug")
                return BuildType(Case::debug);
            if (text == "release")
                return BuildType(Case::release);
            return std::nullopt;
        }
        std::string toRawValue() const { return m_case == Case::debug ? "debug" : "release"; }
        Case value() const { return m_case; }
        bool operator==(const BuildType&) const = default;

    private:
        Case m_case;
    };

    std::string version;
    BuildType buildType;
    UserMetricData userMetric;
    SourceAnalysisPhaseReport sourceAnalysisMetric;
    VisualizationPhaseReport visualizationPhaseMetric;
    PositioningPhaseReport positioningPhaseMetric;
    FrameworksPhaseReport frameworksPhaseMetric;
    MetricsPhaseReport metricsPhaseMetric;

    static constexpr auto fields() {
        return std::tuple(field("version", &MetricsData::version),
                          field("buildType", &MetricsData::buildType),
                          field("userMetric", &MetricsData::userMetric),
                          field("sourceAnalysisMetric", &MetricsData::sourceAnalysisMetric),
                          field("visualizationPhaseMetric", &MetricsData::visualizationPhaseMetric),
                          field("positioningPhaseMetric", &MetricsData::positioningPhaseMetric),
                          field("frameworksPhaseMetric", &MetricsData::frameworksPhaseMetric),
                          field("metricsPhaseMetric", &MetricsData::metricsPhaseMetric));
    }
};

} // namespace quenmarkapi

template <> struct std::hash<quenmarkapi::MetricsData::BuildType> {
    std::size_t operator()(const quenmarkapi::MetricsData::BuildType& type) const {
        return std::hash<std::string>()(type.toRawValue());
    }
};
