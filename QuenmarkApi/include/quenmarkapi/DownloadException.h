#pragma once

namespace quenmarkapi {

/// Why a request could not be made or its body not stored as a file.
enum class DownloadException {
    responseDataMissing,
    responseFailed,
    requestMissing,
    requestMissingPath,
    requestMissingURL,
};

} // namespace quenmarkapi
