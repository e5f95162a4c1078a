#pragma once

#include "usage/PinnedTransportOptions.h"

#include <quenmarkapi/URLSessionRequestBuilder.h>

namespace pelidor {

/// The client's transport with one difference: its sessions accept only the pinned server.
/// Neither the builder's credential nor its challenge hook reach a pinned session.
class PinnedURLSessionRequestBuilder : public quenmarkapi::URLSessionRequestBuilder {
public:
    PinnedURLSessionRequestBuilder(PinnedTransportOptions options, quenmarkapi::BodyKind bodyKind,
                                   QString method, QString URLString,
                                   std::optional<quenmarkapi::Parameters> parameters,
                                   quenmarkapi::Headers headers);

    std::shared_ptr<quenmarkapi::URLSession> createURLSession() override;

private:
    PinnedTransportOptions m_options;
};

} // namespace pelidor
