// Two copies of the editor on one pack: a child process plays the first copy,
// which holds the pack and stops in the middle of a save; the test plays the
// second.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>

#include "common/file_faults.h"
#include "common/file_gate.h"
#include "common/pack_change.h"
#include "common/pack_lock.h"
#include "common/paths.h"
#include "common/text_file.h"
#include "lifecycle/pack_creation.h"
#include "lifecycle/pack_deletion.h"
#include "lifecycle/pack_open.h"
#include "pack/main_data.h"
#include "promotions/promotion_import.h"
#include "roster/roster_import.h"
#include "support/folder_snapshot.h"
#include "support/lock_probe.h"
#include "support/temp_dir.h"
#include "support/wrestler_builder.h"
#include "ui/session.h"

namespace editor {
namespace {
namespace fs = std::filesystem;

constexpr const char* kPack = "Tollvane Demo";

// The first copy, in a child process: `hold` takes its place and calls
// `ready`, which tells the test and waits there until the copy is killed.
class FirstCopy {
 public:
  explicit FirstCopy(const std::function<void(const std::function<void()>& ready)>& hold) {
    int ends[2];
    EXPECT_EQ(::pipe(ends), 0);
    std::fflush(nullptr);
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(ends[0]);
      const auto tell = [&](char c) {
        if (::write(ends[1], &c, 1) != 1) ::_exit(2);
      };
      hold([&] {
        tell('y');
        for (;;) ::pause();
      });
      tell('n');
      ::_exit(1);
    }
    ::close(ends[1]);
    char answer = 0;
    EXPECT_EQ(::read(ends[0], &answer, 1), 1);
    ::close(ends[0]);
    EXPECT_EQ(answer, 'y') << "the first copy did not get to its place";
  }
  ~FirstCopy() { kill(); }
  FirstCopy(const FirstCopy&) = delete;
  FirstCopy& operator=(const FirstCopy&) = delete;

  // As the system ends a program, however it ends: no clean-up of its own runs.
  void kill() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    int status = 0;
    ::waitpid(pid_, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status));
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
};

// The first copy opens the pack and saves two files as one change, stopped
// before its second rename: the journal stands and one file is new. The
// second copy is refused at every door, and nothing of the pack changes.
TEST(PackLock, secondCopyRefusedAndChangesNothing_thenFinishesTheChangeOnceTheFirstIsKilled) {
  TempDir dir;
  const fs::path game = copyDemoGame(dir.path());
  const PackPath pack = packDir(game, PackText(kPack));
  fs::copy(pack.disk(), dataPacksDir(game).disk() / "Other", fs::copy_options::recursive);
  const std::string note = "written by the first copy\r\n";
  FirstCopy first([&](const std::function<void()>& ready) {
    Session s;
    s.model.gameFolder = game;
    if (!OpenPack(s, kPack).opened) return;
    // Steps: two temporaries, the journal, the first rename, the second one.
    setChangeStepHook([&](int step) {
      if (step == 4) ready();
      return false;
    });
    PackChange change(pack);
    change.take(writeScenarioFile(pack, {kPack, "New description", "New author"}));
    change.take(saveFile(pack / "note.txt", [&](std::ostream& out) { out << note; }));
    change.commit();
  });
  ASSERT_TRUE(fs::exists(pack.disk() / kChangeJournalName));
  const Snapshot before = snapshot(pack.disk());

  Session second;
  second.model.gameFolder = game;
  const OpenResult open = OpenPack(second, kPack);
  EXPECT_FALSE(open.opened);
  ASSERT_EQ(open.messages.size(), 1u);
  EXPECT_EQ(open.messages[0].text, kPackOpenElsewhereMessage);
  EXPECT_EQ(open.messages[0].icon, MessageIcon::Warning);

  const PackDeletion deleted = deletePack(game, kPack);
  EXPECT_EQ(deleted.outcome, PackDeletion::Outcome::Refused);
  EXPECT_EQ(deleted.message, kPackOpenElsewhereMessage);

  // Imports from the held pack into another one the second copy has open.
  Session other;
  other.model.gameFolder = game;
  ASSERT_TRUE(OpenPack(other, "Other").opened);
  const ImportLoad wrestlers = loadImportedWrestlers(pack);
  EXPECT_FALSE(wrestlers.found);
  // An import names the pack that is held, not the one the user works in.
  const std::string held = otherPackOpenElsewhereMessage(kPack);
  EXPECT_EQ(held, "The Data Pack 'Tollvane Demo' is open in another copy of the editor.");
  EXPECT_TRUE(says(wrestlers.messages, held));
  bool made = true;
  EXPECT_TRUE(says(writeImport(other.model, pack, {"x.jpg"}, false, &made), held));
  EXPECT_FALSE(made);
  const PromotionImport promotion = importPromotion(other.model, pack, {"GPW.fed", "GPW"});
  EXPECT_FALSE(promotion.rowAdded);
  EXPECT_EQ(promotion.failure, held);
  // A change into the held pack, its recovery, its sweep and the list's clean-up.
  {
    PackChange into(pack);
    EXPECT_FALSE(into.take(saveFile(pack / "second.txt", [](std::ostream& out) { out << "x"; })));
    EXPECT_FALSE(into.commit());
    EXPECT_NE(into.failureReport().find(kPackOpenElsewhereMessage), std::string::npos);
  }
  const ChangeRecovery recovered = recoverInterruptedChange(pack);
  EXPECT_FALSE(recovered.completed);
  EXPECT_EQ(recovered.status.error(), kPackOpenElsewhereMessage);
  EXPECT_FALSE(finishPendingChange(pack));
  removeLeftoverTemporaries(pack, 3);
  finishInterruptedPackDeletes(game);
  EXPECT_EQ(snapshot(pack.disk()), before);

  first.kill();
  Session next;
  next.model.gameFolder = game;
  const OpenResult reopened = OpenPack(next, kPack);
  EXPECT_TRUE(reopened.opened);
  EXPECT_TRUE(says(reopened.messages, interruptedSaveMessage({"scenario.txt", "note.txt"})));
  EXPECT_FALSE(fs::exists(pack.disk() / kChangeJournalName));
  EXPECT_EQ(readScenarioFile(pack).description, "New description");
  EXPECT_EQ(snapshot(pack.disk()).at("note.txt"), note);
}

// A creation or a delete that another copy is running now leaves hidden
// folders of the editor's own in "Data Packs": the pack list's clean-up passes
// them by until that copy is gone.
TEST(PackLock, listCleanUpPassesByFoldersAnotherCopyHolds) {
  TempDir dir;
  const fs::path game = copyDemoGame(dir.path());
  const fs::path packs = dataPacksDir(game).disk();
  const std::vector<fs::path> held = {packs / ".New.zvtmp.CREATE", packs / ".Old.zvtmp.DELETE"};
  for (const fs::path& folder : held) {
    fs::create_directories(folder / "Images");
    std::ofstream(folder / "scenario.txt") << "x";
  }
  FirstCopy first([&](const std::function<void()>& ready) {
    std::vector<PackLock> locks;
    for (const fs::path& folder : held) locks.emplace_back(folder);
    for (const PackLock& lock : locks)
      if (lock.busy() || lock.unsupported()) return;
    ready();
  });
  finishInterruptedPackDeletes(game);
  for (const fs::path& folder : held) EXPECT_TRUE(fs::exists(folder / "scenario.txt")) << folder;
  first.kill();
  finishInterruptedPackDeletes(game);
  for (const fs::path& folder : held) EXPECT_FALSE(fs::exists(folder)) << folder;
}

// Two copies making packs: one building under the same hidden name is busy,
// said as busy (its folder is its live work, not a leftover to check); and a
// pack of the name in another letter case is there, as the name step says.
TEST(PackLock, creationBesideAnotherCopy_busyIsSaidAsBusyAndCaseIsIgnored) {
  TempDir dir;
  const fs::path game = copyDemoGame(dir.path());
  const fs::path packs = dataPacksDir(game).disk();
  PackIdentity id;
  id.DataPackName = "Same";
  id.DataPackDesc = "D";
  id.DataPackAuthor = "A";
  setTestStartDate(id);
  const fs::path building = packs / ".Same.zvtmp.CREATE";
  fs::create_directories(building);
  {
    FirstCopy first([&](const std::function<void()>& ready) {
      const PackLock lock(building);
      if (lock.busy() || lock.unsupported()) return;
      ready();
    });
    PackModel model;
    OverviewStatus overview;
    const Status s = createPack(game, id, model, overview);
    ASSERT_FALSE(s);
    EXPECT_EQ(s.error(), "The folder 'Same' could not be created (another copy of the editor is "
                         "making it).\r\n\r\nThe Data Pack was not created.");
    EXPECT_TRUE(fs::exists(building));
    EXPECT_FALSE(fs::exists(packs / "Same"));
  }
  fs::remove(building);

  fs::create_directories(packs / "same");
  PackModel model;
  OverviewStatus overview;
  const Status s = createPack(game, id, model, overview);
  ASSERT_FALSE(s);
  EXPECT_NE(s.error().find("something of that name is there"), std::string::npos) << s.error();
  EXPECT_FALSE(fs::exists(packs / "Same") && !fs::equivalent(packs / "Same", packs / "same"));
}

// Within one copy the lock is the copy's own: every holder of the same pack
// goes on, and the lock goes with the last of them.
TEST(PackLock, oneCopyHoldsItsPackMoreThanOnce) {
  TempDir dir;
  const fs::path game = copyDemoGame(dir.path());
  const PackPath pack = packDir(game, PackText(kPack));
  fs::copy(pack.disk(), dataPacksDir(game).disk() / "Other", fs::copy_options::recursive);
  {
    Session a;
    a.model.gameFolder = game;
    ASSERT_TRUE(OpenPack(a, kPack).opened);
    EXPECT_TRUE(packLockTaken(pack));
    const Session copy = a;
    ASSERT_TRUE(OpenPack(a, "Other").opened);  // a leaves the pack; its copy holds it
    EXPECT_TRUE(packLockTaken(pack));
    EXPECT_TRUE(packLockTaken(packDir(game, PackText("Other"))));
    EXPECT_FALSE(OpenPack(a, "No Such Pack").opened);  // a failed open leaves the pack too
    EXPECT_FALSE(packLockTaken(packDir(game, PackText("Other"))));
  }
  EXPECT_FALSE(packLockTaken(pack));

  Session a, b;
  a.model.gameFolder = b.model.gameFolder = game;
  ASSERT_TRUE(OpenPack(a, kPack).opened);
  ASSERT_TRUE(OpenPack(b, kPack).opened);
  EXPECT_FALSE(packOpenElsewhere(pack));
  PackChange change(pack);
  EXPECT_TRUE(change.take(writeScenarioFile(pack, {kPack, "Mine", "Me"})));
  EXPECT_TRUE(change.commit());
  EXPECT_EQ(deletePack(game, kPack).outcome, PackDeletion::Outcome::Complete);
}

// On a file system that keeps no locks the copy says so once and goes on.
TEST(PackLock, fileSystemWithoutLocks_saidOnceAndTheOpenGoesOn) {
  TempDir dir;
  const fs::path game = copyDemoGame(dir.path());
  setPackLockFault(EOPNOTSUPP);
  Session s;
  s.model.gameFolder = game;
  const OpenResult first = OpenPack(s, kPack);
  const OpenResult again = OpenPack(s, kPack);
  setPackLockFault(0);
  EXPECT_TRUE(first.opened);
  EXPECT_TRUE(again.opened);
  const std::string notice = "cannot be locked on this file system";
  EXPECT_TRUE(says(first.messages, notice));
  EXPECT_FALSE(says(again.messages, notice));
}

}  // namespace
}  // namespace editor
