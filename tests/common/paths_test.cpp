#include "common/paths.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "common/file_gate.h"
#include "common/text_file.h"
#include "support/temp_dir.h"

namespace editor {
namespace {
namespace fs = std::filesystem;

void touch(const fs::path& p) { std::ofstream(p) << "x"; }

TEST(Paths, File1_listsMatchingRegularFilesInListOrder) {
  TempDir dir;
  for (const char* name : {"bg_b.JPG", "BG_a.gif", "bg_c.png", "header_x.jpg", "bg_.bmp",
                           "cover.jpg", "bg_d.jpg.txt", "_bg.jpg", "bg_#1.jpg", "bg_[2].gif"})
    touch(dir.path() / name);
  fs::create_directory(dir.path() / "bg_folder.jpg");
  std::error_code ec;
  fs::create_symlink(dir.path() / "cover.jpg", dir.path() / "bg_link.jpg", ec);

  EXPECT_THAT(File1(PackPath::fromDisk(dir.path()), "bg_*.jpg;bg_*.gif;bg_*.bmp"),
              ::testing::ElementsAre("bg_#1.jpg", "bg_.bmp", "BG_a.gif", "bg_b.JPG", "bg_[2].gif"));
  EXPECT_THAT(File1(PackPath::fromDisk(dir.path()), "header_*.jpg"), ::testing::ElementsAre("header_x.jpg"));
  EXPECT_THAT(File1(PackPath::fromDisk(dir.path()), "?over.*"), ::testing::ElementsAre("cover.jpg"));
  EXPECT_THAT(File1(PackPath::fromDisk(dir.path()), ""), ::testing::IsEmpty());
  EXPECT_THAT(File1(PackPath::fromDisk(dir.path() / "missing"), "*.*"), ::testing::IsEmpty());
}

// A "." or ".." part (resolved by the system through whatever link stands
// before it) or an empty one is refused before the walk, so no path the gate
// passes differs from the one its caller uses.
TEST(Paths, dottedOrEmptyParts_areRefusedByEveryCall) {
  TempDir dir;
  const fs::path game = dir.path() / "game";
  const PackPath pack = dataPacksDir(game) / "P";
  fs::create_directories(pack.disk() / "Images" / "People");
  fs::create_directories(dir.path() / "outside" / "a");
  touch(dir.path() / "outside" / "x.jpg");
  fs::create_symlink(dir.path() / "outside" / "a", pack.disk() / "Images" / "L");
  touch(pack.disk() / "Images" / "People" / "in.jpg");

  const fs::path images = pack.disk() / "Images";
  for (const fs::path& p : {images / "L" / ".." / "x.jpg", images / "People" / ".." / "People" / "in.jpg",
                            images / "." / "People" / "in.jpg", images / "People" / ""}) {
    SCOPED_TRACE(p.native());
    EXPECT_EQ(entryKind(p), EntryKind::Absent);
    EXPECT_FALSE(readBytes(p));
    EXPECT_FALSE(gateWritable(p));
    EXPECT_FALSE(saveLines(p, {"y"}));
    EXPECT_FALSE(gateReachable(p));
  }
  removePackFile(PackPath::fromDisk(images / "L" / ".." / "x.jpg"), DeleteWhy::WholeRemoved);
  EXPECT_TRUE(fs::exists(dir.path() / "outside" / "x.jpg"));
  // The fallback for a name that is no bare name gives a path the gate refuses.
  EXPECT_FALSE(isPackEntry(entryNoCase(PackPath::fromDisk(images / "People"), "..")));
  EXPECT_FALSE(saveLines(entryNoCase(PackPath::fromDisk(images / "People"), ".."), {"y"}));
  EXPECT_TRUE(fs::is_directory(images / "People"));
}

// Within one action each folder is walked and listed once: what the editor
// changes through the gate shows at once, and what changed beside it shows
// once the user has been asked something (the one wait within an action).
TEST(Paths, withinOneAction_changesThroughTheGateShowAndAWaitForgets) {
  TempDir dir;
  const fs::path game = dir.path() / "game";
  const PackPath pack = dataPacksDir(game) / "P";
  fs::create_directories(pack.disk() / "Images");
  touch(pack.disk() / "a.txt");
  const fs::path outside = dir.path() / "outside";
  fs::create_directories(outside);
  touch(outside / "p.jpg");
  auto names = [&] {
    std::vector<std::string> listed;
    for (const GateEntry& e : gateList(pack.disk())) listed.push_back(e.path.filename().string());
    std::sort(listed.begin(), listed.end());
    return listed;
  };

  const GateActionScope action;
  EXPECT_THAT(names(), ::testing::ElementsAre("Images", "a.txt"));
  ASSERT_TRUE(saveLines(pack / "b.txt", {"x"}));
  EXPECT_THAT(names(), ::testing::ElementsAre("Images", "a.txt", "b.txt"));
  EXPECT_TRUE(findNoCase(pack, PackText("B.TXT")));
  ASSERT_TRUE(removePackFile(pack / "a.txt", DeleteWhy::WholeRemoved));
  EXPECT_FALSE(isPackFile(pack / "a.txt"));
  EXPECT_FALSE(findNoCase(pack, PackText("A.TXT")));
  EXPECT_THAT(names(), ::testing::ElementsAre("Images", "b.txt"));
  ASSERT_TRUE(gateMakeFolder((pack / "Sub").disk(), "not made"));
  EXPECT_TRUE(isPackFolder(pack / "Sub"));
  EXPECT_THAT(names(), ::testing::ElementsAre("Images", "Sub", "b.txt"));

  // "Images" swapped for a link beside the editor: the action goes on with
  // what it proved, and after a question nothing passes through the link.
  ASSERT_TRUE(isPackFolder(pack / "Images"));
  fs::remove_all(pack.disk() / "Images");
  fs::create_directory_symlink(outside, pack.disk() / "Images");
  EXPECT_TRUE(isPackFolder(pack / "Images"));
  gateForget();
  EXPECT_FALSE(isPackFolder(pack / "Images"));
  EXPECT_FALSE(isPackFile(pack / "Images" / "p.jpg"));
  EXPECT_FALSE(saveLines(pack / "Images" / "new.jpg", {"x"}));
  EXPECT_FALSE(fs::exists(outside / "new.jpg"));
}

// Within one action a file is read once; a change through the editor, or a
// question to the user, has it read again.
TEST(Paths, actionReadsAFileOnceUntilTheDiskChanges) {
  TempDir dir;
  const PackPath pack = dataPacksDir(dir.path() / "game") / "P";
  fs::create_directories(pack.disk());
  const fs::path file = (pack / "a.txt").disk();
  std::ofstream(file) << "one\r\n";

  const GateActionScope action;
  EXPECT_EQ(readBytes(file), "one\r\n");
  std::ofstream(file) << "two\r\n";  // beside the editor: the action goes on with what it read
  EXPECT_EQ(readBytes(file), "one\r\n");
  ASSERT_TRUE(saveLines(pack / "a.txt", {"three"}));
  EXPECT_EQ(readBytes(file), "three\r\n");
  std::ofstream(file) << "four\r\n";
  gateForget();
  EXPECT_EQ(readBytes(file), "four\r\n");
}

// A folder walked once serves every entry in it for the rest of the action,
// until what the walk depends on changes: a game folder made known around it
// has the walk start from there, where a link on the way refuses it.
TEST(Paths, withinOneAction_aWalkStartsAgainFromAGameFolderMadeKnownLater) {
  // Made by hand: a TempDir is a game folder from the start.
  std::string made = (fs::temp_directory_path() / "editor-test-XXXXXX").string();
  ASSERT_NE(::mkdtemp(made.data()), nullptr);
  const fs::path outer = made;
  struct Removed {
    fs::path folder;
    ~Removed() {
      std::error_code ec;
      fs::remove_all(folder, ec);
    }
  } removed{outer};
  fs::create_directories(outer / "elsewhere" / "Data Packs" / "P");
  fs::create_directory_symlink(outer / "elsewhere", outer / "game");
  const fs::path pack = outer / "game" / "Data Packs" / "P";
  touch(pack / "a.txt");
  touch(pack / "b.txt");
  addGameFolder(outer / "game");

  const GateActionScope action;
  EXPECT_TRUE(isPackFile(PackPath::fromDisk(pack / "a.txt")));
  addGameFolder(outer);
  for (const char* name : {"a.txt", "b.txt"}) {
    EXPECT_FALSE(isPackFile(PackPath::fromDisk(pack / name))) << name;
    EXPECT_FALSE(readBytes(pack / name)) << name;
  }
}

// path.lexically_normal() as a text, whichever way it is made.
TEST(Paths, normalText_isTheLexicallyNormalPath) {
  for (const char* text : {"/a/b", "/a/b/", "a", "/", "//a", "/a//b", "/a/./b", "/a/../b", "./a",
                           "../a", "/a/.", "/a/..", "/a/...", "/a/.b/c", "a/b..", ".", "..", ""})
    EXPECT_EQ(normalText(text), fs::path(text).lexically_normal().native()) << text;
}

// A pack folder whose name no pack can carry is not listed, so it is never
// offered to be opened or deleted.
TEST(Paths, listSubfolders_leavesOutNamesNoPackCanCarry) {
  TempDir dir;
  const fs::path game = dir.path() / "game";
  const PackPath packs = dataPacksDir(game);
  for (const char* name : {"Good", "a:b", "c\\d"}) fs::create_directories(packs.disk() / name);
  std::vector<std::string> names;
  for (const ListedName& n : listSubfolders(packs)) names.push_back(n.text.value_or("?"));
  EXPECT_THAT(names, ::testing::ElementsAre("Good"));
}

}  // namespace
}  // namespace editor
