/*
 * Tells at compile time whether AddressSanitizer is in the build, and caps the process's virtual
 * address space through RLIMIT_AS, counting from its current size.
 */
#include "support/address_limit.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

namespace editor {

bool underAddressSanitizer() {
#if defined(__SANITIZE_ADDRESS__)
  return true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
  return true;
#else
  return false;
#endif
#else
  return false;
#endif
}

void limitAddressSpace(std::uint64_t extra, std::uint64_t ceiling) {
  std::uint64_t pages = 0;
  // The first field of statm is the total size in pages. If the file cannot be read, pages stays 0
  // and the cap is just extra. For example, 10000 pages of 4096 bytes is 40960000 bytes held.
  std::ifstream("/proc/self/statm") >> pages;
  const std::uint64_t held = pages * static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE));
  const std::uint64_t cap = std::min(held + extra, ceiling);
  const rlimit limit{cap, cap};
  if (::setrlimit(RLIMIT_AS, &limit) != 0) std::_Exit(2);
}

}  // namespace editor
