#include "analysis/DependencyVisitor.h"

#include "syntax/SyntaxTree.h"

#include <ordalis/support/CanonicalString.h>

#include <algorithm>
#include <iterator>
#include <utility>

namespace ordalis {

DependencyVisitor::DependencyVisitor(std::optional<std::filesystem::path> fileURL)
    : m_fileURL(std::move(fileURL)) {
    if (m_fileURL)
        m_filename = m_fileURL->filename().string();
}

DependencyVisitor::~DependencyVisitor() = default;

void DependencyVisitor::setLocationConverter(const syntax::SyntaxTree* converter) {
    m_locationConverter = converter;
}

void DependencyVisitor::walkFile(const syntax::SyntaxNode& root) {
    walk(root);
    m_observableError.complete();
}

Location DependencyVisitor::location(const syntax::SyntaxNode& node) const {
    std::optional<std::int64_t> line;
    if (m_locationConverter && !node.isNull())
        line = node.line();
    return Location(m_filename, line);
}

Location DependencyVisitor::publishLocation(const syntax::SyntaxNode& node) {
    Location nodeLocation = location(node);
    m_currentLocation.send(nodeLocation);
    return nodeLocation;
}

syntax::VisitAction DependencyVisitor::reportFailure(const syntax::SyntaxNode& node) {
    m_observableError.send(DependencyAnalyzerError::missingBaseEntity(
        location(node), m_fileURL, std::string(node.fullText())));
    return syntax::VisitAction::SkipChildren;
}

DependencyVisitor::EntityPtr DependencyVisitor::lastEntity() const {
    return m_result.empty() ? nullptr : m_result.back();
}

DependencyVisitor::EntityPtr
DependencyVisitor::entityOf(const syntax::SyntaxNode& declaration) const {
    if (declaration.isNull())
        return nullptr;
    const auto found = m_entityOfDeclaration.find(declaration.index());
    return found == m_entityOfDeclaration.end() ? nullptr : found->second;
}

// A declaration that got no entity (its name was lost to a syntax error) passes its records on
// to the next one out.
DependencyVisitor::EntityPtr DependencyVisitor::recordOwner(const syntax::SyntaxNode& node) const {
    for (syntax::SyntaxNode declaration = enclosingTypeDecl(node); !declaration.isNull();
         declaration = enclosingTypeDecl(declaration)) {
        if (EntityPtr owner = entityOf(declaration))
            return owner;
    }
    return lastEntity();
}

DependencyVisitor::EntityPtr DependencyVisitor::globalEntity() {
    if (!m_global)
        m_global = CodeEntity::makeGlobal();
    return m_global;
}

DependencyVisitor::EntityPtr
DependencyVisitor::appendEntity(const std::string& name, CodeEntityType type,
                                const syntax::SyntaxNode& declaration) {
    EntityPtr entity = CodeEntity::make(name, type, m_filename);
    m_result.push_back(entity);
    if (!declaration.isNull())
        m_entityOfDeclaration[declaration.index()] = entity;
    return entity;
}

// The last entity of that name whose kind is known, else the last of that name.
DependencyVisitor::EntityPtr DependencyVisitor::entityNamed(const std::string& name) const {
    EntityPtr any;
    for (auto entity = m_result.rbegin(); entity != m_result.rend(); ++entity) {
        if (!canonicalEquals((*entity)->name(), name))
            continue;
        if ((*entity)->type() != CodeEntityType::unknown)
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
    const auto at = std::find(m_result.rbegin(), m_result.rend(), owner);
    if (at != m_result.rend())
        m_result.erase(std::next(at).base());
    m_result.insert(m_result.end(), placeholders.begin(), placeholders.end());
    m_result.push_back(owner);
}

DependencyVisitor::AddStatus DependencyVisitor::addDependency(const std::string& name,
                                                              const StructuralDependencyType& type,
                                                              const std::string& origin,
                                                              const Location& location) {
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
    if (canonicalEquals(name, owner->name()))
        return Success{};
    owner->dependencies().emplace_back(owner->name(), name, type, location);
    placeBehind(owner, {CodeEntity::make(name, CodeEntityType::unknown, m_filename)});
    return Success{};
}

DependencyVisitor::AddStatus
DependencyVisitor::addMethodCall(const std::string& name, const std::string& containingFunctionName,
                                 const Location& location, const EntityPtr& owner) {
    if (!owner)
        return DependencyVisitorError::missingBaseEntity;
    owner->methodCalls().emplace_back(name, containingFunctionName, location);
    return Success{};
}

DependencyVisitor::AddStatus
DependencyVisitor::addGenericParameter(const std::string& name,
                                       const StructuralDependencyType& type,
                                       const Location& location, const EntityPtr& owner) {
    if (!owner)
        return DependencyVisitorError::missingBaseEntity;
    owner->genericParameters().emplace_back(name, type, location);
    return Success{};
}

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
