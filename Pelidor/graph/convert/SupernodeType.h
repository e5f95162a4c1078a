#pragma once

namespace pelidor {

/// The kind of hierarchy element a supernode stands for.
enum class SupernodeType { module, group, sourcefile };

} // namespace pelidor
