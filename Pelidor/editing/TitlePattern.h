#pragma once

#include <memory>
#include <optional>
#include <string_view>

namespace re2 {
class RE2;
}

namespace pelidor {

/// A regular expression that must match a node's whole title: a tag element or framework entity
/// name from a document, so untrusted. Matched by RE2 in time linear in the title (RE2's syntax:
/// no backreferences, no lookaround). Case-sensitive, no options. Immutable; copies share the
/// compiled expression, and may be used from any thread.
class TitlePattern final {
public:
    /// The compiled pattern, or none when RE2 cannot compile it (invalid, or a construct RE2 does
    /// not have); nothing is printed.
    static std::optional<TitlePattern> compile(std::string_view pattern);

    /// Whether the first match of a left-to-right search of `title` covers the whole title. A
    /// pattern whose first match stops early does not match even if another reading would cover
    /// the title; an empty first match on a non-empty title falls back to a match of the whole.
    bool matchesWholeTitle(std::string_view title) const;

private:
    explicit TitlePattern(std::shared_ptr<const re2::RE2> expression);

    std::shared_ptr<const re2::RE2> m_expression;
};

} // namespace pelidor
