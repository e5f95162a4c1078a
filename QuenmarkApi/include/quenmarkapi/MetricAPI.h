#pragma once

#include <quenmarkapi/Executor.h>
#include <quenmarkapi/MetricResult.h>
#include <quenmarkapi/MetricsData.h>
#include <quenmarkapi/RequestBuilder.h>

#include <memory>

namespace quenmarkapi {

/// The usage-report endpoint: a POST of the report's JSON to `basePath() + "/metric"`.
class MetricAPI {
public:
    /// The request, not yet executed; a report that cannot be encoded (a non-finite duration)
    /// gives the 415 error instead of a request without a body.
    static ordalis::Result<std::shared_ptr<RequestBuilder>, ErrorResponse>
    sendMetricWithRequestBuilder(const MetricsData& metricsData);

    /// Builds and executes the request at once; the result arrives through `apiResponseQueue`.
    static std::shared_ptr<MetricResult> sendMetric(const MetricsData& metricsData,
                                                    Executor apiResponseQueue);
};

} // namespace quenmarkapi
