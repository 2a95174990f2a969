/*
 * Tests the ten division slots of a promotion file: opening turns each stored "-" into an empty
 * box, the problem check yields at most a duplicate and a dash message in that order, and writing
 * back stores "-" for each empty box and returns a label counting the named slots. Lines outside
 * the division block must stay as they were.
 */
#include "promotion_details/divisions.h"

#include <gmock/gmock.h>

#include "pack/promotion_file.h"

namespace editor {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Slots are numbered 1 to 10, as divisionLine expects.
std::string& division(Lines& f, int slot) { return f[fedIdx(fed_line::divisionLine(slot))]; }

TEST(DivisionsTest, OpeningShowsFreeSlotsEmpty) {
  Lines f(kPromotionFileLines, "-");
  division(f, 1) = "Heavy";
  division(f, 2) = "";
  division(f, 3) = "--";
  division(f, 10) = " ";
  // Only a line of exactly "-" opens empty; "--" and a single space stay as stored.
  EXPECT_THAT(openDivisions(f), ElementsAre("Heavy", "", "--", "", "", "", "", "", "", " "));
}

TEST(DivisionsTest, ProblemsInOrder) {
  const std::vector<std::string> none;
  const std::vector<std::string> dup = {kDuplicateDivisionsMessage};
  const std::vector<std::string> dash = {kDashDivisionMessage};
  const std::vector<std::string> both = {kDuplicateDivisionsMessage, kDashDivisionMessage};
  struct Case {
    DivisionNames boxes;
    std::vector<std::string> messages;
  };
  // Names are compared exactly: "Tag" and "tag" do not clash, while two single spaces do. Only a
  // box of exactly "-" brings the dash message, and two such boxes give that message without a
  // duplicate one. With both faults, the duplicate message comes first.
  const Case cases[] = {
      {{"Tag", "tag", "", "", "", "", "", "", "", ""}, none},  // case differs
      {{"", "", "", "", "", "", "", "", "", ""}, none},        // empties never clash
      {{"--", " -", " ", "", "", "", "", "", "", ""}, none},
      {{"A", "", "", "", "", "", "", "", "", "A"}, dup},
      {{" ", " ", "", "", "", "", "", "", "", ""}, dup},
      {{"-", "", "", "", "", "", "", "", "", "-"}, dash},  // two dashes are no duplicate
      {{"-", "B", "", "", "", "", "", "", "B", ""}, both},
  };
  for (const Case& c : cases)
    EXPECT_THAT(divisionProblems(c.boxes), ElementsAreArray(c.messages)) << c.boxes[0] << "|" << c.boxes[1];
}

TEST(DivisionsTest, WriteBackFillsFreeSlotsWithDashAndCounts) {
  Lines f(kPromotionFileLines, "keep");
  // Slot 4's empty line opens as an empty box and is written back as "-", like the cleared second
  // box; the other eight slots keep "keep" or "Heavy ", so the caption counts 8. The trailing
  // space is stored as typed.
  division(f, 4) = "";  // an empty stored line comes back as "-"
  const Lines before = f;
  const DivisionNames boxes = openDivisions(f);
  DivisionNames edited = boxes;
  edited[0] = "Heavy ";
  edited[1] = "";
  const FedSectionLabel label = writeDivisions(edited, f);
  EXPECT_FALSE(label.coloured);
  EXPECT_EQ(*label.caption, "Divisions (8)");
  EXPECT_EQ(division(f, 1), "Heavy ");
  EXPECT_EQ(division(f, 2), "-");
  EXPECT_EQ(division(f, 4), "-");
  for (int line = 1; line <= static_cast<int>(kPromotionFileLines); ++line) {
    if (line < fed_line::divisionLine(1) || line > fed_line::divisionLine(10)) {
      EXPECT_EQ(f[fedIdx(line)], before[fedIdx(line)]) << line;
    }
  }

  // A default DivisionNames has ten empty boxes, so every slot becomes "-" and the count is 0.
  EXPECT_EQ(*writeDivisions(DivisionNames{}, f).caption, "Divisions (0)");
  for (int slot = 1; slot <= 10; ++slot) EXPECT_EQ(division(f, slot), "-");
}

}  // namespace
}  // namespace editor
