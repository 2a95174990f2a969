#pragma once
#include <filesystem>

namespace editor {

// Whether anyone holds the folder's pack lock now, this program included: a
// lock of its own open of the folder, which conflicts with every other.
bool packLockTaken(const std::filesystem::path& folder);

}  // namespace editor
