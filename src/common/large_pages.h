#pragma once
#include <cstddef>

namespace editor {

// Asks the system to back a large buffer that is about to be filled with
// large pages where it can: a big roster filled page by page costs a fault for
// every 4 KB, which dominates the first open in a fresh process. A hint only;
// nothing changes where the system has no such pages.
void preferLargePages(void* data, std::size_t bytes);

}  // namespace editor
