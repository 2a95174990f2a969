/*
 * Tests the stats comparison helpers. compareChecks validates a CompareRequest against a roster
 * and returns warnings. FillStatsComparison builds a table of the requested promotion's wrestlers,
 * sorted by the chosen stat, with the edited wrestler marked. sortComparisonRows and
 * comparisonValueLess define the row order, and wheelTopRow and wheelPageRows work out mouse-wheel
 * scrolling of the grid. The test cases read each request as the stat, typed name, name as opened,
 * new-wrestler flag, box value and promotion.
 */
#include "wrestler_editor/stats_comparison.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace editor {
namespace {

// Only the name, promotion, Draw and Mic Skills are set; the other stat values stay default.
WrestlerRecord wrestler(const std::string& name, const std::string& promotion,
                        const std::string& draw, const std::string& mic = "50") {
  WrestlerRecord w;
  w.NormalName = name;
  w.ContractPromotion = promotion;
  w.DrawValue = draw;
  w.MicSkillsValue = mic;
  return w;
}

// Reduces messages to their texts and checks on the way that each uses the warning icon.
std::vector<std::string> texts(const Messages& messages) {
  std::vector<std::string> out;
  for (const Message& m : messages) {
    EXPECT_EQ(m.icon, MessageIcon::Warning);
    out.push_back(m.text);
  }
  return out;
}

TEST(CompareChecks, eachCheckStopsWithItsMessages) {
  // Bo is listed twice in different promotions, so a new wrestler named Bo clashes with two
  // entries and gets two messages.
  const std::vector<WrestlerRecord> roster = {wrestler("Ace", "ABC", "10"),
                                              wrestler("Bo", "ABC", "20"),
                                              wrestler("Bo", "XYZ", "30")};
  const std::string drawMsg = compareMessage(CompareStat::Draw);
  const std::string micMsg = compareMessage(CompareStat::MicSkills);
  struct Case {
    const char* what;
    CompareRequest request;
    std::vector<std::string> expected;
  };
  // Name checks come first and end the check, so a blank name hides the bad box. Matching is
  // exact: "ace " does not clash with "Ace". A value passes only if numeric and in 1 to 99, and
  // "9." counts.
  const std::vector<Case> cases = {
      {"blank name, bad box too", {CompareStat::Draw, "", "Ace", false, "", "ABC"}, {kCompareBlankName}},
      {"new wrestler with a stored name: one per entry",
       {CompareStat::Draw, "Bo", "- NEW -", true, "", "ABC"}, {kCompareNameExists, kCompareNameExists}},
      {"stored wrestler renamed to another's name",
       {CompareStat::Draw, "Ace", "Bo", false, "5", "ABC"}, {kCompareNameExists}},
      {"own name as opened is not tested", {CompareStat::Draw, "Bo", "Bo", false, "5", "ABC"}, {}},
      {"a new wrestler stored name '- NEW -' is no stored one",
       {CompareStat::Draw, "- NEW -", "- NEW -", true, "5", "ABC"}, {}},
      {"case and trailing blank differ", {CompareStat::Draw, "ace ", "x", true, "5", "ABC"}, {}},
      {"empty box", {CompareStat::Draw, "Ace", "Ace", false, "", "ABC"}, {drawMsg}},
      {"not numeric", {CompareStat::MicSkills, "Ace", "Ace", false, "5a", "ABC"}, {micMsg}},
      {"too low", {CompareStat::MicSkills, "Ace", "Ace", false, "0", "ABC"}, {micMsg}},
      {"too high", {CompareStat::Draw, "Ace", "Ace", false, "100", "ABC"}, {drawMsg}},
      {"lowest", {CompareStat::Draw, "Ace", "Ace", false, "1", "ABC"}, {}},
      {"highest", {CompareStat::MicSkills, "Ace", "Ace", false, "99", "ABC"}, {}},
      {"9. reads as 9", {CompareStat::Draw, "Ace", "Ace", false, "9.", "ABC"}, {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(texts(compareChecks(c.request, roster)), c.expected) << c.what;
}

// Each stat sits at a fixed label position, and compareStatAtLeft finds a stat only at one of
// those exact positions, so 121 finds none.
TEST(CompareChecks, eachStatHasItsMessageAndPosition) {
  const std::vector<std::pair<int, std::string>> expected = {
      {120, "You must enter a valid Draw Value figure before you can compare."},
      {2130, "You must enter a valid Ability Value figure before you can compare."},
      {4140, "You must enter a valid Hardcore Value figure before you can compare."},
      {6150, "You must enter a valid Charisma Value figure before you can compare."},
      {8160, "You must enter a valid Mic Skills Value figure before you can compare."}};
  for (const auto& [left, message] : expected) {
    const auto stat = compareStatAtLeft(left);
    ASSERT_TRUE(stat) << left;
    EXPECT_EQ(compareMessage(*stat), message);
    EXPECT_EQ(compareLabelLeft(*stat), left);
  }
  EXPECT_FALSE(compareStatAtLeft(121));
}

// Copy of a table row so that whole rows can be compared. PrintTo prints a failing row as
// name|value, with a star when highlighted.
struct Row {
  std::string name, value;
  bool highlighted;
  bool operator==(const Row&) const = default;
};
void PrintTo(const Row& r, std::ostream* os) {
  *os << r.name << "|" << r.value << (r.highlighted ? "*" : "");
}
std::vector<Row> rowsOf(const ComparisonTable& table) {
  std::vector<Row> out;
  for (const ComparisonRow& r : table.rows) out.push_back({r.name, r.value, r.highlighted});
  return out;
}

TEST(FillStatsComparison, listsThePromotionSortedAndMarksTheEditedWrestler) {
  // Ed's "abc" differs from "ABC" only in case and is left out, so promotion matching is exact.
  // Fay's empty value sorts after the numbers.
  const std::vector<WrestlerRecord> roster = {
      wrestler("Ace", "ABC", "10"), wrestler("Bo", "ABC", "9"), wrestler("Cy", "XYZ", "1"),
      wrestler("Di", "ABC", "10"),  wrestler("Ed", "abc", "2"), wrestler("Fay", "ABC", "")};
  struct Case {
    const char* what;
    CompareRequest request;
    std::string header;
    std::vector<Row> expected;
  };
  // A stored wrestler keeps his opened name but takes the box value, so Ace at 80 moves behind Di.
  // If the request's promotion differs from his stored one, he is dropped and no row is marked.
  const std::vector<Case> cases = {
      {"stored wrestler under his stored name, with his box's value",
       {CompareStat::Draw, "Typed", "Ace", false, "80", "ABC"}, "Draw Value",
       {{"Bo", "9", false}, {"Di", "10", false}, {"Ace", "80", true}, {"Fay", "", false}}},
      {"ties keep model order",
       {CompareStat::Draw, "Ace", "Ace", false, "10", "ABC"}, "Draw Value",
       {{"Bo", "9", false}, {"Ace", "10", true}, {"Di", "10", false}, {"Fay", "", false}}},
      {"a new wrestler's row under the typed name",
       {CompareStat::Draw, "Neo", "- NEW -", true, "9.5", "ABC"}, "Draw Value",
       {{"Bo", "9", false}, {"Neo", "9.5", true}, {"Ace", "10", false}, {"Di", "10", false},
        {"Fay", "", false}}},
      {"a new wrestler alone", {CompareStat::MicSkills, "Neo", "- NEW -", true, "7", "QQ"},
       "Mic Skills", {{"Neo", "7", true}}},
      {"promotion changed in the editor: not listed, nothing marked",
       {CompareStat::Draw, "Cy", "Cy", false, "50", "ABC"}, "Draw Value",
       {{"Bo", "9", false}, {"Ace", "10", false}, {"Di", "10", false}, {"Fay", "", false}}},
      {"changed to a promotion with nobody", {CompareStat::Draw, "Cy", "Cy", false, "50", "NONE"},
       "Draw Value", {}},
  };
  for (const Case& c : cases) {
    const ComparisonTable table = FillStatsComparison(c.request, roster);
    EXPECT_EQ(table.nameHeader, "Wrestler") << c.what;
    EXPECT_EQ(table.valueHeader, c.header) << c.what;
    // The two column widths always add up to 8055, whatever rows are shown.
    EXPECT_EQ(table.nameWidth + table.valueWidth, 8055) << c.what;
    EXPECT_EQ(rowsOf(table), c.expected) << c.what;
  }
}

TEST(FillStatsComparison, eachStatReadsItsOwnList) {
  WrestlerRecord w = wrestler("Ace", "ABC", "1", "5");
  w.AbilityValue = "2";
  w.HardcoreValue = "3";
  w.CharismaValue = "4";
  const std::vector<std::pair<CompareStat, std::string>> expected = {
      {CompareStat::Draw, "1"}, {CompareStat::Ability, "2"}, {CompareStat::Hardcore, "3"},
      {CompareStat::Charisma, "4"}, {CompareStat::MicSkills, "5"}};
  for (const auto& [stat, value] : expected) {
    // Bo is not on the roster, so no extra row is added. Ace's single row shows the field that
    // matches the stat.
    const auto table = FillStatsComparison({stat, "Bo", "Bo", false, "9", "ABC"}, {w});
    ASSERT_EQ(table.rows.size(), 1u);
    EXPECT_EQ(table.rows[0].value, value);
  }
}

// Numeric strings come first, sorted by value. Empty, "-5" and letter strings follow in their
// input order, and "9" and "9." tie in input order.
TEST(ComparisonOrder, numbersByValueThenTextsInListOrder) {
  std::vector<ComparisonRow> rows;
  for (const char* v : {"b", "10", "", "9", "-5", "100.5", "A", "9.", "2"})
    rows.push_back({v, v, false});
  sortComparisonRows(rows);
  std::vector<std::string> order;
  for (const auto& r : rows) order.push_back(r.name);
  EXPECT_THAT(order, ::testing::ElementsAre("2", "9", "9.", "10", "100.5", "", "-5", "A", "b"));
  // lastHighlightedRow gives the highest highlighted index, or nothing for an empty list.
  rows[3].highlighted = rows[6].highlighted = true;
  EXPECT_EQ(lastHighlightedRow(rows), 6u);
  EXPECT_FALSE(lastHighlightedRow({}));
}

// Numbers too long for exact doubles still sort digit by digit. Leading zeros are ignored and
// "…1.50" ties with "…1.5" in input order. "1.2.9" still sorts as a number, after "1.19".
TEST(ComparisonOrder, longNumbersByEveryDigit) {
  std::vector<ComparisonRow> rows;
  for (const char* v : {"90000000000000009", "90000000000000001", "0090000000000000005",
                        "90000000000000001.50", "90000000000000001.5", "1.2.9", "1.19"})
    rows.push_back({v, v, false});
  sortComparisonRows(rows);
  std::vector<std::string> order;
  for (const auto& r : rows) order.push_back(r.name);
  EXPECT_THAT(order, ::testing::ElementsAre("1.19", "1.2.9", "90000000000000001",
                                            "90000000000000001.50", "90000000000000001.5",
                                            "0090000000000000005", "90000000000000009"));
  EXPECT_TRUE(comparisonValueLess("12345678901234567891", "12345678901234567899"));
  EXPECT_FALSE(comparisonValueLess("12345678901234567899", "12345678901234567891"));
}

TEST(WheelTopRow, stepsAndPagesStayWithinTheGrid) {
  struct Case {
    int top, rows, rotation;
    bool ctrl;
    int expected;
  };
  const int page = wheelPageRows(5895, 255);  // 23.1 rows -> 20
  EXPECT_EQ(page, 20);
  // Without Ctrl, one notch of 120 moves the top row by one; with Ctrl it moves by the 20-row
  // page. Results are clamped to 1 and, for 50 rows, to 49. For example, 40 paged down stops at
  // 49, and a one-row grid stays at 1.
  const std::vector<Case> cases = {
      {1, 50, 120, false, 1},    {2, 50, 120, false, 1},   {1, 50, -120, false, 2},
      {1, 50, 0, false, 2},      {49, 50, -120, false, 49}, {48, 50, -360, false, 49},
      {1, 50, 120, true, 1},     {15, 50, 120, true, 1},    {25, 50, 120, true, 5},
      {1, 50, -120, true, 21},   {40, 50, -120, true, 49},  {1, 1, -120, false, 1},
      {1, 1, 120, true, 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(wheelTopRow(c.top, c.rows, c.rotation, c.ctrl, page), c.expected)
        << c.top << " " << c.rows << " " << c.rotation << " " << c.ctrl;
}

}  // namespace
}  // namespace editor
