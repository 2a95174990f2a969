/*
 * Keeps the game's colour schemes and the four picture kinds, and reads and writes the visuals
 * choices of the main data file. Each picture is looked up by name, in any letter case, in the
 * pack's Images folder or its Screens subfolder. openVisuals pads `maindata` and repairs an
 * unknown scheme in place, then keeps a stored picture name only when its file is found.
 * storeVisuals repeats the picture check on a copy, so a file removed after opening is stored as
 * none.
 */
#include "pack_settings/visuals.h"

#include <system_error>

#include "common/cp1252.h"
#include "pack/main_data.h"
#include "common/paths.h"

namespace editor {
namespace fs = std::filesystem;
namespace ml = maindata_line;

namespace {

// In list order, as colourSchemes returns it; each row's eight values follow the field order from
// panel to buttonBack, in the header's BBGGRR layout.
const std::array<ColourSchemeColours, kColourSchemeCount> kSchemes = {{
    {"Attitude", 0x404040, 0x00C0C0, 0xFFFFFF, 0x00C0C0, 0x000000, 0x0000C0, 0x0000C0, 0x000000},
    {"Bumblebee", 0x000000, 0x008080, 0xFFFFFF, 0x00C0C0, 0x000000, 0xFFFFFF, 0x000000, 0x00FFFF},
    {"Death Valley", 0x808080, 0x800080, 0xFFFFFF, 0x008080, 0x000000, 0xC0C0C0, 0xC0C0C0,
     0x000000},
    {"Hitman", 0xC000C0, 0x00C0C0, 0xFFFFFF, 0x00C0C0, 0xFFFFFF, 0x000000, 0x000000, 0xFF00FF},
    {"Quazmire 1.0", 0xFFFFFF, 0x00C0C0, 0x000000, 0x00C0C0, 0x000000, 0xFFFFFF, 0xFFFFFF,
     0xFF0000},
    {"QZ Black", 0x000000, 0x00C0C0, 0xFFFFFF, 0x00C0C0, 0x000000, 0xFFFFFF, 0xFFFFFF, 0x000000},
    {"QZ Blue", 0x000000, 0x00C0C0, 0xFFFFFF, 0x00C0C0, 0x000000, 0xFFFFFF, 0xFFFFFF, 0x800000},
    {"QZ Green", 0x00C000, 0x00C0C0, 0xFFFFFF, 0x00C0C0, 0x000000, 0xFFFFFF, 0xFFFFFF, 0x00C000},
    {"QZ Purple", 0x800080, 0x00C0C0, 0xFFFFFF, 0x00C0C0, 0x000000, 0xFFFFFF, 0xFFFFFF,
     0x800080},
    {"QZ Red", 0x000000, 0x00C0C0, 0xFFFFFF, 0x00C0C0, 0x000000, 0xFFFFFF, 0xFFFFFF, 0x0000FF},
    {"QZ White", 0xFF0000, 0x00C0C0, 0xFFFFFF, 0x00C0C0, 0xFFFFFF, 0xFF0000, 0xFF0000, 0xFFFFFF},
    {"Tazmania", 0x404080, 0x00C0C0, 0xFFFFFF, 0x00C0C0, 0x0080FF, 0x000000, 0x000000, 0x0080FF},
}};

// Must stay in PictureKind order, since pictureKindInfo indexes this array by the enum's value.
const std::array<PictureKindInfo, 4> kKinds = {{
    {PictureKind::Cover, "Data Pack Cover Image", ml::CoverPicFile, false, "*.jpg;*.gif;*.bmp",
     "-"},
    {PictureKind::Background1, "Background Image 1", ml::BGPic1File, true,
     "bg_*.jpg;bg_*.gif;bg_*.bmp", ""},
    {PictureKind::Background2, "Background Image 2", ml::BGPic2File, true,
     "bg_*.jpg;bg_*.gif;bg_*.bmp", ""},
    {PictureKind::Heading, "Heading Image", ml::HeadingPicFile, true,
     "header_*.jpg;header_*.gif;header_*.bmp", ""},
}};

constexpr const char* kCrLf = "\r\n";

// Returns an empty string when the file has fewer lines, so a short main data file is never read
// out of range.
std::string entry(const Lines& maindata, int line) {
  return maindata.size() > idx(line) ? maindata[idx(line)] : std::string();
}

// The stored name when its file exists, else the kind's none value.
std::string existingOrNone(const PackPath& packFolder, PictureKind kind, const std::string& name) {
  // An empty name or the kind's own none value both give that none value; any other name survives
  // only when pictureFile finds it, so "bg_city.jpg" with no such file in Images/Screens becomes
  // none.
  const PictureKindInfo& info = pictureKindInfo(kind);
  if (name.empty() || name == info.noneValue) return info.noneValue;
  return pictureFile(packFolder, kind, name) ? name : std::string(info.noneValue);
}

}  // namespace

// Hands out the table itself, so callers see the schemes in list order.
const std::array<ColourSchemeColours, kColourSchemeCount>& colourSchemes() { return kSchemes; }

// Exact, letter-case-sensitive comparison over the twelve rows; the pointer refers into the static
// table and stays valid.
const ColourSchemeColours* findColourScheme(const std::string& name) {
  for (const auto& s : kSchemes)
    if (name == s.name) return &s;
  return nullptr;
}

// Precondition: `kind` is one of the four enumerators.
const PictureKindInfo& pictureKindInfo(PictureKind kind) {
  return kKinds[static_cast<std::size_t>(kind)];
}

PackPath packImagesDir(const PackPath& packFolder) { return entryNoCase(packFolder, "Images"); }

PackPath pictureFolder(const PackPath& packFolder, PictureKind kind) {
  const PackPath images = packImagesDir(packFolder);
  // The cover sits directly in Images; the other three kinds use its Screens subfolder.
  return pictureKindInfo(kind).inScreens ? entryNoCase(images, "Screens") : images;
}

std::optional<PackPath> pictureFile(const PackPath& packFolder, PictureKind kind,
                                    const std::string& name) {
  // A name that fails isBareName is refused before any folder is searched.
  if (!isBareName(name)) return std::nullopt;
  const auto found = findNoCase(pictureFolder(packFolder, kind), PackText(name));
  if (!found) return std::nullopt;
  // A case-insensitive match that is not a pack file also counts as not found.
  if (!isPackFile(*found)) return std::nullopt;
  return found;
}

std::string pictureInfoText(const PackPath& packFolder, PictureKind kind) {
  // The folder named is the one actually resolved in the pack, not stored text.
  const std::string shown = shownFolderPath(pictureFolder(packFolder, kind), true);
  const std::string br = kCrLf;
  switch (kind) {
    case PictureKind::Cover:
      return "Data Pack Cover Images are located in: " + shown + br + br +
             "- Recommended size: 554 x 324 pixels (or similar ratio)" + br + br +
             "Note: If no image is specified, the game will show a default image.";
    case PictureKind::Background1:
    case PictureKind::Background2:
      return "Background Images are located in: " + shown + br + br +
             "- Recommended size: 1274 x 691 pixels (or similar ratio)." + br +
             "- Start the filename with 'bg_'." + br + br +
             "Note: If no image is specified, the game will show a default image.";
    case PictureKind::Heading:
      return "Heading Images are located in: " + shown + br + br +
             "- Recommended size: 896 x 41 pixels (or similar ratio)." + br +
             "- Start the filename with 'header_'." + br + br +
             "Note: If no image is specified, the game will show a colour.";
  }
  // Reached only when `kind` is outside the four enumerators.
  return {};
}

VisualsChoice openVisuals(Lines& maindata, const PackPath& packFolder) {
  VisualsChoice choice;
  // Padding happens on the caller's data, as does the scheme repair below, so both remain even if
  // the screen is cancelled.
  if (maindata.size() < kMainDataLines) maindata.resize(kMainDataLines);
  std::string& scheme = maindata[idx(ml::ColourScheme)];
  if (!findColourScheme(scheme)) scheme = kFallbackScheme;
  choice.scheme = scheme;
  for (const PictureKindInfo& k : kKinds)
    choice[k.kind] = existingOrNone(packFolder, k.kind, entry(maindata, k.line));
  return choice;
}

// The scheme is written as chosen; only the pictures are checked again against the pack's files.
Lines storeVisuals(const Lines& maindata, const PackPath& packFolder, const VisualsChoice& choice) {
  Lines out = maindata;
  if (out.size() < kMainDataLines) out.resize(kMainDataLines);
  for (const PictureKindInfo& k : kKinds)
    out[idx(k.line)] = existingOrNone(packFolder, k.kind, choice[k.kind]);
  out[idx(ml::ColourScheme)] = choice.scheme;
  return out;
}

}  // namespace editor
