#include "lifecycle/pack_deletion.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "common/file_faults.h"
#include "common/file_gate.h"
#include "common/paths.h"
#include "lifecycle/pack_open.h"
#include "pack/main_data.h"
#include "promotions/promotion_import.h"
#include "roster/roster_import.h"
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

// Hidden names are the pack's too (the game's platform shows them): a pack
// unpacked from another system goes whole, a hidden link as a link.
TEST(PackDeletion, hiddenEntriesGoWithThePack) {
  TempDir tmp;
  const fs::path game = makeGameWithPack(tmp.path(), true);
  const fs::path pack = dataPacksDir(game) / "Doomed";
  touch(pack / ".DS_Store");
  touch(pack / "Images" / "._x.jpg");
  touch(pack / ".zvtmp.journal");
  const fs::path outside = tmp.path() / "outside";
  touch(outside / "keep.txt");
  fs::create_directory_symlink(outside, pack / ".hidden folder" / ".out");
  const PackDeletion d = deletePack(game, "Doomed");
  EXPECT_EQ(d.outcome, PackDeletion::Outcome::Complete) << d.message;
  EXPECT_FALSE(fs::exists(fs::symlink_status(pack)));
  EXPECT_TRUE(fs::exists(outside / "keep.txt"));
  std::vector<std::string> listed;
  for (const ListedPack& p : listDataPacks(game)) listed.push_back(p.folder.onDisk.disk().filename().string());
  EXPECT_EQ(listed, std::vector<std::string>{"Neighbour"});
  for (const auto& e : fs::directory_iterator(dataPacksDir(game)))
    EXPECT_EQ(e.path().filename(), "Neighbour");  // no hidden folder left behind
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

bool hasMark(const fs::path& pack) { return fs::exists(fs::symlink_status(pack / ".zvdelete")); }

std::vector<std::string> entriesOf(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& e : fs::recursive_directory_iterator(dir)) names.push_back(e.path().lexically_relative(dir).string());
  std::sort(names.begin(), names.end());
  return names;
}

// The packs listed, each as the title screen shows it.
std::vector<std::string> listedPacks(const fs::path& game) {
  std::vector<std::string> shown;
  for (const ListedPack& p : listDataPacks(game)) shown.push_back(listedPackText(*p.folder.text, p.damaged));
  std::sort(shown.begin(), shown.end());
  return shown;
}

// A delete that removed nothing leaves the pack as it was: whole, unmarked
// (or marked as before, from an earlier stopped delete), still listed as it
// was, and says that nothing was deleted, naming what held it.
TEST(PackDeletion, removingNothing_leavesThePackAsItWasAndSaysSo) {
  enum class Held { Faults, ReadOnlyFiles, FaultsMarkedBefore };
  for (const Held held : {Held::Faults, Held::ReadOnlyFiles, Held::FaultsMarkedBefore}) {
    SCOPED_TRACE(static_cast<int>(held));
    TempDir tmp;
    const fs::path game = tmp.path() / "game";
    const fs::path pack = dataPacksDir(game) / "Doomed";
    touch(pack / "scenario.txt");
    touch(pack / "Images" / "People" / "a.jpg");
    touch(pack / ".DS_Store");
    touch(dataPacksDir(game) / "Neighbour" / "scenario.txt");
    const bool markedBefore = held == Held::FaultsMarkedBefore;
    if (markedBefore) touch(pack / ".zvdelete");
    if (held == Held::ReadOnlyFiles)
      for (const char* f : {"scenario.txt", "Images/People/a.jpg", ".DS_Store"}) fs::permissions(pack / f, fs::perms::owner_read);
    const std::vector<std::string> before = entriesOf(pack);

    PackDeletion d;
    {
      // Every entry of the pack refuses to go (as for root too), the pack's
      // folder and the delete's own mark aside.
      const FailingPaths stuck([&](const fs::path& p) {
        const std::string text = p.string();
        return held != Held::ReadOnlyFiles && p.filename() != ".zvdelete" &&
               (text.find("/Doomed/") != std::string::npos || text.find(".Doomed.zvtmp.DELETE/") != std::string::npos);
      });
      d = deletePack(game, "Doomed");
    }
    EXPECT_EQ(d.outcome, PackDeletion::Outcome::Refused);
    EXPECT_EQ(d.message.rfind("Nothing of the Data Pack 'Doomed' was deleted: these items could not be removed:\r\n", 0), 0u)
        << d.message;
    for (const char* named : {"Doomed\\scenario.txt", "Doomed\\.DS_Store", "Doomed\\Images\\People\\a.jpg"})
      EXPECT_NE(d.message.find(named), std::string::npos) << named << "\n" << d.message;
    EXPECT_EQ(entriesOf(pack), before);
    EXPECT_EQ(hasMark(pack), markedBefore);
    EXPECT_EQ(packDeleteWasStopped(packDir(game, PackText("Doomed"))), markedBefore);
    EXPECT_EQ(listedPacks(game), (std::vector<std::string>{markedBefore ? "Doomed (damaged)" : "Doomed", "Neighbour"}));
  }
}

// A delete that empties the pack but cannot remove its folder leaves it
// marked (damaged in the list), or out of the list where it could not be put
// back; never an empty pack that reads as a whole one.
TEST(PackDeletion, lastFolderRemovalFails_leavesThePackMarkedOrGone) {
  enum class Fails { InPlace, RemovalOnce, RemovalAndPutBack };
  for (const Fails fails : {Fails::InPlace, Fails::RemovalOnce, Fails::RemovalAndPutBack}) {
    SCOPED_TRACE(static_cast<int>(fails));
    TempDir tmp;
    const fs::path game = makeGameWithPack(tmp.path(), true);
    const fs::path pack = dataPacksDir(game) / "Doomed";
    const fs::path aside = dataPacksDir(game) / ".Doomed.zvtmp.DELETE";
    int asideCalls = 0;
    PackDeletion d;
    {
      const FailingPaths stuck([&](const fs::path& p) {
        if (fails == Fails::InPlace) return p == pack;  // the move aside fails, then the removal
        if (p != aside) return false;
        return fails == Fails::RemovalAndPutBack || asideCalls++ == 0;
      });
      d = deletePack(game, "Doomed");
    }
    EXPECT_EQ(d.outcome, PackDeletion::Outcome::Partial);
    EXPECT_EQ(d.message.find("has been removed"), std::string::npos) << d.message;
    if (fails == Fails::RemovalAndPutBack) {
      EXPECT_FALSE(fs::exists(pack));
      EXPECT_NE(d.message.find("could not be put back under its name"), std::string::npos) << d.message;
      EXPECT_NE(d.message.find(".Doomed.zvtmp.DELETE"), std::string::npos) << d.message;
      EXPECT_EQ(listedPacks(game), std::vector<std::string>{"Neighbour"});
      EXPECT_FALSE(fs::exists(aside));  // the list's clean-up finished it
    } else {
      ASSERT_TRUE(fs::exists(pack));
      EXPECT_EQ(entriesOf(pack), std::vector<std::string>{".zvdelete"});
      EXPECT_EQ(d.left, std::vector<fs::path>{pack});
      EXPECT_EQ(listedPacks(game), (std::vector<std::string>{"Doomed (damaged)", "Neighbour"}));
      EXPECT_EQ(deletePack(game, "Doomed").outcome, PackDeletion::Outcome::Complete);
    }
  }
}

// A delete stopped after its move aside, while another folder took the pack's
// name, leaves that folder alone: the rest stays in the hidden folder, named
// as such, and the other folder is neither marked nor listed as holding it.
TEST(PackDeletion, nameTakenMeanwhile_theOtherFolderIsNeverTouched) {
  TempDir tmp;
  const fs::path game = makeGameWithPack(tmp.path());
  const fs::path pack = dataPacksDir(game) / "Doomed";
  PackDeletion d;
  {
    const FailingPaths stuck([&](const fs::path& p) {
      if (p.filename() != "a.jpg") return false;
      touch(pack / "other.txt");  // another copy makes a pack of the same name
      return true;
    });
    d = deletePack(game, "Doomed");
  }
  EXPECT_EQ(d.outcome, PackDeletion::Outcome::Partial);
  EXPECT_NE(d.message.find(".Doomed.zvtmp.DELETE\\Images\\People\\a.jpg"), std::string::npos) << d.message;
  EXPECT_NE(d.message.find("could not be put back under its name (File exists)"), std::string::npos) << d.message;
  EXPECT_EQ(d.message.find("Doomed\\Images"), std::string::npos) << d.message;
  EXPECT_EQ(entriesOf(pack), std::vector<std::string>{"other.txt"});
  EXPECT_EQ(listedPacks(game), (std::vector<std::string>{"Doomed", "Neighbour"}));
  EXPECT_FALSE(fs::exists(dataPacksDir(game) / ".Doomed.zvtmp.DELETE"));
}

// Whatever stands in the mark's place, the delete returns: a pipe is never
// opened. It goes with the pack, or stays, the pack listed as damaged.
TEST(PackDeletion, pipeForAMark_neverBlocks) {
  for (const bool stuck : {false, true}) {
    SCOPED_TRACE(stuck);
    TempDir tmp;
    const fs::path game = makeGameWithPack(tmp.path());
    const fs::path pack = dataPacksDir(game) / "Doomed";
    ASSERT_EQ(::mkfifo((pack / ".zvdelete").c_str(), 0644), 0);
    const pid_t pid = ::fork();
    if (pid == 0) {
      if (stuck) setFileFault(named("a.jpg"));
      ::_exit(static_cast<int>(deletePack(game, "Doomed").outcome));
    }
    int status = 0;
    for (int i = 0; i < 1000 && ::waitpid(pid, &status, WNOHANG) == 0; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (::waitpid(pid, &status, WNOHANG) == 0) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &status, 0);
      FAIL() << "the delete hangs";
    }
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status),
              static_cast<int>(stuck ? PackDeletion::Outcome::Partial : PackDeletion::Outcome::Complete));
    EXPECT_EQ(fs::exists(fs::symlink_status(pack)), stuck);
    const std::vector<std::string> listed =
        stuck ? std::vector<std::string>{"Doomed (damaged)", "Neighbour"} : std::vector<std::string>{"Neighbour"};
    EXPECT_EQ(listedPacks(game), listed);
  }
}

// The mark takes a plain file or nothing; anything else in its place is named,
// never opened or followed, and left as it was.
TEST(PackDeletion, markRefusesAnythingButAPlainFile) {
  TempDir tmp;
  const fs::path game = makeGameWithPack(tmp.path());
  const fs::path pack = dataPacksDir(game) / "Doomed";
  const fs::path mark = pack / ".zvdelete";
  touch(tmp.path() / "outside.txt");
  struct Case {
    std::function<void()> make;
    const char* named;  // "" for a mark made
  } cases[] = {
      {[] {}, ""},
      {[&] { touch(mark); }, ""},
      {[&] { ASSERT_EQ(::mkfifo(mark.c_str(), 0644), 0); }, "a named pipe stands in its place"},
      {[&] { fs::create_directory(mark); }, "a folder stands in its place"},
      {[&] { fs::create_symlink(tmp.path() / "outside.txt", mark); }, "a link stands in its place"},
      {[&] { fs::create_symlink(tmp.path() / "nowhere", mark); }, "a link stands in its place"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.named);
    fs::remove_all(mark);
    c.make();
    const Status made = gateMakeMark(mark);
    if (*c.named == 0) {
      EXPECT_TRUE(made) << made.error();
      EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(mark)));
    } else {
      EXPECT_EQ(made.error(), std::string("The mark '.zvdelete' could not be made in the folder 'Doomed' (") + c.named + ").");
    }
  }
  EXPECT_FALSE(fs::exists(tmp.path() / "nowhere"));
  EXPECT_EQ(fs::file_size(tmp.path() / "outside.txt"), 1u);
}

// A folder sync the delete cannot make is told as a save tells one: before
// anything went, nothing is deleted; after, never as "removed".
TEST(PackDeletion, failedFolderSync_isTold) {
  struct Case {
    const char* folder;  // whose sync fails
    bool stuck;          // nothing of the pack can go
    PackDeletion::Outcome outcome;
    const char* said;
  } cases[] = {
      {"Doomed", false, PackDeletion::Outcome::Refused, "\r\n\r\nNothing of the Data Pack 'Doomed' was deleted."},
      {"Data Packs", false, PackDeletion::Outcome::Unsynced,
       "\r\n\r\nEvery file of the Data Pack 'Doomed' has been deleted, but the delete may not last a power loss"},
      {"Data Packs", true, PackDeletion::Outcome::Refused,
       "could not be written (Input/output error). After a power loss the Data Pack may be gone from the list"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.folder) + (c.stuck ? " stuck" : ""));
    TempDir tmp;
    const fs::path game = makeGameWithPack(tmp.path());
    const fs::path pack = dataPacksDir(game) / "Doomed";
    const std::vector<std::string> before = entriesOf(pack);
    PackDeletion d;
    {
      const FolderSyncFault fault([&](const fs::path& dir) { return dir.filename() == c.folder; });
      const FailingPaths stuck([&](const fs::path& p) {
        return c.stuck && p.filename() != ".zvdelete" && p.string().find(".Doomed.zvtmp.DELETE/") != std::string::npos;
      });
      d = deletePack(game, "Doomed");
    }
    EXPECT_EQ(d.outcome, c.outcome);
    EXPECT_EQ(d.message.find("has been removed"), std::string::npos) << d.message;
    EXPECT_NE(d.message.find(std::string("The folder '") + c.folder + "' could not be written (Input/output error)."),
              std::string::npos) << d.message;
    EXPECT_NE(d.message.find(c.said), std::string::npos) << d.message;
    if (c.outcome == PackDeletion::Outcome::Refused)
      EXPECT_EQ(entriesOf(pack), before);  // no mark either
    else
      EXPECT_FALSE(fs::exists(pack));
  }
}

// The import lists mark a pack whose delete was stopped as the title screen does.
TEST(PackDeletion, importLists_markADamagedPack) {
  TempDir tmp;
  const fs::path game = makeGameWithPack(tmp.path());
  {
    const FailingPaths stuck(named("a.jpg"));
    ASSERT_EQ(deletePack(game, "Doomed").outcome, PackDeletion::Outcome::Partial);
  }
  PackModel model;
  model.gameFolder = game;
  model.identity.DataPackName = "Open";
  touch(dataPacksDir(game) / "Open" / "scenario.txt");
  std::vector<std::string> roster, promotions;
  for (const PackChoice& c : importPackList(game, "Open")) roster.push_back(c.shown());
  for (const PackChoice& c : importablePacks(model)) promotions.push_back(c.shown());
  std::sort(promotions.begin(), promotions.end());
  EXPECT_EQ(roster, (std::vector<std::string>{"- Cancel", "Doomed (damaged)", "Neighbour"}));
  EXPECT_EQ(promotions, (std::vector<std::string>{"Doomed (damaged)", "Neighbour"}));
}

}  // namespace
}  // namespace editor
