#include "common/pack_change.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>

#include "common/file_faults.h"
#include "common/file_gate.h"
#include "common/text_file.h"
#include "support/address_limit.h"
#include "support/read_only.h"
#include "support/temp_dir.h"

namespace editor {
namespace {
namespace fs = std::filesystem;

// A file's bytes as the disk holds them: no read of the editor's, which would
// finish a pending change first.
std::string rawBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return "<unreadable>";
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Every entry of a folder tree with its bytes (folders as "<dir>").
std::map<std::string, std::string> snapshot(const fs::path& dir) {
  std::map<std::string, std::string> files;
  for (const auto& e : fs::recursive_directory_iterator(dir)) {
    const std::string rel = e.path().lexically_relative(dir).generic_string();
    files[rel] = e.is_directory() ? "<dir>" : rawBytes(e.path());
  }
  return files;
}

struct Pack {
  TempDir dir;
  fs::path pack = dir.path() / "Data Packs" / "P";
  Pack() {
    fs::create_directories(pack / "Images" / "Recap");
    EXPECT_TRUE(saveLines(pack / "a.qz1", {"old a"}));
    EXPECT_TRUE(saveLines(pack / "b.qz1", {"old b"}));
    EXPECT_TRUE(saveLines(pack / "gone.qz1", {"old gone"}));
    EXPECT_TRUE(saveLines(pack / "Images" / "Recap" / "x.jpg", {"pic"}));
  }
  // Inside an open change: writes a, b and a new c; deletes "gone" and the picture.
  Status change(PackChange&) {
    for (auto [name, text] : {std::pair{"a.qz1", "new a"}, {"b.qz1", "new b"}, {"c.qz1", "new c"}})
      if (Status s = saveLines(pack / name, {text}).status(); !s) return s;
    if (Status s = removePackEntry(pack / "gone.qz1", DeleteWhy::WholeRemoved, notDeletedMessage("gone.qz1")); !s) return s;
    return removePackEntry(pack / "Images" / "Recap" / "x.jpg", DeleteWhy::WholeRemoved, notDeletedMessage("x.jpg"));
  }
};

const std::vector<std::string> kChanged = {"a.qz1", "b.qz1", "c.qz1", "gone.qz1",
                                           "Images\\Recap\\x.jpg"};

TEST(PackChange, commitMakesEveryChangeAndLeavesNoJournal) {
  Pack p;
  const auto before = snapshot(p.pack);
  std::map<std::string, std::string> after;
  {
    PackChange change(p.pack);
    ASSERT_TRUE(p.change(change));
    EXPECT_EQ(snapshot(p.pack).size(), before.size() + 3);  // three temporaries, nothing else
    EXPECT_EQ(readLines(p.pack / "a.qz1"), Lines{"old a"});
    EXPECT_EQ(change.files(), kChanged);
    ASSERT_TRUE(change.commit());
    after = snapshot(p.pack);
  }
  EXPECT_EQ(after, snapshot(p.pack));
  EXPECT_EQ(after.at("a.qz1"), "new a\r\n");
  EXPECT_EQ(after.at("c.qz1"), "new c\r\n");
  EXPECT_FALSE(after.count("gone.qz1"));
  EXPECT_FALSE(after.count("Images/Recap/x.jpg"));
  EXPECT_FALSE(after.count(kChangeJournalName));
  EXPECT_EQ(after.size(), before.size() - 1);
}

TEST(PackChange, changeNotCommittedLeavesThePackAsItWas) {
  Pack p;
  const auto before = snapshot(p.pack);
  {
    PackChange change(p.pack);
    ASSERT_TRUE(p.change(change));
  }
  EXPECT_EQ(snapshot(p.pack), before);
  // Outside a change a write goes straight to its file again.
  ASSERT_TRUE(saveLines(p.pack / "a.qz1", {"direct"}));
  EXPECT_EQ(readLines(p.pack / "a.qz1"), Lines{"direct"});
}

TEST(PackChange, firstFailureEndsTheChangeAndNothingIsWritten) {
  Pack p;
  const auto before = snapshot(p.pack);
  FailingPaths failing(named("b.qz1"));
  PackChange change(p.pack);
  const Status s = p.change(change);
  ASSERT_FALSE(s);
  EXPECT_NE(s.error().find("'b.qz1'"), std::string::npos);
  // A write after the failure is refused, so it cannot land either.
  EXPECT_FALSE(saveLines(p.pack / "c.qz1", {"late"}));
  const Status committed = change.commit();
  EXPECT_EQ(committed.error(), s.error());
  EXPECT_EQ(change.failureReport(), s.error() + "\r\n\r\nNo file has been changed.");
  EXPECT_EQ(snapshot(p.pack), before);
}

// A read-only file (by its mode bits, so it holds for the superuser) stops
// the change, whether it was to be written or deleted.
TEST(PackChange, readOnlyFileStopsTheChange) {
  for (const char* locked : {"b.qz1", "gone.qz1"}) {
    SCOPED_TRACE(locked);
    Pack p;
    fs::permissions(p.pack / locked, fs::perms::owner_write | fs::perms::group_write |
                                         fs::perms::others_write,
                    fs::perm_options::remove);
    const auto before = snapshot(p.pack);
    PackChange change(p.pack);
    EXPECT_FALSE(p.change(change));
    EXPECT_FALSE(change.commit());
    EXPECT_NE(change.failureReport().find(locked), std::string::npos) << change.failureReport();
    EXPECT_EQ(snapshot(p.pack), before);
  }
}

TEST(PackChange, joinedChangeCommitsWithTheOuterOne) {
  Pack p;
  PackChange outer(p.pack);
  {
    PackChange inner(p.pack);
    ASSERT_TRUE(saveLines(p.pack / "a.qz1", {"inner"}));
    ASSERT_TRUE(inner.commit());
  }
  EXPECT_EQ(readLines(p.pack / "a.qz1"), Lines{"old a"});
  ASSERT_TRUE(outer.commit());
  EXPECT_EQ(readLines(p.pack / "a.qz1"), Lines{"inner"});
}

TEST(PackChange, laterWriteOrDeleteOfTheSameFileReplacesTheEarlier) {
  Pack p;
  PackChange change(p.pack);
  ASSERT_TRUE(saveLines(p.pack / "c.qz1", {"first"}));
  ASSERT_TRUE(removePackEntry(p.pack / "c.qz1", DeleteWhy::WholeRemoved, notDeletedMessage("c.qz1")));  // never written at all
  ASSERT_TRUE(removePackEntry(p.pack / "a.qz1", DeleteWhy::WholeRemoved, notDeletedMessage("a.qz1")));
  ASSERT_TRUE(saveLines(p.pack / "a.qz1", {"again"}));
  ASSERT_TRUE(saveLines(p.pack / "b.qz1", {"old b"}));  // same bytes: not part of it
  EXPECT_EQ(change.files(), (std::vector<std::string>{"c.qz1", "a.qz1"}));
  ASSERT_TRUE(change.commit());
  EXPECT_FALSE(fs::exists(p.pack / "c.qz1"));
  EXPECT_EQ(readLines(p.pack / "a.qz1"), Lines{"again"});
}

// Every step of the commit made to fail in turn: before the journal is whole
// nothing changes; after it, the open's recovery completes the change.
TEST(PackChange, failedStepLeavesOldFilesOrRecoveryGivesNewOnes) {
  std::map<std::string, std::string> before, after;
  int steps = 0;
  {
    Pack p;
    before = snapshot(p.pack);
    StepHook count([&](int step) { steps = step + 1; return false; });
    PackChange change(p.pack);
    ASSERT_TRUE(p.change(change));
    ASSERT_TRUE(change.commit());
    after = snapshot(p.pack);
  }
  ASSERT_EQ(steps, 3 + 1 + 5 + 1);  // temporaries, journal, renames and deletes, journal gone
  for (int failing = 0; failing < steps; ++failing) {
    SCOPED_TRACE(failing);
    Pack p;
    Status committed;
    std::string report;
    {
      StepHook fail([&](int step) { return step == failing; });
      PackChange change(p.pack);
      const Status staged = p.change(change);
      committed = change.commit();
      report = change.failureReport();
      EXPECT_EQ(staged.ok(), failing >= 3);
    }
    // A failed first rename still drops the change whole.
    const bool journalWhole = failing >= 5;
    const ChangeRecovery r = recoverInterruptedChange(p.pack);
    ASSERT_TRUE(r.status) << r.status.error();
    const bool lastStep = failing == steps - 1;  // only the journal stayed behind
    EXPECT_FALSE(committed.ok());
    EXPECT_EQ(r.completed, journalWhole);
    if (journalWhole) {
      EXPECT_EQ(r.files, kChanged);
    }
    EXPECT_EQ(snapshot(p.pack), journalWhole ? after : before);
    if (failing < 5) {
      EXPECT_NE(report.find("No file has been changed."), std::string::npos);
    }
    if (failing == 5) {
      EXPECT_NE(report.find("Files already written: a.qz1. The others (b.qz1, c.qz1) will be "
                            "written and (gone.qz1, Images\\Recap\\x.jpg) will be deleted before "
                            "the next save or when the Data Pack is next opened."),
                std::string::npos)
          << report;
    }
    if (failing == 8) {  // a delete already run is said as one
      EXPECT_NE(report.find("Files already written: a.qz1, b.qz1, c.qz1. Files already deleted: "
                            "gone.qz1. The others (Images\\Recap\\x.jpg) will be deleted"),
                std::string::npos)
          << report;
    }
    if (lastStep) {
      EXPECT_EQ(report.find("The file '.save.zvtmp.JOURNL' could not be deleted"), 0u) << report;
      EXPECT_NE(report.find("Every file has been written: a.qz1, b.qz1, c.qz1; deleted: gone.qz1, "
                            "Images\\Recap\\x.jpg."),
                std::string::npos)
          << report;
    }
  }
}

// A target the commit cannot replace or delete (as an immutable file, which
// binds the superuser too) stops it before the first rename, naming it.
TEST(PackChange, unreplaceableTargetStopsTheCommitBeforeAnyRename) {
  const struct {
    std::string file;
    std::string told;
  } cases[] = {{"b.qz1", "The file 'b.qz1' could not be written ("},
               {"gone.qz1", "The file 'gone.qz1' could not be deleted ("},
               {"x.jpg", "The file 'x.jpg' could not be deleted ("}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    Pack p;
    const auto before = snapshot(p.pack);
    UnreplaceablePaths locked(named(c.file));
    PackChange change(p.pack);
    ASSERT_TRUE(p.change(change));
    EXPECT_FALSE(change.commit());
    EXPECT_FALSE(change.made());
    EXPECT_EQ(change.failureReport().find(c.told), 0u) << change.failureReport();
    EXPECT_NE(change.failureReport().find("No file has been changed."), std::string::npos);
    EXPECT_EQ(snapshot(p.pack), before);
  }
}

// A commit whose renames failed midway is pending: the next write, in a change
// or not, finishes it first, so the pending renames never undo that write.
TEST(PackChange, pendingChangeIsFinishedBeforeTheNextWrite) {
  for (const bool inChange : {false, true}) {
    SCOPED_TRACE(inChange);
    Pack p;
    {
      PackChange change(p.pack);
      ASSERT_TRUE(p.change(change));
      StepHook failSecondRename([](int step) { return step == 5; });
      ASSERT_FALSE(change.commit());
      EXPECT_TRUE(change.made());
    }
    ASSERT_EQ(rawBytes(p.pack / "b.qz1"), "old b\r\n");
    if (inChange) {
      PackChange later(p.pack);
      ASSERT_TRUE(saveLines(p.pack / "b.qz1", {"later"}));
      ASSERT_TRUE(later.commit());
    } else {
      ASSERT_TRUE(saveLines(p.pack / "b.qz1", {"later"}));
    }
    EXPECT_FALSE(fs::exists(p.pack / kChangeJournalName));
    EXPECT_EQ(readLines(p.pack / "c.qz1"), Lines{"new c"});
    EXPECT_FALSE(fs::exists(p.pack / "gone.qz1"));
    EXPECT_FALSE(recoverInterruptedChange(p.pack).completed);
    EXPECT_EQ(readLines(p.pack / "b.qz1"), Lines{"later"});
  }
}

// A pending change that cannot be finished refuses every later write and
// delete, saying why, and the pack keeps what it holds.
TEST(PackChange, pendingChangeThatCannotBeFinishedRefusesTheNextWrite) {
  Pack p;
  {
    PackChange change(p.pack);
    ASSERT_TRUE(p.change(change));
    StepHook failSecondRename([](int step) { return step == 5; });
    ASSERT_FALSE(change.commit());
  }
  const auto before = snapshot(p.pack);
  StepHook recoveryFails([](int) { return true; });
  const Status direct = saveLines(p.pack / "b.qz1", {"later"}).status();
  const Status removed = removePackEntry(p.pack / "b.qz1", DeleteWhy::WholeRemoved, notDeletedMessage("b.qz1"));
  PackChange later(p.pack);
  const Status staged = saveLines(p.pack / "b.qz1", {"later"}).status();
  const Status committed = later.commit();
  for (const Status* s : {&direct, &removed, &staged, &committed}) {
    ASSERT_FALSE(*s);
    EXPECT_EQ(s->error().find("An earlier save of this Data Pack could not be finished, so "
                              "nothing else is read from it or written to it: "),
              0u)
        << s->error();
    EXPECT_NE(s->error().find("The file 'a.qz1' could not be written"), std::string::npos)
        << s->error();
  }
  EXPECT_NE(later.failureReport().find("No file has been changed."), std::string::npos);
  EXPECT_EQ(snapshot(p.pack), before);
}

TEST(PackChange, recoveryInterruptedAtEachStepRecoversAgain) {
  for (int failing = 0; failing < 6; ++failing) {
    SCOPED_TRACE(failing);
    Pack p;
    {
      PackChange change(p.pack);
      ASSERT_TRUE(p.change(change));
      // The second rename fails: the whole journal and the other temporaries stay.
      StepHook failSecondRename([](int step) { return step == 5; });
      ASSERT_FALSE(change.commit());
    }
    ASSERT_TRUE(fs::exists(p.pack / kChangeJournalName));
    {
      StepHook fail([&](int step) { return step == failing; });
      EXPECT_FALSE(recoverInterruptedChange(p.pack).status);
    }
    const ChangeRecovery again = recoverInterruptedChange(p.pack);
    ASSERT_TRUE(again.status);
    EXPECT_TRUE(again.completed);
    EXPECT_EQ(again.files, kChanged);
    EXPECT_EQ(readLines(p.pack / "c.qz1"), Lines{"new c"});
    EXPECT_FALSE(fs::exists(p.pack / "gone.qz1"));
    EXPECT_FALSE(fs::exists(p.pack / kChangeJournalName));
    EXPECT_FALSE(recoverInterruptedChange(p.pack).completed);
  }
}

// A recovery killed once every file is in place, its journal already the
// finished mark, is still told: by the next open, or (run by a read or write)
// at the program's next message. Told once.
TEST(PackChange, recoveryKilledAfterItsJournalWentIsStillToldOnce) {
  for (const bool byRead : {false, true}) {
    SCOPED_TRACE(byRead);
    takeRecoveryNotes();  // what earlier tests' reads left
    Pack p;
    {
      PackChange change(p.pack);
      ASSERT_TRUE(p.change(change));
      StepHook failSecondRename([](int step) { return step == 5; });
      ASSERT_FALSE(change.commit());
    }
    // Five renames and deletes, the journal made the mark, then the mark's removal.
    const pid_t pid = ::fork();
    if (pid == 0) {
      setChangeStepHook([](int step) {
        if (step == 6) ::raise(SIGKILL);
        return false;
      });
      recoverInterruptedChange(p.pack);
      ::_exit(0);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_FALSE(fs::exists(p.pack / kChangeJournalName));
    ASSERT_TRUE(fs::exists(p.pack / kChangeFinishedName));
    EXPECT_EQ(rawBytes(p.pack / "b.qz1"), "new b\r\n");

    if (byRead) {
      ASSERT_EQ(readLines(p.pack / "a.qz1"), Lines{"new a"});
      EXPECT_EQ(takeRecoveryNotes(),
                (Messages{{MessageIcon::Information, interruptedSaveMessage(kChanged), {}}}));
    } else {
      const ChangeRecovery r = recoverInterruptedChange(p.pack);
      EXPECT_TRUE(r.status);
      EXPECT_TRUE(r.completed);
      EXPECT_EQ(r.files, kChanged);
    }
    EXPECT_FALSE(fs::exists(p.pack / kChangeFinishedName));
    EXPECT_FALSE(recoverInterruptedChange(p.pack).completed);
    ASSERT_TRUE(readLines(p.pack / "a.qz1"));
    const Messages left = takeRecoveryNotes();
    EXPECT_TRUE(left.empty()) << (left.empty() ? "" : left.front().text);
  }
}

// A recovery that a read of another pack runs is told with that pack's name,
// as the user works in the one open here; one of the open pack is told as ever.
TEST(PackChange, recoveryRunByAReadOfAnotherPack_namesThatPack) {
  takeRecoveryNotes();  // what earlier tests' reads left
  for (const bool ofTheOpenPack : {false, true}) {
    SCOPED_TRACE(ofTheOpenPack);
    Pack p;
    const fs::path open = p.dir.path() / "Data Packs" / "Open";
    fs::create_directories(open);
    {
      PackChange change(p.pack);
      ASSERT_TRUE(p.change(change));
      StepHook failSecondRename([](int step) { return step == 5; });
      ASSERT_FALSE(change.commit());
    }
    setOpenPackForRecoveryNotes(ofTheOpenPack ? p.pack : open);
    ASSERT_EQ(readLines(p.pack / "a.qz1"), Lines{"new a"});
    std::string told = interruptedSaveMessage(kChanged);
    if (!ofTheOpenPack) told.replace(0, told.find(" was"), "An interrupted save of the Data Pack 'P'");
    EXPECT_EQ(takeRecoveryNotes(), (Messages{{MessageIcon::Information, told, {}}}));
    setOpenPackForRecoveryNotes({});
  }
}

TEST(PackChange, damagedOrForgedJournalTouchesNothingOutsideThePack) {
  TempDir dir;
  const fs::path pack = dir.path() / "P";
  fs::create_directories(pack);
  ASSERT_TRUE(saveLines(dir.path() / "outside.qz1", {"keep"}));
  std::ofstream(pack / ".a.qz1.zvtmp.AbC123", std::ios::binary) << "temporary\r\n";
  const std::string stamp = "\t11\t" + std::string(16, '0');
  const std::string cases[] = {
      "zv-change 2\nW\ta.qz1\t.a.qz1.zvtmp.AbC123" + stamp + "\n",                 // cut before the end
      "zv-change 2\nW\ta.qz1\t.a.qz1.zvtmp.AbC123" + stamp + "\nEND\t1\t0000\n",  // wrong checksum
      "zv-change 2\nD\t../outside.qz1\nEND\t1\t0000\n",
      "\n\n",
      "zv-change 2\n\nW\n",
  };
  for (const std::string& text : cases) {
    std::ofstream(pack / kChangeJournalName, std::ios::binary) << text;
    const ChangeRecovery r = recoverInterruptedChange(pack);
    EXPECT_FALSE(r.status);  // reported, never dropped without a word
    EXPECT_NE(r.status.error().find("the record of its changes is damaged"), std::string::npos);
    EXPECT_FALSE(r.completed);
    EXPECT_FALSE(fs::exists(pack / kChangeJournalName));
    EXPECT_FALSE(fs::exists(pack / "a.qz1"));
  }
  EXPECT_FALSE(fs::exists(pack / ".a.qz1.zvtmp.AbC123"));
  EXPECT_EQ(readLines(dir.path() / "outside.qz1"), Lines{"keep"});
  EXPECT_TRUE(isLeftoverTemporaryName(kChangeJournalName));
}

// The pack's files apart from the change's temporaries and journal.
std::map<std::string, std::string> packFiles(const fs::path& pack) {
  auto files = snapshot(pack);
  for (auto it = files.begin(); it != files.end();)
    it = isLeftoverTemporaryName(fs::path(it->first).filename().string()) ? files.erase(it) : std::next(it);
  return files;
}

// A change whose second rename failed: a.qz1 is new, the journal and the
// other temporaries wait for the open.
struct Interrupted : Pack {
  std::map<std::string, std::string> standing;
  std::string journal;
  Interrupted() {
    PackChange pending(pack);
    EXPECT_TRUE(change(pending));
    StepHook failSecondRename([](int step) { return step == 5; });
    EXPECT_FALSE(pending.commit());
    standing = packFiles(pack);
    std::ifstream in(pack / kChangeJournalName, std::ios::binary);  // hidden: no pack file
    journal.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    EXPECT_FALSE(journal.empty());
  }
  fs::path temporaryOf(const std::string& target) const {
    for (const JournalEntry& e : readChangeJournal(journal, pack).entries)
      if (e.target.filename() == target) return e.temporary;
    return {};
  }
};

std::string linePart(const std::string& message, const std::string& label) {
  const std::size_t at = message.find(label);
  if (at == std::string::npos) return "";
  return message.substr(at + label.size(), message.find('\r', at) - at - label.size());
}

TEST(PackChange, damagedTemporary_packLeftAsItStandsAndEveryFileNamed) {
  struct Case {
    const char* name;
    std::function<void(Interrupted&)> damage;
    const char* old;
    const char* missing;
    const char* unusable;
  };
  const Case cases[] = {
      {"wrong checksum",
       [](Interrupted& i) { std::ofstream(i.temporaryOf("b.qz1"), std::ios::binary) << "NEW B\r\n"; },
       "b.qz1, gone.qz1, Images\\Recap\\x.jpg.", "c.qz1.", "b.qz1."},
      {"temporary missing", [](Interrupted& i) { fs::remove(i.temporaryOf("c.qz1")); },
       "b.qz1, gone.qz1, Images\\Recap\\x.jpg.", "c.qz1.", "c.qz1."},
      {"temporary cut short",
       [](Interrupted& i) { fs::resize_file(i.temporaryOf("b.qz1"), 3); },
       "b.qz1, gone.qz1, Images\\Recap\\x.jpg.", "c.qz1.", "b.qz1."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Interrupted i;
    c.damage(i);
    const ChangeRecovery r = recoverInterruptedChange(i.pack);
    ASSERT_FALSE(r.status);
    const std::string& m = r.status.error();
    EXPECT_EQ(packFiles(i.pack), i.standing);
    EXPECT_EQ(linePart(m, "Already saved: "), "a.qz1.") << m;
    EXPECT_EQ(linePart(m, "Still the old file: "), c.old) << m;
    EXPECT_EQ(linePart(m, "Missing: "), c.missing) << m;
    EXPECT_EQ(linePart(m, "New copy damaged or missing, so not used: "), c.unusable) << m;
    EXPECT_EQ(snapshot(i.pack), i.standing);  // journal and temporaries gone
    EXPECT_TRUE(recoverInterruptedChange(i.pack).status);
  }
}

TEST(PackChange, journalCutAtEachByte_reportedAndNothingMoved) {
  Interrupted whole;
  const std::string& text = whole.journal;
  for (std::size_t cut = 0; cut < text.size(); ++cut) {
    SCOPED_TRACE(cut);
    Interrupted i;
    ASSERT_EQ(i.journal.size(), text.size());
    std::ofstream(i.pack / kChangeJournalName, std::ios::binary | std::ios::trunc)
        << i.journal.substr(0, cut);
    const ChangeRecovery r = recoverInterruptedChange(i.pack);
    ASSERT_FALSE(r.status);
    EXPECT_EQ(packFiles(i.pack), i.standing);
    EXPECT_FALSE(fs::exists(i.pack / kChangeJournalName));
    // The journal is renamed into place whole: an empty one is damage, and
    // which renames ran cannot be told.
    if (cut == 0) {
      EXPECT_NE(r.status.error().find("is empty or cannot be read"), std::string::npos);
      EXPECT_EQ(r.status.error().find("No file"), std::string::npos);
      continue;
    }
    EXPECT_NE(r.status.error().find("the record of its changes is damaged"), std::string::npos);
    // Once its line is whole, the renamed file is named as saved.
    const bool firstLineRead = cut > i.journal.find('\n', i.journal.find("W\ta.qz1"));
    EXPECT_EQ(linePart(r.status.error(), "Already saved: ") == "a.qz1.", firstLineRead);
  }
}

TEST(PackChange, journalThatIsAFolder_removedAndLaterSavesWork) {
  Pack p;
  fs::create_directories(p.pack / kChangeJournalName / "inner");
  const ChangeRecovery r = recoverInterruptedChange(p.pack);
  EXPECT_FALSE(r.status);
  EXPECT_NE(r.status.error().find("it has been removed"), std::string::npos);
  EXPECT_FALSE(fs::exists(p.pack / kChangeJournalName));
  PackChange change(p.pack);
  ASSERT_TRUE(p.change(change));
  EXPECT_TRUE(change.commit());
  EXPECT_EQ(readLines(p.pack / "c.qz1"), Lines{"new c"});
}

// A journal handed over with a pack: through a linked folder, over read-only
// files and hidden names. Nothing it names is touched, and each is named.
TEST(PackChange, plantedJournal_refusedEntriesTouchNothingAndAreNamed) {
  TempDir dir;
  const fs::path game = dir.path() / "game";
  const fs::path pack = game / "Data Packs" / "P";
  const fs::path sandbox = dir.path() / "sandbox";
  fs::create_directories(pack / "Images");
  fs::create_directories(sandbox);
  addGameFolder(game);
  fs::create_directory_symlink(sandbox, pack / "Images" / "Recap");
  for (const char* name : {"sentinel.jpg", "outside.txt"}) ASSERT_TRUE(saveLines(sandbox / name, {"outside"}));
  ASSERT_TRUE(saveLines(pack / "NXF-feuds.qz1", {"feuds"}));
  ASSERT_TRUE(saveLines(pack / "promrel.qz1", {"promrel"}));
  std::ofstream(pack / ".keepme", std::ios::binary) << "hidden\r\n";
  fs::permissions(pack / "NXF-feuds.qz1", fs::perms::owner_write, fs::perm_options::remove);
  fs::permissions(pack / "promrel.qz1", fs::perms::owner_write, fs::perm_options::remove);
  const std::string bytes = "new\r\n";
  auto write = [&](const fs::path& target, const fs::path& temporary) {
    std::ofstream(temporary, std::ios::binary) << bytes;
    return JournalEntry{target, temporary, bytes.size(), journalChecksum(bytes)};
  };
  const std::vector<JournalEntry> entries{
      {pack / "Images" / "Recap" / "sentinel.jpg", {}, 0, 0},
      write(pack / "Images" / "Recap" / "outside.txt", sandbox / ".outside.txt.zvtmp.AbC123"),
      {pack / "NXF-feuds.qz1", {}, 0, 0},
      write(pack / "promrel.qz1", pack / ".promrel.qz1.zvtmp.XyZ789"),
      {pack / ".keepme", {}, 0, 0},
  };
  std::ofstream(pack / kChangeJournalName, std::ios::binary) << changeJournalText(entries, pack);
  const auto outside = snapshot(sandbox);
  auto before = snapshot(pack);
  before.erase(kChangeJournalName);
  before.erase(".promrel.qz1.zvtmp.XyZ789");

  const ChangeRecovery r = recoverInterruptedChange(pack);
  ASSERT_FALSE(r.status);
  EXPECT_EQ(linePart(r.status.error(), "Refused (a link, a hidden name or a read-only file or folder): "),
            "Images\\Recap\\sentinel.jpg, Images\\Recap\\outside.txt, NXF-feuds.qz1, promrel.qz1, .keepme.")
      << r.status.error();
  EXPECT_EQ(snapshot(sandbox), outside);
  EXPECT_EQ(snapshot(pack), before);
}

// A journal longer than any the editor writes, or one naming a temporary
// larger than any file it writes, is never read whole: the change is taken as
// damaged and the pack stays as it stands.
TEST(PackChange, hugeJournalOrTemporary_isTakenAsDamagedWithoutReadingItWhole) {
  for (const bool hugeJournal : {true, false}) {
    SCOPED_TRACE(hugeJournal ? "huge journal" : "huge temporary");
    Pack p;
    const fs::path temporary = p.pack / ".a.qz1.zvtmp.AbC123";
    const std::string bytes = "new a\r\n";
    std::ofstream(temporary, std::ios::binary) << bytes;
    JournalEntry entry{p.pack / "a.qz1", temporary, bytes.size(), journalChecksum(bytes)};
    // Sparse 64 GB files: no disk is used, and a whole read could not be held.
    constexpr std::uintmax_t kHuge = std::uintmax_t{64} << 30;
    if (!hugeJournal) {
      entry.length = kHuge;
      fs::resize_file(temporary, kHuge);
    }
    std::ofstream(p.pack / kChangeJournalName, std::ios::binary) << changeJournalText({entry}, p.pack);
    if (hugeJournal) fs::resize_file(p.pack / kChangeJournalName, kHuge);

    const ChangeRecovery r = recoverInterruptedChange(p.pack);
    EXPECT_FALSE(r.status);
    EXPECT_FALSE(r.completed);
    EXPECT_EQ(rawBytes(p.pack / "a.qz1"), "old a\r\n");
    EXPECT_FALSE(fs::exists(p.pack / kChangeJournalName));
  }
}

TEST(PackChange, messageNamesTheFiles) {
  EXPECT_EQ(interruptedSaveMessage({"maindata.qz1", "GPW.titles"}),
            "An interrupted save was completed: maindata.qz1, GPW.titles.");
}

// Whole journals planted above the pack (in "Data Packs", in the game folder
// and in the folder above it) name no change of this pack: its reads, writes
// and changes never carry them out.
TEST(PackChange, journalsAboveThePack_noReadOrSaveOfThePackTouchesTheirTargets) {
  TempDir dir;
  const fs::path above = dir.path() / "above";
  const fs::path game = above / "game";
  const fs::path packs = game / "Data Packs";
  const fs::path pack = packs / "P";
  fs::create_directories(pack);
  fs::create_directories(packs / "Other");
  fs::create_directories(game / "Data");
  addGameFolder(game);
  ASSERT_TRUE(saveLines(pack / "a.qz1", {"old a"}));
  const std::pair<fs::path, fs::path> planted[] = {{packs, packs / "Other" / "wrestlers.qz1"},
                                                   {game, game / "Data" / "maindata.qz1"},
                                                   {above, above / "outside.qz1"}};
  for (const auto& [folder, target] : planted) {
    std::ofstream(target, std::ios::binary) << "keep\r\n";
    std::ofstream(folder / kChangeJournalName, std::ios::binary)
        << changeJournalText({JournalEntry{target, {}, 0, 0}}, folder);
  }
  EXPECT_EQ(readLines(pack / "a.qz1"), Lines{"old a"});
  EXPECT_TRUE(saveLines(pack / "a.qz1", {"new a"}));
  EXPECT_TRUE(removePackEntry(pack / "a.qz1", DeleteWhy::WholeRemoved, notDeletedMessage("a.qz1")));
  {
    PackChange change(pack);
    ASSERT_TRUE(saveLines(pack / "b.qz1", {"new b"}));
    EXPECT_TRUE(change.commit());
  }
  for (const auto& [folder, target] : planted) {
    EXPECT_EQ(rawBytes(target), "keep\r\n") << target;
    EXPECT_TRUE(fs::exists(folder / kChangeJournalName)) << folder;
  }
}

// The gate walks every path from a known game folder: one below none is
// absent to reads and refused to writes, whatever its last part.
TEST(FileGate, pathBelowNoGameFolder_isRefused) {
  std::string made = (fs::temp_directory_path() / "editor-elsewhere-XXXXXX").string();
  ASSERT_NE(::mkdtemp(made.data()), nullptr);
  const fs::path elsewhere = made;
  std::ofstream(elsewhere / "file.qz1", std::ios::binary) << "bytes\r\n";
  EXPECT_EQ(entryKind(elsewhere / "file.qz1"), EntryKind::Absent);
  EXPECT_EQ(entryKind(elsewhere), EntryKind::Absent);
  EXPECT_FALSE(readBytes(elsewhere / "file.qz1"));
  EXPECT_FALSE(saveLines(elsewhere / "new.qz1", {"x"}));
  EXPECT_FALSE(removePackEntry(elsewhere / "file.qz1", DeleteWhy::WholeRemoved, notDeletedMessage("file.qz1")).ok() &&
               !fs::exists(elsewhere / "file.qz1"));
  EXPECT_FALSE(fs::exists(elsewhere / "new.qz1"));
  EXPECT_EQ(rawBytes(elsewhere / "file.qz1"), "bytes\r\n");
  fs::remove_all(elsewhere);
}

// A recovery stopped by a target it may not replace keeps the journal and
// the temporaries through the open's sweep; once the target may be replaced,
// the next recovery completes the change.
TEST(PackChange, recoveryStoppedByReadOnlyTarget_keptThroughTheSweepAndCompletedLater) {
  Pack p;
  {
    PackChange change(p.pack);
    ASSERT_TRUE(p.change(change));
    StepHook failSecondRename([](int step) { return step == 5; });
    ASSERT_FALSE(change.commit());
  }
  fs::permissions(p.pack / "b.qz1", fs::perms::owner_write, fs::perm_options::remove);
  const auto pending = snapshot(p.pack);
  const ChangeRecovery stopped = recoverInterruptedChange(p.pack);
  EXPECT_TRUE(stopped.kept);
  EXPECT_FALSE(stopped.completed);
  EXPECT_NE(stopped.status.error().find("It will be tried again when the Data Pack is next opened."),
            std::string::npos)
      << stopped.status.error();
  EXPECT_NE(stopped.status.error().find("Already saved: a.qz1."), std::string::npos);
  EXPECT_NE(stopped.status.error().find("Refused (a link, a hidden name or a read-only file or "
                                        "folder): b.qz1."),
            std::string::npos);
  // What the user can do about it.
  EXPECT_NE(stopped.status.error().find("To finish it, make these writable, then open the Data "
                                        "Pack again: the file 'b.qz1'."),
            std::string::npos)
      << stopped.status.error();
  removeLeftoverTemporaries(p.pack, 3);  // the open's sweep
  EXPECT_EQ(snapshot(p.pack), pending);
  EXPECT_FALSE(readBytes(p.pack / "c.qz1"));  // no read shows what the change replaces

  fs::permissions(p.pack / "b.qz1", fs::perms::owner_write, fs::perm_options::add);
  const ChangeRecovery done = recoverInterruptedChange(p.pack);
  EXPECT_TRUE(done.completed) << done.status.error();
  for (const char* name : {"a.qz1", "b.qz1", "c.qz1"})
    EXPECT_EQ(rawBytes(p.pack / name), "new " + std::string(1, name[0]) + "\r\n");
  EXPECT_FALSE(fs::exists(p.pack / "gone.qz1"));
  EXPECT_FALSE(fs::exists(p.pack / kChangeJournalName));
}

// The sweep takes whatever stands under a temporary's name as an entry (a
// link as a link, a pipe, a folder with its contents), never what it leads to.
TEST(PackChange, sweepRemovesTemporariesOfEveryKindAsEntries) {
  Pack p;
  const fs::path sandbox = p.dir.path() / "sandbox";
  fs::create_directories(sandbox);
  ASSERT_TRUE(saveLines(sandbox / "kept.qz1", {"outside"}));
  fs::create_directory_symlink(sandbox, p.pack / ".a.qz1.zvtmp.Link01");
  fs::create_symlink(sandbox / "kept.qz1", p.pack / "Images" / ".x.jpg.zvtmp.Link02");
  ASSERT_EQ(::mkfifo((p.pack / ".b.qz1.zvtmp.Fifo01").c_str(), 0600), 0);
  fs::create_directories(p.pack / ".c.qz1.zvtmp.Dir001" / "inner");
  fs::create_directory_symlink(sandbox, p.pack / ".c.qz1.zvtmp.Dir001" / "inner" / "link");
  removeLeftoverTemporaries(p.pack, 3);
  for (const char* name : {".a.qz1.zvtmp.Link01", "Images/.x.jpg.zvtmp.Link02",
                           ".b.qz1.zvtmp.Fifo01", ".c.qz1.zvtmp.Dir001"})
    EXPECT_FALSE(fs::exists(fs::symlink_status(p.pack / name))) << name;
  EXPECT_EQ(rawBytes(sandbox / "kept.qz1"), "outside\r\n");
  EXPECT_TRUE(fs::exists(sandbox));
  EXPECT_EQ(snapshot(p.pack).size(), 6u);  // the pack's own four files and two folders
}

// The journal is renamed into place whole, so an empty one is damage: the
// renames may have run. It is never read as "nothing changed": the files its
// temporaries stand beside are named, and the sweep then takes them.
TEST(PackChange, emptyJournal_isAnUnknownStateNamingTheFilesItCouldHaveHeld) {
  Pack p;
  std::ofstream(p.pack / ".b.qz1.zvtmp.Abc123", std::ios::binary) << "new b\r\n";
  std::ofstream(p.pack / "Images" / "Recap" / ".y.jpg.zvtmp.Abc124", std::ios::binary) << "pic";
  const auto before = snapshot(p.pack);
  std::ofstream(p.pack / kChangeJournalName, std::ios::binary).flush();
  const ChangeRecovery r = recoverInterruptedChange(p.pack);
  EXPECT_EQ(r.status.error(),
            "An interrupted save of this Data Pack could not be completed: the record of its "
            "changes is empty or cannot be read, so which of its files it had already written "
            "cannot be told. The Data Pack has been left as it stands; please check its files."
            "\r\nIt may have changed: Images\\Recap\\y.jpg, b.qz1.");
  EXPECT_EQ(r.status.error().find("No file"), std::string::npos);
  EXPECT_FALSE(r.kept);
  EXPECT_EQ(snapshot(p.pack), before);
  removeLeftoverTemporaries(p.pack, 3);
  EXPECT_EQ(snapshot(p.pack).size(), before.size() - 2);
}

// A folder sync that fails before the renames is a failed write: the commit
// reports it and keeps the journal, so the change is carried out again rather
// than taken as lasting. A one-file save's sync comes after its rename: made,
// and said to be perhaps not lasting.
TEST(PackChange, failedFolderSync_isReportedAsAFailedWrite) {
  {
    TempDir dir;
    FolderSyncFault fails([](const fs::path&) { return true; });
    const SaveResult s = saveLines(dir.path() / "a.qz1", {"a"});
    ASSERT_TRUE(s.made());
    EXPECT_FALSE(s.clean());
    EXPECT_EQ(s.error().find("The folder '"), 0u) << s.error();
    EXPECT_NE(s.error().find("The file 'a.qz1' has been written, but the change may not last a "
                             "power loss; please open the Data Pack again to check it."),
              std::string::npos)
        << s.error();
    EXPECT_EQ(readBytes(dir.path() / "a.qz1"), "a\r\n");
  }
  Pack p;
  PackChange change(p.pack);
  ASSERT_TRUE(p.change(change));
  {
    int synced = 0;  // the first sync comes before the journal, the second after the renames
    FolderSyncFault fails([&](const fs::path& dir) {
      return dir == p.pack / "Images" / "Recap" && ++synced == 2;
    });
    EXPECT_FALSE(change.commit());
  }
  EXPECT_TRUE(change.made());
  EXPECT_TRUE(recoverInterruptedChange(p.pack).completed);
}

// The pack folder's sync after the journal's removal fails: every file is new
// and the journal gone, so the change is made, only not sure to last.
TEST(PackChange, failedLastFolderSync_isMadeButMayNotLastAPowerLoss) {
  Pack p;
  PackChange change(p.pack);
  ASSERT_TRUE(p.change(change));
  const auto after = [&] {
    Pack whole;
    PackChange done(whole.pack);
    EXPECT_TRUE(whole.change(done));
    EXPECT_TRUE(done.commit());
    return snapshot(whole.pack);
  }();
  {
    bool journalSeen = false;
    FolderSyncFault fails([&](const fs::path& dir) {
      if (fs::exists(p.pack / kChangeJournalName)) journalSeen = true;
      return journalSeen && dir == p.pack && !fs::exists(p.pack / kChangeJournalName);
    });
    EXPECT_FALSE(change.commit());
  }
  EXPECT_TRUE(change.made());
  const std::string report = change.failureReport();
  EXPECT_EQ(report.find("The folder '"), 0u) << report;
  EXPECT_NE(report.find("Every file has been written: a.qz1, b.qz1, c.qz1; deleted: gone.qz1, "
                        "Images\\Recap\\x.jpg, but the change may not last a power loss"),
            std::string::npos)
      << report;
  EXPECT_EQ(report.find("No file has been changed"), std::string::npos) << report;
  EXPECT_EQ(snapshot(p.pack), after);
  EXPECT_FALSE(recoverInterruptedChange(p.pack).completed);
}

// Start-up takes "Data Packs" in any letter case, so the journal's rule does
// too: a read finishes the pending change first, and a single-file save is
// made after it, never undone by it.
TEST(PackChange, dataPacksInSmallLetters_readsAndSavesFinishThePendingChangeFirst) {
  for (const bool save : {false, true}) {
    SCOPED_TRACE(save ? "save" : "read");
    TempDir dir;
    const fs::path pack = dir.path() / "data packs" / "P";
    fs::create_directories(pack);
    ASSERT_TRUE(saveLines(pack / "a.qz1", {"old a"}));
    ASSERT_TRUE(saveLines(pack / "b.qz1", {"old b"}));
    {
      PackChange change(pack);
      ASSERT_TRUE(saveLines(pack / "a.qz1", {"new a"}));
      ASSERT_TRUE(saveLines(pack / "b.qz1", {"new b"}));
      StepHook failSecondRename([](int step) { return step == 4; });
      ASSERT_FALSE(change.commit());
      ASSERT_TRUE(change.made());
    }
    ASSERT_EQ(rawBytes(pack / "b.qz1"), "old b\r\n");
    EXPECT_EQ(packFolderOf(pack / "b.qz1"), pack);
    EXPECT_EQ(packFolderOf(dir.path() / "DATA PACKS" / "Q" / "Images" / "x.jpg"), dir.path() / "DATA PACKS" / "Q");
    if (save) {
      ASSERT_TRUE(saveLines(pack / "b.qz1", {"mine"}));
      EXPECT_FALSE(recoverInterruptedChange(pack).completed);
      EXPECT_EQ(rawBytes(pack / "b.qz1"), "mine\r\n");
    } else {
      EXPECT_EQ(readLines(pack / "b.qz1"), Lines{"new b"});
    }
    EXPECT_FALSE(fs::exists(pack / kChangeJournalName));
  }
}

// No save writes or deletes a folder, so a journal naming one (a write over
// it, or its delete) can never be carried out: it is taken as damaged and
// dropped, never kept to lock the pack for good.
TEST(PackChange, journalNamingAFolder_isDamagedAndDroppedNeverALock) {
  for (const bool deleted : {false, true}) {
    SCOPED_TRACE(deleted ? "D Images" : "W Images");
    Pack p;
    const std::string bytes = "new\r\n";
    JournalEntry entry{p.pack / "Images", {}, 0, 0};
    if (!deleted) {
      entry.temporary = p.pack / ".Images.zvtmp.AbC123";
      std::ofstream(entry.temporary, std::ios::binary) << bytes;
      entry.length = bytes.size();
      entry.sum = journalChecksum(bytes);
    }
    std::ofstream(p.pack / kChangeJournalName, std::ios::binary) << changeJournalText({entry}, p.pack);
    auto before = snapshot(p.pack);
    before.erase(kChangeJournalName);
    before.erase(".Images.zvtmp.AbC123");

    const ChangeRecovery r = recoverInterruptedChange(p.pack);
    ASSERT_FALSE(r.status);
    EXPECT_FALSE(r.kept);
    EXPECT_NE(r.status.error().find("the record of its changes is damaged"), std::string::npos) << r.status.error();
    EXPECT_NE(r.status.error().find("): Images."), std::string::npos) << r.status.error();
    EXPECT_EQ(r.status.error().find("tried again"), std::string::npos) << r.status.error();
    EXPECT_EQ(snapshot(p.pack), before);
    // The pack reads and saves again.
    EXPECT_TRUE(finishPendingChange(p.pack));
    EXPECT_EQ(readLines(p.pack / "a.qz1"), Lines{"old a"});
    EXPECT_TRUE(saveLines(p.pack / "a.qz1", {"later"}));
  }
}

// A journal naming thousands of files is reported by the first twenty and
// how many more, so its box fits the screen.
TEST(PackChange, journalNamingManyFiles_messageListsTwentyAndHowManyMore) {
  Pack p;
  std::vector<JournalEntry> entries;
  for (int i = 0; i < 20000; ++i) entries.push_back({p.pack / ("f" + std::to_string(100000 + i) + ".qz1"), {}, 0, 0});
  entries.push_back({p.pack / "Images", {}, 0, 0});
  std::ofstream(p.pack / kChangeJournalName, std::ios::binary) << changeJournalText(entries, p.pack);
  const ChangeRecovery r = recoverInterruptedChange(p.pack);
  ASSERT_FALSE(r.status);
  EXPECT_NE(r.status.error().find("Already saved: f100000.qz1, f100001.qz1, "), std::string::npos);
  EXPECT_NE(r.status.error().find("f100019.qz1 and 19980 more."), std::string::npos) << r.status.error();
  EXPECT_EQ(r.status.error().find("f100020.qz1"), std::string::npos);
  EXPECT_LT(r.status.error().size(), 2000u);
  const std::string completed = interruptedSaveMessage(r.files);
  EXPECT_EQ(completed.find("f100020.qz1"), std::string::npos);
  EXPECT_NE(completed.find("f100019.qz1 and 19981 more."), std::string::npos) << completed;
}

// A journal the system will not let go (an immutable file) is named with its
// own error, in one true sentence: every file is in place, and the pack reads.
TEST(PackChange, journalThatCannotBeDeleted_namesItsRealErrorInOneTrueSentence) {
  {
    Pack p;
    {
      PackChange change(p.pack);
      ASSERT_TRUE(p.change(change));
      StepHook keepJournal([](int step) { return step == 9; });  // the journal's removal
      ASSERT_FALSE(change.commit());
    }
    ASSERT_TRUE(fs::exists(p.pack / kChangeJournalName));
    UnreplaceablePaths immutable(named(kChangeJournalName));
    const ChangeRecovery r = recoverInterruptedChange(p.pack);
    ASSERT_FALSE(r.status);
    EXPECT_TRUE(r.completed);
    EXPECT_FALSE(r.kept);
    EXPECT_NE(r.status.error().find("(" + std::string(std::strerror(EPERM)) + ")"), std::string::npos) << r.status.error();
    EXPECT_EQ(r.status.error().find(std::strerror(EIO)), std::string::npos) << r.status.error();
    EXPECT_EQ(r.status.error().find("could not be finished"), std::string::npos) << r.status.error();
    EXPECT_EQ(r.status.error().find("could not be completed"), std::string::npos) << r.status.error();
    // The change is made: reads see it, and say nothing false about it.
    EXPECT_TRUE(finishPendingChange(p.pack));
    EXPECT_EQ(readLines(p.pack / "c.qz1"), Lines{"new c"});
  }
  {
    Pack p;
    std::ofstream(p.pack / kChangeJournalName, std::ios::binary).flush();
    UnreplaceablePaths immutable(named(kChangeJournalName));
    const ChangeRecovery r = recoverInterruptedChange(p.pack);
    EXPECT_EQ(r.status.error(), "The file '" + std::string(kChangeJournalName) + "' could not be deleted (" +
                                    std::strerror(EPERM) + ").");
  }
}

// The sweep keeps a leftover folder whose contents are read-only, as it keeps
// a read-only file: the mode bits decide, so it holds for the superuser.
TEST(PackChange, sweepKeepsALeftoverFolderWhoseContentsAreReadOnly) {
  Pack p;
  const fs::path lockedFile = p.pack / ".d.qz1.zvtmp.Dir002";
  const fs::path lockedFolder = p.pack / ".e.qz1.zvtmp.Dir003";
  const fs::path free = p.pack / ".f.qz1.zvtmp.Dir004";
  for (const fs::path& dir : {lockedFile, lockedFolder, free}) {
    fs::create_directories(dir / "inner");
    std::ofstream(dir / "inner" / "x.qz1") << "x";
  }
  fs::permissions(lockedFile / "inner" / "x.qz1", fs::perms::owner_write, fs::perm_options::remove);
  fs::permissions(lockedFolder / "inner", fs::perms::owner_write, fs::perm_options::remove);
  removeLeftoverTemporaries(p.pack, 3);
  fs::permissions(lockedFolder / "inner", fs::perms::owner_write, fs::perm_options::add);
  EXPECT_TRUE(fs::exists(lockedFile / "inner" / "x.qz1"));
  EXPECT_TRUE(fs::exists(lockedFolder / "inner" / "x.qz1"));
  EXPECT_FALSE(fs::exists(free));
}

// A completed recovery whose record stays (the journal cannot become the
// finished mark, a folder holds the mark's name, or the mark cannot go) is told
// once, naming the record as what it is; every later read meets the record
// again and tells nothing.
TEST(PackChange, recoveryWhoseRecordStays_isToldOnceNamingTheRecord) {
  struct Case {
    const char* name;
    std::function<std::shared_ptr<void>(const fs::path& pack)> arrange;
    std::string told;
  };
  const Case cases[] = {
      {"immutable journal",
       [](const fs::path&) { return std::make_shared<UnreplaceablePaths>(named(kChangeJournalName)); },
       "its record '.save.zvtmp.JOURNL' in the Data Pack's folder could not be deleted (" +
           std::string(std::strerror(EPERM)) + ")"},
      {"folder in the mark's place",
       [](const fs::path& pack) {
         fs::create_directories(pack / kChangeFinishedName / "inner");
         return std::shared_ptr<void>();
       },
       "a folder named '.save.zvdone' stands in the Data Pack's folder where the Editor keeps the "
       "record of a save, so its record '.save.zvtmp.JOURNL' could not be deleted. Saves of several "
       "files of this Data Pack may fail until that folder is deleted."},
      {"mark cannot be deleted",
       [](const fs::path&) { return std::make_shared<FailingPaths>(named(kChangeFinishedName)); },
       "Its record '.save.zvdone' in the Data Pack's folder could not be deleted (" +
           std::string(std::strerror(EIO)) + ")"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Interrupted i;
    takeRecoveryNotes();
    forgetToldRecoveries();  // as an open does
    {
      const auto fault = c.arrange(i.pack);
      const ChangeRecovery r = recoverInterruptedChange(i.pack);
      EXPECT_TRUE(r.completed);
      EXPECT_FALSE(r.toldBefore);
      ASSERT_FALSE(r.status);
      EXPECT_NE(r.status.error().find(c.told), std::string::npos) << r.status.error();
      EXPECT_EQ(r.status.error().find(std::strerror(EISDIR)), std::string::npos) << r.status.error();
      for (int read = 0; read < 3; ++read) EXPECT_EQ(readLines(i.pack / "c.qz1"), Lines{"new c"});
      EXPECT_TRUE(recoverInterruptedChange(i.pack).toldBefore);
    }
    // With the fault gone, a read removes the record: still nothing more is told.
    EXPECT_EQ(readLines(i.pack / "b.qz1"), Lines{"new b"});
    const Messages notes = takeRecoveryNotes();
    EXPECT_TRUE(notes.empty()) << notes.front().text;
  }
}

// A damaged journal that cannot be removed keeps the pack shut: the message
// names the record, its error and the way out.
TEST(PackChange, damagedJournalThatCannotBeRemoved_isNamedWithTheWayOut) {
  Interrupted i;
  std::ofstream(i.pack / kChangeJournalName, std::ios::binary | std::ios::trunc)
      << i.journal.substr(0, i.journal.size() - 3);
  UnreplaceablePaths immutable(named(kChangeJournalName));
  const ChangeRecovery r = recoverInterruptedChange(i.pack);
  ASSERT_FALSE(r.status);
  EXPECT_TRUE(r.kept);
  EXPECT_NE(r.status.error().find("the record of its changes is damaged"), std::string::npos) << r.status.error();
  EXPECT_NE(r.status.error().find("Its record '.save.zvtmp.JOURNL' in the Data Pack's folder could not be "
                                  "deleted (" + std::string(std::strerror(EPERM)) +
                                  "): please delete that file, then open the Data Pack again."),
            std::string::npos)
      << r.status.error();
  EXPECT_TRUE(fs::exists(i.pack / kChangeJournalName));
}

// A journal entry whose target is a pipe is damage, called a pipe.
TEST(PackChange, journalNamingAPipe_callsItAPipe) {
  Pack p;
  ASSERT_EQ(::mkfifo((p.pack / "pipe.qz1").c_str(), 0600), 0);
  std::ofstream(p.pack / kChangeJournalName, std::ios::binary)
      << changeJournalText({{p.pack / "pipe.qz1", {}, 0, 0}}, p.pack);
  const ChangeRecovery r = recoverInterruptedChange(p.pack);
  ASSERT_FALSE(r.status);
  EXPECT_NE(r.status.error().find("is damaged (it names a pipe, which no save changes)"), std::string::npos)
      << r.status.error();
  EXPECT_TRUE(fs::exists(p.pack / "pipe.qz1"));
}

// A finished mark whose files do not hold what it names (forged, or never a
// journal of this pack) is no completed save: it goes, and is not told.
TEST(PackChange, forgedFinishedMark_isNotToldAsACompletedSave) {
  for (const bool whole : {true, false}) {
    SCOPED_TRACE(whole ? "whole" : "cut");
    Pack p;
    const std::string bytes = "never written\r\n";
    std::string text = changeJournalText(
        {{p.pack / "a.qz1", p.pack / ".a.qz1.zvtmp.AbC123", bytes.size(), journalChecksum(bytes)},
         {p.pack / "zz.qz1", {}, 0, 0}},
        p.pack);
    if (!whole) text.resize(text.size() - 2);
    std::ofstream(p.pack / kChangeFinishedName, std::ios::binary) << text;
    takeRecoveryNotes();
    const ChangeRecovery r = recoverInterruptedChange(p.pack);
    EXPECT_TRUE(r.status);
    EXPECT_FALSE(r.completed);
    EXPECT_FALSE(fs::exists(p.pack / kChangeFinishedName));
    EXPECT_EQ(readLines(p.pack / "a.qz1"), Lines{"old a"});
    EXPECT_TRUE(takeRecoveryNotes().empty());
  }
}

// A forged journal or finished mark of 16 MB of short entries names more
// files than any change holds: judged damaged before its entries are built,
// within an address space of what the process holds plus 5 times its size.
TEST(PackChange, forgedJournalOfShortEntries_isDamagedWithinMemory) {
  if (underAddressSanitizer())
    GTEST_SKIP() << "the address sanitizer's shadow memory needs more address space than the limit";
  constexpr std::size_t kSize = std::size_t{16} << 20;
  for (const char* record : {kChangeJournalName, kChangeFinishedName}) {
    SCOPED_TRACE(record);
    Pack p;
    {
      std::string text = "zv-change 2\n";
      text.reserve(kSize);
      while (text.size() + 16 < kSize) text += "D\ta.qz1\n";
      std::ofstream(p.pack / record, std::ios::binary) << text;
    }
    const auto recoverWithinLimit = [&] {
      limitAddressSpace(5 * std::uint64_t{kSize});
      const ChangeRecovery r = recoverInterruptedChange(p.pack);
      const bool damaged = !r.status && r.status.error().find("is damaged") != std::string::npos;
      const bool untold = r.status && !r.completed;
      const bool gone = !fs::exists(p.pack / record);
      const bool asJournal = std::string(record) == kChangeJournalName;
      std::_Exit(gone && (asJournal ? damaged : untold) && readLines(p.pack / "a.qz1") == Lines{"old a"} ? 0 : 1);
    };
    EXPECT_EXIT(recoverWithinLimit(), ::testing::ExitedWithCode(0), "");
  }
}

}  // namespace
}  // namespace editor
