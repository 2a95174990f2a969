#pragma once
#include "common/paths.h"
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "common/text_file.h"

namespace editor {

// One of the game's colour schemes and its eight preview colours (&H00BBGGRR&).
struct ColourSchemeColours {
  const char* name;
  std::uint32_t panel, heading, text, highlight, boxText, boxBack, buttonText, buttonBack;
};
inline constexpr std::size_t kColourSchemeCount = 12;
// In the list's order.
const std::array<ColourSchemeColours, kColourSchemeCount>& colourSchemes();
// The scheme of exactly this name, or null.
const ColourSchemeColours* findColourScheme(const std::string& name);
inline constexpr const char* kFallbackScheme = "QZ Blue";

// The four pictures, each with its own folder, pattern and none value.
enum class PictureKind { Cover, Background1, Background2, Heading };
struct PictureKindInfo {
  PictureKind kind;
  const char* title;     // the picker's title
  int line;              // of the main data file
  bool inScreens;        // in "Images/Screens", else directly in "Images"
  const char* patterns;  // as File1 takes them
  const char* noneValue;
};
const PictureKindInfo& pictureKindInfo(PictureKind kind);

// The pack's own picture folders, in any letter case; never line 266's text.
PackPath packImagesDir(const PackPath& packFolder);
PackPath pictureFolder(const PackPath& packFolder, PictureKind kind);
// The picture file of a stored name, found by the case rule; nullopt when the
// name is no bare name or no regular file has it.
std::optional<PackPath> pictureFile(const PackPath& packFolder,
                                                 PictureKind kind, const std::string& name);
// The picker's information text (Windows-1252, CR LF) naming the real folder.
std::string pictureInfoText(const PackPath& packFolder, PictureKind kind);

// The screen's choices: the scheme and the four picture names.
struct VisualsChoice {
  std::string scheme;
  std::array<std::string, 4> pictures;  // by PictureKind; the none value for none
  std::string& operator[](PictureKind k) { return pictures[static_cast<std::size_t>(k)]; }
  const std::string& operator[](PictureKind k) const {
    return pictures[static_cast<std::size_t>(k)];
  }
};

// The opening: a scheme not in the list becomes "QZ Blue" in `maindata` at
// once; a stored picture counts only when its file exists.
VisualsChoice openVisuals(Lines& maindata, const PackPath& packFolder);
// Confirm's stores into a copy of `maindata`; a picture whose file is gone is stored as none.
Lines storeVisuals(const Lines& maindata, const PackPath& packFolder,
                   const VisualsChoice& choice);

}  // namespace editor
