#include "lifecycle/startup.h"

#include <gtest/gtest.h>

#include <fstream>

#include "common/paths.h"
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
  EXPECT_TRUE(removePackFile(packDir(game, "P") / "Images" / "a.jpg"));
  EXPECT_FALSE(fs::exists(drive / "packs" / "P" / "Images" / "a.jpg"));
  // A link deeper down still counts as nothing.
  fs::create_symlink(drive / "data", drive / "packs" / "P" / "Linked");
  EXPECT_FALSE(isPackFolder(packDir(game, "P") / "Linked"));
  fs::remove(drive / "packs" / "P" / "Linked");
  EXPECT_EQ(deletePack(game, "P").outcome, PackDeletion::Outcome::Complete);
  EXPECT_FALSE(fs::exists(drive / "packs" / "P"));
  EXPECT_TRUE(fs::exists(drive / "data" / "maindata.qz1"));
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
