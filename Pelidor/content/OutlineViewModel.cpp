#include "content/OutlineViewModel.h"

#include "content/OutlinePathIndex.h"

#include "graph/model/GraphJsonCoding.h"

#include <ordalis/support/JsonCoding.h>

#include <utility>

namespace pelidor {

using graphjson::childPath;
using ordalis::JsonDecoder;
using ordalis::JsonError;

namespace {

// The outline's keys, each named once for the writer and the reader.
namespace key {
constexpr const char* name = "name";
constexpr const char* type = "type";
constexpr const char* highlighted = "highlighted";
constexpr const char* parent = "parent";
constexpr const char* children = "children";
constexpr const char* elements = "elements";
constexpr const char* list = "elementsAsList";
constexpr const char* moved = "elementsMovedToFramework";
} // namespace key

std::string itemPath(const std::string& path, std::size_t index) {
    return path + "[" + std::to_string(index) + "]";
}

// Writes elements with their subtrees, each once: a child's parent is the element whose
// "children" hold it, so only the entries of a list carry "parent". Repeating the parent's path
// in every child would make the text quadratic in a long name or a deep outline. The coding
// path of an element is built only when it fails.
class ElementWriter {
public:
    explicit ElementWriter(std::string listPath)
        : m_listPath(std::move(listPath)) {}

    nlohmann::json entry(const OutlineElement& element, std::size_t index) {
        m_indices.assign(1, index);
        nlohmann::json object = element_(element);
        if (const auto parent = element.parent.lock())
            object[key::parent] = NodeIdentifier{parent->path()}.toJson();
        else if (element.parentNodeIdentifier)
            object[key::parent] = element.parentNodeIdentifier->toJson();
        return object;
    }

private:
    nlohmann::json element_(const OutlineElement& element) {
        // The reader's limit, at the same element, so that everything written can be read.
        if (m_indices.size() > OutlineViewModel::maxNestingDepth)
            throw JsonError{JsonError::Kind::invalidValue, path(),
                            "elements nest deeper than " +
                                std::to_string(OutlineViewModel::maxNestingDepth) + " levels"};
        nlohmann::json object = nlohmann::json::object();
        object[key::name] = element.name;
        object[key::type] = rawValue(element.type);
        object[key::highlighted] = false;
        nlohmann::json children = nlohmann::json::array();
        children.get_ref<nlohmann::json::array_t&>().reserve(element.children.size());
        for (std::size_t i = 0; i < element.children.size(); ++i) {
            m_indices.push_back(i);
            children.push_back(element_(*element.children[i]));
            m_indices.pop_back();
        }
        object[key::children] = std::move(children);
        return object;
    }

    std::string path() const {
        std::string text = itemPath(m_listPath, m_indices.front());
        for (std::size_t i = 1; i < m_indices.size(); ++i)
            text = itemPath(childPath(text, key::children), m_indices[i]);
        return text;
    }

    std::string m_listPath;
    std::vector<std::size_t> m_indices;
};

nlohmann::json encodeList(const std::vector<OutlineElementPtr>& elements, const std::string& path) {
    ElementWriter writer(path);
    nlohmann::json array = nlohmann::json::array();
    array.get_ref<nlohmann::json::array_t&>().reserve(elements.size());
    for (std::size_t i = 0; i < elements.size(); ++i)
        array.push_back(writer.entry(*elements[i], i));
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
    return graphjson::decodeIdentifier(decoder);
}

// `level` is 1 for a list entry. A child's parent link comes from its place in the tree; only
// an entry keeps the "parent" it names, to be linked after the whole document is read.
OutlineElementPtr decodeElement(const JsonDecoder& decoder, std::size_t level) {
    if (level > OutlineViewModel::maxNestingDepth)
        decoder.fail(JsonError::Kind::dataCorrupted,
                     "elements nest deeper than " +
                         std::to_string(OutlineViewModel::maxNestingDepth) + " levels");
    decoder.requireObject();
    std::string name = decoder.field(key::name).string();
    const ProjectStructureType type = decodeType(decoder.field(key::type));
    const bool highlighted = decoder.field(key::highlighted).boolean();
    std::optional<NodeIdentifier> parent;
    if (auto field = decoder.optionalField(key::parent))
        parent = decodeParent(*field);
    auto element = OutlineElement::create(std::move(name), type, highlighted);
    if (level == 1)
        element->parentNodeIdentifier = std::move(parent);
    const auto children = decoder.field(key::children).array();
    element->children.reserve(children.size());
    for (const auto& child : children)
        OutlineElement::addChild(element, decodeElement(child, level + 1));
    return element;
}

std::vector<OutlineElementPtr> decodeList(const JsonDecoder& decoder) {
    std::vector<OutlineElementPtr> elements;
    for (const auto& item : decoder.array())
        elements.push_back(decodeElement(item, 1));
    return elements;
}

// The list is rebuilt from the tree (so that highlighting and framework moves reach the elements
// the tree shows), followed by the moved entries, which get their parents again through their
// "parent" path so that they can return to their source files. Earlier versions wrote every
// list entry in full; such a list is checked and dropped.
std::shared_ptr<OutlineViewModel> decodeOutline(const JsonDecoder& decoder) {
    decoder.requireObject();
    auto outline = std::make_shared<OutlineViewModel>(decodeList(decoder.field(key::elements)));
    decodeList(decoder.field(key::list));
    const JsonDecoder moved = decoder.field(key::moved);
    moved.requireObject();
    const OutlinePathIndex tree(outline->elementsAsList);
    for (const auto& [framework, value] : moved.json().items()) {
        auto entries = decodeList(JsonDecoder(value, childPath(moved.path(), framework)));
        for (const OutlineElementPtr& entry : entries) {
            if (entry->parentNodeIdentifier)
                entry->parent = tree.find(entry->parentNodeIdentifier->fullPath);
            outline->elementsAsList.push_back(entry);
        }
        outline->elementsMovedToFramework[framework] = std::move(entries);
    }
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
    // Depth first with a stack of the elements whose children come next, so that each element
    // is copied once, however deep.
    std::vector<OutlineElementPtr> list;
    std::vector<const OutlineElement*> pending;
    for (auto it = elements.rbegin(); it != elements.rend(); ++it)
        pending.push_back(it->get());
    while (!pending.empty()) {
        const OutlineElement* element = pending.back();
        pending.pop_back();
        list.insert(list.end(), element->children.begin(), element->children.end());
        for (auto it = element->children.rbegin(); it != element->children.rend(); ++it)
            pending.push_back(it->get());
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
        object[key::elements] = encodeList(elements, key::elements);
        // The list is the tree and the moved entries again; the reader rebuilds it from them.
        object[key::list] = nlohmann::json::array();
        nlohmann::json moved = nlohmann::json::object();
        for (const auto& [framework, list] : elementsMovedToFramework)
            moved[framework] = encodeList(list, childPath(key::moved, framework));
        object[key::moved] = std::move(moved);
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
