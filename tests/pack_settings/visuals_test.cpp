/*
 * Tests the visuals settings: the fixed colour scheme list, opening a pack's scheme and picture
 * names from its main data, storing the choices back, and the folder info text. Each test builds a
 * PackFixture, a temporary pack with Images and Images/Screens and main data lines set to "x"
 * apart from the images folder and scheme. openVisuals can write to the main data it is given,
 * replacing an unknown scheme. Pictures are looked up on disk in the pack's own Images folder,
 * with letter case ignored: the cover sits in Images, backgrounds and heading in Screens.
 */
#include "pack_settings/visuals.h"

#include <gmock/gmock.h>

#include <fstream>

#include "pack/main_data.h"
#include "support/temp_dir.h"

namespace editor {
namespace {
namespace fs = std::filesystem;
namespace ml = maindata_line;

// dir is declared before pack because pack's initialiser calls dir.path(); members are initialised
// in declaration order.
struct PackFixture {
  TempDir dir;
  fs::path pack = dir.path() / "Pack";
  Lines md = Lines(kMainDataLines, "x");
  PackFixture() {
    fs::create_directories(pack / "Images" / "Screens");
    md[idx(ml::ImagesFolder)] = "Data Packs\\Pack\\Images\\";
    md[idx(ml::ColourScheme)] = "Hitman";
  }
  void touch(const fs::path& p) { std::ofstream(p) << "x"; }
  // Takes a maindata_line value and maps it to its slot through idx.
  std::string& line(int n) { return md[idx(n)]; }
};

// The list holds twelve names in this order. findColourScheme matches names exactly, so "qz white"
// is not found.
TEST(Visuals, schemeTable_twelveNamesInListOrder) {
  std::vector<std::string> names;
  for (const auto& s : colourSchemes()) names.push_back(s.name);
  EXPECT_THAT(names, ::testing::ElementsAre("Attitude", "Bumblebee", "Death Valley", "Hitman",
                                            "Quazmire 1.0", "QZ Black", "QZ Blue", "QZ Green",
                                            "QZ Purple", "QZ Red", "QZ White", "Tazmania"));
  const ColourSchemeColours* white = findColourScheme("QZ White");
  ASSERT_NE(white, nullptr);
  EXPECT_EQ(white->panel, 0xFF0000u);
  EXPECT_EQ(white->buttonBack, 0xFFFFFFu);
  EXPECT_EQ(findColourScheme("qz white"), nullptr);
}

// Any stored name not exactly in the list, whether in another case, with a trailing space, empty
// or unknown, opens as "QZ Blue" and is written into md as well.
TEST(Visuals, opening_schemeOutsideTheListBecomesQzBlueInMaindata) {
  for (const char* stored : {"qz red", "QZ Red ", "", "Purple"}) {
    PackFixture f;
    f.line(ml::ColourScheme) = stored;
    EXPECT_EQ(openVisuals(f.md, PackPath::fromDisk(f.pack)).scheme, "QZ Blue") << stored;
    EXPECT_EQ(f.line(ml::ColourScheme), "QZ Blue");
  }
  PackFixture f;
  EXPECT_EQ(openVisuals(f.md, PackPath::fromDisk(f.pack)).scheme, "Hitman");
}

// A name matching a file in another letter case is kept with its stored spelling. A background
// that exists only in Images, or a heading given with a folder part, counts as missing and opens
// as "". In the loop, a missing, empty, dashed or relative cover opens as "-".
TEST(Visuals, opening_picturesPresentMissingOtherCaseNotBare) {
  PackFixture f;
  f.touch(f.pack / "Images" / "cover.jpg");
  f.touch(f.pack / "Images" / "Screens" / "BG_One.jpg");
  f.touch(f.pack / "Images" / "Screens" / "header_a.jpg");
  f.touch(f.pack / "Images" / "bg_two.jpg");  // not in Screens
  f.line(ml::CoverPicFile) = "cover.jpg";
  f.line(ml::BGPic1File) = "bg_one.JPG";            // another letter case: the same file
  f.line(ml::BGPic2File) = "bg_two.jpg";            // wrong folder: missing
  f.line(ml::HeadingPicFile) = "Screens\\header_a.jpg";  // not bare: missing
  const VisualsChoice c = openVisuals(f.md, PackPath::fromDisk(f.pack));
  EXPECT_EQ(c[PictureKind::Cover], "cover.jpg");
  EXPECT_EQ(c[PictureKind::Background1], "bg_one.JPG");
  EXPECT_EQ(c[PictureKind::Background2], "");
  EXPECT_EQ(c[PictureKind::Heading], "");

  for (const char* none : {"", "-", "gone.jpg", "../cover.jpg"}) {
    PackFixture g;
    g.touch(g.pack / "Images" / "cover.jpg");
    g.line(ml::CoverPicFile) = none;
    EXPECT_EQ(openVisuals(g.md, PackPath::fromDisk(g.pack))[PictureKind::Cover], "-") << none;
  }
}

// The pack's own folder is used even though the ImagesFolder line points elsewhere. After renaming
// the folder to "IMAGES" the cover is still found, and the line itself is never rewritten.
TEST(Visuals, picturesComeFromThePacksOwnFolderNeverFromLine266) {
  PackFixture f;
  const fs::path elsewhere = f.dir.path() / "Other" / "Images";
  fs::create_directories(elsewhere);
  f.touch(elsewhere / "cover.jpg");
  f.line(ml::ImagesFolder) = "Data Packs\\Other\\Images\\";
  f.line(ml::CoverPicFile) = "cover.jpg";
  EXPECT_EQ(openVisuals(f.md, PackPath::fromDisk(f.pack))[PictureKind::Cover], "-");
  fs::rename(f.pack / "Images", f.pack / "IMAGES");
  f.touch(f.pack / "IMAGES" / "cover.jpg");
  EXPECT_EQ(openVisuals(f.md, PackPath::fromDisk(f.pack))[PictureKind::Cover], "cover.jpg");
  EXPECT_EQ(f.line(ml::ImagesFolder), "Data Packs\\Other\\Images\\");
}

// storeVisuals writes the scheme and the four picture lines. A choice naming an existing file is
// stored, while a folder or a missing file is stored as "". Exactly those five lines differ from
// md, and a cover of "-" is stored as "-".
TEST(Visuals, confirm_storesExistingChoicesAndNoneForTheRest) {
  PackFixture f;
  f.touch(f.pack / "Images" / "c.gif");
  f.touch(f.pack / "Images" / "Screens" / "bg_1.bmp");
  fs::create_directory(f.pack / "Images" / "Screens" / "bg_dir.jpg");
  VisualsChoice c;
  c.scheme = "Tazmania";
  c[PictureKind::Cover] = "c.gif";
  c[PictureKind::Background1] = "bg_1.bmp";
  c[PictureKind::Background2] = "bg_dir.jpg";  // a folder is no picture
  c[PictureKind::Heading] = "header_removed.jpg";
  const Lines out = storeVisuals(f.md, PackPath::fromDisk(f.pack), c);
  EXPECT_EQ(out[idx(ml::ColourScheme)], "Tazmania");
  EXPECT_EQ(out[idx(ml::CoverPicFile)], "c.gif");
  EXPECT_EQ(out[idx(ml::BGPic1File)], "bg_1.bmp");
  EXPECT_EQ(out[idx(ml::BGPic2File)], "");
  EXPECT_EQ(out[idx(ml::HeadingPicFile)], "");
  int changed = 0;
  for (std::size_t i = 0; i < out.size(); ++i) changed += out[i] != f.md[i];
  EXPECT_EQ(changed, 5);
  c[PictureKind::Cover] = "-";
  EXPECT_EQ(storeVisuals(f.md, PackPath::fromDisk(f.pack), c)[idx(ml::CoverPicFile)], "-");
}

// The text names the pack's real Images path with the platform's separator and a trailing
// separator, followed by the recommended size. For the heading it adds the 'header_' filename
// rule.
TEST(Visuals, infoText_namesTheRealFolder) {
  PackFixture f;
  const std::string cover = pictureInfoText(PackPath::fromDisk(f.pack), PictureKind::Cover);
  const std::string sep(1, static_cast<char>(fs::path::preferred_separator));
  EXPECT_EQ(cover, "Data Pack Cover Images are located in: " + (f.pack / "Images").string() + sep +
                       "\r\n\r\n- Recommended size: 554 x 324 pixels (or similar ratio)\r\n\r\n"
                       "Note: If no image is specified, the game will show a default image.");
  EXPECT_THAT(pictureInfoText(PackPath::fromDisk(f.pack), PictureKind::Heading),
              ::testing::HasSubstr((f.pack / "Images" / "Screens").string() + sep +
                                   "\r\n\r\n- Recommended size: 896 x 41 pixels (or similar "
                                   "ratio).\r\n- Start the filename with 'header_'."));
}

}  // namespace
}  // namespace editor
