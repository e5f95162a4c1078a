#pragma once

#include "syntax/parser/GrammarSymbols.h"
#include "syntax/parser/SourcePreparer.h"
#include "syntax/SyntaxTree.h"

#include <tree_sitter/api.h>

#include <cstdint>
#include <deque>
#include <string>
#include <utility>
#include <vector>

namespace ordalis::syntax {

/// Builds our `SyntaxTree` from a tree-sitter-swift tree in one pass, reshaping the grammar's
/// nodes into the constructs of `SyntaxKind`. The pass keeps its own work stack (no recursion
/// over the tree's depth), and visits tree-sitter nodes in source order, so tokens are numbered
/// in source order as they are met.
///
/// Shaping a tree-sitter node writes a *plan*: a list of items, each either a tree-sitter node
/// to shape later (with the role it plays and the context it is read in) or a group node made
/// here whose items follow it. The plan becomes the node's children. A builder is reused for
/// many files but serves one build at a time.
class TreeBuilder {
public:
    explicit TreeBuilder(const GrammarSymbols& symbols);
    ~TreeBuilder();

    /// Builds the tree of `source` from the tree-sitter tree rooted at `root`, which was parsed
    /// from the prepared text; `blanked` are the prepared spans (they bound trivia).
    SyntaxTree build(TSNode root, std::string source,
                     const std::vector<SourcePreparer::Span>& blanked);

private:
    /// How a tree-sitter node is read where it stands.
    enum class Context : std::uint8_t { Default, Type, Expr, Token, Pattern };

    struct Kid {
        TSNode node;
        Field field;
        Grammar grammar;
    };
    /// The non-extra children of one node; borrowed from a pool, returned on destruction.
    class Kids;

    /// A tree-sitter node without its tree, which is the same for all (a plan can hold one item
    /// per byte of source, so each byte of an item counts).
    struct NodeInTree {
        std::uint32_t context[4];
        const void* id;
    };
    struct Item {
        NodeInTree ts;
        std::uint32_t size; ///< for a group: the number of items after it that belong to it
        SyntaxKind kind;
        ChildRole role;
        Context context;
        bool group;
    };
    /// The children of one plan still to build: items [itemBegin, itemEnd), the first of them
    /// for node `firstChild` (the children's nodes are consecutive). One task per plan, not
    /// per child, so that the stack grows with the depth of the tree, not its width.
    struct Task {
        std::uint32_t firstChild;
        std::uint32_t itemBegin;
        std::uint32_t itemEnd;
        /// The plan's size when the task was made: the items after it belong to finished tasks.
        std::uint32_t itemsInUse;
    };
    /// A comparison chain `A < B > .c` read as `A<B>.c`: where `.c` is shaped, it gets the
    /// specialised base.
    struct SpecializedBase {
        const void* memberId; ///< the prefix expression `.c`
        TSNode base;
        TSNode less;
        TSNode argument;
        TSNode greater;
    };

    // The plan of the node being shaped.
    void add(TSNode ts, ChildRole role = ChildRole::None, Context context = Context::Default);
    void add(const Kid& kid, ChildRole role = ChildRole::None, Context context = Context::Default) {
        add(kid.node, role, context);
    }
    void open(SyntaxKind kind, ChildRole role = ChildRole::None);
    void close();
    void addTokensOfError(TSNode ts);
    bool closeListElement(const Kids& kids, std::size_t& index);
    void addAll(const Kids& kids, std::size_t from, std::size_t to,
                Context context = Context::Default);

    void run(TSNode root);
    void expand(std::uint32_t node, std::uint32_t begin, std::uint32_t end);
    void finishRanges();
    void computeTrivia(const std::vector<SourcePreparer::Span>& blanked);
    void computeLines();

    void setKind(SyntaxKind kind);
    void makeToken(TSNode ts);
    bool isLeaf(TSNode ts) const { return ts_node_child_count(ts) == 0; }
    Grammar grammarOf(TSNode ts) const { return m_symbols.grammar(ts_node_symbol(ts)); }
    std::string_view textOf(TSNode ts) const;

    // Shaping, by construct (TreeBuilder*.cpp).
    void shape(TSNode ts, Context context);
    void shapeDefault(TSNode ts, SyntaxKind kind);
    bool shapeDeclaration(TSNode ts, Grammar grammar);
    bool shapeDeclarationPart(TSNode ts, Grammar grammar);
    bool shapeType(TSNode ts, Grammar grammar);
    bool shapeExpression(TSNode ts, Grammar grammar);

    void shapeTypeDeclaration(TSNode ts);
    void shapeMemberBlock(TSNode ts);
    void shapeEnumEntry(TSNode ts);
    void shapeEnumCaseParameters(TSNode ts);
    void shapeVariable(TSNode ts);
    void shapeProtocolProperty(TSNode ts);
    void addBindingSpecifier(TSNode specifier);
    void shapeFunction(TSNode ts, SyntaxKind kind);
    void shapeDeinitializer(TSNode ts);
    void shapeSubscript(TSNode ts);
    void shapeTypealias(TSNode ts);
    void shapeAssociatedtype(TSNode ts);
    void shapeCodeBlock(TSNode ts);
    void shapeAccessorBlock(TSNode ts);
    void shapePattern(TSNode ts);
    void shapeTypeAnnotation(TSNode ts);

    void addAttributesAndModifiers(const Kids& kids, std::size_t from, std::size_t to);
    enum class ModifierState : std::uint8_t { None, Attributes, Modifiers };
    void addModifierElement(TSNode element, bool attribute, ModifierState& state);
    void shapeAttribute(TSNode ts);
    void addInheritanceClause(const Kids& kids, std::size_t& index);
    void addInheritedType(const Kids& kids, std::size_t& index);
    void addSpecifiedType(TSNode specifier, ChildRole role);
    void addParameterClause(const Kids& kids, std::size_t& index, ChildRole role);
    void addFunctionParameter(const Kids& kids, std::size_t& index);
    void addReturnClause(const Kids& kids, std::size_t& index);
    void addDecoratedType(const Kids& kids, std::size_t from, std::size_t to, ChildRole role);
    void addTypeDecorations(const Kids& kids, std::size_t from, std::size_t to);
    std::size_t decoratedTypeEnd(const Kids& kids, std::size_t from) const;
    std::pair<std::size_t, std::size_t> addOpening(const Kids& kids, Grammar opening,
                                                   Grammar closing);
    std::size_t addDeclarationStart(const Kids& kids);

    /// One part `.name<arguments>` of a dotted name (no dot for the first).
    struct NamePart {
        TSNode dot;
        TSNode name;
        TSNode arguments;
    };
    /// One node a dotted name becomes: its kind, the part it ends with, and whether it ends
    /// after that part's name rather than after its generic arguments.
    struct NameLevel {
        SyntaxKind kind;
        std::size_t part;
        bool closesAfterName;
    };
    void shapeUserType(TSNode ts, bool asExpression);
    std::vector<NamePart> namePartsOf(TSNode ts);
    std::vector<NameLevel> nameLevels(const std::vector<NamePart>& parts, bool asExpression) const;
    void shapeTypeParameters(TSNode ts);
    void shapeTypeParameter(TSNode ts);
    void shapeTypeConstraints(TSNode ts);
    void shapeTypeArguments(TSNode ts);
    void shapeTupleType(TSNode ts);
    void addTupleTypeElements(const Kids& kids, std::size_t from, std::size_t to);
    void shapeFunctionType(TSNode ts);
    void shapeOptionalType(TSNode ts);
    void shapeWrapping(TSNode ts, SyntaxKind kind, ChildRole innerRole);
    void shapeArrayType(TSNode ts);
    void shapeComposition(TSNode ts);
    void shapeMetatype(TSNode ts);

    void shapeCall(TSNode ts, bool constructor);
    void addCalledExpression(const Kids& kids, std::size_t suffix, ChildRole role);
    void addCallSuffix(TSNode suffix);
    void addValueArguments(TSNode arguments);
    void shapeNavigation(TSNode ts);
    void shapePrefix(TSNode ts);
    void shapeAs(TSNode ts);
    void shapeClosure(TSNode ts);
    void addClosureSignature(const Kids& kids, std::size_t& index);
    void addClosureType(TSNode type);
    void addClosureParameters(TSNode parameters, bool parenthesised);
    void shapeTypeAsExpression(TSNode ts, Grammar grammar);
    bool shapeSpecializedComparison(TSNode ts);

    const GrammarSymbols& m_symbols;
    const TSTree* m_tree = nullptr; ///< of the tree being built
    TSTreeCursor m_cursor;
    std::deque<std::vector<Kid>> m_kidPool;
    std::size_t m_kidPoolUsed = 0;

    SyntaxTree::Storage m_storage;
    std::vector<Item> m_items;
    std::vector<std::uint32_t> m_openGroups;
    std::vector<Task> m_tasks;
    std::vector<SpecializedBase> m_specializedBases;
    std::uint32_t m_current = 0; ///< the node being shaped
};

} // namespace ordalis::syntax
