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

using PathTable = std::unordered_map<std::string, OutlineElementPtr>;

// Links every child below `roots` to its parent, records in `paths` the path of each element
// (the first in list order wins) and returns the elements below the roots in the order of
// `OutlineViewModel::flatten`: each element's children, then theirs. One pass, no recursion.
std::vector<OutlineElementPtr> linkChildren(const std::vector<OutlineElementPtr>& roots,
                                            PathTable& paths) {
    struct Item {
        OutlineElementPtr element;
        std::string path;
    };
    std::vector<Item> pending;
    for (const auto& root : roots)
        paths.try_emplace(root->name, root);
    for (auto it = roots.rbegin(); it != roots.rend(); ++it)
        pending.push_back({*it, (*it)->name});
    std::vector<OutlineElementPtr> below;
    while (!pending.empty()) {
        Item item = std::move(pending.back());
        pending.pop_back();
        const auto& children = item.element->children;
        for (const auto& child : children) {
            child->parent = item.element;
            paths.try_emplace(item.path + "/" + child->name, child);
            below.push_back(child);
        }
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            pending.push_back({*it, item.path + "/" + (*it)->name});
    }
    return below;
}

// A read outline holds separate copies of every element in its tree, list and framework
// entries. Rebuild the list from the tree, so that highlighting and framework moves reach the
// elements the tree shows, and give the elements taken into frameworks (which an analysis keeps
// in the list) their parents again, so that they return to their source files. Linear in the
// outline: parents are found through a table of paths.
void relinkOutline(OutlineViewModel& outline) {
    PathTable paths;
    std::vector<OutlineElementPtr> list = outline.elements;
    for (auto& element : linkChildren(outline.elements, paths))
        list.push_back(std::move(element));
    PathTable subtreePaths; // below framework entries: never a parent of another entry
    std::unordered_set<const OutlineElement*> moved;
    for (const auto& [framework, elements] : outline.elementsMovedToFramework) {
        for (const auto& element : elements) {
            if (!moved.insert(element.get()).second)
                continue;
            element->parent.reset();
            if (element->parentNodeIdentifier) {
                const auto found = paths.find(element->parentNodeIdentifier->fullPath);
                if (found != paths.end())
                    element->parent = found->second;
            }
            linkChildren({element}, subtreePaths);
            list.push_back(element);
        }
    }
    outline.elementsAsList = std::move(list);
}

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
    if (auto outline = decoder.optionalField("projectStructureViewModel"))
        content->projectStructureViewModel =
            contentjson::valueOrThrow(OutlineViewModel::fromJson(outline->json(), outline->path()));
    if (auto graph = decoder.optionalField("graphViewModel"))
        content->graphViewModel =
            contentjson::valueOrThrow(GraphViewModel::fromJson(graph->json(), graph->path()));
    if (auto information = decoder.optionalField("informationViewModel"))
        content->informationViewModel = contentjson::valueOrThrow(
            InformationViewModel::fromJson(information->json(), information->path()));
    content->tags = decodeList<TagPtr>(decoder.field("tags"), contentjson::decodeTag);
    content->frameworks =
        decodeList<FrameworkPtr>(decoder.field("frameworks"), contentjson::decodeFramework);
    content->history =
        decodeList<ActionModelPtr>(decoder.field("history"), contentjson::decodeAction);
    if (content->projectStructureViewModel)
        relinkOutline(*content->projectStructureViewModel);
    for (const auto& action : content->history)
        action->wasPersisted = true;
    return content;
}

// A nested view model's JSON, or its error, placed under `key`, thrown.
nlohmann::json encodeView(ordalis::Result<nlohmann::json, JsonError>&& json,
                          const std::string& key) {
    if (!json.ok()) {
        contentjson::prefixCodingPath(json.error(), key);
        throw std::move(json).error();
    }
    return std::move(json).value();
}

template <typename T, typename Encode>
nlohmann::json encodeList(const std::vector<T>& items, std::string_view key, Encode&& encode) {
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
    return contentjson::catchingEncode([&] {
        nlohmann::json object = nlohmann::json::object();
        object["projectPath"] = projectPath();
        object["targetName"] = targetName();
        object["sourcePath"] = sourcePath();
        object["mock"] = mock();
        if (projectStructureViewModel)
            object["projectStructureViewModel"] =
                encodeView(projectStructureViewModel->toJson(), "projectStructureViewModel");
        if (graphViewModel)
            object["graphViewModel"] = encodeView(graphViewModel->toJson(), "graphViewModel");
        if (informationViewModel)
            object["informationViewModel"] =
                encodeView(informationViewModel->toJson(), "informationViewModel");
        object["tags"] = encodeList(
            tags, "tags", [](const Tag& tag, const std::string&) { return tag.toJson(); });
        object["frameworks"] = encodeList(
            frameworks, "frameworks",
            [](const Framework& framework, const std::string&) { return framework.toJson(); });
        object["history"] = encodeList(history, "history", contentjson::encodeAction);
        return object;
    });
}

ordalis::Result<std::string, JsonError> AnalysisContent::toJsonText() const {
    return ordalis::encodeJson([&] { return contentjson::valueOrThrow(toJson()); });
}

ordalis::Result<std::shared_ptr<AnalysisContent>, JsonError>
AnalysisContent::fromJsonText(std::string_view data) {
    // Deep enough for the deepest outline that can be written, one level below the document's
    // object, so that every document saved can be opened again.
    constexpr std::size_t maxDepth =
        std::max(ordalis::maxJsonDepth, OutlineViewModel::maxJsonTextDepth + 1);
    auto json = ordalis::parseJson(data, maxDepth);
    if (!json.ok())
        return std::move(json).error();
    return ordalis::decodeJson(json.value(), decodeContent);
}

ordalis::Result<std::shared_ptr<AnalysisContent>, JsonError>
AnalysisContent::fromData(std::string_view data) {
    auto content = fromJsonText(data);
    if (!content.ok())
        qCWarning(pelidorLog).noquote() << QString::fromStdString(content.error().description());
    return content;
}

} // namespace pelidor
