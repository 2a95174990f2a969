#pragma once
#include <cstdint>
#include <limits>

namespace editor {

// Whether this build runs under AddressSanitizer, whose shadow memory needs
// more address space than a limit of a few times a file's size.
bool underAddressSanitizer();

// In a child of a death test: holds the address space to what the process
// holds now plus `extra` bytes, never above `ceiling`. Exits with 2 when the
// limit cannot be set.
void limitAddressSpace(std::uint64_t extra,
                       std::uint64_t ceiling = std::numeric_limits<std::uint64_t>::max());

}  // namespace editor
