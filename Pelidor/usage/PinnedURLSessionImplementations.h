#pragma once

#include "usage/PinnedTransportOptions.h"

#include <quenmarkapi/RequestBuilderFactory.h>

namespace pelidor {

/// The application's transport for every request of the web-service client.
class PinnedURLSessionImplementations final : public quenmarkapi::RequestBuilderFactory {
public:
    explicit PinnedURLSessionImplementations(PinnedTransportOptions options);

    quenmarkapi::RequestBuilderMaker
    getNonDecodableBuilder(quenmarkapi::BodyKind bodyKind) override;
    quenmarkapi::RequestBuilderMaker getBuilder() override;

private:
    PinnedTransportOptions m_options;
};

} // namespace pelidor
