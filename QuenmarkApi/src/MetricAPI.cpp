/*
 * Sends metrics as a JSON POST and reports the outcome through a shared MetricResult. sendMetric
 * has sendMetricWithRequestBuilder encode the data and build the request, then executes it; a
 * failure at either stage reaches the same result object, so callers have one place to listen.
 */
#include <quenmarkapi/MetricAPI.h>

#include <quenmarkapi/APIHelper.h>
#include <quenmarkapi/JSONEncodingHelper.h>
#include <quenmarkapi/QuenmarkApiAPI.h>
#include <quenmarkapi/RequestBuilderFactory.h>

#include <QUrl>

namespace quenmarkapi {

ordalis::Result<std::shared_ptr<RequestBuilder>, ErrorResponse>
MetricAPI::sendMetricWithRequestBuilder(const MetricsData& metricsData) {
    const QString URLString = QuenmarkApiAPI::basePath() + QStringLiteral("/metric");
    auto parameters = JSONEncodingHelper::encodingParameters(std::optional(metricsData));
    // Data that cannot be encoded is reported with code 415 before a builder is made.
    if (!parameters)
        return ErrorResponse{
            415, std::nullopt, std::nullopt,
            PlatformError{QStringLiteral("json"),
                          QString::fromStdString(parameters.error().description())}};
    const QUrl url(URLString, QUrl::StrictMode);
    // A base path that does not form a valid URL is passed on as raw text.
    const QString target = url.isValid() ? url.toString() : URLString;
    const Headers headers = APIHelper::rejectNilHeaders(Parameters());
    auto make = QuenmarkApiAPI::requestBuilderFactory()->getNonDecodableBuilder(BodyKind::none);
    return make(QStringLiteral("POST"), target, parameters.value(), headers);
}

std::shared_ptr<MetricResult> MetricAPI::sendMetric(const MetricsData& metricsData,
                                                    Executor apiResponseQueue) {
    auto result = std::make_shared<MetricResult>();
    auto builder = sendMetricWithRequestBuilder(metricsData);
    if (!builder) {
        ErrorResponse error = builder.error();
        // Delivered through the executor like the transport's answers, not set directly here. The
        // lambda's copy of the pointer keeps the result alive until then.
        apiResponseQueue([result, error] { result->fulfil(error); });
        return result;
    }
    builder.value()->execute(apiResponseQueue, [result](RequestBuilder::Result response) {
        // Only success or failure is passed on; a response body is dropped.
        if (response)
            result->fulfil(ordalis::Success{});
        else
            result->fulfil(std::move(response).error());
    });
    return result;
}

} // namespace quenmarkapi
