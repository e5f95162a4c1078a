#include "content/OutlineViewModel.h"

#include "graph/model/GraphJsonCoding.h"

#include <ordalis/support/JsonCoding.h>

#include <utility>

namespace pelidor {

using graphjson::childPath;
using ordalis::JsonDecoder;
using ordalis::JsonError;

namespace {

std::string itemPath(const std::string& path, std::size_t index) {
    return path + "[" + std::to_string(index) + "]";
}

// `level` is 1 for the element written at `path`; the limit keeps the reader's recursion bounded,
// and the writer keeps to it so that everything written can be read.
nlohmann::json encodeElement(const OutlineElement& element, const std::string& path,
                             std::size_t level) {
    if (level > OutlineViewModel::maxNestingDepth)
        throw JsonError{JsonError::Kind::invalidValue, path,
                        "elements nest deeper than " +
                            std::to_string(OutlineViewModel::maxNestingDepth) + " levels"};
    nlohmann::json object = nlohmann::json::object();
    object["name"] = element.name;
    object["type"] = rawValue(element.type);
    object["highlighted"] = false;
    if (const auto parent = element.parent.lock())
        object["parent"] = NodeIdentifier{parent->path()}.toJson();
    else if (element.parentNodeIdentifier)
        object["parent"] = element.parentNodeIdentifier->toJson();
    nlohmann::json children = nlohmann::json::array();
    const std::string childrenPath = childPath(path, "children");
    for (std::size_t i = 0; i < element.children.size(); ++i)
        children.push_back(
            encodeElement(*element.children[i], itemPath(childrenPath, i), level + 1));
    object["children"] = std::move(children);
    return object;
}

nlohmann::json encodeList(const std::vector<OutlineElementPtr>& elements, const std::string& path) {
    nlohmann::json array = nlohmann::json::array();
    for (std::size_t i = 0; i < elements.size(); ++i)
        array.push_back(encodeElement(*elements[i], itemPath(path, i), 1));
    return array;
}

ProjectStructureType decodeType(const JsonDecoder& decoder) {
    const std::string text = decoder.string();
    const auto type = projectStructureTypeFromRawValue(text);
    if (!type)
        decoder.fail(JsonError::Kind::dataCorrupted, "\"" + text + "\" is not an outline type");
    return *type;
}

NodeIdentifier decodeParent(const JsonDecoder& decoder) {
    decoder.requireObject();
    return NodeIdentifier{decoder.field("fullPath").string()};
}

OutlineElementPtr decodeElement(const JsonDecoder& decoder, std::size_t level) {
    if (level > OutlineViewModel::maxNestingDepth)
        decoder.fail(JsonError::Kind::dataCorrupted,
                     "elements nest deeper than " +
                         std::to_string(OutlineViewModel::maxNestingDepth) + " levels");
    decoder.requireObject();
    std::string name = decoder.field("name").string();
    const ProjectStructureType type = decodeType(decoder.field("type"));
    const bool highlighted = decoder.field("highlighted").boolean();
    std::optional<NodeIdentifier> parent;
    if (auto field = decoder.optionalField("parent"))
        parent = decodeParent(*field);
    std::vector<OutlineElementPtr> children;
    for (const auto& child : decoder.field("children").array())
        children.push_back(decodeElement(child, level + 1));
    auto element =
        OutlineElement::create(std::move(name), type, highlighted, nullptr, std::move(children));
    element->parentNodeIdentifier = std::move(parent);
    return element;
}

std::vector<OutlineElementPtr> decodeList(const JsonDecoder& decoder) {
    std::vector<OutlineElementPtr> elements;
    for (const auto& item : decoder.array())
        elements.push_back(decodeElement(item, 1));
    return elements;
}

std::shared_ptr<OutlineViewModel> decodeOutline(const JsonDecoder& decoder) {
    decoder.requireObject();
    auto outline = std::make_shared<OutlineViewModel>(decodeList(decoder.field("elements")));
    outline->elementsAsList = decodeList(decoder.field("elementsAsList"));
    const JsonDecoder moved = decoder.field("elementsMovedToFramework");
    moved.requireObject();
    for (const auto& [framework, value] : moved.json().items())
        outline->elementsMovedToFramework[framework] =
            decodeList(JsonDecoder(value, childPath(moved.path(), framework)));
    return outline;
}

} // namespace

OutlineViewModel::OutlineViewModel(std::vector<OutlineElementPtr> elements_)
    : elements(std::move(elements_)) {
    elementsAsList = elements;
    auto descendants = flatten(elements);
    elementsAsList.insert(elementsAsList.end(), descendants.begin(), descendants.end());
}

std::vector<OutlineElementPtr>
OutlineViewModel::flatten(const std::vector<OutlineElementPtr>& elements) {
    std::vector<OutlineElementPtr> list;
    for (const auto& element : elements) {
        list.insert(list.end(), element->children.begin(), element->children.end());
        auto below = flatten(element->children);
        list.insert(list.end(), below.begin(), below.end());
    }
    return list;
}

std::string OutlineViewModel::description() const {
    std::string text;
    for (std::size_t i = 0; i < elements.size(); ++i) {
        if (i > 0)
            text += '\n';
        text += elements[i]->description();
    }
    return text;
}

ordalis::Result<nlohmann::json, JsonError> OutlineViewModel::toJson() const {
    try {
        nlohmann::json object = nlohmann::json::object();
        object["elements"] = encodeList(elements, "elements");
        object["elementsAsList"] = encodeList(elementsAsList, "elementsAsList");
        nlohmann::json moved = nlohmann::json::object();
        for (const auto& [framework, list] : elementsMovedToFramework)
            moved[framework] = encodeList(list, "elementsMovedToFramework." + framework);
        object["elementsMovedToFramework"] = std::move(moved);
        return object;
    } catch (const JsonError& error) {
        return error;
    }
}

ordalis::Result<std::string, JsonError> OutlineViewModel::toJsonText() const {
    auto json = toJson();
    if (!json.ok())
        return json.error();
    return ordalis::encodeJson([&] { return std::move(json).value(); });
}

ordalis::Result<std::shared_ptr<OutlineViewModel>, JsonError>
OutlineViewModel::fromJson(const nlohmann::json& json, const std::string& codingPath) {
    return ordalis::decodeJsonAt(json, codingPath, decodeOutline);
}

ordalis::Result<std::shared_ptr<OutlineViewModel>, JsonError>
OutlineViewModel::fromJsonText(std::string_view text) {
    auto json = ordalis::parseJson(text, OutlineViewModel::maxJsonTextDepth);
    if (!json.ok())
        return json.error();
    return fromJson(json.value());
}

} // namespace pelidor
