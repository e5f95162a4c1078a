/*
 * Converts between JSON trees and bytes, reporting failures as JsonError values, and keeps the
 * process-wide date formatter. The formatter sits behind a mutex, while the two JSON functions
 * share no state and need no lock.
 */
#include <quenmarkapi/CodableHelper.h>

#include <ordalis/support/DecodeGuard.h>

#include <mutex>

namespace quenmarkapi {

namespace {

// The mutex guards custom; standard is set once, at construction, and serves while custom is null.
struct Formatters {
    std::mutex mutex;
    std::shared_ptr<const OpenISO8601DateFormatter> custom;
    std::shared_ptr<const OpenISO8601DateFormatter> standard =
        std::make_shared<OpenISO8601DateFormatter>();
};

Formatters& formatters() {
    // Built on first use, which C++ makes safe when several threads arrive together.
    static Formatters instance;
    return instance;
}

} // namespace

// The caller gets shared ownership, so a formatter in use survives a later setDateFormatter call.
std::shared_ptr<const OpenISO8601DateFormatter> CodableHelper::dateFormatter() {
    std::lock_guard lock(formatters().mutex);
    return formatters().custom ? formatters().custom : formatters().standard;
}

// Passing null brings the standard formatter back.
void CodableHelper::setDateFormatter(std::shared_ptr<const OpenISO8601DateFormatter> formatter) {
    std::lock_guard lock(formatters().mutex);
    formatters().custom = std::move(formatter);
}

ordalis::Result<QByteArray, ordalis::JsonError>
CodableHelper::encodeJson(const nlohmann::ordered_json& json) {
    return ordalis::guardedDecode(
        [&]() -> ordalis::Result<QByteArray, ordalis::JsonError> {
            // Indents by two spaces. dump throws on text that is not valid UTF-8, and the handler
            // below turns that into invalidValue.
            return QByteArray::fromStdString(json.dump(2));
        },
        [](ordalis::DecodeFault,
           std::string_view what) -> ordalis::Result<QByteArray, ordalis::JsonError> {
            return ordalis::JsonError{ordalis::JsonError::Kind::invalidValue, "",
                                      std::string(what)};
        });
}

ordalis::Result<nlohmann::ordered_json, ordalis::JsonError>
CodableHelper::parseJson(const QByteArray& data) {
    // A view of the caller's bytes, without a copy, so data must outlive the parse.
    const std::string_view text(data.constData(), static_cast<std::size_t>(data.size()));
    // Depth is checked on the raw text first, so input nested too deep is refused before a tree is
    // built.
    if (ordalis::nestsDeeperThan(text, ordalis::maxJsonDepth))
        return ordalis::JsonError{ordalis::JsonError::Kind::dataCorrupted, "", "nested too deep"};
    return ordalis::guardedDecode(
        [&]() -> ordalis::Result<nlohmann::ordered_json, ordalis::JsonError> {
            return nlohmann::ordered_json::parse(text.begin(), text.end());
        },
        [](ordalis::DecodeFault,
           std::string_view what) -> ordalis::Result<nlohmann::ordered_json, ordalis::JsonError> {
            return ordalis::JsonError{ordalis::JsonError::Kind::dataCorrupted, "",
                                      std::string(what)};
        });
}

} // namespace quenmarkapi
