#pragma once

#include <ordalis/model/CodeEntity.h>
#include <ordalis/model/DependencyConnection.h>
#include <ordalis/model/MethodCall.h>
#include <ordalis/support/Export.h>

#include <memory>
#include <vector>

namespace ordalis {

/// What `diff` finds between two entity lists.
struct CodeEntityDiff {
    CodeEntityList onlyInSelf;
    CodeEntityList onlyInOther;
    std::vector<DependencyConnection> differentDependencies;
};

/// Finishes the raw entities of one file: turns generic parameters naming a known entity and
/// calls on capitalised names into dependencies (appended in place to the given entities) and
/// adds an unsure placeholder after each entity for every called type the list does not know.
/// The result holds every given entity once, in order, each followed by its placeholders.
ORDALIS_EXPORT CodeEntityList finalize(const CodeEntityList& entities);

/// One new entity per distinct name, in ascending name order: duplicates are dropped, the
/// entities of one name merged (first known type, its filename, all distinct dependencies, no
/// method calls or generic parameters, unsure only when all are). Then a simple dependency name
/// that, inside the depending type, names a nested type declared in another file of the list
/// ("Error" inside JSON, with JSON.Error declared elsewhere) is renamed to it, innermost first,
/// and a placeholder nothing depends on any more is dropped. Changes none of the given entities.
ORDALIS_EXPORT CodeEntityList condensed(const CodeEntityList& entities);

/// True when both lists hold the same entities in any order, comparing names, types,
/// filenames and the dependencies in dependency order (not method calls, generic parameters or
/// the unsure flag).
ORDALIS_EXPORT bool equals(const CodeEntityList& self, const CodeEntityList& other);

/// The entities of each list without an equal entity in the other, and the dependencies of a
/// changed entity of `self` that the first namesake in `other` lacks.
ORDALIS_EXPORT CodeEntityDiff diff(const CodeEntityList& self, const CodeEntityList& other);

/// For each generic parameter of `entity` that names an entity of `list`, appends the matching
/// dependency to `entity`. Returns `entity`.
ORDALIS_EXPORT std::shared_ptr<CodeEntity>
addGenericParameterDependencies(const CodeEntityList& list,
                                const std::shared_ptr<CodeEntity>& entity);

/// Turns `call` of `entity` into a method-call use dependency when it names a capitalised type
/// other than the entity itself; appends an unsure placeholder to `additions` when `list` holds
/// no entity of that name.
ORDALIS_EXPORT void resolveMethodCall(const CodeEntityList& list, const MethodCall& call,
                                      const std::shared_ptr<CodeEntity>& entity,
                                      CodeEntityList& additions);

/// One new entity merging a non-empty group of entities that bear one name, taken in order.
ORDALIS_EXPORT std::shared_ptr<CodeEntity> mergedEntity(const CodeEntityList& group);

} // namespace ordalis
