#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace editor {

inline constexpr const char* kMisplacedEditorMessage =
    "The Editor must be placed in your main Quazmire - Tollvane Edition folder.\r\n\r\n"
    "Please move the Editor into that folder, then reopen the Editor.";
inline constexpr const char* kNoDefaultMainDataMessage =
    "No default 'maindata.qz1' file found. Cannot proceed without this file.";
inline constexpr const char* kDataPacksReachGameMessage =
    "The 'Data Packs' folder of your Quazmire - Tollvane Edition folder leads to the game's own "
    "files: it is or holds that folder or its 'Data' folder, or lies inside 'Data', so nothing in "
    "it is listed.\r\n\r\nPlease make 'Data Packs' a folder of its own, apart from them, then "
    "reopen the Editor.";
inline constexpr const char* kProgramFilesMessage =
    "It is recommended that you do not have the game or editor within the Program Files "
    "directory, as the Administrator permissions can prevent the game/editor functioning "
    "correctly.";

// What start-up found about the game folder. It looks at names only: neither
// the packs nor the default main data file are read.
struct StartupCheck {
  // The message to show before the program ends; empty when it may go on.
  std::optional<std::string> stopMessage;
  // The folder lies under "Program Files": warn, then go on.
  bool programFilesWarning = false;
};

StartupCheck checkStartup(const std::filesystem::path& gameFolder);

// True when the full path lies inside a folder named "Program Files" or one
// whose name begins "Program Files (" (case-sensitive; separator of `separator`).
bool underProgramFiles(std::string_view fullPath, char separator);

}  // namespace editor
