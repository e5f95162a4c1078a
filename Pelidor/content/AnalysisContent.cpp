/*
 * Converts an analysis document to JSON and back. Writing gathers the texts, the flag, the view
 * models that are present and the three lists into one object; a helper that meets a bad value
 * throws a JsonError, which leaves toJson as a failed Result. Reading parses the text under a
 * depth limit and then fills a new content object key by key, with thrown errors again returned as
 * a Result. Both directions use the same key constants and the same table of texts, so the two
 * forms stay in step.
 */
#include "content/AnalysisContent.h"

#include "content/ContentJsonCoding.h"
#include "support/LogCategory.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace pelidor {

using ordalis::JsonDecoder;
using ordalis::JsonError;

namespace {

// The document's keys, each named once for the writer and the reader.
namespace key {
constexpr const char* projectPath = "projectPath";
constexpr const char* targetName = "targetName";
constexpr const char* sourcePath = "sourcePath";
constexpr const char* mock = "mock";
constexpr const char* outline = "projectStructureViewModel";
constexpr const char* graph = "graphViewModel";
constexpr const char* information = "informationViewModel";
constexpr const char* tags = "tags";
constexpr const char* frameworks = "frameworks";
constexpr const char* history = "history";
} // namespace key

// The texts kept through the content's accessors, in key order.
struct TextField {
    const char* key;
    const std::string& (AnalysisContent::*get)() const;
    void (AnalysisContent::*set)(std::string);
};
// One row here makes a text both written and read. Reading treats each row as required, so a
// document saved before a row was added no longer opens.
constexpr TextField textFields[] = {
    {key::projectPath, &AnalysisContent::projectPath, &AnalysisContent::setProjectPath},
    {key::targetName, &AnalysisContent::targetName, &AnalysisContent::setTargetName},
    {key::sourcePath, &AnalysisContent::sourcePath, &AnalysisContent::setSourcePath},
};

// The caller names T, since only Decode can be deduced. Order is kept, and the first entry that
// throws discards the whole list.
template <typename T, typename Decode>
std::vector<T> decodeList(const JsonDecoder& decoder, Decode&& decode) {
    std::vector<T> items;
    for (const auto& item : decoder.array())
        items.push_back(decode(item));
    return items;
}

// Fills an object that nobody else holds yet, so a throw at any key drops it and no half-read
// content gets out.
std::shared_ptr<AnalysisContent> decodeContent(const JsonDecoder& decoder) {
    decoder.requireObject();
    // The false is a placeholder until the required "mock" key is read below.
    auto content = std::make_shared<AnalysisContent>(false);
    for (const TextField& field : textFields)
        ((*content).*field.set)(decoder.field(field.key).string());
    content->setMock(decoder.field(key::mock).boolean());
    // An absent or null key leaves the pointer null. Passing the path on makes an error inside the
    // outline name its place from the document's root.
    if (auto outline = decoder.optionalField(key::outline))
        content->projectStructureViewModel =
            contentjson::valueOrThrow(OutlineViewModel::fromJson(outline->json(), outline->path()));
    if (auto graph = decoder.optionalField(key::graph))
        content->graphViewModel =
            contentjson::valueOrThrow(GraphViewModel::fromJson(graph->json(), graph->path()));
    if (auto information = decoder.optionalField(key::information))
        content->informationViewModel = contentjson::valueOrThrow(
            InformationViewModel::fromJson(information->json(), information->path()));
    content->tags = decodeList<TagPtr>(decoder.field(key::tags), contentjson::decodeTag);
    content->frameworks =
        decodeList<FrameworkPtr>(decoder.field(key::frameworks), contentjson::decodeFramework);
    content->history =
        decodeList<ActionModelPtr>(decoder.field(key::history), contentjson::decodeAction);
    // The flag is not among the stored action fields, so it has to be set here after decoding.
    for (const auto& action : content->history)
        action->wasPersisted = true;
    return content;
}

// A nested view model's JSON, or its error, placed under `key`, thrown.
nlohmann::json encodeView(ordalis::Result<nlohmann::json, JsonError>&& json,
                          const std::string& key) {
    // The nested toJson takes no path, so its error is relative to the view model. The key must be
    // put in front before the error is moved out and thrown.
    if (!json.ok()) {
        contentjson::prefixCodingPath(json.error(), key);
        throw std::move(json).error();
    }
    return std::move(json).value();
}

// Encodes each record under a path made of key and index, so the third history entry is
// "history[2]". A null pointer is reported under that path before it could be dereferenced.
template <typename T, typename Encode>
nlohmann::json encodeList(const std::vector<T>& items, std::string_view key, Encode&& encode) {
    // A default-constructed json is null; starting from array() makes an empty list come out as
    // [].
    nlohmann::json array = nlohmann::json::array();
    array.get_ref<nlohmann::json::array_t&>().reserve(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        std::string path = std::string(key) + "[" + std::to_string(i) + "]";
        if (!items[i])
            throw JsonError{JsonError::Kind::invalidValue, std::move(path), "no record"};
        array.push_back(encode(*items[i], path));
    }
    return array;
}

} // namespace

AnalysisContent::AnalysisContent(bool mock)
    : m_mock(mock) {}

AnalysisContent::AnalysisContent(std::string projectPath, std::string targetName)
    : m_projectPath(std::move(projectPath))
    , m_targetName(std::move(targetName)) {}

ordalis::Result<nlohmann::json, JsonError> AnalysisContent::toJson() const {
    // The object lives inside the callable, so a throw halfway through discards what was written
    // so far.
    return contentjson::catchingEncode([&] {
        nlohmann::json object = nlohmann::json::object();
        for (const TextField& field : textFields)
            object[field.key] = (this->*field.get)();
        object[key::mock] = mock();
        if (projectStructureViewModel)
            object[key::outline] = encodeView(projectStructureViewModel->toJson(), key::outline);
        if (graphViewModel)
            object[key::graph] = encodeView(graphViewModel->toJson(), key::graph);
        if (informationViewModel)
            object[key::information] = encodeView(informationViewModel->toJson(), key::information);
        object[key::tags] = encodeList(
            tags, key::tags, [](const Tag& tag, const std::string&) { return tag.toJson(); });
        object[key::frameworks] = encodeList(
            frameworks, key::frameworks,
            [](const Framework& framework, const std::string&) { return framework.toJson(); });
        object[key::history] = encodeList(history, key::history, contentjson::encodeAction);
        return object;
    });
}

ordalis::Result<std::string, JsonError> AnalysisContent::toJsonText() const {
    // A failed toJson is thrown again inside the callable, so that encodeJson can return it in its
    // own Result along with errors from producing the text.
    return ordalis::encodeJson([&] { return contentjson::valueOrThrow(toJson()); });
}

ordalis::Result<std::shared_ptr<AnalysisContent>, JsonError>
AnalysisContent::fromJsonText(std::string_view data) {
    // Deep enough for the deepest outline that can be written, one level below the document's
    // object, so that every document saved can be opened again.
    constexpr std::size_t maxDepth =
        std::max(ordalis::maxJsonDepth, OutlineViewModel::maxJsonTextDepth + 1);
    auto json = ordalis::parseJson(data, maxDepth);
    // The parse result holds JSON and not content, so only its error can be passed on, moved into
    // the other Result type.
    if (!json.ok())
        return std::move(json).error();
    return ordalis::decodeJson(json.value(), decodeContent);
}

ordalis::Result<std::shared_ptr<AnalysisContent>, JsonError>
AnalysisContent::fromData(std::string_view data) {
    auto content = fromJsonText(data);
    // noquote keeps QDebug from putting quotes around the text and escaping characters in it. The
    // Result is returned unchanged, so the caller still has to handle the failure.
    if (!content.ok())
        qCWarning(pelidorLog).noquote() << QString::fromStdString(content.error().description());
    return content;
}

} // namespace pelidor
