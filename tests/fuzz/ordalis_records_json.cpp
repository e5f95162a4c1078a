// Feeds arbitrary text to the JSON readers of the analysis records. Every reader must answer
// with a value or an error (never crash or throw), and whatever reads must read back equal
// after being written.
#include <ordalis/model/CodeEntity.h>
#include <ordalis/support/JsonCoding.h>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdlib>
#include <string_view>

using namespace ordalis;

namespace {

template <typename Record> void checkRoundTrip(const nlohmann::json& json) {
    auto read = Record::fromJson(json);
    if (!read)
        return;
    auto again = Record::fromJson(read->toJson());
    if (!again || !(*again == *read))
        std::abort();
}

void checkEntity(const nlohmann::json& json) {
    auto read = CodeEntity::fromJson(json);
    if (!read)
        return;
    const CodeEntity& entity = **read;
    auto again = CodeEntity::fromJson(entity.toJson());
    if (!again || !(**again == entity) ||
        (*again)->genericParameters() != entity.genericParameters() ||
        (*again)->unsure() != entity.unsure())
        std::abort();
    (void)entity.description();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto parsed = parseJson(text);
    if (!parsed)
        return 0;
    const nlohmann::json& json = parsed.value();
    checkRoundTrip<Location>(json);
    checkRoundTrip<StructuralDependencyType>(json);
    checkRoundTrip<DependencyConnection>(json);
    checkRoundTrip<MethodCall>(json);
    checkRoundTrip<GenericParameter>(json);
    checkEntity(json);
    if (json.is_array()) {
        for (const auto& item : json)
            checkEntity(item);
    }
    return 0;
}
