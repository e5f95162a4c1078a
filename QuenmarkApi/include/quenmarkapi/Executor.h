#pragma once

#include <functional>

namespace quenmarkapi {

/// Where results are delivered: a function that runs the task it is given, later, on its own
/// thread (the application's is the main thread's event loop).
using Executor = std::function<void(std::function<void()>)>;

} // namespace quenmarkapi
