#include "common/file_faults.h"

#include <utility>

namespace editor {
namespace {
FileFault& current() {
  static FileFault fault;
  return fault;
}
}  // namespace

void setFileFault(FileFault fault) { current() = std::move(fault); }

bool faultAt(const std::filesystem::path& path) { return current() && current()(path); }

}  // namespace editor
