// A copy of the editor writes only into the folder it opened and holds, and a
// lock that fails for any reason but another copy's hold is told as itself.
#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <iterator>
#include <map>

#include "common/pack_change.h"
#include "common/pack_lock.h"
#include "common/paths.h"
#include "common/text_file.h"
#include "lifecycle/pack_creation.h"
#include "lifecycle/pack_deletion.h"
#include "lifecycle/pack_open.h"
#include "pack/main_data.h"
#include "support/folder_snapshot.h"
#include "support/lock_probe.h"
#include "support/temp_dir.h"
#include "support/wrestler_builder.h"
#include "ui/session.h"

namespace editor {
namespace {
namespace fs = std::filesystem;

constexpr const char* kPack = "Tollvane Demo";

PackIdentity identity(const std::string& name) {
  PackIdentity id;
  id.DataPackName = name;
  id.DataPackDesc = "B's own pack";
  id.DataPackAuthor = "B";
  setTestStartDate(id);
  return id;
}

// A has the pack open; outside the editor its folder is renamed away (or
// deleted), and B makes a new pack of the same name, holding it or gone from
// it. Every write, delete and change of A is refused with one message, and
// neither the new folder nor the one moved away changes.
TEST(HeldPack, folderMovedOutside_everyWriteAndDeleteOfTheOldHolderRefused) {
  enum class After { Deleted, RecreatedAndHeld, RecreatedAndLeft };
  for (const After after : {After::Deleted, After::RecreatedAndHeld, After::RecreatedAndLeft}) {
    SCOPED_TRACE(static_cast<int>(after));
    TempDir dir;
    const fs::path game = copyDemoGame(dir.path());
    const PackPath pack = packDir(game, PackText(kPack));
    const fs::path moved = dataPacksDir(game).disk() / "Moved Away";
    Session a;
    a.model.gameFolder = game;
    ASSERT_TRUE(OpenPack(a, kPack).opened);

    fs::rename(pack.disk(), moved);
    if (after == After::Deleted) fs::remove_all(moved);
    Session b;
    b.model.gameFolder = game;
    if (after != After::Deleted) {
      ASSERT_TRUE(createPack(game, identity(kPack), b.model, b.overview, &b.packLock));
      if (after == After::RecreatedAndLeft) b.packLock = PackLock();
    }
    const Snapshot newBefore = after == After::Deleted ? Snapshot{} : snapshot(pack.disk());
    const Snapshot movedBefore = after == After::Deleted ? Snapshot{} : snapshot(moved);

    // One file (the Parameters' Confirm), as the first refusal of all.
    const SaveResult one = writeMainData(a.model.packFolder(), a.model.maindata);
    EXPECT_EQ(one.error(), kPackFolderMovedMessage);
    const Status gone = removePackEntry(pack / "scenario.txt", DeleteWhy::ListEmptied, "not deleted");
    EXPECT_EQ(gone.error(), kPackFolderMovedMessage);
    {  // several files as one change
      PackChange change(a.model.packFolder());
      change.take(writeScenarioFile(a.model.packFolder(), {kPack, "A's text", "A"}));
      change.take(writeMainData(a.model.packFolder(), a.model.maindata));
      EXPECT_EQ(change.commit().error(), kPackFolderMovedMessage);
      EXPECT_FALSE(change.made());
      EXPECT_NE(change.failureReport().find("No file has been changed."), std::string::npos);
    }
    const PackDeletion deleted = deletePack(game, kPack);
    EXPECT_EQ(deleted.outcome, PackDeletion::Outcome::Refused);
    EXPECT_EQ(deleted.message, kPackFolderMovedMessage);

    if (after == After::Deleted) {
      EXPECT_FALSE(fs::exists(pack.disk()));
      continue;
    }
    EXPECT_EQ(snapshot(pack.disk()), newBefore);
    EXPECT_EQ(snapshot(moved), movedBefore);
    // Once A leaves, the pack at that name is B's to change, and A's too once
    // A opens it again.
    a.packLock = PackLock();
    b.packLock = PackLock();
    ASSERT_TRUE(OpenPack(a, kPack).opened);
    EXPECT_TRUE(writeScenarioFile(a.model.packFolder(), {kPack, "Opened again", "A"}));
    EXPECT_EQ(readScenarioFile(pack).description, "Opened again");
  }
}

// A lock that fails with anything but another copy's hold names its error and
// what to do; a creation it stops leaves nothing behind.
TEST(HeldPack, lockErrorIsToldAsItself) {
  struct Case {
    int error;
    const char* told;
  };
  for (const Case& c : {Case{EIO, "Input/output error"}, Case{ENOLCK, "run out of locks"},
                        Case{EBADF, "cannot lock a folder"}, Case{ENOSYS, "cannot lock a folder"}}) {
    SCOPED_TRACE(c.error);
    TempDir dir;
    const fs::path game = copyDemoGame(dir.path());
    const PackPath pack = packDir(game, PackText(kPack));
    const Snapshot before = snapshot(dataPacksDir(game).disk());
    setPackLockFault(c.error);
    Session s;
    s.model.gameFolder = game;
    const OpenResult open = OpenPack(s, kPack);
    const PackDeletion deleted = deletePack(game, kPack);
    Session made;
    const Status created = createPack(game, identity("New Pack"), made.model, made.overview, &made.packLock);
    PackChange change(pack);
    setPackLockFault(0);

    EXPECT_FALSE(open.opened);
    ASSERT_EQ(open.messages.size(), 1u);
    EXPECT_EQ(open.messages[0].text, packLockErrorMessage(c.error));
    EXPECT_NE(open.messages[0].text.find(c.told), std::string::npos) << open.messages[0].text;
    EXPECT_FALSE(says(open.messages, "cannot be locked on this file system"));
    EXPECT_EQ(deleted.outcome, PackDeletion::Outcome::Refused);
    EXPECT_EQ(deleted.message, packLockErrorMessage(c.error));
    EXPECT_EQ(change.failure().error(), packLockErrorMessage(c.error));
    EXPECT_FALSE(created);
    EXPECT_NE(created.error().find(c.told), std::string::npos) << created.error();
    EXPECT_EQ(snapshot(dataPacksDir(game).disk()), before);  // no hidden folder left
  }
}

// Another copy's clean-up of unfinished packs may take the folder a new pack
// is being built in between its making and its lock: it is made again.
TEST(HeldPack, buildFolderRemovedBeforeItsLock_isMadeAgainAndHeld) {
  TempDir dir;
  const fs::path game = copyDemoGame(dir.path());
  int removed = 0;
  setPackLockHook([&](const fs::path& folder) {
    if (removed == 0 && folder.filename().string().find(".zvtmp.CREATE") != std::string::npos &&
        fs::exists(folder)) {
      fs::remove(folder);
      ++removed;
    }
    return 0;
  });
  Session s;
  const Status created = createPack(game, identity("New Pack"), s.model, s.overview, &s.packLock);
  setPackLockHook({});
  EXPECT_TRUE(created) << created.error();
  EXPECT_EQ(removed, 1);
  const PackPath pack = packDir(game, PackText("New Pack"));
  EXPECT_EQ(readScenarioFile(pack).description, "B's own pack");
  EXPECT_TRUE(packLockTaken(pack));
  EXPECT_TRUE(writeScenarioFile(pack, {"New Pack", "Changed", "B"}));
}

}  // namespace
}  // namespace editor
