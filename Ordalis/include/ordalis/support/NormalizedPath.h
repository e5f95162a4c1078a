#pragma once

#include <ordalis/support/Export.h>

#include <string>
#include <string_view>

namespace ordalis {

/// The absolute path of the folder that holds the last item of `path`: its components (empty
/// ones dropped) without the last one, joined with "/" behind a leading "/". Nothing else is
/// rewritten: "." and ".." stay, and a relative path is not resolved ("a/b" gives "/a").
ORDALIS_EXPORT std::string normalizedPath(std::string_view path);

} // namespace ordalis
