/*
 * Splits paths into components and joins them again. The pieces are views into the caller's text,
 * which must outlive them; the functions returning strings make copies.
 */
#include <ordalis/support/PathComponents.h>

namespace ordalis {

std::vector<std::string_view> nonEmptyComponents(std::string_view text, char separator) {
    std::vector<std::string_view> components;
    std::size_t start = 0;
    // After a trailing separator start equals the size, and the empty tail is dropped. After the
    // last piece it is one past the size, which ends the loop.
    while (start <= text.size()) {
        std::size_t end = text.find(separator, start);
        if (end == std::string_view::npos)
            end = text.size();
        if (end > start)
            components.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return components;
}

std::string pathExtension(std::string_view path) {
    const auto components = nonEmptyComponents(path, '/');
    if (components.empty())
        return {};
    const auto pieces = nonEmptyComponents(components.back(), '.');
    return pieces.empty() ? std::string() : std::string(pieces.back());
}

std::string absolutePath(const std::vector<std::string_view>& components) {
    std::string result = "/";
    for (std::size_t i = 0; i < components.size(); ++i) {
        if (i > 0)
            result += '/';
        result += components[i];
    }
    return result;
}

// The result has no leading slash: "/a/b/c" gives "a/b", and a single component gives "".
std::string parentPath(std::string_view path) {
    const std::vector<std::string_view> components = nonEmptyComponents(path, '/');
    std::string parent;
    // Written as i + 1 because size() - 1 would wrap around for an empty list.
    for (std::size_t i = 0; i + 1 < components.size(); ++i) {
        if (i > 0)
            parent += '/';
        parent += components[i];
    }
    return parent;
}

} // namespace ordalis
