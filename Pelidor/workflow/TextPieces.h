#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pelidor {

/// `text` split at `separator`, empty pieces dropped: "/a//b/" at '/' gives "a", "b".
std::vector<std::string> piecesDroppingEmpty(std::string_view text, char separator);

/// The extension of `path`: the last non-empty "."-piece of its last non-empty "/"-piece; ""
/// when there is none. "/p/App.xcodeproj/" gives "xcodeproj"; "a.swift" and "swift" both give
/// "swift".
std::string pathExtension(std::string_view path);

} // namespace pelidor
