/*
 * Tests the promotion list and the promotions panel. rebuildPromotionList filters the pack's table
 * by a filter index and returns the initials it took, a count of those rows per level 1 to 6, and
 * a totals line counted against the whole table. promotionsPanelFromDisk counts the .fed files in
 * a pack folder into a coloured status label. The parameterised test runs each FilterCase against
 * the same six-row table, and two plain tests cover an empty table and the folder count.
 */
#include "promotions/promotion_list.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/pack_builder.h"
#include "support/temp_dir.h"

namespace editor {
namespace {

using ::testing::ElementsAreArray;

// counts[i] holds the rows at level i + 1 among those listed. The filter-0 case shows this: one
// level 1, one level 2 and three level 4 rows give {1, 1, 0, 3, 0, 0}. ODD's level 7 is listed but
// counted nowhere.
struct FilterCase {
  std::size_t filter;
  std::vector<std::string> listed;
  std::array<int, 6> counts;
};

class PromotionListFilterTest : public ::testing::TestWithParam<FilterCase> {};

// Five promotions; "ODD" has a level outside 1 to 6 and "low" a country in lower case.
const FedTable kTable = {{"a.fed", "AAA", "AAA", "1", "USA"},
                         {"b.fed", "BBB", "BBB", "4", "UK"},
                         {"c.fed", "CCC", "CCC", "2", "Japan"},
                         {"d.fed", "ODD", "ODD", "7", "Other"},
                         {"e.fed", "EEE", "EEE", "4", "USA"},
                         {"f.fed", "low", "low", "4", "usa"}};

TEST_P(PromotionListFilterTest, listsAndCountsTheRowsTaken) {
  const FilterCase& c = GetParam();
  const PromotionListView view = rebuildPromotionList(kTable, c.filter);
  EXPECT_THAT(view.initials, ElementsAreArray(c.listed));
  EXPECT_EQ(view.levelCounts, c.counts);
  EXPECT_EQ(view.totals, "Total Promotions Listed: " + std::to_string(c.listed.size()) + " of 6");
}

// Filters 1 to 4 pick one country each, compared case-sensitively, so "usa" is not USA. Filters 5
// and 8 pick levels 1 and 4, and 10 takes none of these rows.
INSTANTIATE_TEST_SUITE_P(
    EveryFilter, PromotionListFilterTest,
    ::testing::Values(FilterCase{0, {"AAA", "BBB", "CCC", "ODD", "EEE", "low"}, {1, 1, 0, 3, 0, 0}},
                      FilterCase{1, {"AAA", "EEE"}, {1, 0, 0, 1, 0, 0}},
                      FilterCase{2, {"BBB"}, {0, 0, 0, 1, 0, 0}},
                      FilterCase{3, {"CCC"}, {0, 1, 0, 0, 0, 0}},
                      FilterCase{4, {"ODD"}, {0, 0, 0, 0, 0, 0}},
                      FilterCase{5, {"AAA"}, {1, 0, 0, 0, 0, 0}},
                      FilterCase{8, {"BBB", "EEE", "low"}, {0, 0, 0, 3, 0, 0}},
                      FilterCase{10, {}, {0, 0, 0, 0, 0, 0}}));

TEST(PromotionListTest, emptyTable_zeroOfZero) {
  const PromotionListView view = rebuildPromotionList({}, 0);
  EXPECT_TRUE(view.initials.empty());
  EXPECT_EQ(view.levelCounts, (std::array<int, 6>{}));
  EXPECT_EQ(view.totals, "Total Promotions Listed: 0 of 0");
}

// No file gives "None". One gives "1 Promotion", singular and red. Three reach the minimum of 2
// and turn green.
TEST(PromotionListTest, back_countsFedFilesOnDiskWhateverTheirLength) {
  TempDir dir;
  PackBuilder pack(makeGameFolder(dir.path()), "P");
  EXPECT_EQ(promotionsPanelFromDisk(PackPath::fromDisk(pack.folder())),
            (StatusLabel{"None\r\n\r\nMinimum: 2", StatusColour::Red}));
  pack.promotion("abc.fed", samplePromotionLines("ABC"));
  EXPECT_EQ(promotionsPanelFromDisk(PackPath::fromDisk(pack.folder())),
            (StatusLabel{"1 Promotion\r\n\r\nMinimum: 2", StatusColour::Red}));
  // A file of the wrong length and one in capitals count; other files do not.
  pack.file("short.fed", Lines(163, "-")).file("LOUD.FED", Lines(164, "-")).file("abc.titles", {});
  EXPECT_EQ(promotionsPanelFromDisk(PackPath::fromDisk(pack.folder())),
            (StatusLabel{"3 Promotions\r\n\r\nMinimum: 2", StatusColour::Green}));
}

}  // namespace
}  // namespace editor
