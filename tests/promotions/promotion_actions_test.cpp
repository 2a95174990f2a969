/*
 * Tests the promotion overview's Open, Save, Delete and Back against a fixture pack, mostly by
 * comparing file bytes before and after. PromotionActionsTest wraps the open and the save. Its
 * save hook counts how often the Save asks whether to replace a refused wrestlers file and answers
 * as told. PromotionSaveTest opens ABC in its constructor. RenameSaveTest adds a venues file and
 * another promotion list, then renames ABC to QRS before each test. DeletePack builds recap
 * pictures and title histories for the delete tests, with a counter for the picture question.
 * Failed or refused actions are checked to leave every compared file unchanged.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

#include "common/file_faults.h"
#include "common/text_file.h"
#include "promotions/initials_change.h"
#include "promotions/promotion_delete.h"
#include "promotions/promotion_open.h"
#include "promotions/promotion_save.h"
#include "pack/promrel_file.h"
#include "relationships_feuds/relationships_editor.h"
#include "pack/wrestlers_file.h"
#include "support/pack_builder.h"
#include "support/promotion_fixture.h"

namespace editor {
namespace {

namespace fs = std::filesystem;
namespace L = fed_line;
using ::testing::HasSubstr;
using Outcome = PromotionOpenResult::Outcome;
using SaveOutcome = PromotionSaveResult::Outcome;

// A file that cannot be read yields "<missing>", so a deleted file never compares equal to an
// empty one.
std::string bytesOf(const fs::path& path) { return readBytes(path).value_or("<missing>"); }

// Replaces a file by a folder holding a file: neither reading, nor replacing,
// nor deleting it succeeds, also for the superuser.
void blockFile(const fs::path& path) {
  // The path becomes a non-empty folder; a plain remove of it fails too, as does opening it as a
  // file.
  fs::remove(path);
  fs::create_directories(path / "inside");
  std::ofstream(path / "inside" / "x.txt") << "x";
}

class PromotionActionsTest : public ::testing::Test {
 protected:
  // Each test starts with no promotion open.
  PromotionActionsTest() { f.model.openPromotion.clear(); }
  fs::path pack() const { return f.pack(); }
  PromotionOpenResult open(const std::string& text) {
    // The list open takes the initials as typed, so an empty or unknown text reaches the open
    // unchanged.
    return openPromotionFromList(f.model, f.checks, state, text);
  }
  PromotionSaveResult save(bool replaceRefused = false) {
    ++saves;
    // The callback is the Save's question about replacing a refused wrestlers file. It counts each
    // ask in asked and returns the test's answer.
    return savePromotion(f.model, f.checks, state, [&] {
      ++asked;
      return replaceRefused;
    });
  }
  PromotionFixture f;
  PromotionOverviewState state;
  int saves = 0;
  int asked = 0;
};

// ---- Open ---------------------------------------------------------------------

TEST_F(PromotionActionsTest, openClean_showsCheckCaptionsAndDivisions) {
  // The divisions are edited in a valid promotion file before it is written into the pack.
  Lines file = validFedFile("ABC");
  file[fedIdx(L::divisionLine(1))] = "Cruisers";
  file[fedIdx(L::divisionLine(2))] = "";
  file[fedIdx(L::divisionLine(4))] = "Women";
  PackBuilder(f.model.gameFolder, "Test Pack").promotion("abc.fed", file);
  // The Divisions section, Delete and Search are disabled first, so the open is shown to enable
  // them again.
  state[Section::LblDivisions].enabled = false;
  state.deleteEnabled = state.searchEnabled = false;

  const PromotionOpenResult r = open("ABC");
  ASSERT_EQ(r.outcome, Outcome::Opened);
  EXPECT_EQ(f.model.openPromotion.row, 0u);
  EXPECT_EQ(f.model.openPromotion.PromEditing, "ABC");
  EXPECT_EQ(f.model.openPromotion.TitlesFile.size(), 2u);
  EXPECT_EQ(f.model.openPromotion.PGFeudsList.size(), 1u);
  EXPECT_EQ(state.heading, "Promotion Overview (ABC)");
  EXPECT_EQ(state[Section::LblDivisions].caption, "Divisions (2)");
  EXPECT_EQ(state[Section::LblChampionships].caption, "Championships (2)");
  EXPECT_EQ(state[Section::LblGenDetails].caption, "General Details");
  EXPECT_EQ(state[Section::LblPGTitleHistories].caption, "Pre-Game Title Histories");
  // A clean open leaves every section Green and enabled.
  for (const SectionButtonState& s : state.sections) {
    EXPECT_EQ(s.status, FedSectionStatus::Green) << s.caption;
    EXPECT_TRUE(s.enabled) << s.caption;
  }
  EXPECT_TRUE(state.deleteEnabled);
  EXPECT_TRUE(state.searchEnabled);
  EXPECT_FALSE(r.check.errorLog.show);
}

TEST_F(PromotionActionsTest, openWithErrors_opensRedWithTheReport) {
  Lines file = validFedFile("ABC");
  // A blank description fails the General Details check only, so that section goes Red while
  // Weekly Shows stays Green.
  file[fedIdx(L::FedDescription)] = "";
  PackBuilder(f.model.gameFolder, "Test Pack").promotion("abc.fed", file);
  const PromotionOpenResult r = open("ABC");
  ASSERT_EQ(r.outcome, Outcome::Opened);
  EXPECT_EQ(state[Section::LblGenDetails].status, FedSectionStatus::Red);
  EXPECT_EQ(state[Section::LblWeeklyShows].status, FedSectionStatus::Green);
  EXPECT_TRUE(r.check.errorLog.show);
  // With errors, the error log offers Next, which is in contrast to the Close Window of a refused
  // open.
  EXPECT_EQ(r.check.errorLog.button, "Next");
  EXPECT_THAT(r.check.errorLog.text, HasSubstr("Promotion Description cannot be blank."));
}

TEST_F(PromotionActionsTest, openRefused_wrongLengthNamesTheFileAndWritesNothing) {
  struct Case {
    const char* name;
    std::function<void(PromotionFixture&)> arrange;
    std::string file;
  };
  // Each case arranges a fresh fixture. Two cases write an abc.fed of a line count the open
  // refuses. The third gives the second table row the initials ABC as well, and the open then
  // reports xyz.fed as the file of wrong length.
  const std::vector<Case> cases = {
      {"163 lines", [](PromotionFixture& x) { PackBuilder(x.model.gameFolder, "Test Pack").file("abc.fed", Lines(163, "ABC")); }, "abc.fed"},
      {"165 lines", [](PromotionFixture& x) { PackBuilder(x.model.gameFolder, "Test Pack").file("abc.fed", Lines(165, "ABC")); }, "abc.fed"},
      {"equal initials", [](PromotionFixture& x) { x.model.fedTable[1].ListOfFedInitials = "ABC"; }, "xyz.fed"},
  };
  for (const Case& c : cases) {
    PromotionFixture x;
    c.arrange(x);
    const std::string initials = c.file == "new.fed" ? "NEW" : "ABC";
    // The reported file's bytes are kept, to show that the refusal writes nothing into it.
    const std::string before = bytesOf(x.pack() / c.file);
    // A fresh overview state keeps its plain heading, since a refused open sets no promotion name
    // in it.
    PromotionOverviewState s;
    const PromotionOpenResult r = openPromotionFromList(x.model, x.checks, s, initials);
    EXPECT_EQ(r.outcome, Outcome::WrongLength) << c.name;
    EXPECT_EQ(r.warning, "There is a problem with the number of lines within the file '" + c.file +
                             "' and so it cannot be edited.")
        << c.name;
    EXPECT_EQ(r.check.errorLog.button, "Close Window") << c.name;
    EXPECT_EQ(bytesOf(x.pack() / c.file), before) << c.name;
    EXPECT_EQ(s.heading, "Promotion Overview") << c.name;
  }
}

// A promotion file deleted since the pack was opened is missing, and named with
// its promotion's initials; nothing is checked or written for it.
TEST_F(PromotionActionsTest, openMissingFile_isReportedMissingWithItsInitials) {
  // Only the promotion file is removed; its titles file stays in the pack.
  ASSERT_TRUE(fs::remove(pack() / "abc.fed"));
  const std::string titles = bytesOf(pack() / "abc.titles");
  const PromotionOpenResult r = open("ABC");
  EXPECT_EQ(r.outcome, Outcome::Unreadable);
  EXPECT_EQ(r.warning,
            "The file 'abc.fed' of the promotion ABC was not found, so the promotion cannot be edited.");
  // Nothing is checked for a missing file, so no error log is shown.
  EXPECT_FALSE(r.check.errorLog.show);
  EXPECT_EQ(bytesOf(pack() / "abc.fed"), "<missing>");
  EXPECT_EQ(bytesOf(pack() / "abc.titles"), titles);
}

TEST_F(PromotionActionsTest, openUnknownInitials_isRefusedAndChangesNothing) {
  // A different promotion is marked open first, to show that a refused open leaves it open.
  f.model.openPromotion.PromEditing = "XYZ";
  const std::string fed = bytesOf(pack() / "abc.fed");
  const PromotionOpenResult r = open("QQQ");
  EXPECT_EQ(r.outcome, Outcome::NoEntry);
  EXPECT_EQ(r.warning, "The promotion 'QQQ' has no entry in this Data Pack.");
  EXPECT_EQ(f.model.openPromotion.PromEditing, "XYZ");
  EXPECT_EQ(bytesOf(pack() / "abc.fed"), fed);
}

TEST_F(PromotionActionsTest, openUnreadable_namesTheFileAndChecksNothing) {
  f.model.openPromotion.PromEditing = "XYZ";
  // The titles file cannot be read, so the open stops before any check runs.
  blockFile(pack() / "abc.titles");
  const std::string fed = bytesOf(pack() / "abc.fed");
  const PromotionOpenResult r = open("ABC");
  EXPECT_EQ(r.outcome, Outcome::Unreadable);
  EXPECT_THAT(r.warning, HasSubstr("'abc.titles' could not be read"));
  EXPECT_EQ(f.model.openPromotion.PromEditing, "XYZ");  // the open promotion is untouched
  EXPECT_EQ(bytesOf(pack() / "abc.fed"), fed);
  // Empty initials are a no-op and not a refusal.
  EXPECT_EQ(open("").outcome, Outcome::Nothing);
}

// ---- Save ---------------------------------------------------------------------

class PromotionSaveTest : public PromotionActionsTest {
 protected:
  // Every Save test starts from ABC opened cleanly; the order of files in packBytes is relied on
  // by index below.
  PromotionSaveTest() { EXPECT_EQ(open("ABC").outcome, Outcome::Opened); }
  std::vector<std::string> packBytes() {
    std::vector<std::string> all;
    for (const char* name : {"abc.fed", "abc.titles", "abc-feuds.qz1", "promrel.qz1", "wrestlers.qz1"})
      all.push_back(bytesOf(pack() / name));
    return all;
  }
};

TEST_F(PromotionSaveTest, refusedWhileRedOrOnCheckErrors_writesNothing) {
  const auto before = packBytes();
  // An in-memory change alone, which a refused Save must not write.
  f.line(L::FedDescription) = "Changed in memory";
  state[Section::LblPreGameFeuds].status = FedSectionStatus::Red;
  // A Red section refuses the Save before any check runs.
  EXPECT_EQ(save().outcome, SaveOutcome::SectionRed);
  // Title histories and divisions are not tested.
  state[Section::LblPreGameFeuds].status = FedSectionStatus::Green;
  // A Red Divisions section does not block the Save. The blank long name then fails the check and
  // turns General Details Red.
  state[Section::LblDivisions].status = FedSectionStatus::Red;
  f.line(L::FedLongName) = "";
  const PromotionSaveResult r = save();
  EXPECT_EQ(r.outcome, SaveOutcome::CheckErrors);
  EXPECT_EQ(state[Section::LblGenDetails].status, FedSectionStatus::Red);
  EXPECT_EQ(packBytes(), before);
}

TEST_F(PromotionSaveTest, clean_writesEachFileWhole) {
  f.line(L::FedDescription) = "A new description";
  // An empty titles list is written as an empty file, whereas an empty feuds list deletes the
  // feuds file.
  f.model.openPromotion.TitlesFile.clear();
  f.model.openPromotion.PGFeudsList.clear();
  // A relationship between two other promotions is still written back with the rest.
  f.model.PromRelList.push_back(validPromRel("XYZ", "QQQ"));  // between two others
  const std::string wrestlers = bytesOf(pack() / "wrestlers.qz1");
  ASSERT_EQ(save().outcome, SaveOutcome::Saved);
  // With no refused wrestlers file, the Save never asks its question.
  EXPECT_EQ(asked, 0);
  EXPECT_EQ(bytesOf(pack() / "abc.fed"), joinLines(f.model.openPromotion.fedfile));
  EXPECT_THAT(bytesOf(pack() / "abc.fed"), HasSubstr("\r\nA new description\r\n"));
  EXPECT_EQ(bytesOf(pack() / "abc.titles"), "");
  EXPECT_FALSE(fs::exists(pack() / "abc-feuds.qz1"));
  EXPECT_EQ(bytesOf(pack() / "promrel.qz1"),
            joinLines(linesFromRecords(std::vector<PromRelRecord>{validPromRel("ABC", "XYZ"),
                                                                  validPromRel("XYZ", "QQQ")})));
  // The initials did not change, so the wrestlers file is not rewritten.
  EXPECT_EQ(bytesOf(pack() / "wrestlers.qz1"), wrestlers);  // no change of initials
  // The other promotion's file is rewritten or left with the same valid contents.
  EXPECT_EQ(bytesOf(pack() / "xyz.fed"), joinLines(validFedFile("XYZ")));
}

// The check's write-back joins the Save's change: each file is written into
// it once (a second write would throw away a synced temporary).
TEST_F(PromotionSaveTest, changed_writesEachFileOnce) {
  f.line(L::FedDescription) = "A new description";
  f.title(0).TitleName = "Renamed";
  std::map<std::string, int> writes;
  // The fault hook sees each file the Save writes and counts it by name. Returning false injects
  // no fault, so the writes proceed.
  setFileFault([&](const fs::path& p) {
    ++writes[p.filename().string()];
    return false;
  });
  const SaveOutcome outcome = save().outcome;
  // The hook is cleared before the first ASSERT, so a failed assertion cannot leave it set for
  // later tests.
  setFileFault({});
  ASSERT_EQ(outcome, SaveOutcome::Saved);
  EXPECT_EQ(writes["abc.fed"], 1);
  EXPECT_EQ(writes["abc.titles"], 1);
  EXPECT_EQ(writes["promrel.qz1"], 1);
  EXPECT_THAT(bytesOf(pack() / "abc.fed"), HasSubstr("\r\nA new description\r\n"));
  EXPECT_THAT(bytesOf(pack() / "abc.titles"), HasSubstr("Renamed"));
}

TEST_F(PromotionSaveTest, afterChangeOfInitials_writesWrestlersThenSetsOGinitials) {
  // The rename of table, roster and relationships is paired with the promotion file's own initials
  // line, as the overview does.
  changeOpenPromotionInitials(f.model, "QRS");
  f.line(L::FedInitials) = "QRS";
  ASSERT_EQ(save().outcome, SaveOutcome::Saved);
  // OGinitials follows the new initials only after the Save has written them, and the list of
  // changes to undo is then cleared.
  EXPECT_EQ(f.model.fedTable[0].OGinitials, "QRS");
  EXPECT_TRUE(f.model.openPromotion.initialsChanges.empty());
  const auto written = WrestlersFileRead(PackPath::fromDisk(pack()), false);
  // The wrestlers file read back from disk matches the renamed roster in memory, record for
  // record.
  EXPECT_EQ(linesFromRecords(written.roster), linesFromRecords(f.model.roster));
  EXPECT_EQ(f.wrestler("Max Power").ContractPromotion, "QRS");
  // The file keeps its name; the owner line of its titles follows the initials.
  EXPECT_EQ(readChampionshipsFile(PackPath::fromDisk(pack()), "abc").records.at(0).TitleOwnerInitials, "QRS");
}

TEST_F(PromotionSaveTest, refusedWrestlersFile_askedFirstAndNoStopsBeforeAnyWrite) {
  // The wrestlers file is marked as refused at its read, so writing it needs the user's consent.
  f.model.wrestlersFileRefused = true;
  changeOpenPromotionInitials(f.model, "QRS");
  f.line(L::FedInitials) = "QRS";
  const auto before = packBytes();
  // Answering no cancels before any file is written or any initials are committed.
  EXPECT_EQ(save(false).outcome, SaveOutcome::Cancelled);
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(packBytes(), before);
  EXPECT_EQ(f.model.fedTable[0].OGinitials, "ABC");

  // Answering yes writes the file, backs up its old bytes (index 4 of packBytes is wrestlers.qz1)
  // and clears the refusal mark.
  ASSERT_EQ(save(true).outcome, SaveOutcome::Saved);
  EXPECT_EQ(bytesOf(pack() / "wrestlers.qz1.bak"), before[4]);
  EXPECT_FALSE(f.model.wrestlersFileRefused);
}

TEST_F(PromotionSaveTest, writeFailure_namesWhatWasAndWasNotWritten) {
  f.line(L::FedDescription) = "Not saved after the failure";
  // With the feuds list cleared, a successful Save would delete the feuds file.
  f.model.openPromotion.PGFeudsList.clear();
  // The relationships file cannot be written, which fails the whole change.
  blockFile(pack() / "promrel.qz1");
  const auto before = packBytes();
  const PromotionSaveResult r = save();
  ASSERT_EQ(r.outcome, SaveOutcome::Failed) << f.checks.FedErrors;
  EXPECT_THAT(r.failure, HasSubstr("promrel.qz1' could not be written"));
  // The failure lists the files in the Save's order: none saved, and each planned write or delete
  // as not saved.
  EXPECT_THAT(r.failure, HasSubstr("Saved: none\r\nNot saved: abc.fed, abc.titles, promrel.qz1, abc-feuds.qz1"));
  EXPECT_EQ(packBytes(), before);  // the feuds file is not deleted either
}

// The check's own write-back of the promotion and championships files waits
// for the Save's files: a failed wrestlers file leaves both with the old initials.
TEST_F(PromotionSaveTest, wrestlersWriteFailure_keepsOGinitialsAndWritesNothingElse) {
  changeOpenPromotionInitials(f.model, "QRS");
  f.line(L::FedInitials) = "QRS";
  // The wrestlers file is written first in a rename, so its failure stops the promotion and titles
  // files as well.
  blockFile(pack() / "wrestlers.qz1");
  const auto before = packBytes();
  const PromotionSaveResult r = save();
  ASSERT_EQ(r.outcome, SaveOutcome::Failed);
  EXPECT_THAT(r.failure, HasSubstr("Saved: none\r\nNot saved: wrestlers.qz1, abc.fed"));
  EXPECT_EQ(f.model.fedTable[0].OGinitials, "ABC");
  // The rename stays recorded, so Back can still undo it after the failed Save.
  EXPECT_FALSE(f.model.openPromotion.initialsChanges.empty());  // Back can still undo it
  EXPECT_EQ(packBytes(), before);
}

// The venues and the wrestlers' other promotions name promotions by initials:
// a rename reaches both, written in the one change with the other files.
class RenameSaveTest : public PromotionSaveTest {
 protected:
  RenameSaveTest() {
    // A venues file is written into the fixture pack for each rename test.
    PackBuilder(f.model.gameFolder, "Test Pack").file("venues.txt", venues);
    // ABC also appears in another wrestler's list of other promotions, which a rename must reach.
    f.wrestler("Other Guy").OtherPromotions = "XYZ,ABC";
    changeOpenPromotionInitials(f.model, "QRS");
    f.line(L::FedInitials) = "QRS";
  }
  // Two six-line venue records, each with a promotion list on its sixth line. "ABCD" must not be
  // touched by a rename of ABC, so only the first record changes.
  Lines venues = {"Hall",  "Leeds, Yorkshire", "Leeds", "500", "UK",  "XYZ, ABC",
                  "Arena", "Austin, Texas",    "Austin", "900", "USA", "ABCD"};
};

TEST_F(RenameSaveTest, venuesAndOtherPromotionsFollowTheInitials) {
  const PromotionSaveResult r = save();
  ASSERT_EQ(r.outcome, SaveOutcome::Saved) << r.failure;
  // A whole venues file gives no notice.
  EXPECT_EQ(r.notice, "");
  Lines expected = venues;
  // Only the ABC entry of the first venue's list changes; "ABCD" stays as it was.
  expected[5] = "XYZ, QRS";
  EXPECT_EQ(bytesOf(pack() / "venues.txt"), joinLines(expected));
  const auto written = WrestlersFileRead(PackPath::fromDisk(pack()), false);
  ASSERT_EQ(written.roster.size(), f.model.roster.size());
  // The renamed entry in the other-promotions list is written to disk in the same Save.
  EXPECT_EQ(written.roster.back().OtherPromotions, "XYZ,QRS");
}

TEST_F(RenameSaveTest, aFailedSaveLeavesTheVenuesAsTheyWere) {
  // The wrestlers write fails, so the venues file, written in the same change, must stay as it
  // was.
  blockFile(pack() / "wrestlers.qz1");
  const std::string before = bytesOf(pack() / "venues.txt");
  const PromotionSaveResult r = save();
  ASSERT_EQ(r.outcome, SaveOutcome::Failed);
  EXPECT_THAT(r.failure, HasSubstr("abc-feuds.qz1, venues.txt"));
  EXPECT_EQ(bytesOf(pack() / "venues.txt"), before);
}

TEST_F(RenameSaveTest, aDamagedVenuesFileIsLeftAloneAndNamed) {
  // Dropping the last line leaves 11 lines, which is not a whole number of 6-line venue records.
  venues.pop_back();
  PackBuilder(f.model.gameFolder, "Test Pack").file("venues.txt", venues);
  const std::string before = bytesOf(pack() / "venues.txt");
  const PromotionSaveResult r = save();
  // A damaged venues file does not fail the Save. It is left untouched, and a notice tells the
  // user that its venues still name the old initials.
  ASSERT_EQ(r.outcome, SaveOutcome::Saved) << r.failure;
  EXPECT_THAT(r.notice, HasSubstr("'venues.txt' has 11 lines"));
  EXPECT_THAT(r.notice, HasSubstr("still name its old initials"));
  EXPECT_EQ(bytesOf(pack() / "venues.txt"), before);
}

// ---- Delete -------------------------------------------------------------------

// The fixture pack with ABC's recap (its pictures, one shared with XYZ's recap)
// and title histories.
struct DeletePack {
  // ABC's recap names own.jpg, shared.JPG (also named by XYZ's recap as Shared.jpg), a path
  // leading out of the folder, and trailing.jpg on a screen without its other two lines.
  DeletePack() {
    PackBuilder p(f.model.gameFolder, "Test Pack");
    // A recap name that leads out of the folder must reach nothing.
    p.file("abc.recap", {"own.jpg", "1", "a", "shared.JPG", "1", "b", "../../../outside.jpg", "1", "c",
                         "trailing.jpg"})
        .file("xyz.recap", {"Shared.jpg", "1", "x"})
        .file("abc.history", {"ABC World", "1st May 2022", "Max Power"})
        .file("Images/Recap/own.jpg", {"p"})
        .file("Images/Recap/shared.jpg", {"p"})
        .file("Images/Recap/trailing.jpg", {"p"});
    // Beside the pack, where no pack write may reach: planted by hand.
    std::ofstream(p.folder().parent_path() / "outside.jpg") << "p\r\n";
  }
  // The callback is the question whether to delete the recap's pictures. It counts each ask and
  // returns the test's answer.
  PromotionDeletion remove(PromotionDeleteFrom from, bool pictures, const std::string& initials = "ABC") {
    return deletePromotion(f.model, initials, from, [&] {
      ++asked;
      return pictures;
    });
  }
  // Paths are taken relative to the pack, so "../outside.jpg" checks the file beside it.
  bool has(const std::string& name) const { return fs::exists(f.pack() / name); }
  PromotionFixture f;
  int asked = 0;
};

// A delete from the list that answers yes to the picture question.
TEST(PromotionDeleteTest, fromList_yesDeletesOnlyOwnRecapPictures) {
  DeletePack t;
  const PromotionDeletion d = t.remove(PromotionDeleteFrom::List, true);
  EXPECT_TRUE(d.complete);
  EXPECT_EQ(d.message, "The promotion ABC has now been deleted from this Data Pack.");
  EXPECT_EQ(t.asked, 1);
  // The promotion's files and the one picture no other recap names are gone.
  for (const char* gone : {"abc.fed", "abc.titles", "abc-feuds.qz1", "abc.recap", "Images/Recap/own.jpg"})
    EXPECT_FALSE(t.has(gone)) << gone;
  // Kept: the title histories (the list keeps them), a picture another recap
  // names, a trailing incomplete screen's picture, and anything outside.
  for (const char* kept : {"abc.history", "Images/Recap/shared.jpg", "Images/Recap/trailing.jpg", "../outside.jpg",
                           "xyz.fed", "xyz.recap"})
    EXPECT_TRUE(t.has(kept)) << kept;
  // Only XYZ's row remains in the promotion table.
  ASSERT_EQ(t.f.model.fedTable.size(), 1u);
  EXPECT_EQ(t.f.model.fedTable[0].ListOfFedInitials, "XYZ");
  EXPECT_EQ(t.f.model.PromRelList.size(), 1u);  // relationships naming it stay
}

// A delete from the overview, which also removes the title histories, while a no answer keeps
// every picture.
TEST(PromotionDeleteTest, fromOverview_noKeepsPicturesAndDeletesHistory) {
  DeletePack t;
  const PromotionDeletion d = t.remove(PromotionDeleteFrom::Overview, false);
  EXPECT_TRUE(d.complete);
  for (const char* gone : {"abc.fed", "abc.titles", "abc-feuds.qz1", "abc.recap", "abc.history"})
    EXPECT_FALSE(t.has(gone)) << gone;
  EXPECT_TRUE(t.has("Images/Recap/own.jpg"));
}

// The titles file is blocked, so the delete must leave every file and the table row as they were.
TEST(PromotionDeleteTest, failure_deletesNothingAndKeepsTheRow) {
  // The titles file cannot go: every other file of the promotion stays too.
  for (const auto from : {PromotionDeleteFrom::List, PromotionDeleteFrom::Overview}) {
    DeletePack t;
    // Blocking the titles file makes its delete fail whichever place the delete starts from.
    blockFile(t.f.pack() / "abc.titles");
    const PromotionDeletion d = t.remove(from, false);
    EXPECT_FALSE(d.complete);
    EXPECT_FALSE(d.rowRemoved);
    EXPECT_THAT(d.message, HasSubstr("The file 'abc.titles' could not be deleted."));
    // The message names the files left in place as well as the one that failed.
    EXPECT_THAT(d.message, HasSubstr("abc.fed"));
    EXPECT_EQ(t.f.model.fedTable.size(), 2u);
    EXPECT_TRUE(t.has("abc.fed"));
    for (const char* kept : {"abc.recap", "abc.history", "abc-feuds.qz1", "Images/Recap/own.jpg"})
      EXPECT_TRUE(t.has(kept)) << kept;
  }
}

TEST(PromotionDeleteTest, rowWithoutFiles_goesAndEqualInitialsLoseTheLastRow) {
  DeletePack t;
  // A row of initials equal to XYZ's whose file was never written to the pack.
  t.f.model.fedTable.push_back({"new.fed", "XYZ", "XYZ", "1", "USA"});  // never saved
  // Deleting XYZ takes the last matching row, the unsaved one, and has no file or recap to delete.
  const PromotionDeletion d = t.remove(PromotionDeleteFrom::List, true, "XYZ");
  EXPECT_TRUE(d.complete);
  EXPECT_EQ(t.asked, 0);  // no recap file, no question
  ASSERT_EQ(t.f.model.fedTable.size(), 2u);
  // The original XYZ row and its file stay.
  EXPECT_EQ(t.f.model.fedTable[1].ListOfFedFiles, "xyz.fed");
  EXPECT_TRUE(t.has("xyz.fed"));
}

// Two promotion files whose names differ only in letter case: each promotion's
// files are those of its own exact name, so deleting one never takes a file
// the other owns, and deleting the owner takes its own.
TEST(PromotionDeleteTest, namesDifferingOnlyInCase_deleteTakesOnlyTheExactOwnersFiles) {
  for (const char* deleted : {"GPX", "GPW"}) {
    SCOPED_TRACE(deleted);
    PromotionFixture f;
    // GPW.fed is GPW's file and gpw.fed is GPX's; only GPW has titles, feuds, a recap and a
    // picture.
    PackBuilder(f.model.gameFolder, "Test Pack")
        .promotion("GPW.fed", validFedFile("GPW"))
        .promotion("gpw.fed", validFedFile("GPX"))
        .titles("GPW", {validSinglesTitle("GPW", "GPW World", "Max Power")})
        .feuds("GPW", {validFeud()})
        .file("GPW.recap", {"gpw.jpg", "1", "a"})
        .file("Images/Recap/gpw.jpg", {"p"});
    f.model.fedTable.push_back({"GPW.fed", "GPW", "GPW", "4", "USA"});
    f.model.fedTable.push_back({"gpw.fed", "GPX", "GPX", "4", "USA"});
    int asked = 0;
    // Each pass deletes one of the two promotions from the overview and answers yes to any picture
    // question.
    const PromotionDeletion d = deletePromotion(f.model, deleted, PromotionDeleteFrom::Overview, [&] {
      ++asked;
      return true;
    });
    EXPECT_TRUE(d.complete) << d.message;
    // Deleting GPW takes its exact-named files; deleting GPX takes only gpw.fed and asks nothing.
    const bool owner = std::string(deleted) == "GPW";
    EXPECT_EQ(asked, owner ? 1 : 0);  // the other's recap is no recap of GPX
    EXPECT_EQ(fs::exists(f.pack() / "GPW.fed"), !owner);
    EXPECT_EQ(fs::exists(f.pack() / "gpw.fed"), owner);
    for (const char* file : {"GPW.titles", "GPW-feuds.qz1", "GPW.recap", "Images/Recap/gpw.jpg"})
      EXPECT_EQ(fs::exists(f.pack() / file), !owner) << file;
  }
}

// The promotion whose name differs from another's only in letter case opens
// and saves its own exact-named titles, never the other's.
TEST_F(PromotionActionsTest, nameDifferingOnlyInCase_opensAndSavesOnlyItsOwnTitles) {
  PackBuilder(f.model.gameFolder, "Test Pack")
      .promotion("GPW.fed", validFedFile("GPW"))
      .promotion("gpw.fed", validFedFile("GPX"))
      .titles("GPW", {validSinglesTitle("GPW", "GPW World", "Max Power")});
  f.model.fedTable.push_back({"GPW.fed", "GPW", "GPW", "4", "USA"});
  f.model.fedTable.push_back({"gpw.fed", "GPX", "GPX", "4", "USA"});
  // GPW's titles are kept, to show that GPX's save never writes them.
  const std::string theirs = bytesOf(pack() / "GPW.titles");
  ASSERT_EQ(open("GPX").outcome, Outcome::Opened);
  // GPX opens with no titles, since GPW.titles is not its own file.
  EXPECT_TRUE(f.model.openPromotion.TitlesFile.empty());
  f.model.openPromotion.TitlesFile = {validSinglesTitle("GPX", "GPX World", "Max Power")};
  const PromotionSaveResult r = save();
  ASSERT_EQ(r.outcome, SaveOutcome::Saved) << r.failure;
  EXPECT_EQ(bytesOf(pack() / "GPW.titles"), theirs);
  // GPX's titles go to its own lower-case file name.
  EXPECT_THAT(bytesOf(pack() / "gpw.titles"), HasSubstr("GPX World"));
}

// ---- Back ---------------------------------------------------------------------

TEST_F(PromotionActionsTest, back_undoesExactlyWhatTheChangeRewrote) {
  // A contract and a relationship side that already held the new initials.
  f.model.PromRelList.push_back(validPromRel("QRS", "ABC"));
  // The open comes after the relationship is added, so the open sees it.
  ASSERT_EQ(open("ABC").outcome, Outcome::Opened);
  // Early Bird's contract already names QRS before any rename, so Back must leave it as it is.
  f.model.roster.push_back(sampleWrestler("Early Bird"));
  f.model.roster.back().ContractPromotion = "QRS";
  const Lines roster = linesFromRecords(f.model.roster);
  const Lines rels = linesFromRecords(f.model.PromRelList);

  // Two renames in a row, ABC to LMN to QRS; one Back must undo both.
  changeOpenPromotionInitials(f.model, "LMN");
  changeOpenPromotionInitials(f.model, "QRS");
  EXPECT_EQ(f.model.fedTable[0].ListOfFedInitials, "QRS");
  EXPECT_EQ(f.wrestler("Max Power").ContractPromotion, "QRS");
  // The added relationship's B side was ABC and follows the rename; its A side already held QRS
  // and must stay after Back.
  EXPECT_EQ(f.model.PromRelList[1].PromRelInitialsB, "QRS");
  undoInitialsChanges(f.model);
  EXPECT_EQ(f.model.fedTable[0].ListOfFedInitials, "ABC");
  // Roster and relationships return to the exact lines taken before the renames, including the
  // entries that held QRS beforehand.
  EXPECT_EQ(linesFromRecords(f.model.roster), roster);
  EXPECT_EQ(linesFromRecords(f.model.PromRelList), rels);
  EXPECT_TRUE(f.model.openPromotion.initialsChanges.empty());

  // Without a change there is nothing to undo.
  const auto table = f.model.fedTable;
  undoInitialsChanges(f.model);
  EXPECT_EQ(linesFromRecords(f.model.roster), roster);
  EXPECT_EQ(f.model.fedTable.size(), table.size());
}

// Back saves nothing: the relationships go back to what the open found, in
// whichever order the rename and the relationships Confirm came.
TEST_F(PromotionActionsTest, back_restoresTheRelationshipsOfTheOpen) {
  // All four combinations of order (rename or relationships first) and kind (create or edit) run
  // on one fixture.
  for (const bool renameFirst : {true, false}) {
    for (const bool create : {true, false}) {
      SCOPED_TRACE(std::string(renameFirst ? "rename first, " : "relationships first, ") +
                   (create ? "create" : "end"));
      // The relationships are reset before each combination, so each pass opens from the same
      // list.
      f.model.PromRelList = {validPromRel("ABC", "XYZ"), validPromRel("QRS", "ABC"),
                             validPromRel("XYZ", "QRS")};
      const Lines before = linesFromRecords(f.model.PromRelList);
      ASSERT_EQ(open("ABC").outcome, Outcome::Opened);
      // The relationships change goes through the working copy and its Confirm, as the
      // relationships editor does. It either creates one with CCC or edits the one with XYZ.
      const auto changeRelationships = [&] {
        const std::string edited = f.model.openPromotion.PromEditing;
        PromRelWorkingCopy work = openWorkingCopy(f.model);
        if (create)
          applyPanelChange(work, PromRelStage::Create, edited, "CCC", {4, 4, "50", "50"});
        else
          applyPanelChange(work, PromRelStage::Edit, edited, "XYZ", {0, 0, "50", "50"});
        std::string errors;
        ASSERT_TRUE(confirmRelationships(work, edited, errors, f.model).committed) << errors;
      };
      if (renameFirst) {
        changeOpenPromotionInitials(f.model, "ZZZ");
        changeRelationships();
      } else {
        changeRelationships();
        changeOpenPromotionInitials(f.model, "ZZZ");
      }
      // Something must have changed, or the restore below would prove nothing.
      ASSERT_NE(linesFromRecords(f.model.PromRelList), before);
      // Back restores the relationships as the open found them, whichever change came first.
      undoInitialsChanges(f.model);
      EXPECT_EQ(linesFromRecords(f.model.PromRelList), before);
      EXPECT_EQ(f.model.fedTable[0].ListOfFedInitials, "ABC");
    }
  }
}

}  // namespace
}  // namespace editor
