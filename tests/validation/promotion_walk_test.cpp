/*
 * Tests for the walk that checks one promotion row per call. Each Walk::step calls
 * IndividualFedCheck for one row of the fed table, and every call shares the fixture's model and
 * checks, one OverviewStatus and one any-errors flag. Rows are stepped in order. The step one past
 * the last row ends the walk and sets PromotionsInfo2 to green or red from that shared flag. The
 * cases cover a clean pass, repairs written back to a .fed file, missing or short files, and
 * companion files that are cut short or unreadable, checking the error log text and button shown
 * each time.
 */
#include "validation/promotion_walk.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "common/text_file.h"
#include "support/promotion_fixture.h"
#include "support/read_only.h"

namespace editor {
namespace {
namespace fs = std::filesystem;

// Holds the state the walk carries from row to row: the fixture's pack model and check state, the
// overview labels the final step sets, and the flag that records whether any row has failed so
// far.
struct Walk {
  PromotionFixture f;
  OverviewStatus overview;
  bool any = false;
  // The same overview and flag go into every call, so a failure in row 0 still decides the colour
  // when a later step ends the walk.
  FedWalkStep step(std::size_t n) { return IndividualFedCheck(f.model, f.checks, overview, n, any); }
};

// The two final overview labels. CR LF splits each label's text onto two lines.
const StatusLabel kGreen{"Checked\r\nNo Errors Found", StatusColour::Green};
const StatusLabel kRed{"Checked\r\nErrors Found", StatusColour::Red};

TEST(PromotionWalk, cleanPromotions_eachWaitsOnSeeWarningsThenEndsGreen) {
  Walk w;
  // With the open promotion cleared, the first step has to load ABC itself instead of finding it
  // already open.
  w.f.model.openPromotion.clear();
  for (std::size_t n = 0; n < 2; ++n) {
    const FedWalkStep s = w.step(n);
    const std::string initials = n == 0 ? "ABC" : "XYZ";
    EXPECT_FALSE(s.ended);
    EXPECT_EQ(w.f.checks.FedErrors, "");
    EXPECT_EQ(s.errorLog.text, "No errors were found for the promotion " + initials +
                                   " that would prevent the Data Pack being saved.");
    EXPECT_EQ(s.errorLog.button, "See Warnings");
    EXPECT_TRUE(s.errorLog.show);
    EXPECT_EQ(w.f.model.openPromotion.PromEditing, initials);
    EXPECT_EQ(w.f.model.openPromotion.row, n);
  }
  EXPECT_EQ(w.f.model.openPromotion.PGFeudsList.size(), 0u);  // XYZ has no feuds file
  // Row 2 is past the fixture's two rows, so this call ends the walk instead of checking a
  // promotion.
  const FedWalkStep end = w.step(2);
  EXPECT_TRUE(end.ended);
  EXPECT_EQ(w.overview.PromotionsInfo2, kGreen);
}

TEST(PromotionWalk, loadsTheRowsFiles_andTheCleanCheckWritesItsRepairs) {
  Walk w;
  Lines abc = validFedFile("ABC");
  // This names an image the pack does not hold. The clean check repairs it to "-" in memory and
  // also in the file on disk.
  abc[fedIdx(fed_line::FedLogo)] = "gone.jpg";
  ASSERT_TRUE(saveLines(w.f.pack() / "abc.fed", abc));
  const FedWalkStep s = w.step(0);
  EXPECT_EQ(w.f.model.openPromotion.fedfile[fedIdx(fed_line::FedLogo)], "-");
  EXPECT_EQ(readLines(w.f.pack() / "abc.fed").value()[fedIdx(fed_line::FedLogo)], "-");
  EXPECT_EQ(w.f.model.openPromotion.TitlesFile.size(), 2u);
  EXPECT_EQ(w.f.model.openPromotion.PGFeudsList.size(), 1u);
  EXPECT_NE(w.f.checks.WarningsFound, "");  // kept for "See Warnings"
  EXPECT_EQ(s.errorLog.text.rfind("No errors were found", 0), 0u);
}

TEST(PromotionWalk, missingFile_failsWithItsLineAndEndsRed) {
  Walk w;
  // Points row 0 at a file the pack does not hold. The error log names the file, while FedErrors
  // gets only the generic line.
  w.f.model.fedTable[0].ListOfFedFiles = "gone.fed";
  const FedWalkStep s = w.step(0);
  EXPECT_TRUE(s.failed);
  EXPECT_EQ(s.errorLog.text,
            "The following errors have been found which will prevent the Data Pack being saved:\r\n\r\n"
            "- ABC (gone.fed not found)");
  EXPECT_EQ(s.errorLog.button, "See Warnings");
  EXPECT_EQ(w.f.checks.FedErrors, "- Promotion File Not Found");
  EXPECT_TRUE(w.any);
  // Row 1 is clean, but the end is still red because the flag set by row 0 stays set.
  w.step(1);
  w.step(2);
  EXPECT_EQ(w.overview.PromotionsInfo2, kRed);
}

TEST(PromotionWalk, wrongLength_showsTheCheckReportUnderSeeWarnings) {
  Walk w;
  Lines abc = validFedFile("ABC");
  // Dropping the last line breaks the fixed line count of a .fed file, so the check stops before
  // editing and reports the problem under the promotion's own heading.
  abc.pop_back();
  ASSERT_TRUE(saveLines(w.f.pack() / "abc.fed", abc));
  const FedWalkStep s = w.step(0);
  EXPECT_TRUE(s.failed);
  EXPECT_EQ(s.errorLog.text,
            "The following errors were found in promotion ABC that will prevent the Data Pack being saved:\r\n"
            "\r\n- There is a problem with the number of lines in the .fed file for ABC, preventing it from being edited.");
  EXPECT_EQ(s.errorLog.button, "See Warnings");
  EXPECT_TRUE(w.any);
}

TEST(PromotionWalk, feudsFileCutShort_isReportedNotReadPastItsEnd) {
  Walk w;
  // A feuds file of only three lines is shorter than a whole record. It must mark the Pre-Game
  // Feuds section as an error rather than be read past its end.
  ASSERT_TRUE(saveLines(w.f.pack() / "abc-feuds.qz1", {"Singles", "9", "Friday 22nd April 2022"}));
  const FedWalkStep s = w.step(0);
  EXPECT_TRUE(s.failed);
  EXPECT_EQ(s.check.labels.LblPreGameFeuds.caption, "Pre-Game Feuds (Error)");
}

TEST(PromotionWalk, championshipsFileNotWholeRecords_isReportedAndNotRewritten) {
  Walk w;
  const fs::path titles = w.f.pack() / "abc.titles";
  Lines lines = readLines(titles).value();
  // One extra line leaves the titles file without a whole number of records.
  lines.push_back("A stray line");
  ASSERT_TRUE(saveLines(titles, lines));
  // The raw bytes are taken before the step so they can show afterwards that the failed check
  // wrote nothing back, not even the repairs a clean check writes.
  const std::string before = readBytes(titles).value();
  const FedWalkStep s = w.step(0);
  EXPECT_TRUE(s.failed);
  EXPECT_NE(w.f.checks.FedErrors.find("'abc.titles'"), std::string::npos) << w.f.checks.FedErrors;
  EXPECT_EQ(s.check.labels.LblChampionships.status, FedSectionStatus::Red);
  EXPECT_FALSE(s.check.wroteTitlesFile);
  EXPECT_EQ(readBytes(titles).value(), before);
}

TEST(PromotionWalk, unreadableChampionshipsFile_failsAndIsNeverOverwritten) {
  Walk w;
  const fs::path titles = w.f.pack() / "abc.titles";
  // Putting a directory in the file's place keeps the name present but unreadable, so the message
  // is "could not be read" rather than "not found".
  fs::remove(titles);
  fs::create_directory(titles);  // exists, but holds no lines to read
  const FedWalkStep s = w.step(0);
  EXPECT_TRUE(s.failed);
  EXPECT_EQ(s.errorLog.text,
            "The following errors have been found which will prevent the Data Pack being saved:\r\n\r\n"
            "- ABC (abc.titles could not be read)");
  // The directory is still there, so no write replaced it after the failed read.
  EXPECT_TRUE(fs::is_directory(titles));
}

}  // namespace
}  // namespace editor
