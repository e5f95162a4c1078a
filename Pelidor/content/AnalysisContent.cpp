#include "content/AnalysisContent.h"

#include "content/ContentJsonCoding.h"

#include <iostream>
#include <new>

namespace pelidor {

using ordalis::JsonDecoder;
using ordalis::JsonError;

namespace {

template <typename T, typename Decode>
std::vector<T> decodeList(const JsonDecoder& decoder, Decode&& decode) {
    std::vector<T> items;
    for (const auto& item : decoder.array())
        items.push_back(decode(item));
    return items;
}

std::shared_ptr<AnalysisContent> decodeContent(const JsonDecoder& decoder) {
    decoder.requireObject();
    auto content = std::make_shared<AnalysisContent>(false);
    content->setProjectPath(decoder.field("projectPath").string());
    content->setTargetName(decoder.field("targetName").string());
    content->setSourcePath(decoder.field("sourcePath").string());
    content->setMock(decoder.field("mock").boolean());
    if (auto graph = decoder.optionalField("graphViewModel"))
        content->graphViewModel =
            contentjson::valueOrThrow(GraphViewModel::fromJson(graph->json(), graph->path()));
    content->tags = decodeList<TagPtr>(decoder.field("tags"), contentjson::decodeTag);
    content->frameworks =
        decodeList<FrameworkPtr>(decoder.field("frameworks"), contentjson::decodeFramework);
    content->history =
        decodeList<ActionModelPtr>(decoder.field("history"), contentjson::decodeAction);
    for (const auto& action : content->history)
        action->wasPersisted = true;
    return content;
}

template <typename T, typename Encode>
nlohmann::json encodeList(const std::vector<T>& items, std::string_view key, Encode&& encode) {
    nlohmann::json array = nlohmann::json::array();
    array.get_ref<nlohmann::json::array_t&>().reserve(items.size());
    for (std::size_t i = 0; i < items.size(); ++i)
        array.push_back(encode(*items[i], std::string(key) + "[" + std::to_string(i) + "]"));
    return array;
}

} // namespace

AnalysisContent::AnalysisContent(bool mock)
    : m_mock(mock) {}

AnalysisContent::AnalysisContent(std::string projectPath, std::string targetName)
    : m_projectPath(std::move(projectPath))
    , m_targetName(std::move(targetName)) {}

ordalis::Result<nlohmann::json, JsonError> AnalysisContent::toJson() const {
    return contentjson::catchingEncode([&] {
        nlohmann::json object = nlohmann::json::object();
        object["projectPath"] = projectPath();
        object["targetName"] = targetName();
        object["sourcePath"] = sourcePath();
        object["mock"] = mock();
        if (graphViewModel) {
            auto graph = graphViewModel->toJson();
            if (!graph.ok()) {
                contentjson::prefixCodingPath(graph.error(), "graphViewModel");
                throw std::move(graph).error();
            }
            object["graphViewModel"] = std::move(graph).value();
        }
        object["tags"] = encodeList(tags, "tags",
                                    [](const Tag& tag, const std::string&) { return tag.toJson(); });
        object["frameworks"] =
            encodeList(frameworks, "frameworks",
                       [](const Framework& framework, const std::string&) {
                           return framework.toJson();
                       });
        object["history"] = encodeList(history, "history", contentjson::encodeAction);
        return object;
    });
}

ordalis::Result<std::string, JsonError> AnalysisContent::toJsonText() const {
    return ordalis::encodeJson([&] { return contentjson::valueOrThrow(toJson()); });
}

ordalis::Result<std::shared_ptr<AnalysisContent>, JsonError>
AnalysisContent::fromJsonText(std::string_view data) {
    try {
        auto parsed = ordalis::parseJson(data);
        if (!parsed)
            return parsed.error();
        return contentjson::decodeAt(parsed.value(), std::string(), decodeContent);
    } catch (const std::bad_alloc&) {
        return JsonError{JsonError::Kind::dataCorrupted, std::string(), "out of memory"};
    }
}

ordalis::Result<std::shared_ptr<AnalysisContent>, JsonError>
AnalysisContent::fromData(std::string_view data) {
    auto content = fromJsonText(data);
    if (!content.ok())
        std::cout << content.error().description() << '\n';
    return content;
}

} // namespace pelidor
