/*
 * Tests for saving the roster. saveRoster runs the check, refuses rename chains and swaps, and
 * reads every file a rename touches before it writes any of them, carrying renames into
 * promotions, titles, feuds and alter egos. SaveFixture builds a pack whose other files name one
 * wrestler, so a rename of roster[0] shows up in each kind of file. Its callback for a refused
 * wrestlers file counts calls and always declines. Every failing outcome is checked against
 * allFiles to prove no byte changed.
 */
#include "roster/roster_save.h"

#include <gmock/gmock.h>

#include "common/text_file.h"
#include "pack/wrestlers_file.h"
#include "support/fake_random.h"
#include "support/pack_builder.h"
#include "support/read_only.h"
#include "support/temp_dir.h"
#include "support/wrestler_builder.h"

namespace editor {
namespace {
namespace fs = std::filesystem;

using Outcome = RosterSaveResult::Outcome;

// A pack whose other files name "Old" (or another name): a singles title, a
// tag title, the owner's line, a tag feud and an alter-ego record.
struct SaveFixture {
  TempDir dir;
  fs::path game = makeGameFolder(dir.path());
  PackBuilder pack{game, "Test Pack"};
  PackModel model;
  CheckState checks;
  OverviewStatus overview;
  FakeRandom random;
  // Counts how many times saveRoster asked about replacing a refused wrestlers file.
  int refusedAsked = 0;

  explicit SaveFixture(const std::string& old = "Old") {
    pack.imagesTree();
    model.gameFolder = game;
    model.identity.DataPackName = pack.name();
    setTestStartDate(model.identity);
    model.roster = validRoster({old, "Kid", "Manager Man"});
    // roster[1] is managed by roster[0], so a rename must also reach its ManagerName.
    model.roster[1].ManagerName = old;
    pack.wrestlers(model.roster);

    Lines fed = samplePromotionLines("ABC");
    // Index 7 of the promotion lines holds the wrestler's name, and it is the only line the rename
    // tests expect to change there.
    fed[7] = old;
    pack.promotion("abc.fed", fed);
    TitleRecord single = sampleTitle("ABC", "World");
    single.TitleChampionText = single.TitleChampion1 = single.TitleHistoryText = old;
    TitleRecord tag = sampleTitle("ABC", "Tag");
    tag.TitleTags = "<TYP=TAG>";
    // The tag title names the wrestler inside joined text as well as on its own, so a rename must
    // reach text that holds more than the name.
    tag.TitleChampionText = tag.TitleHistoryText = old + " & Kid";
    tag.TitleChampion1 = old;
    tag.TitleChampion2 = "Kid";
    pack.titles("abc", {single, tag});
    PreGameFeudRecord feud = sampleFeud(old, "Kid");
    feud.FeudType = "Tag Team";
    feud.FeudSideAName = old + " & Kid";
    pack.feuds("abc", {feud});
    model.AlterEgos = {old, "The Mask", "-", "-"};
    pack.alterEgos(model.AlterEgos);
    model.fedTable.resize(1);
    model.fedTable[0].ListOfFedFiles = "abc.fed";
    model.fedTable[0].ListOfFedInitials = "ABC";
  }

  RosterSaveResult save() {
    // Answering the refused-file question: the lambda counts the call and says no.
    return saveRoster(model, checks, overview, random, [this] {
      ++refusedAsked;
      return false;
    });
  }
  std::optional<std::string> bytes(const std::string& name) {
    return readBytes(pack.folder() / name);
  }
  // The four files that name the wrestler come first and the wrestlers file last. Tests compare
  // whole vectors of these, and one test relies on the wrestlers file being last.
  std::vector<std::optional<std::string>> allFiles() {
    return {bytes("abc.fed"), bytes("abc.titles"), bytes("abc-feuds.qz1"), bytes("alteregos.qz1"),
            bytes(kWrestlersFileName)};
  }
};

TEST(SaveRoster, carriesARenameIntoEveryFileKind) {
  SaveFixture f;
  const auto before = f.allFiles();
  f.model.roster[0].NormalName = "New";
  const RosterSaveResult result = f.save();
  ASSERT_EQ(result.outcome, Outcome::Saved) << result.failure << result.report;

  const Lines fed = *readLines(f.pack.folder() / "abc.fed");
  Lines expectedFed = samplePromotionLines("ABC");
  expectedFed[7] = "New";
  EXPECT_EQ(fed, expectedFed);

  const Lines titles = *readLines(f.pack.folder() / "abc.titles");
  // In the 40-line titles file, 6, 7 and 15 hold the single title's champion text, first champion
  // and history; 26, 27 and 35 hold the same for the tag title.
  ASSERT_EQ(titles.size(), 40u);
  EXPECT_EQ(titles[6] + "|" + titles[7] + "|" + titles[15], "New|New|New");
  EXPECT_EQ(titles[26] + "|" + titles[27] + "|" + titles[35], "New & Kid|New|New & Kid");

  const Lines feuds = *readLines(f.pack.folder() / "abc-feuds.qz1");
  EXPECT_EQ(feuds[6] + "|" + feuds[10], "New|New & Kid");
  EXPECT_EQ(*f.bytes("alteregos.qz1"), "New\r\nThe Mask\r\n-\r\n-\r\n");

  ASSERT_TRUE(f.model.roster.size() == 3);
  // After saving, OriginalName takes the new name, so a second save sees no rename left to carry.
  EXPECT_EQ(f.model.roster[0].OriginalName, "New");
  EXPECT_EQ(f.model.roster[1].ManagerName, "New");  // the managed wrestler follows
  EXPECT_EQ(f.overview.WrestlersInfo2, checkedStatus(false));
  EXPECT_EQ(f.overview.WrestlersInfo.caption, "03 Wrestlers\r\n\r\nMinimum: 20");
  const auto reread = WrestlersFileRead(PackPath::fromDisk(f.pack.folder()), false);
  EXPECT_EQ(reread.roster[1].ManagerName, "New");

  // Saving again carries nothing more and changes no byte.
  const auto after = f.allFiles();
  EXPECT_NE(after, before);
  ASSERT_EQ(f.save().outcome, Outcome::Saved);
  EXPECT_EQ(f.allFiles(), after);
}

// The check stores the name trimmed; every other file must follow it, or the
// champion would name a wrestler the pack no longer has.
TEST(SaveRoster, aNameTheCheckTrimsIsCarriedAsStored) {
  // The check stores "Old " as "Old", so every other file holding "Old " is rewritten to "Old", as
  // though the wrestler had been renamed.
  SaveFixture f("Old ");
  const RosterSaveResult result = f.save();
  ASSERT_EQ(result.outcome, Outcome::Saved) << result.failure << result.report;
  EXPECT_EQ(readWrestlerRecords(*readLines(f.pack.folder() / kWrestlersFileName))[0].NormalName, "Old");
  EXPECT_EQ((*readLines(f.pack.folder() / "abc.fed"))[7], "Old");
  const Lines titles = *readLines(f.pack.folder() / "abc.titles");
  EXPECT_EQ(titles[6] + "|" + titles[7] + "|" + titles[15], "Old|Old|Old");
  EXPECT_EQ(titles[26] + "|" + titles[27], "Old & Kid|Old");
  const Lines feuds = *readLines(f.pack.folder() / "abc-feuds.qz1");
  EXPECT_EQ(feuds[6] + "|" + feuds[10], "Old|Old & Kid");
  EXPECT_EQ(*f.bytes("alteregos.qz1"), "Old\r\nThe Mask\r\n-\r\n-\r\n");
  EXPECT_EQ(f.model.roster[0].OriginalName, "Old");
  EXPECT_EQ(f.model.roster[1].ManagerName, "Old");
}

TEST(SaveRoster, withoutRenamesOnlyTheWrestlersFileChanges) {
  SaveFixture f;
  const auto before = f.allFiles();
  f.model.roster[2].DrawValue = "77";
  ASSERT_EQ(f.save().outcome, Outcome::Saved);
  const auto after = f.allFiles();
  // Changing a field other than the name rewrites only the wrestlers file, the last entry of
  // allFiles.
  for (std::size_t i = 0; i + 1 < after.size(); ++i) EXPECT_EQ(after[i], before[i]) << i;
  EXPECT_NE(after.back(), before.back());
}

TEST(SaveRoster, errorsWriteNothingAndKeepTheHeldManager) {
  SaveFixture f;
  const auto before = f.allFiles();
  f.model.roster[0].NormalName = "New";
  // An empty name fails the check: the outcome is Errors, the report starts with the heading, the
  // status is marked, and no file is written.
  f.model.roster[2].NormalName = "";  // an error of the check
  const RosterSaveResult failed = f.save();
  EXPECT_EQ(failed.outcome, Outcome::Errors);
  EXPECT_THAT(failed.report, ::testing::StartsWith(kErrorsHeading));
  EXPECT_EQ(f.overview.WrestlersInfo2, checkedStatus(true));
  EXPECT_EQ(f.allFiles(), before);
  // ManagerName already follows the rename in the model, while OriginalName stays "Old", so the
  // next good save still carries "Old" to "New" everywhere.
  EXPECT_EQ(f.model.roster[1].ManagerName, "New");
  EXPECT_EQ(f.model.roster[0].OriginalName, "Old");

  f.model.roster[2].NormalName = "Manager Man";
  ASSERT_EQ(f.save().outcome, Outcome::Saved);
  EXPECT_EQ(WrestlersFileRead(PackPath::fromDisk(f.pack.folder()), false).roster[1].ManagerName, "New");
  EXPECT_EQ(readLines(f.pack.folder() / "abc.fed")->at(7), "New");
}

TEST(SaveRoster, chainsAndSwapsAreRefusedBeforeAnything) {
  SaveFixture f;
  const auto before = f.allFiles();
  // Renaming Old to Kid while Kid becomes Kid Junior is a chain. It is refused with a message
  // naming Kid before the check runs, so the status stays empty.
  f.model.roster[0].NormalName = "Kid";         // Old -> Kid
  f.model.roster[1].NormalName = "Kid Junior";  // Kid -> Kid Junior
  const RosterSaveResult result = f.save();
  EXPECT_EQ(result.outcome, Outcome::Conflict);
  EXPECT_THAT(result.conflictMessage, ::testing::HasSubstr("Kid"));
  EXPECT_EQ(f.allFiles(), before);
  EXPECT_EQ(f.overview.WrestlersInfo2, StatusLabel{});
}

TEST(SaveRoster, aNewWrestlerMayTakeARenamedOnesOldName) {
  SaveFixture f;
  f.model.roster[0].NormalName = "New";
  // The pushed "Old" is new since the load, so "Old" is still renamed to "New" in the files and in
  // ManagerName.
  f.model.roster.push_back(validWrestler("Old"));  // new since the load
  ASSERT_EQ(f.save().outcome, Outcome::Saved);
  EXPECT_EQ(readLines(f.pack.folder() / "abc.fed")->at(7), "New");
  EXPECT_EQ(f.model.roster[1].ManagerName, "New");
}

TEST(SaveRoster, anUnreadableFileStopsItBeforeAnyWrite) {
  SaveFixture f;
  fs::remove(f.pack.folder() / "abc-feuds.qz1");
  // A folder in place of the feuds file makes reading it fail. The save names that file and stops
  // before any write, keeping OriginalName.
  f.pack.subfolder("abc-feuds.qz1");
  const auto before = f.allFiles();
  f.model.roster[0].NormalName = "New";
  const RosterSaveResult result = f.save();
  EXPECT_EQ(result.outcome, Outcome::WriteFailed);
  EXPECT_THAT(result.failure, ::testing::HasSubstr("abc-feuds.qz1"));
  EXPECT_EQ(f.allFiles(), before);
  EXPECT_EQ(f.model.roster[0].OriginalName, "Old");
}

TEST(SaveRoster, aFailedWriteIsNamedAndALaterSaveFinishesTheJob) {
  SaveFixture f;
  f.model.roster[0].NormalName = "New";
  const auto before = f.allFiles();
  {
    ReadOnlyFolder locked(f.pack.folder());
    // Where the folder cannot be locked, the test is skipped rather than passed.
    if (!locked.active()) GTEST_SKIP() << "the folder cannot be made read-only here";
    const RosterSaveResult failed = f.save();
    EXPECT_EQ(failed.outcome, Outcome::WriteFailed);
    EXPECT_THAT(failed.failure, ::testing::HasSubstr("abc"));
    EXPECT_EQ(f.allFiles(), before);
    EXPECT_EQ(f.model.roster[0].OriginalName, "Old");
  }
  // Once the locked scope has ended, the same model saves, and every file gets the rename that
  // failed before.
  ASSERT_EQ(f.save().outcome, Outcome::Saved);
  EXPECT_EQ(readLines(f.pack.folder() / "abc.titles")->at(6), "New");
  EXPECT_EQ(readLines(f.pack.folder() / "abc.fed")->at(7), "New");
  EXPECT_EQ(WrestlersFileRead(PackPath::fromDisk(f.pack.folder()), false).roster[0].NormalName, "New");
}

TEST(SaveRoster, aRefusedFileIsReplacedOnlyWhenTheUserAgrees) {
  SaveFixture f;
  f.model.wrestlersFileRefused = true;
  const auto before = f.allFiles();
  // With the file marked refused, the callback is asked once, and its answer of no gives Declined
  // with nothing written.
  EXPECT_EQ(f.save().outcome, Outcome::Declined);
  EXPECT_EQ(f.refusedAsked, 1);
  EXPECT_EQ(f.allFiles(), before);
}

}  // namespace
}  // namespace editor
