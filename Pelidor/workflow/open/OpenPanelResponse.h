#pragma once

namespace pelidor {

/// How the user closed the open dialog; the values are the platform's response codes.
enum class OpenPanelResponse { cancel = 0, ok = 1 };

} // namespace pelidor
