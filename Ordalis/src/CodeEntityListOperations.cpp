/*
 * Turns the generic parameters and method calls recorded on entities into dependencies between
 * entities. finalize takes the entities in order, matches an entity's parameters against the list,
 * then its calls, and puts placeholders for called types the list does not name right behind the
 * caller. Entities are changed in place through their shared pointers, so a second pass over the
 * same ones appends the dependencies again.
 */
#include "ordalis/CodeEntityListOperations.h"

#include "ordalis/CanonicalString.h"

#include <utf8proc.h>

#include <algorithm>
#include <string_view>

namespace ordalis {

static bool containsName(const CodeEntityList& list, std::string_view name) {
    return std::any_of(list.begin(), list.end(),
                       [&](const auto& entity) { return canonicalEquals(entity->name(), name); });
}

std::shared_ptr<CodeEntity>
addGenericParameterDependencies(const CodeEntityList& list,
                                const std::shared_ptr<CodeEntity>& entity) {
    // Iterate over a copy: the entity may be changed below, and it may also be in `list`.
    const std::vector<GenericParameter> parameters = entity->genericParameters();
    for (const auto& parameter : parameters) {
        if (containsName(list, parameter.name))
            entity->dependencies().emplace_back(entity->name(), parameter.name, parameter.type,
                                                parameter.location);
    }
    return entity;
}

// `pattern` must not be empty, since an empty one would be found at the same place forever. The
// search resumes at the cut, so a match formed with text in front of it is left alone.
static void removeAll(std::string& text, std::string_view pattern) {
    for (auto at = text.find(pattern); at != std::string::npos; at = text.find(pattern, at))
        text.erase(at, pattern.size());
}

/// The called name without initializer suffixes and white space.
static std::string cleanedCallName(std::string_view name) {
    std::string text(name);
    removeAll(text, ".init");
    removeAll(text, " ");
    removeAll(text, "\n");
    removeAll(text, "\t");
    return text;
}

// Decodes a whole code point rather than a byte, so "Élan" counts as uppercase. Empty or malformed
// text gives a length of 0 or less and therefore false.
static bool startsWithUppercase(std::string_view text) {
    utf8proc_int32_t codePoint = -1;
    const auto length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                                         static_cast<utf8proc_ssize_t>(text.size()), &codePoint);
    return length > 0 && codePoint >= 0 && utf8proc_isupper(codePoint);
}

void resolveMethodCall(const CodeEntityList& list, const MethodCall& call,
                       const std::shared_ptr<CodeEntity>& entity, CodeEntityList& additions) {
    const std::string cleaned = cleanedCallName(call.name);
    if (canonicalEquals(cleaned, entity->name()) || !startsWithUppercase(cleaned))
        return;
    // "Parser.make" gives "Parser"; without a dot, find returns npos and substr keeps the whole
    // name.
    std::string typeName = cleaned.substr(0, cleaned.find('.'));
    // `additions` is not searched, so two calls to one unlisted type yield two placeholders. The
    // final `true` marks the placeholder as unsure.
    if (!containsName(list, typeName))
        additions.push_back(CodeEntity::make(typeName, CodeEntityType::unknown,
                                             call.location.filename, {}, {}, {}, true));
    entity->dependencies().emplace_back(
        entity->name(), std::move(typeName),
        StructuralDependencyType::use(StructuralDependencyUseCase::methodCall,
                                      call.containingFunctionName),
        call.location);
}

CodeEntityList finalize(const CodeEntityList& entities) {
    CodeEntityList result;
    result.reserve(entities.size());
    for (const auto& entity : entities) {
        addGenericParameterDependencies(entities, entity);
        result.push_back(entity);
        CodeEntityList additions;
        // A copy: resolving appends dependencies to the entity, never calls, but the entity
        // may appear in the list more than once.
        const std::vector<MethodCall> calls = entity->methodCalls();
        for (const auto& call : calls)
            resolveMethodCall(entities, call, entity, additions);
        result.insert(result.end(), additions.begin(), additions.end());
    }
    return result;
}

} // namespace ordalis
