#pragma once
#include <filesystem>
#include <functional>

namespace editor {

// Tests make chosen changes of the file system fail through this, so that every
// failure path is tried whoever runs the tests (permissions do not bind the
// superuser). While a fault is set, a write, a new folder or a removal whose
// path it accepts fails as a full disk or a locked folder would.
using FileFault = std::function<bool(const std::filesystem::path&)>;
void setFileFault(FileFault fault);  // an empty one clears it
bool faultAt(const std::filesystem::path& path);

}  // namespace editor
