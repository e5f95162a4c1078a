#pragma once

#include <string>
#include <string_view>

namespace pelidor {

/// The extension of `path`: the last non-empty "."-piece of its last non-empty "/"-piece; ""
/// when there is none. "/p/App.xcodeproj/" gives "xcodeproj"; "a.swift" and "swift" both give
/// "swift".
std::string pathExtension(std::string_view path);

} // namespace pelidor
