#pragma once

#include <quenmarkapi/URLSessionRequestBuilder.h>

namespace quenmarkapi {

/// The transport for a result decoded from the JSON body.
class URLSessionDecodableRequestBuilder : public URLSessionRequestBuilder {
public:
    URLSessionDecodableRequestBuilder(QString method, QString URLString,
                                      std::optional<Parameters> parameters, Headers headers);

    void processRequestResponse(const URLRequest& request, std::optional<QByteArray> data,
                                std::optional<HTTPURLResponse> response,
                                std::optional<PlatformError> error,
                                const Completion& completion) override;

    /// The decodable processing, for transports that derive elsewhere: an empty body fails with
    /// the status code and `emptyDataResponse`, JSON that does not parse with its error.
    static void processDecodable(std::optional<QByteArray> data,
                                 std::optional<HTTPURLResponse> response,
                                 std::optional<PlatformError> error, const Completion& completion);
};

} // namespace quenmarkapi
