#include "lifecycle/pack_deletion.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "common/file_faults.h"
#include "common/paths.h"
#include "lifecycle/pack_open.h"
#include "pack/main_data.h"
#include "support/pack_builder.h"
#include "support/read_only.h"
#include "support/temp_dir.h"

namespace editor {
namespace {
namespace fs = std::filesystem;

void touch(const fs::path& file) {
  fs::create_directories(file.parent_path());
  std::ofstream(file) << "x";
}

// A pack with nested and empty entries (and hidden ones, when asked), and a neighbour pack.
fs::path makeGameWithPack(const fs::path& dir, bool hidden = false) {
  const fs::path game = dir / "game";
  const fs::path pack = dataPacksDir(game) / "Doomed";
  touch(pack / "scenario.txt");
  touch(pack / "Images" / "People" / "a.jpg");
  touch(pack / "Images" / "Deep" / "Deeper" / "Deepest" / "b.jpg");
  fs::create_directories(pack / "Images" / "Recap");
  if (hidden) {
    touch(pack / ".hidden");
    touch(pack / "Images" / "Deep" / "Deeper" / "Deepest" / ".secret");
    fs::create_directories(pack / ".hidden folder");
  }
  touch(dataPacksDir(game) / "Neighbour" / "scenario.txt");
  return game;
}

TEST(PackDeletion, removesWholeTreeAndNothingElse) {
  TempDir tmp;
  const fs::path game = makeGameWithPack(tmp.path());
  const PackDeletion d = deletePack(game, "Doomed");
  EXPECT_EQ(d.outcome, PackDeletion::Outcome::Complete);
  EXPECT_EQ(d.message, "The Data Pack 'Doomed' and all of its contents has been removed.");
  EXPECT_FALSE(fs::exists(fs::symlink_status(dataPacksDir(game) / "Doomed")));
  EXPECT_TRUE(fs::exists(dataPacksDir(game) / "Neighbour" / "scenario.txt"));
}

// Hidden entries are not the pack's: they stay, everything else goes, and the
// message names what is left.
TEST(PackDeletion, hiddenEntriesStay_andAreNamed) {
  TempDir tmp;
  const fs::path game = makeGameWithPack(tmp.path(), true);
  const PackDeletion d = deletePack(game, "Doomed");
  EXPECT_EQ(d.outcome, PackDeletion::Outcome::Partial);
  for (const char* left : {"Doomed\\.hidden\r\n", "Doomed\\.hidden folder", "Doomed\\Images\\Deep\\Deeper\\Deepest\\.secret"})
    EXPECT_NE(d.message.find(left), std::string::npos) << d.message;
  const fs::path pack = dataPacksDir(game) / "Doomed";
  EXPECT_TRUE(fs::exists(pack / ".hidden"));
  EXPECT_TRUE(fs::exists(pack / "Images" / "Deep" / "Deeper" / "Deepest" / ".secret"));
  EXPECT_FALSE(fs::exists(pack / "scenario.txt"));
  EXPECT_FALSE(fs::exists(pack / "Images" / "People"));
}

TEST(PackDeletion, linksAreRemovedAsLinks) {
  TempDir tmp;
  const fs::path game = makeGameWithPack(tmp.path());
  const fs::path outside = tmp.path() / "outside";
  touch(outside / "keep.txt");
  touch(outside / "inner" / "keep2.txt");
  const fs::path pack = dataPacksDir(game) / "Doomed";
  fs::create_directory_symlink(outside, pack / "Images" / "to-outside");
  fs::create_symlink(outside / "keep.txt", pack / "file-link");
  fs::create_directory_symlink(dataPacksDir(game) / "Neighbour", pack / "to-neighbour");
  fs::create_directory_symlink(pack, pack / "Images" / "loop");

  EXPECT_EQ(deletePack(game, "Doomed").outcome, PackDeletion::Outcome::Complete);
  EXPECT_FALSE(fs::exists(fs::symlink_status(pack)));
  EXPECT_TRUE(fs::exists(outside / "keep.txt"));
  EXPECT_TRUE(fs::exists(outside / "inner" / "keep2.txt"));
  EXPECT_TRUE(fs::exists(dataPacksDir(game) / "Neighbour" / "scenario.txt"));
}

TEST(PackDeletion, refusesAnythingButAPackFolder) {
  TempDir tmp;
  const fs::path game = makeGameWithPack(tmp.path());
  const fs::path outside = tmp.path() / "outside";
  touch(outside / "keep.txt");
  fs::create_directory_symlink(outside, dataPacksDir(game) / "Linked Out");
  fs::create_directory_symlink(dataPacksDir(game) / "Neighbour", dataPacksDir(game) / "Alias");
  touch(dataPacksDir(game) / "Plain File");

  for (const std::string name : {"", ".", "..", "Doomed/Images", "../Data Packs/Doomed",
                                 "Linked Out", "Alias", "Plain File", "Missing"}) {
    const PackDeletion d = deletePack(game, name);
    EXPECT_EQ(d.outcome, PackDeletion::Outcome::Refused) << name;
    EXPECT_NE(d.message.find("nothing was deleted"), std::string::npos) << name;
  }
  EXPECT_TRUE(fs::exists(outside / "keep.txt"));
  EXPECT_TRUE(fs::exists(dataPacksDir(game) / "Doomed" / "Images" / "People" / "a.jpg"));
  EXPECT_TRUE(fs::exists(dataPacksDir(game) / "Neighbour" / "scenario.txt"));
  EXPECT_TRUE(fs::exists(dataPacksDir(game) / "Plain File"));
}

TEST(PackDeletion, goesOnPastWhatItCannotRemoveAndListsIt) {
  TempDir tmp;
  const fs::path game = makeGameWithPack(tmp.path());
  const fs::path locked = dataPacksDir(game) / "Doomed" / "Images" / "People";
  const PackDeletion d = [&] {
    const FailingPaths lockedPicture(named("a.jpg"));
    return deletePack(game, "Doomed");
  }();

  EXPECT_EQ(d.outcome, PackDeletion::Outcome::Partial);
  EXPECT_EQ(d.left, std::vector<fs::path>{fs::canonical(locked) / "a.jpg"});
  EXPECT_NE(d.message.find("Doomed\\Images\\People\\a.jpg"), std::string::npos) << d.message;
  EXPECT_EQ(d.message.find("has been removed"), std::string::npos);
  EXPECT_FALSE(fs::exists(dataPacksDir(game) / "Doomed" / "scenario.txt"));
  EXPECT_FALSE(fs::exists(dataPacksDir(game) / "Doomed" / "Images" / "Deep"));
}

// A folder whose mode bits forbid writing keeps its entries, whoever runs the
// delete (the superuser included), and the message names each of them.
TEST(PackDeletion, readOnlyFolders_keepTheirFilesAndNameThem) {
  struct Case {
    const char* readOnly;  // below the pack; "" for the pack folder itself
    std::vector<std::string> named, kept, gone;
  } cases[] = {
      {"Images/People", {"Doomed\\Images\\People\\a.jpg"}, {"Images/People/a.jpg"},
       {"scenario.txt", "Images/Deep"}},
      {"", {"Doomed\\scenario.txt", "Doomed\\Images"}, {"scenario.txt", "Images"},
       {"Images/People/a.jpg", "Images/Deep"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.readOnly);
    TempDir tmp;
    const fs::path game = makeGameWithPack(tmp.path());
    const fs::path pack = dataPacksDir(game) / "Doomed";
    const fs::path locked = pack / c.readOnly;
    fs::permissions(locked, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    const PackDeletion d = deletePack(game, "Doomed");
    fs::permissions(pack, fs::perms::owner_all, fs::perm_options::add);
    fs::permissions(locked, fs::perms::owner_all, fs::perm_options::add);

    EXPECT_EQ(d.outcome, PackDeletion::Outcome::Partial);
    EXPECT_EQ(d.message.find("has been removed"), std::string::npos);
    for (const std::string& left : c.named) EXPECT_NE(d.message.find(left), std::string::npos) << d.message;
    for (const std::string& kept : c.kept) EXPECT_TRUE(fs::exists(pack / kept)) << kept;
    for (const std::string& gone : c.gone) EXPECT_FALSE(fs::exists(pack / gone)) << gone;
  }
}

// A read-only "Data Packs" keeps its packs whole: the mode bits decide, so it
// holds for the superuser too.
TEST(PackDeletion, readOnlyDataPacks_keepsThePackWhole) {
  TempDir tmp;
  const fs::path game = makeGameWithPack(tmp.path());
  const fs::path packs = dataPacksDir(game);
  const auto before = [&] {
    std::vector<std::string> names;
    for (const auto& e : fs::recursive_directory_iterator(packs)) names.push_back(e.path().string());
    return names;
  };
  const std::vector<std::string> all = before();
  fs::permissions(packs, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  const PackDeletion d = deletePack(game, "Doomed");
  fs::permissions(packs, fs::perms::owner_all, fs::perm_options::add);
  EXPECT_NE(d.outcome, PackDeletion::Outcome::Complete);
  EXPECT_EQ(d.message, "The Data Pack 'Doomed' was not deleted: the folder 'Data Packs' is read-only.");
  EXPECT_EQ(before(), all);
}

// Killed at any moment, the delete leaves the whole pack or no pack in the
// list, never half of one; the next delete clears what a kill left hidden.
TEST(PackDeletion, killedMidway_leavesTheWholePackOrNone) {
  for (int delayUs : {0, 200, 500, 1000, 2000, 5000}) {
    SCOPED_TRACE(delayUs);
    TempDir tmp;
    const fs::path game = makeGameWithPack(tmp.path());
    const fs::path pack = dataPacksDir(game) / "Doomed";
    for (int i = 0; i < 400; ++i) touch(pack / "Images" / "People" / ("p" + std::to_string(i) + ".jpg"));
    std::size_t files = 0;
    for (const auto& e : fs::recursive_directory_iterator(pack)) files += e.is_regular_file();
    const pid_t pid = ::fork();
    if (pid == 0) ::_exit(deletePack(game, "Doomed").outcome == PackDeletion::Outcome::Complete ? 0 : 1);
    std::this_thread::sleep_for(std::chrono::microseconds(delayUs));
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    std::vector<std::string> listed;
    for (const ListedName& n : listSubfolders(dataPacksDir(game))) listed.push_back(n.onDisk.disk().filename().string());
    if (fs::exists(pack)) {
      std::size_t left = 0;
      for (const auto& e : fs::recursive_directory_iterator(pack))
        left += e.is_regular_file() && e.path().filename() != ".zvdelete";  // the delete's own mark
      EXPECT_EQ(left, files);
      EXPECT_EQ(listed.size(), 2u);
    } else {
      EXPECT_EQ(listed, std::vector<std::string>{"Neighbour"});
    }
    touch(dataPacksDir(game) / "Again" / "scenario.txt");
    EXPECT_EQ(deletePack(game, "Again").outcome, PackDeletion::Outcome::Complete);
    for (const auto& e : fs::directory_iterator(dataPacksDir(game)))
      EXPECT_NE(e.path().filename().string(), ".Doomed.zvtmp.DELETE");
  }
}

// A delete stopped part way, by a file it cannot remove or by a kill while it
// empties the pack in place (its move aside failed), leaves the rest under the
// pack's name, marked: the pack reads as damaged and its open says a delete
// was stopped, until a delete that finishes takes it away.
TEST(PackDeletion, stoppedPartWay_leavesThePackMarkedAndItsOpenSaysSo) {
  for (const bool killed : {false, true}) {
    SCOPED_TRACE(killed);
    TempDir tmp;
    const fs::path game = makeGameFolder(tmp.path());
    PackBuilder(game, "Doomed").mainData(kMainDataLines).scenario("A pack.", "Someone");
    const fs::path pack = dataPacksDir(game) / "Doomed";
    touch(pack / "GPW.fed");
    touch(pack / "Images" / "People" / "a.jpg");
    touch(dataPacksDir(game) / "Neighbour" / "scenario.txt");
    const PackPath packPath = packDir(game, PackText("Doomed"));
    EXPECT_FALSE(packDeleteWasStopped(packPath));

    if (killed) {
      const pid_t pid = ::fork();
      if (pid == 0) {
        setFileFault([](const fs::path& p) {
          if (p.filename() == "a.jpg") ::_exit(9);  // killed with part of the pack gone
          return p.filename() == "Doomed";           // the move aside fails
        });
        deletePack(game, "Doomed");
        ::_exit(0);
      }
      int status = 0;
      ::waitpid(pid, &status, 0);
      ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 9);
    } else {
      const FailingPaths stuck(named("GPW.fed"));
      EXPECT_EQ(deletePack(game, "Doomed").outcome, PackDeletion::Outcome::Partial);
    }
    finishInterruptedPackDeletes(game);  // as the pack list does: the pack is no leftover
    ASSERT_TRUE(fs::exists(pack));
    EXPECT_TRUE(packDeleteWasStopped(packPath));
    EXPECT_FALSE(packDeleteWasStopped(packDir(game, PackText("Neighbour"))));

    Session session;
    session.model.gameFolder = game;
    const OpenResult opened = OpenPack(session, "Doomed");
    ASSERT_FALSE(opened.messages.empty());
    EXPECT_EQ(opened.messages.front().text, stoppedDeleteMessage("Doomed"));
    EXPECT_EQ(opened.messages.front().icon, MessageIcon::Warning);
    EXPECT_TRUE(fs::exists(pack / ".zvdelete"));  // the open's sweep leaves it

    EXPECT_EQ(deletePack(game, "Doomed").outcome, PackDeletion::Outcome::Complete);
    EXPECT_FALSE(fs::exists(fs::symlink_status(pack)));
    EXPECT_TRUE(fs::exists(dataPacksDir(game) / "Neighbour" / "scenario.txt"));
  }
}

}  // namespace
}  // namespace editor
