#pragma once
#include <string>
#include <vector>

namespace editor {

// A message box the core asks a screen to show, in order. The title is always
// the program's unless `title` is set.
enum class MessageIcon { None, Information, Warning };
struct Message {
  MessageIcon icon = MessageIcon::Information;
  std::string text;
  std::string title;  // empty: "Zovudora Ziva Vozu Varede"
  bool operator==(const Message&) const = default;
};
using Messages = std::vector<Message>;

inline constexpr const char* kProgramTitle = "Zovudora Ziva Vozu Varede";
inline constexpr const char* kCrLf = "\r\n";
// The first entry of every import's list of packs.
inline constexpr const char* kImportCancel = "- Cancel";

}  // namespace editor
