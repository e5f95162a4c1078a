// Feeds arbitrary bytes to the metrics readers. A view model that reads must write, read back
// equal, and survive a merge with itself; a set read directly as a radar-chart set must convert
// to chart data.
#include "metrics/chart/MetricSetToChartDataConverterImpl.h"
#include "metrics/records/InformationViewModel.h"
#include "metrics/records/RadarChartRepresentableMetricSet.h"

#include <ordalis/support/JsonCoding.h>

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto parsed = ordalis::parseJson(text);
    if (!parsed.ok())
        return 0;
    if (const auto radar = pelidor::RadarChartRepresentableMetricSet::fromJson(*parsed); radar.ok())
        pelidor::MetricSetToChartDataConverterImpl().convert(**radar);
    const auto model = pelidor::InformationViewModel::fromJson(*parsed);
    if (!model.ok())
        return 0;
    const auto written = model->toJsonText();
    if (!written.ok())
        std::abort();
    const auto reread = pelidor::InformationViewModel::fromJsonText(written.value());
    if (!reread.ok() || !(reread.value() == model.value()))
        std::abort();
    const auto merged = pelidor::InformationViewModel::make(*model, *reread);
    if (merged.projectWideMetricSets.size() > model->projectWideMetricSets.size())
        std::abort();
    return 0;
}
