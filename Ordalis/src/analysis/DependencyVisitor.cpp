/*
 * Collects the entities of one source file with their dependencies, calls and generic parameters
 * while its syntax tree is walked. walkFile sets a memory budget, reads the imports, walks the
 * tree and then resolves simple names to nested types. During the walk a stack of scopes tells
 * which type, function and generic names surround a node, and the add methods charge the budget
 * before they store a record. Failures go out through an error subject, which is completed at the
 * end. Names are resolved last because a nested type may be declared after its use.
 */
#include "analysis/DependencyVisitor.h"

#include "analysis/NameFiltering.h"
#include "model/NestedTypeName.h"
#include "analysis/TextTrimming.h"
#include "syntax/CommentFreeText.h"
#include "syntax/SyntaxTree.h"

#include <ordalis/support/CanonicalString.h>

#include <algorithm>
#include <iterator>
#include <utility>

namespace ordalis {

DependencyVisitor::DependencyVisitor(std::optional<std::filesystem::path> fileURL)
    : m_fileURL(std::move(fileURL)) {
    // Keeps the last path component: Sources/Parser.swift gives Parser.swift.
    if (m_fileURL)
        m_filename = m_fileURL->filename().string();
}

DependencyVisitor::~DependencyVisitor() = default;

// The pointer is stored without taking ownership. location() merely tests it for null to decide
// whether records carry a line number.
void DependencyVisitor::setLocationConverter(const syntax::SyntaxTree* converter) {
    m_locationConverter = converter;
}

void DependencyVisitor::setModuleName(std::optional<std::string> moduleName) {
    // Adds to the same set that the imports fill, so the file's own module name can be stripped
    // from type names like an imported one.
    if (moduleName && !moduleName->empty())
        m_moduleNames.insert(std::move(*moduleName));
}

bool DependencyVisitor::walkFile(const syntax::SyntaxNode& root) {
    // The budget grows with the source size above a fixed minimum, so that even a tiny file has
    // room for records.
    m_recordBudget = minimumRecordBytes + recordBytesPerSourceByte * root.fullText().size();
    collectImports(root);
    const bool completed = walk(root);
    // A walk that ends early can leave scopes behind; popping them also takes their generic names
    // out of the counts.
    while (!m_scopes.empty())
        popScope();
    resolveNestedTypeNames();
    m_observableError.complete();
    return completed;
}

// Imports stand at the top level of a file (inside a blanked `#if` too):
// `@testable import A`, `import struct A.B`, `import A.B` all import the module A.
void DependencyVisitor::collectImports(const syntax::SyntaxNode& root) {
    // Words that may stand between `import` and the module. In `import struct A.B`, `struct` is
    // skipped and A.B is cut at the dot to A.
    static const std::unordered_set<std::string_view> kinds{
        "typealias", "struct", "class", "enum", "protocol", "let", "var", "func", "actor"};
    for (const syntax::SyntaxNode statement : root.children()) {
        if (statement.kind() != syntax::SyntaxKind::ImportDecl)
            continue;
        const std::string text = syntax::commentFreeText(statement);
        std::size_t at = 0;
        bool afterImport = false;
        while (at < text.size()) {
            const std::size_t begin = text.find_first_not_of(" \t\r\n", at);
            if (begin == std::string::npos)
                break;
            // find_first_of gives npos for the last word; the min turns that into the end of the
            // text.
            const std::size_t end = std::min(text.find_first_of(" \t\r\n", begin), text.size());
            const std::string_view word = std::string_view(text).substr(begin, end - begin);
            at = end;
            if (!afterImport) {
                afterImport = word == "import";
                continue;
            }
            if (kinds.count(word))
                continue;
            const std::string module(word.substr(0, word.find('.')));
            if (!module.empty())
                m_moduleNames.insert(module);
            break;
        }
    }
}

DeclarationScope& DependencyVisitor::pushScope(const syntax::SyntaxNode& declaration,
                                               DeclarationScope::Kind kind, EntityPtr entity,
                                               std::string path,
                                               std::vector<std::string> genericNames) {
    DeclarationScope scope;
    scope.declaration = declaration;
    scope.kind = kind;
    scope.entity = std::move(entity);
    scope.path = std::move(path);
    scope.genericNames = std::move(genericNames);
    // The position the new scope is about to take, read before the push so that the scope can
    // point at itself.
    const std::size_t index = m_scopes.size();
    // Starts from the enclosing scope's indices and overrides just the one its own kind sets. For
    // a class at 0, a function at 1 and a struct inside it at 2, the struct gets typeScope 2 and
    // functionScope 1.
    if (!m_scopes.empty()) {
        scope.typeScope = m_scopes.back().typeScope;
        scope.functionScope = m_scopes.back().functionScope;
    }
    if (kind == DeclarationScope::Kind::type || kind == DeclarationScope::Kind::extension)
        scope.typeScope = index;
    if (kind == DeclarationScope::Kind::function)
        scope.functionScope = index;
    // Names are counted rather than just marked, because nested declarations may reuse one. With T
    // declared twice the count is 2, and leaving the inner scope still leaves T in scope.
    for (const std::string& name : scope.genericNames)
        ++m_genericNamesInScope[name];
    m_scopes.push_back(std::move(scope));
    return m_scopes.back();
}

// Must not be called on an empty stack. Lowers the counts that pushScope raised and erases a name
// at zero, since isGenericParameterInScope tests for presence.
void DependencyVisitor::popScope() {
    for (const std::string& name : m_scopes.back().genericNames) {
        const auto found = m_genericNamesInScope.find(name);
        if (found != m_genericNamesInScope.end() && --found->second == 0)
            m_genericNamesInScope.erase(found);
    }
    m_scopes.pop_back();
}

// A node that pushed no scope does not match the top of the stack, so leaving it changes nothing.
void DependencyVisitor::leave(const syntax::SyntaxNode& node) {
    if (!m_scopes.empty() && m_scopes.back().declaration == node)
        popScope();
}

// The pointer leads into the scope stack, so it should not be kept across a push or pop.
const DeclarationScope* DependencyVisitor::typeScope() const {
    if (m_scopes.empty() || m_scopes.back().typeScope == DeclarationScope::none)
        return nullptr;
    return &m_scopes[m_scopes.back().typeScope];
}

bool DependencyVisitor::insideType() const {
    return typeScope() != nullptr;
}

syntax::FunctionDecl DependencyVisitor::enclosingFunctionDecl() const {
    if (m_scopes.empty() || m_scopes.back().functionScope == DeclarationScope::none)
        return {};
    return m_scopes[m_scopes.back().functionScope].declaration.as<syntax::FunctionDecl>();
}

const std::string& DependencyVisitor::enclosingFunctionSignature() const {
    // A static empty string lets the function return a reference when no function encloses the
    // node.
    static const std::string none;
    if (m_scopes.empty() || m_scopes.back().functionScope == DeclarationScope::none)
        return none;
    return m_scopes[m_scopes.back().functionScope].signature;
}

bool DependencyVisitor::isGenericParameterInScope(std::string_view name) const {
    return !m_genericNamesInScope.empty() && m_genericNamesInScope.count(std::string(name)) > 0;
}

bool DependencyVisitor::isModuleName(std::string_view name) const {
    return m_moduleNames.count(std::string(name)) > 0;
}

// The standard library's name is never one of the project's types; any other module's may be.
std::string DependencyVisitor::moduleLedName(const std::string& name) const {
    // Returns the name as written, module included, when it starts with a known module. With UIKit
    // imported, "UIKit.View" comes back whole, while "Swift.Int" and "View" give an empty string.
    const std::string_view first = std::string_view(name).substr(0, name.find('.'));
    if (first == "Swift" || !isModuleName(first) || namesEnclosingType(first) ||
        isGenericParameterInScope(first))
        return {};
    return name;
}

// Records a bare name that is also a module's name. It goes to moduleNameUses instead of the
// dependencies and gets no placeholder entity.
DependencyVisitor::AddStatus
DependencyVisitor::addModuleNameUse(const std::string& name, const StructuralDependencyType& type,
                                    const EntityPtr& owner, const Location& location) {
    if (!owner)
        return DependencyVisitorError::missingBaseEntity;
    if (canonicalEquals(name, owner->name()))
        return Success{};
    if (auto charged = chargeRecord(name.size() + type.name.size()); !charged)
        return charged;
    DependencyConnection use(owner->name(), name, type, location);
    use.writtenName = name;
    owner->moduleNameUses().push_back(std::move(use));
    return Success{};
}

// An empty result means the name is no dependency. With A imported, "A.B.C" becomes "B.C", which
// is then checked again, so a further module or a generic parameter at its front is handled too.
std::string DependencyVisitor::cleanedTypeName(const std::string& name, bool* stripped) const {
    if (stripped)
        *stripped = false;
    const std::size_t dot = name.find('.');
    const std::string_view first = std::string_view(name).substr(0, dot);
    if (namesEnclosingType(first) || isGenericParameterInScope(first))
        return {};
    if (!isModuleName(first))
        return name;
    if (dot == std::string::npos)
        return {}; // a bare module
    if (stripped)
        *stripped = true;
    // The inner call gets no `stripped` pointer, as it would reset the flag just set to false.
    return cleanedTypeName(name.substr(dot + 1));
}

Location DependencyVisitor::location(const syntax::SyntaxNode& node) const {
    std::optional<std::int64_t> line;
    if (m_locationConverter && !node.isNull())
        line = node.line();
    return Location(m_filename, line);
}

// Sends the location to subscribers and returns the same value, so the record made for the node
// can use it.
Location DependencyVisitor::publishLocation(const syntax::SyntaxNode& node) {
    Location nodeLocation = location(node);
    m_currentLocation.send(nodeLocation);
    return nodeLocation;
}

syntax::VisitAction DependencyVisitor::reportFailure(const syntax::SyntaxNode& node) {
    // The children are skipped, so the scope is removed here. A later leave() for the same node
    // finds another scope on top and does nothing.
    if (!m_scopes.empty() && m_scopes.back().declaration == node)
        popScope();
    if (!m_budgetSpent) {
        // While the budget holds, failures are reported one by one; a spent budget is reported
        // once, since it makes all later records fail.
        m_observableError.send(DependencyAnalyzerError::missingBaseEntity(
            location(node), m_fileURL, std::string(node.fullText())));
    } else if (!m_budgetReported) {
        m_budgetReported = true;
        m_observableError.send(DependencyAnalyzerError::recordsTooLarge(
            location(node), m_fileURL, std::string(node.fullText())));
    }
    return syntax::VisitAction::SkipChildren;
}

// Reports the first declaration beyond the limit, but returns true for the later ones as well.
bool DependencyVisitor::nestsTooDeep(const syntax::SyntaxNode& declaration) {
    if (m_scopes.size() < maximumDeclarationDepth)
        return false;
    if (!m_depthReported) {
        m_depthReported = true;
        m_observableError.send(DependencyAnalyzerError::declarationsTooDeep(
            location(declaration), m_fileURL, std::string(declaration.fullText())));
    }
    return true;
}

DependencyVisitor::AddStatus DependencyVisitor::chargeRecord(std::size_t bytes) {
    // Comparing with what remains avoids the overflow that a sum could have; m_recordBytes does
    // not exceed the budget, so the difference cannot wrap. The flag is final: with 100 bytes
    // allowed and 90 used, a record of 20 is refused, and so is a following one of 5.
    if (m_budgetSpent || bytes > m_recordBudget - m_recordBytes) {
        m_budgetSpent = true;
        return DependencyVisitorError::recordsTooLarge;
    }
    m_recordBytes += bytes;
    return Success{};
}

DependencyVisitor::EntityPtr DependencyVisitor::lastEntity() const {
    return m_result.empty() ? nullptr : m_result.back();
}

// A declaration that got no entity (its name was lost to a syntax error) pushed no scope, so
// its records go to the next one out.
DependencyVisitor::EntityPtr DependencyVisitor::recordOwner() const {
    // Outside a type this falls back to the entity listed last. The result is null when there is
    // none, which the add methods turn into missingBaseEntity.
    if (const DeclarationScope* scope = typeScope())
        return scope->entity;
    return lastEntity();
}

// Created on first use and shared by later calls. It is not put in m_result here; placeBehind
// lists it once it owns a dependency.
DependencyVisitor::EntityPtr DependencyVisitor::globalEntity() {
    if (!m_global)
        m_global = CodeEntity::makeGlobal();
    return m_global;
}

DependencyVisitor::EntityPtr DependencyVisitor::appendEntity(const std::string& name,
                                                             CodeEntityType type) {
    EntityPtr entity = CodeEntity::make(name, type, m_filename);
    m_result.push_back(entity);
    noteListed(entity);
    return entity;
}

// Counts listed entities of known kind by name, so entityNamed can tell whether looking past an
// unknown one is worthwhile.
void DependencyVisitor::noteListed(const EntityPtr& entity) {
    if (entity->type() != CodeEntityType::unknown)
        ++m_knownKindCount[entity->name()];
}

// The last entity of that name whose kind is known, else the last of that name.
DependencyVisitor::EntityPtr DependencyVisitor::entityNamed(const std::string& name) const {
    const auto known = m_knownKindCount.find(name);
    const bool anyKnown = known != m_knownKindCount.end() && known->second > 0;
    EntityPtr any;
    for (auto entity = m_result.rbegin(); entity != m_result.rend(); ++entity) {
        if (!canonicalEquals((*entity)->name(), name))
            continue;
        if ((*entity)->type() != CodeEntityType::unknown)
            return *entity;
        // No entity of known kind is listed under this name, so the first match from the end is
        // the answer and the rest of the list need not be read.
        if (!anyKnown)
            return *entity;
        if (!any)
            any = *entity;
    }
    return any;
}

// The owner is taken out by identity, not by value: an earlier entity that merely equals it
// stays where it is, so no entity drops out of the list while records still go to it. The search
// starts at the end, where the owner of the last record stands.
void DependencyVisitor::placeBehind(const EntityPtr& owner, const CodeEntityList& placeholders) {
    // For a list A, O, B with owner O and placeholder P the result is A, B, P, O. The owner ends
    // up last, which is where lastEntity() looks.
    const auto at = std::find(m_result.rbegin(), m_result.rend(), owner);
    const bool listed = at != m_result.rend();
    // A reverse iterator's base() is one place behind its element, so stepping on by one first
    // gives the forward iterator to the owner.
    if (listed)
        m_result.erase(std::next(at).base());
    m_result.insert(m_result.end(), placeholders.begin(), placeholders.end());
    m_result.push_back(owner);
    for (const EntityPtr& placeholder : placeholders)
        noteListed(placeholder);
    // An owner that was just moved has already been counted.
    if (!listed)
        noteListed(owner);
}

DependencyVisitor::AddStatus DependencyVisitor::addDependency(const std::string& name,
                                                              const StructuralDependencyType& type,
                                                              const std::string& origin,
                                                              const Location& location) {
    // A type naming itself counts as success, even when no entity called `origin` is listed.
    if (canonicalEquals(name, origin))
        return Success{};
    return addDependency(name, type, entityNamed(origin), location);
}

DependencyVisitor::AddStatus DependencyVisitor::addDependency(const std::string& name,
                                                              const StructuralDependencyType& type,
                                                              const EntityPtr& owner,
                                                              const Location& location) {
    if (!owner)
        return DependencyVisitorError::missingBaseEntity;
    bool stripped = false;
    // Two forms of the name are kept: with Core imported, "Core.Node" is stored as the dependency
    // "Node" with the written name "Core.Node".
    const std::string cleaned = cleanedTypeName(name, &stripped);
    std::string written = moduleLedName(name);
    // A bare module name would be cleaned to nothing, so it is recorded separately before that
    // test.
    if (!written.empty() && written.find('.') == std::string::npos)
        return addModuleNameUse(written, type, owner, location);
    if (cleaned.empty() || canonicalEquals(cleaned, owner->name()))
        return Success{};
    // Charged before anything is stored, so a refused record leaves the owner and the list
    // unchanged.
    if (auto charged = chargeRecord(cleaned.size() + type.name.size()); !charged)
        return charged;
    owner->dependencies().emplace_back(owner->name(), cleaned, type, location);
    owner->dependencies().back().writtenName = std::move(written);
    EntityPtr placeholder = CodeEntity::make(cleaned, CodeEntityType::unknown, m_filename);
    // Has to follow the emplace_back, because it reads the owner's last dependency and remembers
    // its index. It keeps the very pointer that goes into the list, which is later found again by
    // identity.
    noteSimpleName(owner, placeholder, stripped);
    placeBehind(owner, {std::move(placeholder)});
    return Success{};
}

// Only a name written simple, inside a type, may stand for a nested type.
void DependencyVisitor::noteSimpleName(const EntityPtr& owner, const EntityPtr& placeholder,
                                       bool stripped) {
    const std::string& name = owner->dependencies().back().dependency;
    if (!stripped && typeScope() && name.find('.') == std::string::npos)
        m_simpleNames.push_back({owner, owner->dependencies().size() - 1, placeholder});
}

// Innermost first: inside JSON.Parser, Error is JSON.Parser.Error, else JSON.Error, else Error.
// A name that turns out to be the owner itself is no dependency.
void DependencyVisitor::resolveNestedTypeNames() {
    if (m_simpleNames.empty() && m_simpleCalls.empty())
        return;
    // The dotted paths of types whose kind is known. Placeholders are left out, as they merely
    // show that a name was used.
    std::unordered_set<std::string> declared;
    for (const EntityPtr& entity : m_result) {
        if (entity->type() != CodeEntityType::unknown &&
            entity->name().find('.') != std::string::npos)
            declared.insert(entity->name());
    }
    if (declared.empty())
        return;
    const auto isDeclared = [&declared](const std::string& path) { return declared.count(path); };
    // Calls are renamed in place by index, which holds because calls are appended during the walk
    // and not removed.
    for (const SimpleCall& simple : m_simpleCalls) {
        MethodCall& call = simple.owner->methodCalls()[simple.call];
        if (auto target = nestedTypeName(call.name, simple.owner->name(), isDeclared))
            call.name = std::move(*target);
    }
    m_simpleCalls.clear();
    // Keyed by the placeholder's address. m_simpleNames shares ownership of the placeholders and
    // is cleared last, so these addresses stay valid throughout.
    std::unordered_map<const CodeEntity*, std::string> renamed;
    std::unordered_set<const CodeEntity*> dropped;
    std::unordered_map<CodeEntity*, std::vector<std::size_t>> selfDependencies;
    for (const SimpleName& simple : m_simpleNames) {
        DependencyConnection& dependency = simple.owner->dependencies()[simple.dependency];
        const std::optional<std::string> target =
            nestedTypeName(dependency.dependency, simple.owner->name(), isDeclared);
        if (!target)
            continue;
        if (canonicalEquals(*target, simple.owner->name())) {
            // Removal is put off until the loop is done, since erasing now would shift the indices
            // stored in the remaining simple names.
            selfDependencies[simple.owner.get()].push_back(simple.dependency);
            dropped.insert(simple.placeholder.get());
        } else {
            dependency.dependency = *target;
            renamed[simple.placeholder.get()] = *target;
        }
    }
    for (auto& [owner, indices] : selfDependencies) {
        auto& dependencies = owner->dependencies();
        std::sort(indices.begin(), indices.end());
        // Erases from the back so that smaller indices stay correct: for 1 and 3, entry 3 goes
        // first and entry 1 has not moved.
        for (auto index = indices.rbegin(); index != indices.rend(); ++index)
            dependencies.erase(dependencies.begin() + std::ptrdiff_t(*index));
    }
    CodeEntityList result;
    result.reserve(m_result.size());
    for (EntityPtr& entity : m_result) {
        if (dropped.count(entity.get()))
            continue;
        // The placeholder is replaced at its own position, so the order of the list is kept.
        if (const auto found = renamed.find(entity.get()); found != renamed.end())
            entity = CodeEntity::make(found->second, CodeEntityType::unknown, m_filename);
        result.push_back(std::move(entity));
    }
    m_result = std::move(result);
    // The list was rebuilt, so the counts are taken afresh from what it now holds.
    m_knownKindCount.clear();
    for (const EntityPtr& entity : m_result)
        noteListed(entity);
    m_simpleNames.clear();
}

DependencyVisitor::AddStatus
DependencyVisitor::addMethodCall(const std::string& name, const std::string& containingFunctionName,
                                 const Location& location, const EntityPtr& owner) {
    if (!owner)
        return DependencyVisitorError::missingBaseEntity;
    if (auto charged = chargeRecord(name.size() + containingFunctionName.size()); !charged)
        return charged;
    owner->methodCalls().emplace_back(name, containingFunctionName, location);
    // A simple name called inside a type may mean a nested type, so its index is kept for
    // resolveNestedTypeNames. Unlike a dependency, a call adds no placeholder to the list.
    if (typeScope() && name.find('.') == std::string::npos)
        m_simpleCalls.push_back({owner, owner->methodCalls().size() - 1});
    return Success{};
}

DependencyVisitor::AddStatus
DependencyVisitor::addGenericParameter(const std::string& name,
                                       const StructuralDependencyType& type,
                                       const Location& location, const EntityPtr& owner) {
    if (!owner)
        return DependencyVisitorError::missingBaseEntity;
    if (auto charged = chargeRecord(name.size() + type.name.size()); !charged)
        return charged;
    owner->genericParameters().emplace_back(name, type, location);
    return Success{};
}

// Returns copies in the order of declaration. An owner without parameters gives an empty list,
// while a null owner is an error.
Result<DependencyVisitor::Names, DependencyVisitorError>
DependencyVisitor::currentGenericParameterNames(const EntityPtr& owner) const {
    if (!owner)
        return DependencyVisitorError::missingBaseEntity;
    Names names;
    for (const auto& parameter : owner->genericParameters())
        names.push_back(parameter.name);
    return names;
}

} // namespace ordalis
