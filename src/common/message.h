#pragma once
#include <cstddef>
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

// A change whose files are all in place but whose last folder sync failed.
inline constexpr const char* kMayNotLastPowerLoss =
    ", but the change may not last a power loss; please open the Data Pack again to check it.";

// The most names one message lists, so that a box always fits the screen.
inline constexpr std::size_t kListedNamesMax = 20;
// "a, b, c": at most kListedNamesMax names, then how many more there are
// ("a, b, ... and 480 more").
inline std::string listedNames(const std::vector<std::string>& names) {
  std::string text;
  for (std::size_t i = 0; i < names.size() && i < kListedNamesMax; ++i) text += (i ? ", " : "") + names[i];
  if (names.size() > kListedNamesMax) text += " and " + std::to_string(names.size() - kListedNamesMax) + " more";
  return text;
}

}  // namespace editor
