#pragma once
#include <filesystem>
#include <map>
#include <string>

#include "common/message.h"

namespace editor {

// Every entry below a folder, hidden ones too, by its relative path: a file's
// bytes, "<dir>" for a folder. Read past the editor, whose reads finish a change.
using Snapshot = std::map<std::string, std::string>;
Snapshot snapshot(const std::filesystem::path& dir);

// Whether any of the messages holds `text`.
bool says(const Messages& messages, const std::string& text);

}  // namespace editor
