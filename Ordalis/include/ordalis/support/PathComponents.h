#pragma once

#include <ordalis/support/Export.h>

#include <string>
#include <string_view>
#include <vector>

namespace ordalis {

/// The pieces of `text` between `separator`s, empty pieces dropped.
ORDALIS_EXPORT std::vector<std::string_view> nonEmptyComponents(std::string_view text,
                                                                char separator);

/// The extension of `path`: the last non-empty "."-piece of its last non-empty "/"-piece; ""
/// when there is none. "/p/App.xcodeproj/" gives "xcodeproj"; "a.swift" and "swift" both give
/// "swift".
ORDALIS_EXPORT std::string pathExtension(std::string_view path);
/// "/" followed by `components` joined with "/".
ORDALIS_EXPORT std::string absolutePath(const std::vector<std::string_view>& components);

/// `path` without its last part, split at "/" with empty parts dropped and the rest joined with
/// "/": "M/G/F.swift/E" gives "M/G/F.swift"; "M", "/" and "" give "".
ORDALIS_EXPORT std::string parentPath(std::string_view path);

} // namespace ordalis
