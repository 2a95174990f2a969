#include "lifecycle/startup.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/mount.h>

#include <cerrno>
#include <cstring>
#include <fstream>

#include "common/file_gate.h"
#include "common/paths.h"
#include "common/text_file.h"
#include "lifecycle/pack_deletion.h"
#include "support/game_folder.h"
#include "support/temp_dir.h"

namespace editor {
namespace {
namespace fs = std::filesystem;

TEST(StartupTest, programFilesPatterns_matchWholeFolderNamesOnly) {
  struct Case {
    const char* path;
    char separator;
    bool warned;
  };
  const Case cases[] = {
      {"/c/Program Files/Game", '/', true},
      {"/c/Program Files (x86)/Game", '/', true},
      {"/c/Program Files (x86)", '/', true},
      {"/c/Program Files", '/', false},  // the folder itself
      {"/c/program files/Game", '/', false},  // other letter case
      {"/c/My Program Files/Game", '/', false},
      {"/c/Program FilesX/Game", '/', false},
      {"/c/Program Files(x86)/Game", '/', false},
      {"C:\\Program Files\\Game", '\\', true},
      {"C:\\Program Files (x86)\\Game", '\\', true},
      {"C:\\Program Files", '\\', false},
      {"C:\\Program Files\\Game", '/', false},  // only the platform's separator counts
  };
  for (const Case& c : cases) EXPECT_EQ(underProgramFiles(c.path, c.separator), c.warned) << c.path;
}

TEST(StartupTest, missingParts_stopWithTheFirstFailingCheck) {
  struct Case {
    bool dataPacks, mainData;
    const char* message;  // nullptr: go on
  };
  const Case cases[] = {
      {false, false, kMisplacedEditorMessage},
      {false, true, kMisplacedEditorMessage},
      {true, false, kNoDefaultMainDataMessage},
      {true, true, nullptr},
  };
  for (const Case& c : cases) {
    TempDir temp;
    const fs::path game = makeGameFolder(temp.path() / "game", {c.dataPacks, c.mainData, {}});
    const StartupCheck check = checkStartup(game);
    if (c.message == nullptr)
      EXPECT_FALSE(check.stopMessage) << *check.stopMessage;
    else
      EXPECT_EQ(check.stopMessage.value_or("(none)"), c.message);
  }
}

TEST(StartupTest, namesInOtherCase_count) {
  TempDir temp;
  const fs::path game = temp.path() / "game";
  fs::create_directories(game / "data packs");
  fs::create_directories(game / "DATA");
  { std::ofstream(game / "DATA" / "MainData.QZ1") << "x"; }
  EXPECT_FALSE(checkStartup(game).stopMessage);
  // What start-up accepted is what the pack list, creation and open then use.
  EXPECT_EQ(dataPacksDir(game), game / "data packs");
  EXPECT_EQ(packDir(game, "P"), game / "data packs" / "P");
  EXPECT_EQ(defaultMainDataPath(game), game / "DATA" / "MainData.QZ1");
  const fs::path fresh = temp.path() / "fresh";
  EXPECT_EQ(dataPacksDir(fresh), fresh / "Data Packs");
  EXPECT_EQ(defaultMainDataPath(fresh), fresh / "Data" / "maindata.qz1");
}

// "Data Packs" or "Data" kept on another drive behind a link is the user's own
// set-up: start-up goes on and the packs in it open, list and delete as any.
// A link that leads to no folder is named for what it is.
TEST(StartupTest, linkedDataPacksOrData_isTakenAsTheFolder) {
  TempDir temp;
  const fs::path game = temp.path() / "game";
  const fs::path drive = temp.path() / "drive";
  fs::create_directories(game);
  fs::create_directories(drive / "packs" / "P" / "Images");
  fs::create_directories(drive / "data");
  { std::ofstream(drive / "data" / "maindata.qz1") << "x"; }
  { std::ofstream(drive / "packs" / "P" / "Images" / "a.jpg") << "x"; }
  fs::create_symlink(drive / "packs", game / "Data Packs");
  fs::create_symlink(drive / "nothing", game / "Data");
  EXPECT_EQ(checkStartup(game).stopMessage.value_or("(none)"),
            "The 'Data' folder of your Quazmire - Tollvane Edition folder is a link that does not "
            "lead to a folder.\r\n\r\nPlease make it lead to the folder, then reopen the Editor.");
  fs::remove(game / "Data");
  fs::create_symlink(drive / "data", game / "Data");
  EXPECT_FALSE(checkStartup(game).stopMessage);

  EXPECT_EQ(dataPacksDir(game), game / "Data Packs");
  ASSERT_EQ(listSubfolders(dataPacksDir(game)).size(), 1u);
  EXPECT_TRUE(isPackFile(packDir(game, "P") / "Images" / "a.jpg"));
  EXPECT_TRUE(isPackFile(defaultMainDataPath(game)));
  EXPECT_TRUE(removePackFile(packDir(game, "P") / "Images" / "a.jpg", DeleteWhy::WholeRemoved));
  EXPECT_FALSE(fs::exists(drive / "packs" / "P" / "Images" / "a.jpg"));
  // A link deeper down still counts as nothing.
  fs::create_symlink(drive / "data", drive / "packs" / "P" / "Linked");
  EXPECT_FALSE(isPackFolder(packDir(game, "P") / "Linked"));
  fs::remove(drive / "packs" / "P" / "Linked");
  EXPECT_EQ(deletePack(game, "P").outcome, PackDeletion::Outcome::Complete);
  EXPECT_FALSE(fs::exists(drive / "packs" / "P"));
  EXPECT_TRUE(fs::exists(drive / "data" / "maindata.qz1"));
}

// A link that leads to the game folder, to a folder holding it or to the
// system's top folder would offer the game's own folders as packs: start-up
// names it, lists nothing, and no pack call reaches the game.
TEST(StartupTest, dataPacksLinkedToTheGameOrAbove_stopsAndTheGameStaysWhole) {
  const std::string kReachesGame =
      "' folder of your Quazmire - Tollvane Edition folder is a link that leads to that folder "
      "itself, to a folder holding it or to the system's top folder, so nothing in it is "
      "listed.\r\n\r\nPlease make it lead to a folder of its own, then reopen the Editor.";
  for (const char* where : {"game", "parent", "top"}) {
    SCOPED_TRACE(where);
    TempDir temp;
    const fs::path game = makeGameFolder(temp.path() / "game", {false, true, {}});
    const std::string mainData = "maindata";
    { std::ofstream(game / "Data" / "maindata.qz1", std::ios::binary) << mainData; }
    const fs::path target = std::string(where) == "game" ? game : std::string(where) == "parent" ? temp.path() : fs::path("/");
    fs::create_directory_symlink(target, game / "Data Packs");
    EXPECT_EQ(checkStartup(game).stopMessage.value_or("(none)"), "The 'Data Packs" + kReachesGame);
    EXPECT_TRUE(listSubfolders(dataPacksDir(game)).empty());
    EXPECT_FALSE(acceptFolderLink(game / "Data Packs"));
    if (std::string(where) != "top") {
      EXPECT_NE(deletePack(game, "Data").outcome, PackDeletion::Outcome::Complete);
      EXPECT_NE(deletePack(game, "game").outcome, PackDeletion::Outcome::Complete);
    }
    EXPECT_TRUE(fs::is_directory(game / "Data"));
    EXPECT_EQ(readBytes(game / "Data" / "maindata.qz1").value_or("(gone)"), mainData);
  }
  // "Data" linked to the game folder would make the game folder's files the defaults.
  TempDir temp;
  const fs::path game = makeGameFolder(temp.path() / "game", {true, false, {}});
  fs::create_directory_symlink(game, game / "Data");
  { std::ofstream(game / "maindata.qz1") << "x"; }
  EXPECT_EQ(checkStartup(game).stopMessage.value_or("(none)"), "The 'Data" + kReachesGame);
}

// Whatever the links, no change reaches the game folder, a folder holding it
// or the game's own "Data" files: the gate's disk calls refuse it.
TEST(StartupTest, gateDiskCalls_neverChangeTheGame) {
  TempDir temp;
  const fs::path game = makeGameFolder(temp.path() / "game", {true, true, {"P"}});
  addGameFolder(game);
  const fs::path data = game / "Data";
  const fs::path mainData = data / "maindata.qz1";
  const std::string bytes = readBytes(mainData).value_or("");
  fs::create_directories(temp.path() / "drive");
  fs::create_directory_symlink(game, temp.path() / "drive" / "toGame");
  const fs::path viaLink = temp.path() / "drive" / "toGame" / "Data" / "maindata.qz1";
  std::error_code ec;
  EXPECT_NE(diskUnlink(mainData), 0);
  EXPECT_EQ(errno, EPERM);
  EXPECT_NE(diskUnlink(viaLink), 0);
  EXPECT_NE(diskRename(mainData, game / "Data Packs" / "P" / "taken.qz1"), 0);
  EXPECT_NE(diskRename(game / "Data Packs" / "P", data / "P"), 0);
  EXPECT_NE(diskRename(game, temp.path() / ".hidden"), 0);
  EXPECT_NE(diskRename(temp.path(), temp.path().parent_path() / "elsewhere"), 0);
  EXPECT_LT(diskCreate(data / "new.qz1", O_WRONLY, 0600), 0);
  EXPECT_NE(diskMkdir(data / "New", 0777), 0);
  diskRemoveAll(data, ec);
  EXPECT_TRUE(ec);
  diskRemoveAll(temp.path() / "drive" / "toGame" / "Data", ec);
  EXPECT_TRUE(ec);
  EXPECT_NE(diskRmdir(game), 0);
  EXPECT_EQ(readBytes(mainData).value_or("(gone)"), bytes);
  EXPECT_TRUE(fs::is_directory(game / "Data Packs" / "P"));
  EXPECT_FALSE(fs::exists(data / "new.qz1"));
  // The packs themselves change as ever.
  EXPECT_EQ(diskMkdir(game / "Data Packs" / "P" / "Images", 0777), 0);
  EXPECT_EQ(diskRmdir(game / "Data Packs" / "P" / "Images"), 0);
}

// "Data Packs" that leads to the game's own "Data", holds it or lies inside it,
// whichever of the two is a link, would offer the game's files as a pack:
// start-up stops, and no gate call changes them even once the links count.
TEST(StartupTest, dataPacksReachingTheGameData_stopsAndTheDataStaysWhole) {
  struct Case {
    const char* what;
    const char* dataAt;     // the real Data folder, below the temporary folder
    const char* dataLink;   // where "Data" leads, or nothing when it is the folder
    const char* packsLink;  // where "Data Packs" leads, or nothing for a real one
    const char* reached;    // a file of the game's Data as reached through "Data Packs"
  };
  const Case cases[] = {
      {"both linked into one outside folder", "ext/Data", "ext/Data", "ext", "Data/maindata.qz1"},
      {"Data Packs leads to Data", "game/Data", nullptr, "game/Data", "maindata.qz1"},
      {"Data lies inside Data Packs", "game/Data Packs/P", "game/Data Packs/P", nullptr, "P/maindata.qz1"},
      {"Data Packs lies inside Data", "game/Data", nullptr, "game/Data/packs", "X/old.qz1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir temp;
    const fs::path game = temp.path() / "game";
    const fs::path data = temp.path() / c.dataAt;
    fs::create_directories(game);
    fs::create_directories(data / "packs" / "X");
    { std::ofstream(data / "maindata.qz1", std::ios::binary) << "maindata"; }
    { std::ofstream(data / "packs" / "X" / "old.qz1", std::ios::binary) << "old"; }
    if (c.dataLink) fs::create_directory_symlink(temp.path() / c.dataLink, game / "Data");
    if (c.packsLink) fs::create_directory_symlink(temp.path() / c.packsLink, game / "Data Packs");
    fs::create_directories(game / "Data Packs");  // when it is no link

    EXPECT_EQ(checkStartup(game).stopMessage.value_or("(none)"), kDataPacksReachGameMessage);
    // Even were the links taken as the user's folders, the game's Data stays whole.
    if (c.packsLink) acceptFolderLink(game / "Data Packs");
    if (c.dataLink) acceptFolderLink(game / "Data");
    const fs::path reached = game / "Data Packs" / c.reached;
    EXPECT_NE(diskUnlink(reached), 0);
    EXPECT_LT(diskCreate(reached.parent_path() / "new.qz1", O_WRONLY | O_CREAT, 0600), 0);
    EXPECT_FALSE(saveLines(reached, {"changed"}));
    if (std::string(c.reached).find('/') != std::string::npos) {  // a pack folder in the game's Data
      std::error_code ec;
      diskRemoveAll(reached.parent_path(), ec);
      EXPECT_TRUE(ec);
      const std::string pack = fs::path(c.reached).begin()->string();
      EXPECT_NE(deletePack(game, pack).outcome, PackDeletion::Outcome::Complete);
    }
    EXPECT_EQ(readBytes(data / "maindata.qz1").value_or("(gone)"), "maindata");
    EXPECT_EQ(readBytes(data / "packs" / "X" / "old.qz1").value_or("(gone)"), "old");
    EXPECT_FALSE(fs::exists(reached.parent_path() / "new.qz1"));
  }
}

// Links in other letter case are judged as the folders they stand for.
TEST(StartupTest, linksNamedInOtherCase_areTakenAsTheFolders) {
  TempDir temp;
  const fs::path game = temp.path() / "game";
  const fs::path drive = temp.path() / "drive";
  fs::create_directories(game);
  fs::create_directories(drive / "packs" / "P");
  fs::create_directories(drive / "data");
  { std::ofstream(drive / "data" / "MainData.qz1") << "x"; }
  fs::create_directory_symlink(drive / "packs", game / "data packs");
  fs::create_directory_symlink(drive / "data", game / "DATA");
  EXPECT_FALSE(checkStartup(game).stopMessage) << *checkStartup(game).stopMessage;
  EXPECT_EQ(dataPacksDir(game), game / "data packs");
  ASSERT_EQ(listSubfolders(dataPacksDir(game)).size(), 1u);
  EXPECT_TRUE(isPackFile(defaultMainDataPath(game)));
  // The game's Data, however named, is no place for a change.
  EXPECT_NE(diskUnlink(game / "DATA" / "MainData.qz1"), 0);
  EXPECT_TRUE(fs::exists(drive / "data" / "MainData.qz1"));
}

// The game folder mounted on "Data Packs" (no link to see) is known by device
// and inode: start-up stops and the gate changes nothing of it.
TEST(StartupTest, gameFolderMountedOnDataPacks_stopsAndTheGameStaysWhole) {
  TempDir temp;
  const fs::path game = makeGameFolder(temp.path() / "game", {true, true, {}});
  { std::ofstream(game / "Data" / "maindata.qz1", std::ios::binary) << "maindata"; }
  if (::mount(game.c_str(), (game / "Data Packs").c_str(), nullptr, MS_BIND, nullptr) != 0)
    GTEST_SKIP() << "no bind mounts here: " << std::strerror(errno);
  struct Unmount {
    fs::path at;
    ~Unmount() { ::umount2(at.c_str(), MNT_DETACH); }
  } unmount{game / "Data Packs"};
  EXPECT_EQ(checkStartup(game).stopMessage.value_or("(none)"), kDataPacksReachGameMessage);
  EXPECT_NE(diskUnlink(game / "Data Packs" / "Data" / "maindata.qz1"), 0);
  EXPECT_NE(deletePack(game, "Data").outcome, PackDeletion::Outcome::Complete);
  EXPECT_EQ(readBytes(game / "Data" / "maindata.qz1").value_or("(gone)"), "maindata");
}

TEST(StartupTest, gameFolderUnderProgramFiles_isWarnedAbout) {
  TempDir temp;
  const fs::path inside = makeGameFolder(temp.path() / "Program Files (x86)" / "Game");
  EXPECT_TRUE(checkStartup(inside).programFilesWarning);
  EXPECT_TRUE(checkStartup(inside / ".").programFilesWarning);
  const fs::path itself = makeGameFolder(temp.path() / "Program Files");
  EXPECT_FALSE(checkStartup(itself).programFilesWarning);
  EXPECT_FALSE(checkStartup(itself / "").programFilesWarning);
  EXPECT_FALSE(checkStartup(makeGameFolder(temp.path() / "Game")).programFilesWarning);
}

}  // namespace
}  // namespace editor
