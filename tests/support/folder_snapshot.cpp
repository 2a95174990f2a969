/*
 * Snapshots a folder tree into a path-keyed map for before-and-after comparisons, and tests
 * messages for a substring.
 */
#include "support/folder_snapshot.h"

#include <fstream>
#include <iterator>

namespace editor {

Snapshot snapshot(const std::filesystem::path& dir) {
  Snapshot files;
  for (const auto& e : std::filesystem::recursive_directory_iterator(dir)) {
    std::ifstream in(e.path(), std::ios::binary);
    // Keys use '/' separators relative to dir. A stream is opened for every entry, but only files
    // are read.
    files[e.path().lexically_relative(dir).generic_string()] =
        e.is_directory() ? "<dir>" : std::string(std::istreambuf_iterator<char>(in), {});
  }
  return files;
}

// This is a substring match, and an empty list gives false.
bool says(const Messages& messages, const std::string& text) {
  for (const Message& m : messages)
    if (m.text.find(text) != std::string::npos) return true;
  return false;
}

}  // namespace editor
