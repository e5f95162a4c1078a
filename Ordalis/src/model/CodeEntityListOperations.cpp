#include <ordalis/model/CodeEntityListOperations.h>

#include <ordalis/support/CanonicalString.h>

#include <utf8proc.h>

#include <cctype>
#include <string_view>
#include <unordered_set>

namespace ordalis {

namespace {

/// The names borne by the entities of a list, so that each lookup is one hash probe instead of
/// a scan of the list. Views into the entities' names: the list must outlive the index.
class NameIndex {
public:
    explicit NameIndex(const CodeEntityList& list) {
        m_names.reserve(list.size());
        for (const auto& entity : list)
            m_names.insert(entity->name());
    }

    bool contains(std::string_view name) const { return m_names.find(name) != m_names.end(); }

private:
    std::unordered_set<std::string_view, CanonicalHash, CanonicalEqual> m_names;
};

void addGenericParameterDependenciesIn(const NameIndex& names, CodeEntity& entity) {
    // Iterate over a copy: the entity's lists may be changed below.
    const std::vector<GenericParameter> parameters = entity.genericParameters();
    for (const auto& parameter : parameters) {
        if (names.contains(parameter.name))
            entity.dependencies().emplace_back(entity.name(), parameter.name, parameter.type,
                                               parameter.location);
    }
}

} // namespace

std::shared_ptr<CodeEntity>
addGenericParameterDependencies(const CodeEntityList& list,
                                const std::shared_ptr<CodeEntity>& entity) {
    addGenericParameterDependenciesIn(NameIndex(list), *entity);
    return entity;
}

static void removeAll(std::string& text, std::string_view pattern) {
    for (auto at = text.find(pattern); at != std::string::npos; at = text.find(pattern, at))
        text.erase(at, pattern.size());
}

/// Whether `c` can continue a Swift identifier (every byte of a non-ASCII character counts).
static bool continuesIdentifier(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 0x80 || std::isalnum(byte) || c == '_';
}

/// Removes each `.init` that is a whole member name, so `Foo.init` names Foo while
/// `Foo.initialize` keeps its member rather than becoming "Fooialize".
static void removeInitializers(std::string& text) {
    constexpr std::string_view member = ".init";
    for (auto at = text.find(member); at != std::string::npos; at = text.find(member, at)) {
        const std::size_t end = at + member.size();
        if (end < text.size() && continuesIdentifier(text[end]))
            at = end;
        else
            text.erase(at, member.size());
    }
}

/// The called name without initializer members and white space.
static std::string cleanedCallName(std::string_view name) {
    std::string text(name);
    removeInitializers(text);
    removeAll(text, " ");
    removeAll(text, "\n");
    removeAll(text, "\t");
    return text;
}

static bool startsWithUppercase(std::string_view text) {
    utf8proc_int32_t codePoint = -1;
    const auto length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                                         static_cast<utf8proc_ssize_t>(text.size()), &codePoint);
    return length > 0 && codePoint >= 0 && utf8proc_isupper(codePoint);
}

static void resolveMethodCallIn(const NameIndex& names, const MethodCall& call, CodeEntity& entity,
                                CodeEntityList& additions) {
    const std::string cleaned = cleanedCallName(call.name);
    if (canonicalEquals(cleaned, entity.name()) || !startsWithUppercase(cleaned))
        return;
    // A call on a nested type names it by its path ("JSON.Error"); otherwise the type is the
    // part before the first dot.
    std::string typeName = names.contains(cleaned) ? cleaned : cleaned.substr(0, cleaned.find('.'));
    if (!names.contains(typeName))
        additions.push_back(CodeEntity::make(typeName, CodeEntityType::unknown,
                                             call.location.filename, {}, {}, {}, true));
    entity.dependencies().emplace_back(
        entity.name(), std::move(typeName),
        StructuralDependencyType::use(StructuralDependencyUseCase::methodCall,
                                      call.containingFunctionName),
        call.location);
}

void resolveMethodCall(const CodeEntityList& list, const MethodCall& call,
                       const std::shared_ptr<CodeEntity>& entity, CodeEntityList& additions) {
    resolveMethodCallIn(NameIndex(list), call, *entity, additions);
}

CodeEntityList finalize(const CodeEntityList& entities) {
    // Names are fixed at creation, so one index of the given list serves every lookup.
    const NameIndex names(entities);
    CodeEntityList result;
    result.reserve(entities.size());
    for (const auto& entity : entities) {
        addGenericParameterDependenciesIn(names, *entity);
        result.push_back(entity);
        CodeEntityList additions;
        // A copy: resolving appends dependencies to the entity, never calls, but the entity
        // may appear in the list more than once.
        const std::vector<MethodCall> calls = entity->methodCalls();
        for (const auto& call : calls)
            resolveMethodCallIn(names, call, *entity, additions);
        result.insert(result.end(), additions.begin(), additions.end());
    }
    return result;
}

} // namespace ordalis
