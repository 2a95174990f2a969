/*
 * Asks the kernel to back a buffer with 2 MiB pages, covering only the whole aligned 2 MiB blocks
 * that lie inside it.
 */
#include "common/large_pages.h"

#include <sys/mman.h>

#include <cstdint>

namespace editor {

void preferLargePages(void* data, std::size_t bytes) {
#ifdef MADV_HUGEPAGE
  constexpr std::uintptr_t kLarge = std::uintptr_t{2} << 20;
  const auto start = reinterpret_cast<std::uintptr_t>(data);
  // Start rounds up and end rounds down to 2 MiB: start 0x100000 with 5 MiB gives 0x200000 to
  // 0x600000, and a buffer holding no whole block gets no advice.
  const std::uintptr_t first = (start + kLarge - 1) & ~(kLarge - 1);
  const std::uintptr_t end = (start + bytes) & ~(kLarge - 1);
  if (end > first) ::madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
#else
  (void)data;
  (void)bytes;
#endif
}

}  // namespace editor
