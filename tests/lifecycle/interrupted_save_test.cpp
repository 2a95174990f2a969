// Each action that writes several files, run in a child process and killed (or
// made to fail) at each step of its write sequence in turn; the pack is then
// opened with the core and must hold every old file or every new one.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <random>
#include <set>
#include <thread>

#include "common/date_service.h"
#include "common/file_faults.h"
#include "common/pack_change.h"
#include "common/random.h"
#include "common/text_file.h"
#include "lifecycle/pack_creation.h"
#include "lifecycle/pack_deletion.h"
#include "lifecycle/pack_open.h"
#include "pack/main_data.h"
#include "pack/wrestlers_file.h"
#include "ui/session.h"
#include "optional_sections/recap_editing.h"
#include "pack_settings/key_details.h"
#include "pack_settings/start_date_move.h"
#include "promotions/initials_change.h"
#include "promotions/promotion_delete.h"
#include "pack/promotion_file.h"
#include "promotions/promotion_import.h"
#include "promotions/promotion_open.h"
#include "promotions/promotion_save.h"
#include "roster/roster_import.h"
#include "roster/roster_save.h"
#include "rules/team_names.h"
#include "common/text.h"
#include "support/read_only.h"
#include "support/temp_dir.h"

namespace editor {
namespace {
namespace fs = std::filesystem;

constexpr const char* kPack = "Tollvane Demo";
constexpr const char* kInterrupted = "An interrupted save was completed: ";

using Snapshot = std::map<std::string, std::string>;

// The bytes on disk: no read of the editor's, which finishes a pending change.
std::string rawBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return "<unreadable>";
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

Snapshot snapshot(const fs::path& dir) {
  Snapshot files;
  for (const auto& e : fs::recursive_directory_iterator(dir)) {
    const std::string rel = e.path().lexically_relative(dir).generic_string();
    files[rel] = e.is_directory() ? "<dir>" : rawBytes(e.path());
  }
  return files;
}

// A file of the open pack in a snapshot of "Data Packs".
std::string inPack(const std::string& rel) { return std::string(kPack) + "/" + rel; }

bool holdsLeftovers(const Snapshot& files) {
  for (const auto& [rel, bytes] : files)
    if (isLeftoverTemporaryName(fs::path(rel).filename().string())) return true;
  return false;
}

DateRegister daysLater(DateRegister d, int days) {
  DateRegisters regs;
  for (int i = 0; i < days; ++i) {
    regs.in = d;
    AddDayToDate(regs);
    d = regs.out;
  }
  return d;
}

// One action as the screens run it, on a session the open has filled.
struct Action {
  const char* name;
  std::function<void(const fs::path& game)> arrange;  // extra files, before anything
  std::function<void(Session&)> prepare;              // after the open, before the writes
  std::function<bool(Session&)> run;                  // true: it reported success
  bool replacesFiles = true;                          // false: it only makes new ones
};

void PrintTo(const Action& action, std::ostream* out) { *out << action.name; }

// What the last action told the user, as one text.
std::string told;
std::string joinTold(const Messages& messages) {
  std::string text;
  for (const Message& m : messages) text += m.text + "\n";
  return text;
}

bool moveStartDate(Session& s, int days) {
  EngineRandom random(7);
  const DateRegister shown = shownStartDate(s.model.identity);
  const KeyDetailsEntry entry{s.model.identity.DataPackAuthor, s.model.identity.DataPackDesc,
                              daysLater(shown, days), shown};
  KeyDetailsPrompts prompts;
  prompts.yes = [](const std::string&) { return true; };
  const auto r = ConfirmKeyDetails(s.model, s.overview, entry, random, prompts);
  told = joinTold(r.messages);
  return r.done;
}

const fs::path packOf(const fs::path& game) { return game / "Data Packs" / kPack; }

// The other pack an import reads: this pack's files, one wrestler renamed, and
// two pictures.
void arrangeOtherPack(const fs::path& game) {
  const fs::path other = game / "Data Packs" / "Other";
  fs::create_directories(other / "Images" / "People");
  ASSERT_TRUE(saveLines(other / "maindata.qz1", *readLines(packOf(game) / "maindata.qz1")));
  Lines wrestlers = *readLines(packOf(game) / "wrestlers.qz1");
  wrestlers[0] = "Imported Person";
  ASSERT_TRUE(saveLines(other / "wrestlers.qz1", wrestlers));
  ASSERT_TRUE(saveLines(other / "Images" / "People" / "first.jpg", {"one"}));
  ASSERT_TRUE(saveLines(other / "Images" / "People" / "second.jpg", {"two"}));
}

// Tag titles whose team name the refresh gives again, in every titles file.
void arrangeStaleTeamNames(const fs::path& game) {
  const PackPath pack = dataPacksDir(game) / kPack;
  for (const char* initials : {"GPW", "NXF", "TCW"}) {
    std::vector<TitleRecord> titles = readChampionshipsFile(pack, initials).records;
    for (TitleRecord& t : titles)
      if (hasTag(t.TitleTags, "<TYP=TAG>") && t.TitleChampionText != "Vacant")
        t.TitleChampionText = "Stale Team";
    ASSERT_TRUE(writeChampionshipsFile(pack, initials, titles));
  }
  // A tag team feud whose sides the refresh renames too, in the same change.
  std::vector<PreGameFeudRecord> feuds = readPreGameFeudsFile(pack, "GPW").records;
  ASSERT_FALSE(feuds.empty());
  feuds[0].FeudType = "Tag Team";
  feuds[0].FeudSideAName = feuds[0].FeudSideBName = "Stale Side";
  ASSERT_TRUE(writePreGameFeudsFile(pack, "GPW", feuds));
}

PackIdentity newPackIdentity() {
  PackIdentity id;
  id.DataPackName = "Fresh Pack";
  id.DataPackDesc = "Made new";
  id.DataPackAuthor = "Someone";
  id.DataPackStartDay = "Sunday";
  id.DataPackStartNumber = "1";
  id.DataPackStartMonth = "January";
  id.DataPackStartYear = "2023";
  return id;
}

std::vector<Action> actions() {
  const auto nothing = [](const fs::path&) {};
  const auto none = [](Session&) {};
  return {
      {"startDateMove",
       [](const fs::path& game) {
         // An injury of 100 days: a move of 14 days leaves 86, never 72.
         Lines wrestlers = *readLines(packOf(game) / "wrestlers.qz1");
         wrestlers[20] = "100";
         ASSERT_TRUE(saveLines(packOf(game) / "wrestlers.qz1", wrestlers));
       },
       none, [](Session& s) { return moveStartDate(s, 14); }},
      {"rosterSaveWithRename", nothing, [](Session& s) { s.model.roster[0].NormalName = "Renamed Person"; },
       [](Session& s) {
         EngineRandom random(7);
         const RosterSaveResult r = saveRoster(s.model, s.checks, s.overview, random, [] { return true; });
         told = r.failure;
         return r.outcome == RosterSaveResult::Outcome::Saved;
       }},
      {"promotionSaveWithNewInitials", nothing,
       [](Session& s) {
         ASSERT_EQ(openPromotionFromList(s.model, s.checks, s.promotionOverview, "GPW").outcome,
                   PromotionOpenResult::Outcome::Opened);
         changeOpenPromotionInitials(s.model, "GPQ");
         s.model.openPromotion.fedfile[0] = "GPQ";
         s.model.openPromotion.PGFeudsList.clear();  // the feuds file goes
       },
       [](Session& s) {
         const PromotionSaveResult r = savePromotion(s.model, s.checks, s.promotionOverview, [] { return true; });
         told = r.failure;
         return r.outcome == PromotionSaveResult::Outcome::Saved;
       }},
      {"promotionDelete",
       [](const fs::path& game) {
         ASSERT_TRUE(saveLines(packOf(game) / "NXF.recap", {"nxf.jpg", "top", "Text"}));
         ASSERT_TRUE(saveLines(packOf(game) / "Images" / "Recap" / "nxf.jpg", {"picture"}));
         ASSERT_TRUE(saveLines(packOf(game) / "NXF.history", {"Title", "Monday 1st January 2024", "X"}));
       },
       none,
       [](Session& s) {
         const auto r = deletePromotion(s.model, "NXF", PromotionDeleteFrom::Overview, [] { return true; });
         told = r.message;
         return r.complete;
       }},
      {"promotionImport",
       [](const fs::path& game) {
         // With its logo, a screen picture and a belt, which go in with it.
         const PackPath other = dataPacksDir(game) / "Other";
         fs::create_directories(other.disk() / "Images" / "Screens");
         fs::create_directories(other.disk() / "Images" / "Championships");
         Lines fed = *readLines(packOf(game) / "GPW.fed");
         fed[0] = "NEW";
         fed[idx(fed_line::FedLogo)] = "newlogo.jpg";
         fed[idx(fed_line::FedScreenImages)] = "newscreen.jpg";
         ASSERT_TRUE(saveLines(other.disk() / "new.fed", fed));
         std::vector<TitleRecord> titles = readChampionshipsFile(dataPacksDir(game) / kPack, "GPW").records;
         titles.at(0).TitleOwnerInitials = "NEW";
         titles.at(0).TitleImage = "newbelt.jpg";
         ASSERT_TRUE(writeChampionshipsFile(other, "new", titles));
         ASSERT_TRUE(saveLines(other.disk() / "Images" / "newlogo.jpg", {"logo"}));
         ASSERT_TRUE(saveLines(other.disk() / "Images" / "Screens" / "newscreen.jpg", {"screen"}));
         ASSERT_TRUE(saveLines(other.disk() / "Images" / "Championships" / "newbelt.jpg", {"belt"}));
       },
       none,
       [](Session& s) {
         const PackPath other = dataPacksDir(s.model.gameFolder) / "Other";
         const PromotionImport r = importPromotion(s.model, other, importablePromotions(other).at(0));
         told = r.failure;
         const fs::path images = s.model.packFolder().disk() / "Images";
         return r.failure.empty() && r.problems.empty() && fs::exists(images / "newlogo.jpg") &&
                fs::exists(images / "Screens" / "newscreen.jpg") &&
                fs::exists(images / "Championships" / "newbelt.jpg");
       }},
      {"recapSaveWithPictureDeletes",
       [](const fs::path& game) {
         ASSERT_TRUE(saveLines(packOf(game) / "GPW.recap",
                               {"keep.jpg", "top", "One", "drop.jpg", "bottom", "Two"}));
         ASSERT_TRUE(saveLines(packOf(game) / "Images" / "Recap" / "keep.jpg", {"k"}));
         ASSERT_TRUE(saveLines(packOf(game) / "Images" / "Recap" / "drop.jpg", {"d"}));
       },
       none,
       [](Session& s) {
         RecapEdit recap;
         recap.CurrentRecapFile = "GPW.recap";
         recap.add("keep.jpg", "One, changed");
         recap.ImageFilesToDelete = {"drop.jpg"};
         const RecapSaveResult r = saveRecap(recap, s.model.packFolder());
         told = joinTold(r.messages);
         return r.saved;
       }},
      {"newPack", nothing, none,
       [](Session& s) {
         return createPack(s.model.gameFolder, newPackIdentity(), s.model, s.overview).ok();
       },
       false},
      {"wrestlerImportWithPictures", arrangeOtherPack, none,
       [](Session& s) {
         const PackPath other = dataPacksDir(s.model.gameFolder) / "Other";
         ImportLoad imported = loadImportedWrestlers(other);
         if (!imported.found || !imported.load.accepted) return false;
         s.model.roster = std::move(imported.load.roster);
         const Messages messages = writeImport(s.model, other, importablePictures(other), true);
         told = joinTold(messages);
         return messages.size() == 1 && messages[0].icon == MessageIcon::Information;
       }},
      {"teamNameRefresh", arrangeStaleTeamNames, none,
       [](Session& s) {
         const RefreshProblems problems = RefreshTeamNames(s.model);
         told = problems.empty() ? "" : problems[0];
         return problems.empty();
       }},
  };
}

// What the child shares with the parent.
struct Shared {
  std::atomic<int> steps;
  std::atomic<bool> started;
  std::atomic<long long> startNs, endNs;
  bool journalAt[512];  // the journal stood when the hook of that step ran
};

Shared* sharedBlock() {
  static Shared* block = [] {
    void* p = ::mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    return static_cast<Shared*>(p);
  }();
  return block;
}

long long nowNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

enum class Mode { OpenOnly, Count, KillAt, FailAt };

// Runs the open, the preparation and (unless OpenOnly) the action in a child.
// Returns the child's wait status.
int runChild(const fs::path& game, const Action& action, Mode mode, int at = -1,
             const std::function<void(pid_t)>& whileRunning = {}) {
  Shared* shared = sharedBlock();
  shared->steps = 0;
  shared->started = false;
  std::fflush(nullptr);
  const pid_t pid = ::fork();
  if (pid == 0) {
    Session s;
    s.model.gameFolder = game;
    if (!OpenPack(s, kPack).opened) ::_exit(3);
    const bool failedBefore = ::testing::Test::HasFailure();
    action.prepare(s);
    if (!failedBefore && ::testing::Test::HasFailure()) ::_exit(4);
    if (mode == Mode::OpenOnly) ::_exit(0);
    const fs::path journal = s.model.packFolder() / kChangeJournalName;
    setChangeStepHook([&](int step) {
      if (mode == Mode::Count) {
        shared->steps = step + 1;
        if (step < 512) shared->journalAt[step] = fs::exists(journal);
      }
      if (mode == Mode::KillAt && step == at) ::raise(SIGKILL);
      return mode == Mode::FailAt && step == at;
    });
    shared->startNs = nowNs();
    shared->started = true;
    const bool ok = action.run(s);
    shared->endNs = nowNs();
    ::_exit(ok ? 0 : 1);
  }
  if (whileRunning) whileRunning(pid);
  int status = 0;
  ::waitpid(pid, &status, 0);
  return status;
}

struct Opened {
  Snapshot files;
  Messages messages;
};

// The pack list is built (which clears what a cut pack delete or creation
// left) and the pack opened, as the program does.
Opened openWithTheCore(const fs::path& game) {
  Session s;
  s.model.gameFolder = game;
  Opened o;
  finishInterruptedPackDeletes(game);
  const OpenResult r = OpenPack(s, kPack);
  EXPECT_TRUE(r.opened);
  o.messages = r.messages;
  o.files = snapshot(game / "Data Packs");
  return o;
}

bool toldInterrupted(const Messages& messages) {
  for (const Message& m : messages)
    if (m.text.rfind(kInterrupted, 0) == 0) return true;
  return false;
}

// The pack of one action: the game folder to copy, and the old and new packs
// as the open leaves them.
struct Reference {
  TempDir dir;
  fs::path game;
  Snapshot before, after;
  int steps = 0;
  std::vector<bool> journalAt;
  long long actionNs = 0;
  int copies = 0;

  explicit Reference(const Action& action) {
    fs::create_directories(dir.path() / "original");
    game = copyDemoGame(dir.path() / "original");
    action.arrange(game);
    const fs::path old = fresh();
    EXPECT_EQ(runChild(old, action, Mode::OpenOnly), 0);
    before = openWithTheCore(old).files;
    const fs::path done = fresh();
    const int status = runChild(done, action, Mode::Count);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << action.name << " " << status;
    steps = sharedBlock()->steps;
    journalAt.assign(sharedBlock()->journalAt, sharedBlock()->journalAt + steps);
    actionNs = sharedBlock()->endNs - sharedBlock()->startNs;
    const Opened o = openWithTheCore(done);
    EXPECT_FALSE(toldInterrupted(o.messages));
    after = o.files;
    EXPECT_NE(before, after) << action.name;
  }
  // The step of the action's first rename (the journal is written), or -1.
  int firstRenameStep() const {
    for (int k = 1; k < steps; ++k)
      if (journalAt[static_cast<std::size_t>(k)]) return k;
    return -1;
  }
  fs::path fresh() {
    const fs::path to = dir.path() / ("copy" + std::to_string(copies++));
    fs::create_directories(to);
    fs::copy(game, to, fs::copy_options::recursive);
    return to;
  }
  void removeCopy(const fs::path& copy) { fs::remove_all(copy); }
};

class InterruptedSave : public ::testing::TestWithParam<Action> {};

TEST_P(InterruptedSave, killedAtEachStep_openGivesEveryOldFileOrEveryNewOne) {
  const Action& action = GetParam();
  Reference ref(action);
  ASSERT_GT(ref.steps, 3);
  for (int k = 0; k < ref.steps; ++k) {
    SCOPED_TRACE("killed before step " + std::to_string(k));
    const fs::path game = ref.fresh();
    const int status = runChild(game, action, Mode::KillAt, k);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    const Opened o = openWithTheCore(game);
    EXPECT_FALSE(holdsLeftovers(o.files));
    EXPECT_EQ(o.files, ref.journalAt[k] ? ref.after : ref.before);
    EXPECT_EQ(toldInterrupted(o.messages), ref.journalAt[k]);
    ref.removeCopy(game);
  }
}

TEST_P(InterruptedSave, failureAtEachStep_changesNothingOrIsCompletedByTheOpen) {
  const Action& action = GetParam();
  Reference ref(action);
  for (int k = 0; k < ref.steps; ++k) {
    SCOPED_TRACE("failing step " + std::to_string(k));
    const fs::path game = ref.fresh();
    const int status = runChild(game, action, Mode::FailAt, k);
    ASSERT_TRUE(WIFEXITED(status));
    // Even the journal's removal is reported: every file is in place by then.
    EXPECT_EQ(WEXITSTATUS(status), 1);
    // A failed first rename still drops the change whole.
    const bool decided = ref.journalAt[k] && k > 0 && ref.journalAt[k - 1];
    const Opened o = openWithTheCore(game);
    EXPECT_FALSE(holdsLeftovers(o.files));
    EXPECT_EQ(o.files, decided ? ref.after : ref.before);
    EXPECT_EQ(toldInterrupted(o.messages), decided);
    ref.removeCopy(game);
  }
}

// A target the commit cannot replace (as an immutable file would be, which
// binds the superuser too) stops the action before any file changes,
// whichever of the files it replaces or deletes it is.
TEST_P(InterruptedSave, unreplaceableTarget_stopsTheActionBeforeAnyFileChanges) {
  const Action& action = GetParam();
  if (!action.replacesFiles) GTEST_SKIP() << "it replaces no file";
  Reference ref(action);
  std::set<std::string> changed;  // written, new or deleted
  for (const Snapshot* one : {&ref.before, &ref.after})
    for (const auto& [rel, bytes] : *one)
      if (bytes != "<dir>" && ref.before.count(rel) + ref.after.count(rel) < 2) changed.insert(rel);
  for (const auto& [rel, bytes] : ref.before)
    if (ref.after.count(rel) && ref.after.at(rel) != bytes) changed.insert(rel);
  ASSERT_FALSE(changed.empty());
  for (const std::string& rel : changed) {
    SCOPED_TRACE(rel);
    const fs::path game = ref.fresh();
    Session s;
    s.model.gameFolder = game;
    ASSERT_TRUE(OpenPack(s, kPack).opened);
    action.prepare(s);
    {
      UnreplaceablePaths locked([&](const fs::path& p) {
        return p.lexically_relative(game / "Data Packs").generic_string() == rel;
      });
      EXPECT_FALSE(action.run(s));
    }
    EXPECT_EQ(snapshot(game / "Data Packs"), ref.before);
    ref.removeCopy(game);
  }
}

// The pack folder's last sync fails, after the journal is gone: every file is
// new, so the action takes its change as made, as an uninterrupted run does,
// and a second write from the model (as Parameters Confirm and the roster's
// Save make) leaves the files of the two runs alike.
TEST_P(InterruptedSave, failedFinalFolderSync_theModelTakesTheChange) {
  const Action& action = GetParam();
  Reference ref(action);
  struct Run {
    Session s;
    bool ok = false, faulted = false;
    std::string told;
  };
  const auto run = [&](const fs::path& game, bool failFinalSync, Run& r) {
    r.s.model.gameFolder = game;
    ASSERT_TRUE(OpenPack(r.s, kPack).opened);
    action.prepare(r.s);
    const fs::path pack = packOf(game).lexically_normal();
    bool journalSeen = false;
    FolderSyncFault fault([&](const fs::path& dir) {
      if (!failFinalSync || r.faulted) return false;
      if (fs::exists(pack / kChangeJournalName)) journalSeen = true;
      else if (journalSeen && dir.lexically_normal() == pack) r.faulted = true;
      return r.faulted;
    });
    told.clear();
    r.ok = action.run(r.s);
    r.told = told;
  };
  const fs::path cutGame = ref.fresh(), wholeGame = ref.fresh();
  Run cut, whole;
  ASSERT_NO_FATAL_FAILURE(run(cutGame, true, cut));
  if (!cut.faulted) GTEST_SKIP() << "it writes no journal";
  ASSERT_NO_FATAL_FAILURE(run(wholeGame, false, whole));
  EXPECT_FALSE(cut.ok);
  EXPECT_TRUE(whole.ok);
  // The message names the changed files as changed, and never says that
  // nothing was.
  EXPECT_NE(cut.told.find("may not last a power loss"), std::string::npos) << cut.told;
  // A delete is said as one.
  EXPECT_NE(cut.told.find(std::string("Every file has been ") +
                          (action.name == std::string("promotionDelete") ? "deleted: " : "written: ")),
            std::string::npos)
      << cut.told;
  for (const char* untrue : {"No file has been changed", "Still in the Data Pack", "Saved: none"})
    EXPECT_EQ(cut.told.find(untrue), std::string::npos) << cut.told;
  EXPECT_EQ(snapshot(cutGame / "Data Packs"), snapshot(wholeGame / "Data Packs"));
  EXPECT_EQ(cut.s.model.maindata, whole.s.model.maindata);
  EXPECT_EQ(cut.s.model.fedTable.size(), whole.s.model.fedTable.size());
  EXPECT_EQ(cut.s.model.AlterEgos, whole.s.model.AlterEgos);
  ASSERT_EQ(cut.s.model.roster.size(), whole.s.model.roster.size());
  for (Run* r : {&cut, &whole}) {
    ASSERT_TRUE(writeMainData(r->s.model.packFolder(), r->s.model.maindata));
    ASSERT_TRUE(WrestlersFileWrite(r->s.model.packFolder(), r->s.model.roster));
  }
  EXPECT_EQ(snapshot(cutGame / "Data Packs"), snapshot(wholeGame / "Data Packs"));
  const Opened o = openWithTheCore(cutGame);
  EXPECT_FALSE(toldInterrupted(o.messages));
  EXPECT_FALSE(holdsLeftovers(o.files));
}

// Kills at random moments of the action, many times over. Slow: run it by hand
// with --gtest_also_run_disabled_tests.
TEST_P(InterruptedSave, DISABLED_randomKills) {
  const Action& action = GetParam();
  Reference ref(action);
  std::mt19937_64 engine(std::random_device{}());
  const long long window = std::max<long long>(ref.actionNs * 12 / 10, 1000);
  std::uniform_int_distribution<long long> delay(0, window);
  int killed = 0, old = 0, moved = 0, finished = 0, attempts = 0;
  while (killed < 150 && attempts < 3000) {
    ++attempts;
    const fs::path game = ref.fresh();
    const int status = runChild(game, action, Mode::KillAt, -1, [&](pid_t pid) {
      while (!sharedBlock()->started) std::this_thread::yield();
      std::this_thread::sleep_for(std::chrono::nanoseconds(delay(engine)));
      ::kill(pid, SIGKILL);
    });
    const bool wasKilled = WIFSIGNALED(status);
    killed += wasKilled;
    finished += !wasKilled;
    const Opened o = openWithTheCore(game);
    EXPECT_FALSE(holdsLeftovers(o.files));
    const bool isOld = o.files == ref.before, isNew = o.files == ref.after;
    EXPECT_TRUE(isOld || isNew);
    if (toldInterrupted(o.messages)) {
      EXPECT_TRUE(isNew);
    }
    if (wasKilled) (isOld ? old : moved) += 1;
    ref.removeCopy(game);
  }
  std::printf("%s: %d kills (%d left every old file, %d every new one), %d runs ended first; "
              "action %.2f ms\n",
              action.name, killed, old, moved, finished, static_cast<double>(ref.actionNs) / 1e6);
  EXPECT_GE(killed, 100);
}

INSTANTIATE_TEST_SUITE_P(EachAction, InterruptedSave, ::testing::ValuesIn(actions()),
                         [](const auto& info) { return std::string(info.param.name); });

// The move killed after its first rename: the open completes it, and a second
// move from there gives the files of two uninterrupted moves.
TEST(InterruptedStartDateMove, killedAfterFirstRename_thenMovedAgainAsIfNeverCut) {
  const Action move = actions()[0];
  Reference ref(move);
  const int firstRename = ref.firstRenameStep();
  ASSERT_GT(firstRename, 0);

  const fs::path cut = ref.fresh();
  const int status = runChild(cut, move, Mode::KillAt, firstRename + 1);
  ASSERT_TRUE(WIFSIGNALED(status));
  const Opened o = openWithTheCore(cut);
  EXPECT_EQ(o.files, ref.after);  // the new date with every file moved
  ASSERT_FALSE(o.messages.empty());
  EXPECT_EQ(o.messages[0].text.rfind(kInterrupted, 0), 0u);
  EXPECT_NE(o.messages[0].text.find("maindata.qz1"), std::string::npos) << o.messages[0].text;
  EXPECT_NE(o.messages[0].text.find("wrestlers.qz1"), std::string::npos) << o.messages[0].text;

  const Action again{"again", [](const fs::path&) {}, [](Session&) {},
                     [](Session& s) { return moveStartDate(s, 14); }};
  ASSERT_EQ(runChild(cut, again, Mode::Count), 0);
  const fs::path whole = ref.fresh();
  ASSERT_EQ(runChild(whole, move, Mode::Count), 0);
  ASSERT_EQ(runChild(whole, again, Mode::Count), 0);
  const Snapshot twice = openWithTheCore(cut).files;
  EXPECT_EQ(twice, openWithTheCore(whole).files);
  EXPECT_EQ(splitLines(twice.at(inPack("wrestlers.qz1")))[20], "72");
}

// Moves the start date 14 days with the move's second rename failing, which
// leaves the move pending in the open pack of `s`.
void moveWithSecondRenameFailing(Session& s, const Reference& ref) {
  const int firstRename = ref.firstRenameStep();
  ASSERT_GT(firstRename, 0);
  StepHook failSecondRename([&](int step) { return step == firstRename + 1; });
  EXPECT_FALSE(moveStartDate(s, 14));
}

// The move's rename failing midway leaves it pending: the model takes the new
// date, and the next write (a Parameters Confirm) finishes the move first, so
// the reopen neither undoes that write nor reports an interrupted save.
TEST(InterruptedStartDateMove, failedRenameThenParametersConfirm_theConfirmStays) {
  const Action move = actions()[0];
  Reference ref(move);
  const fs::path game = ref.fresh();
  Session s;
  s.model.gameFolder = game;
  ASSERT_TRUE(OpenPack(s, kPack).opened);
  const DateRegister moved = daysLater(shownStartDate(s.model.identity), 14);
  moveWithSecondRenameFailing(s, ref);
  ASSERT_TRUE(fs::exists(packOf(game) / kChangeJournalName));
  EXPECT_EQ(storedStartDate(s.model.identity), moved);

  // What the Parameters Confirm writes: the model's main data, one figure changed.
  Lines stored = s.model.maindata;
  stored[idx(maindata_line::PrimaryStartViewersL4)] = "16";
  ASSERT_TRUE(writeMainData(s.model.packFolder(), stored));
  // The write's recovery is told at the next message, once.
  EXPECT_TRUE(toldInterrupted(takeRecoveryNotes()));

  const Opened o = openWithTheCore(game);
  EXPECT_FALSE(toldInterrupted(o.messages));
  Snapshot expected = ref.after;
  Lines maindata = splitLines(expected.at(inPack("maindata.qz1")));
  maindata[idx(maindata_line::PrimaryStartViewersL4)] = "16";
  expected[inPack("maindata.qz1")] = joinLines(maindata);
  EXPECT_EQ(o.files, expected);
}

// The move's second rename fails; promotion GPW is then opened and saved. The
// open's read finishes the move first, so the save writes the moved titles
// with the promotion's change, and the reopen finds both.
TEST(InterruptedStartDateMove, failedRenameThenPromotionOpenedAndSaved_everyFileHoldsBoth) {
  const Action move = actions()[0];
  Reference ref(move);
  const fs::path game = ref.fresh();
  Session s;
  s.model.gameFolder = game;
  ASSERT_TRUE(OpenPack(s, kPack).opened);
  moveWithSecondRenameFailing(s, ref);
  ASSERT_TRUE(fs::exists(packOf(game) / kChangeJournalName));
  ASSERT_EQ(openPromotionFromList(s.model, s.checks, s.promotionOverview, "GPW").outcome,
            PromotionOpenResult::Outcome::Opened);
  EXPECT_FALSE(fs::exists(packOf(game) / kChangeJournalName));
  EXPECT_TRUE(toldInterrupted(takeRecoveryNotes()));  // the read's recovery, told once
  s.model.openPromotion.PGFeudsList.clear();  // the promotion's change: its feuds go
  ASSERT_EQ(savePromotion(s.model, s.checks, s.promotionOverview, [] { return true; }).outcome,
            PromotionSaveResult::Outcome::Saved);

  const Opened o = openWithTheCore(game);
  EXPECT_FALSE(toldInterrupted(o.messages));
  Snapshot expected = ref.after;
  expected.erase(inPack("GPW-feuds.qz1"));
  Snapshot got = o.files;
  EXPECT_EQ(got.count(inPack("GPW-feuds.qz1")), 0u);
  EXPECT_EQ(got, expected);
}

// A pending move that cannot be finished refuses the promotion's read, and
// the open says why: the move's own reason, not a file it never held.
TEST(InterruptedStartDateMove, pendingMoveThatCannotBeFinished_promotionOpenGivesItsReason) {
  const Action move = actions()[0];
  Reference ref(move);
  const fs::path game = ref.fresh();
  Session s;
  s.model.gameFolder = game;
  ASSERT_TRUE(OpenPack(s, kPack).opened);
  moveWithSecondRenameFailing(s, ref);
  StepHook recoveryFails([](int) { return true; });
  const PromotionOpenResult r =
      openPromotionFromList(s.model, s.checks, s.promotionOverview, "GPW");
  EXPECT_EQ(r.outcome, PromotionOpenResult::Outcome::Unreadable);
  EXPECT_EQ(r.warning.find("An earlier save of this Data Pack could not be finished"), 0u)
      << r.warning;
  EXPECT_EQ(r.warning.find("GPW.fed' could not be read"), std::string::npos) << r.warning;
}

// A recovery the open cannot finish (a target read-only now) keeps the
// journal and the temporaries and does not open the pack; with the target
// writable again, the next open completes the move.
TEST(InterruptedStartDateMove, recoveryStoppedByReadOnlyFile_keptAndCompletedByTheNextOpen) {
  const Action move = actions()[0];
  Reference ref(move);
  const fs::path game = ref.fresh();
  {
    Session s;
    s.model.gameFolder = game;
    ASSERT_TRUE(OpenPack(s, kPack).opened);
    moveWithSecondRenameFailing(s, ref);
  }
  // A file the move has not replaced yet becomes read-only.
  fs::path locked;
  for (const auto& [rel, bytes] : ref.after) {
    const fs::path file = game / "Data Packs" / rel;
    if (bytes != "<dir>" && ref.before.count(rel) && ref.before.at(rel) != bytes &&
        rawBytes(file) == ref.before.at(rel)) {
      locked = file;
      break;
    }
  }
  ASSERT_FALSE(locked.empty());
  fs::permissions(locked, fs::perms::owner_write, fs::perm_options::remove);
  const Snapshot pending = snapshot(game / "Data Packs");
  ASSERT_TRUE(holdsLeftovers(pending));
  {
    Session s;
    s.model.gameFolder = game;
    const OpenResult r = OpenPack(s, kPack);
    EXPECT_FALSE(r.opened);
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_NE(r.messages[0].text.find("It will be tried again when the Data Pack is next opened."),
              std::string::npos)
        << r.messages[0].text;
  }
  EXPECT_EQ(snapshot(game / "Data Packs"), pending);

  fs::permissions(locked, fs::perms::owner_write, fs::perm_options::add);
  const Opened o = openWithTheCore(game);
  EXPECT_TRUE(toldInterrupted(o.messages));
  EXPECT_EQ(o.files, ref.after);
}

// The pack delete killed before each of its steps (the move out of the list,
// each removal): once the pack list is built again, the pack is whole or gone
// with nothing of it left.
TEST(InterruptedPackDelete, killedAtEachStep_packWholeOrGoneWithNoLeftover) {
  TempDir dir;
  fs::create_directories(dir.path() / "original");
  const fs::path original = copyDemoGame(dir.path() / "original");
  int copies = 0;
  const auto fresh = [&] {
    const fs::path to = dir.path() / ("copy" + std::to_string(copies++));
    fs::create_directories(to);
    fs::copy(original, to, fs::copy_options::recursive);
    return to;
  };
  // Every removal and the move ask the fault seam first: each ask is a step.
  const auto run = [&](const fs::path& game, int killAt) {
    Shared* shared = sharedBlock();
    shared->steps = 0;
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
      setFileFault([&](const fs::path&) {
        if (shared->steps++ == killAt) ::raise(SIGKILL);
        return false;
      });
      ::_exit(deletePack(game, kPack).outcome == PackDeletion::Outcome::Complete ? 0 : 1);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return status;
  };
  const Snapshot before = snapshot(original / "Data Packs");
  const fs::path whole = fresh();
  ASSERT_EQ(run(whole, -1), 0);
  const int steps = sharedBlock()->steps;
  const Snapshot after = snapshot(whole / "Data Packs");
  ASSERT_GT(steps, 3);
  ASSERT_NE(before, after);
  for (int k = 0; k < steps; ++k) {
    SCOPED_TRACE("killed before step " + std::to_string(k));
    const fs::path game = fresh();
    ASSERT_TRUE(WIFSIGNALED(run(game, k)));
    finishInterruptedPackDeletes(game);
    // Before its first step the pack is untouched; once it has left the list
    // it is gone whole.
    Snapshot now = snapshot(game / "Data Packs");
    // Stopped before the pack left the list, the pack stands whole, marked
    // with the delete's own mark, as a pack whose delete was stopped.
    const std::string mark = std::string(kPack) + "/.zvdelete";
    EXPECT_EQ(now.count(mark) == 1, packDeleteWasStopped(packDir(game, PackText(kPack))));
    now.erase(mark);
    if (k == 0) {
      EXPECT_EQ(now, before);
    }
    EXPECT_TRUE(now == before || now == after) << "a part of the pack is left";
    fs::remove_all(game);
  }
}

}  // namespace
}  // namespace editor
