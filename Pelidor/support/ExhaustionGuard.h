#pragma once

#include <functional>
#include <optional>
#include <string>

namespace pelidor {

/// Runs `work`, catching the two exceptions that running out of room raises (`std::bad_alloc`,
/// `std::length_error`), so that a hostile input ends a task instead of the process. Returns
/// none when `work` returned, else the reason as a short English text ("out of memory", or
/// "too large: " and the exception's text). Other exceptions pass through.
std::optional<std::string> runGuardingExhaustion(const std::function<void()>& work);

/// `runGuardingExhaustion` for a task whose caller has nobody to tell: the reason goes to
/// standard error, prefixed with `where`.
void runReportingExhaustion(const std::function<void()>& work, const char* where);

} // namespace pelidor
