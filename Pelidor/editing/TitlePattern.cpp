/*
 * Compiles title patterns with RE2 and tests whether they cover a whole title; a search decides
 * first, and an anchored match is tried only after an empty match at the start.
 */
#include "editing/TitlePattern.h"

#include <re2/re2.h>

#include <new>
#include <utility>

namespace pelidor {

TitlePattern::TitlePattern(std::shared_ptr<const re2::RE2> expression)
    : m_expression(std::move(expression)) {}

std::optional<TitlePattern> TitlePattern::compile(std::string_view pattern) {
    re2::RE2::Options options;
    options.set_log_errors(false);
    try {
        auto expression = std::make_shared<const re2::RE2>(
            re2::StringPiece(pattern.data(), pattern.size()), options);
        if (!expression->ok())
            return std::nullopt;
        return TitlePattern(std::move(expression));
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

bool TitlePattern::matchesWholeTitle(std::string_view title) const {
    const re2::StringPiece text(title.data(), title.size());
    re2::StringPiece match;
    if (!m_expression->Match(text, 0, text.size(), re2::RE2::UNANCHORED, &match, 1))
        return false;
    if (match.data() != text.data())
        return false;
    // With pattern "a|ab" and title "ab" the search prefers the first alternative and finds "a":
    // size 1 against 2 gives false. Pattern "ab|a" gives true.
    if (match.size() == text.size())
        return true;
    // An empty match at the start is skipped by the search, which tries again at the same place
    // for a longer one.
    if (!match.empty())
        return false;
    // Pattern "|ab" on title "ab" gets here and matches.
    return m_expression->Match(text, 0, text.size(), re2::RE2::ANCHOR_BOTH, nullptr, 0);
}

} // namespace pelidor
