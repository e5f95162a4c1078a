#pragma once

#include "analysis/DeclarationScope.h"
#include "analysis/DependencyVisitorError.h"
#include "syntax/SyntaxVisitor.h"
#include "syntax/views/clauses/GenericArgumentClause.h"
#include "syntax/views/clauses/GenericParameterClause.h"
#include "syntax/views/decls/ExtensionDecl.h"
#include "syntax/views/decls/FunctionDecl.h"
#include "syntax/views/types/IdentifierType.h"
#include "syntax/views/types/TypeSyntax.h"

#include <ordalis/analysis/DependencyAnalyzerError.h>
#include <ordalis/model/CodeEntity.h>
#include <ordalis/model/Location.h>
#include <ordalis/model/StructuralDependencyType.h>
#include <ordalis/support/CanonicalString.h>
#include <ordalis/support/Result.h>
#include <ordalis/support/Subject.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace ordalis {

namespace syntax {
class SyntaxTree;
}

/// Walks the syntax tree of one Swift file and collects its code entities with their
/// dependencies, method calls and generic parameters. One visitor serves one file and one walk.
///
/// Every overridden visit first publishes the location of its node on `currentLocation()`; when
/// it finds no entity for its records it reports `missingBaseEntity` on `observableError()` and
/// skips the node's children, otherwise the walk goes on into them. `walkFile` completes
/// `observableError()` once, after the last visit.
///
/// Which entity receives a record: the entity of the innermost class, struct, enum, actor or
/// protocol declaration or extension around the construct (`recordOwner`); only a construct
/// outside all of them falls back to the last entity of `result()`. Every name and text recorded
/// is source text without comments, and without white space at both ends.
///
/// The enclosing declarations are kept on a stack during the walk (`DeclarationScope`), so the
/// whole walk is linear in the size of the tree. A type declared inside another is named by its
/// path ("JSON.Error"); an extension records on the path it names. Dependency names are cleaned
/// as they are added: a name that is, or is a member of, a generic parameter in scope (or an
/// associated type of the enclosing protocol) is dropped; a leading module name ("Swift", an
/// imported module, the module being analysed) is dropped, and a bare module name too, except
/// that a name led by a module other than "Swift" keeps what was written for the merge, which
/// knows whether the project declares a type of that name (`writtenName`, `moduleNameUses`). When
/// the walk ends, a simple name written inside a type or its extension resolves to a nested type of
/// that name declared in the file, innermost first (`condensed` does the same across files).
///
/// The implementation is split by construct group: DependencyVisitor.cpp (walk, visit
/// protocol, entity list, adding operations), DependencyVisitorTypeNames.cpp (names of type
/// syntax), DependencyVisitorTypes.cpp (type declarations, enum cases, inheritance clauses),
/// DependencyVisitorExtensions.cpp (extensions, enclosing declarations, function signatures,
/// generic clauses), DependencyVisitorVariables.cpp, DependencyVisitorFunctions.cpp and
/// DependencyVisitorExpressions.cpp (variables; functions, initializers and typealiases;
/// expressions and closure signatures).
///
/// Not thread-safe: used by the one thread that walks the file. The subjects deliver
/// synchronously, inside the visit that sends.
class DependencyVisitor : public syntax::SyntaxVisitor {
public:
    using EntityPtr = std::shared_ptr<CodeEntity>;
    using Names = std::vector<std::string>;
    using AddStatus = Status<DependencyVisitorError>;

    /// A visitor for the file at `fileURL` (absent for source text): its entities, placeholders
    /// and locations carry the file's last path component as file name, or none.
    explicit DependencyVisitor(std::optional<std::filesystem::path> fileURL);
    ~DependencyVisitor() override;
    DependencyVisitor(const DependencyVisitor&) = delete;
    DependencyVisitor& operator=(const DependencyVisitor&) = delete;

    /// The entities found so far, in the order the list rules give (see `addDependency`).
    const CodeEntityList& result() const { return m_result; }
    /// Errors of the visits; completed once when `walkFile` ends.
    Subject<DependencyAnalyzerError>& observableError() { return m_observableError; }
    /// The location of every visited node of an overridden construct, in walk order.
    Subject<Location>& currentLocation() { return m_currentLocation; }
    /// The tree whose lines locations carry; without one, locations have no line. Borrowed: it
    /// must outlive the walk, and is reset by the caller before the tree goes away.
    const syntax::SyntaxTree* locationConverter() const { return m_locationConverter; }
    void setLocationConverter(const syntax::SyntaxTree* converter);
    const std::optional<std::filesystem::path>& fileURL() const { return m_fileURL; }
    /// The module the file belongs to: a leading component of that name is dropped from dotted
    /// names, like that of an imported module. Set before the walk.
    void setModuleName(std::optional<std::string> moduleName);

    /// Walks `root` (the file's root) and then completes `observableError()`. Call once.
    /// Answers false when the walk ran out of the tree's work (`SyntaxTree::walkBudget`).
    bool walkFile(const syntax::SyntaxNode& root);

    // --- Names of type syntax (DependencyVisitorTypeNames.cpp). Never fail; a construct they
    // do not know gives no names. Names are in source order, with repetitions.

    /// For each argument of `clause` (null gives none), the type names of its type.
    Names genericArgumentNames(const syntax::GenericArgumentClause& clause) const;
    /// For each parameter of a function or enum-case parameter list, the type names of its
    /// type. Labels, default values and attributes give nothing.
    Names parameterTypeNames(const syntax::SyntaxNode& parameterList) const;
    /// The type names of a type: element, key, value and wrapped types of the sugared forms;
    /// a simple identifier's name and its generic arguments' names; a member type's dotted name
    /// (`Outer.Inner`) and its generic arguments' names; tuple elements; the base (and, for a
    /// function type, argument and return types) of an attributed type; the type of `any P`.
    /// Function types alone, compositions, metatypes and `some` types give none.
    Names typeNames(const syntax::TypeSyntax& type) const;

    /// File name of `fileURL()` and line of the node's first token (attributes and modifiers
    /// included); either absent when there is no URL or no converter.
    Location location(const syntax::SyntaxNode& node) const;

    // --- The entity list (DependencyVisitor.cpp).

    /// The entity that receives the records of the node being visited: the entity of its
    /// innermost enclosing type declaration or extension (one whose name was lost to a syntax
    /// error is passed over); else the last entity of `result()`; null when the list is empty.
    EntityPtr recordOwner() const;
    /// The last entity of `result()`; null when it is empty.
    EntityPtr lastEntity() const;
    /// The entity that stands for the top level of this file ("Global", unknown, no file
    /// name): one instance per visitor, made on first use and not put into `result()` here.
    EntityPtr globalEntity();
    /// Appends `globalEntity()` at the end of `result()` (again when it is there already) and
    /// returns it.
    EntityPtr appendGlobalEntity();

    /// Appends a new entity of `name` and `type` with this file's name.
    EntityPtr appendEntity(const std::string& name, CodeEntityType type);

    /// Adds a dependency on `name` to the last entity named `origin` whose type is not unknown,
    /// else to the last entity named `origin`; fails when there is none. See the owner overload.
    [[nodiscard]] AddStatus addDependency(const std::string& name,
                                          const StructuralDependencyType& type,
                                          const std::string& origin, const Location& location);
    /// Adds a dependency of `owner` on `name` once cleaned (see the class comment): nothing when
    /// the cleaned name is empty or the owner's name; otherwise the owner leaves the list, a
    /// placeholder of `name` (unknown, this file's name) is appended, the connection is appended to
    /// the owner's dependencies and the owner is appended after the placeholder. Fails, changing
    /// nothing, when `owner` is null.
    [[nodiscard]] AddStatus addDependency(const std::string& name,
                                          const StructuralDependencyType& type,
                                          const EntityPtr& owner, const Location& location);
    /// Appends a method call to `owner`'s calls; the list order does not change. Fails when
    /// `owner` is null.
    [[nodiscard]] AddStatus addMethodCall(const std::string& name,
                                          const std::string& containingFunctionName,
                                          const Location& location, const EntityPtr& owner);
    /// Appends a generic parameter to `owner`'s; fails when `owner` is null.
    [[nodiscard]] AddStatus addGenericParameter(const std::string& name,
                                                const StructuralDependencyType& type,
                                                const Location& location, const EntityPtr& owner);
    /// The names of `owner`'s generic parameters, in order; fails when `owner` is null.
    Result<Names, DependencyVisitorError>
    currentGenericParameterNames(const EntityPtr& owner) const;

    /// The cleaned form of a type name met in the node being visited: empty when it names a
    /// generic parameter in scope, a member of one, `Self` or a member of it, or a bare module;
    /// without a leading module name otherwise. `stripped` tells whether a module was dropped.
    std::string cleanedTypeName(const std::string& name, bool* stripped = nullptr) const;
    /// Whether `name` is a generic parameter (or associated type) of a declaration around the
    /// node being visited.
    bool isGenericParameterInScope(std::string_view name) const;
    /// Whether `name` is "Swift", a module the file imports or the module being analysed.
    bool isModuleName(std::string_view name) const;
    /// `name` when it begins with the name of a module other than "Swift", which may also be
    /// a type of the project (the merge decides); empty otherwise.
    std::string moduleLedName(const std::string& name) const;
    /// Notes on `owner` a use of the bare module name `name`, a dependency of `type` only if the
    /// project turns out to declare a type of that name (`CodeEntity::moduleNameUses`). Fails
    /// when `owner` is null.
    [[nodiscard]] AddStatus addModuleNameUse(const std::string& name,
                                             const StructuralDependencyType& type,
                                             const EntityPtr& owner, const Location& location);

    // --- Declarations and generic clauses (DependencyVisitorExtensions.cpp).

    /// Whether the node being visited lies inside a type declaration or extension.
    bool insideType() const;
    /// The nearest `func` declaration around the node being visited; null when there is none.
    /// Initializers, accessors, subscripts and closures are passed through.
    syntax::FunctionDecl enclosingFunctionDecl() const;
    /// `functionSignatureText` of `enclosingFunctionDecl()`, computed once per function; empty
    /// outside every function.
    const std::string& enclosingFunctionSignature() const;
    /// The text identifying a function: name, generic parameter clause and signature
    /// (parameters, effects, return clause) with its lines trimmed and joined, a blank after a
    /// line that ends with ",". `run(a: Int)`, `make<T: Codable>(from data: Data) throws -> T`.
    std::string functionSignatureText(const syntax::FunctionDecl& function) const;
    /// The path of an extension's extended type, without a leading module name: `extension
    /// Outer.Inner` gives Outer.Inner, `extension Swift.Array` Array, `extension [Int]` Array,
    /// `extension Int?` Optional; empty for a form that names no type.
    std::string extendedTypeName(const syntax::ExtensionDecl& extension) const;
    /// Each parameter's name followed by the type names of its constraint (a composition gives
    /// each of its types): `<K: Hashable, V: P & Q>` gives K, Hashable, V, P, Q.
    Names genericParameterNames(const syntax::GenericParameterClause& clause) const;
    /// The type names of a function's parameters, then of its return type.
    Names signatureTypeNames(const syntax::FunctionDecl& function) const;
    /// The generic argument names of the specialised types in a function's return type:
    /// `-> Result<A, B>?` gives A, B; `-> [Array<Foo>]` gives Foo; `-> [Foo]` gives none.
    Names returnTypeGenericArgumentNames(const syntax::FunctionDecl& function) const;
    /// Adds `owner`'s dependency on the specialised type `typeIdentifier` (its name without the
    /// arguments) and a generic parameter per generic argument name of `clause`, all of `type`
    /// and at the location of `clause`. Fails when `owner` is null; stops at the first failure.
    [[nodiscard]] AddStatus addGenericTypeDependencies(const syntax::GenericArgumentClause& clause,
                                                       const syntax::IdentifierType& typeIdentifier,
                                                       const StructuralDependencyType& type,
                                                       const EntityPtr& owner);

protected:
    // Visits in walk order of a declaration's parts; each follows the visit protocol above.
    syntax::VisitAction visitProtocolDecl(const syntax::ProtocolDecl& node) override;
    syntax::VisitAction visitEnumDecl(const syntax::EnumDecl& node) override;
    syntax::VisitAction visitEnumCaseElement(const syntax::EnumCaseElement& node) override;
    syntax::VisitAction visitStructDecl(const syntax::StructDecl& node) override;
    syntax::VisitAction visitClassDecl(const syntax::ClassDecl& node) override;
    syntax::VisitAction visitActorDecl(const syntax::ActorDecl& node) override;
    syntax::VisitAction visitInheritanceClause(const syntax::InheritanceClause& node) override;
    syntax::VisitAction visitExtensionDecl(const syntax::ExtensionDecl& node) override;
    // DependencyVisitorFunctions.cpp
    syntax::VisitAction visitTypealiasDecl(const syntax::TypealiasDecl& node) override;
    syntax::VisitAction visitInitializerDecl(const syntax::InitializerDecl& node) override;
    syntax::VisitAction visitSubscriptDecl(const syntax::SubscriptDecl& node) override;
    syntax::VisitAction visitFunctionDecl(const syntax::FunctionDecl& node) override;
    // DependencyVisitorVariables.cpp
    syntax::VisitAction visitVariableDecl(const syntax::VariableDecl& node) override;
    // DependencyVisitorExpressions.cpp
    syntax::VisitAction visitAsExpr(const syntax::AsExpr& node) override;
    syntax::VisitAction visitIdentifierExpr(const syntax::IdentifierExpr& node) override;
    syntax::VisitAction visitFunctionCallExpr(const syntax::FunctionCallExpr& node) override;
    syntax::VisitAction visitClosureSignature(const syntax::ClosureSignature& node) override;
    syntax::VisitAction visitInOutExpr(const syntax::InOutExpr& node) override;
    /// Cast patterns, which the grammar leaves unshaped: `case let n as T`, `case is T`.
    syntax::VisitAction visitOther(const syntax::SyntaxNode& node) override;
    /// Pops the scope of a declaration the walk leaves.
    void leave(const syntax::SyntaxNode& node) override;

    /// Step 1 of every visit: sends `location(node)` on `currentLocation()` and returns it.
    Location publishLocation(const syntax::SyntaxNode& node);
    /// Reports `missingBaseEntity` for `node` (its location, this file, its full text) and
    /// answers that its children are skipped (popping the scope `node` pushed, if any). Once the
    /// record budget is spent it reports `recordsTooLarge` instead, for the first such node
    /// only.
    syntax::VisitAction reportFailure(const syntax::SyntaxNode& node);
    /// The file name that entities, placeholders and locations of this visitor carry.
    const std::optional<std::string>& filename() const { return m_filename; }

private:
    /// Types nested deeper than this give no further names, so that hostile input cannot
    /// exhaust the stack.
    static constexpr unsigned maximumTypeDepth = 200;
    /// The bytes of text the records of one file may keep: this much, plus
    /// `recordBytesPerSourceByte` for each byte of the file `walkFile` walks.
    static constexpr std::size_t minimumRecordBytes = std::size_t{64} << 20;
    static constexpr std::size_t recordBytesPerSourceByte = 16;

    /// Declarations (types, extensions, functions and the like) nested deeper than this are not
    /// visited: the names of nested types grow with their depth.
    static constexpr std::size_t maximumDeclarationDepth = 256;

    /// Counts `bytes` of record text against the budget; fails once it is spent.
    AddStatus chargeRecord(std::size_t bytes);
    /// Whether `declaration` would nest deeper than `maximumDeclarationDepth`; the first such
    /// declaration of the file reports `declarationsTooDeep`.
    bool nestsTooDeep(const syntax::SyntaxNode& declaration);

    /// Pushes the scope of `declaration` (entity and path only for types and extensions).
    /// Returns the new scope, valid until the next push.
    DeclarationScope& pushScope(const syntax::SyntaxNode& declaration, DeclarationScope::Kind kind,
                                EntityPtr entity, std::string path,
                                std::vector<std::string> genericNames);
    void popScope();
    /// The innermost type or extension scope; null outside every type.
    const DeclarationScope* typeScope() const;
    /// The generic parameter names of a clause (no constraints), then the left-hand names of a
    /// `where` clause's requirements.
    std::vector<std::string> scopeNames(const syntax::GenericParameterClause& clause,
                                        const syntax::GenericWhereClause& where) const;
    void collectImports(const syntax::SyntaxNode& root);
    /// Notes the owner's last dependency, made with `placeholder`, for `resolveNestedTypeNames`.
    void noteSimpleName(const EntityPtr& owner, const EntityPtr& placeholder, bool stripped);
    /// Resolves the simple names recorded inside types to nested types declared in this file.
    void resolveNestedTypeNames();
    /// `Outer.Inner` without generic arguments; empty when a part is not a plain name.
    std::string memberTypePath(const syntax::MemberType& type) const;
    void placeBehind(const EntityPtr& owner, const CodeEntityList& placeholders);
    EntityPtr entityNamed(const std::string& name) const;
    /// Counts `entity`, just put into the list, in `m_knownKindCount`.
    void noteListed(const EntityPtr& entity);
    void appendTypeNames(const syntax::TypeSyntax& type, Names& names, unsigned depth) const;
    void appendMemberTypeNames(const syntax::MemberType& type, Names& names, unsigned depth) const;
    void appendAttributedTypeNames(const syntax::AttributedType& type, Names& names,
                                   unsigned depth) const;
    void appendSpecialisedArgumentNames(const syntax::SyntaxNode& node, Names& names,
                                        unsigned depth) const;
    syntax::VisitAction visitTypeDeclaration(const syntax::SyntaxNode& node,
                                             const syntax::SyntaxNode& name, CodeEntityType type,
                                             const syntax::GenericParameterClause& generics,
                                             std::vector<std::string> scopeGenericNames);

    /// A dependency whose simple name may name a nested type, with the placeholder made for it.
    struct SimpleName {
        EntityPtr owner;
        std::size_t dependency;
        EntityPtr placeholder;
    };
    /// A method call made inside a type, whose name may name a nested type.
    struct SimpleCall {
        EntityPtr owner;
        std::size_t call;
    };

    CodeEntityList m_result;
    Subject<DependencyAnalyzerError> m_observableError;
    Subject<Location> m_currentLocation;
    const syntax::SyntaxTree* m_locationConverter = nullptr;
    std::optional<std::filesystem::path> m_fileURL;
    std::optional<std::string> m_filename;
    EntityPtr m_global;
    std::vector<DeclarationScope> m_scopes;
    /// How many scopes on the stack put each generic name in scope.
    std::unordered_map<std::string, unsigned> m_genericNamesInScope;
    /// Generic parameter names of the types declared so far, by path, for their extensions.
    std::unordered_map<std::string, std::vector<std::string>> m_genericNamesOfType;
    std::unordered_set<std::string> m_moduleNames{"Swift"};
    std::vector<SimpleName> m_simpleNames;
    std::vector<SimpleCall> m_simpleCalls;
    std::size_t m_recordBudget = minimumRecordBytes;
    std::size_t m_recordBytes = 0;
    bool m_budgetSpent = false;
    /// How many places of the list hold an entity of known kind, by name: with none, the search
    /// for a name ends at its last entity instead of walking the whole list.
    std::unordered_map<std::string, std::size_t, CanonicalHash, CanonicalEqual> m_knownKindCount;
    bool m_budgetReported = false;
    bool m_depthReported = false;
};

} // namespace ordalis
