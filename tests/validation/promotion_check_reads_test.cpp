#include "validation/promotion_check_reads.h"

#include <gtest/gtest.h>

#include "common/text_file.h"
#include "support/temp_dir.h"

namespace editor {
namespace {
namespace fs = std::filesystem;

// One championships record: owner, name, holder name, then blank lines to 20.
Lines titleRecord(const std::string& owner, const std::string& name, const std::string& holder) {
  Lines lines{owner, name, holder};
  lines.resize(20);
  return lines;
}

int namesCounted(PromotionCheckReads& reads, const PackPath& pack, const std::string& own,
                 const std::string& name) {
  return reads.titleClashes(pack, own).names("ZZZ", name);
}

// Each saved file is read once until the check forgets it (in any letter case),
// and the open promotion's own file never counts.
TEST(PromotionCheckReads, savedFilesReadOnceUntilForgotten) {
  TempDir dir;
  const PackPath pack = PackPath::fromDisk(dir.path());
  ASSERT_TRUE(saveLines(dir.path() / "AAA.titles", titleRecord("AAA", "Gold", "Champ")));
  ASSERT_TRUE(saveLines(dir.path() / "BBB.titles", titleRecord("BBB", "Gold", "Holder")));
  ASSERT_TRUE(saveLines(dir.path() / "AAA.fed", {"AAA", "Alpha Wrestling"}));

  PromotionCheckReads reads;
  EXPECT_EQ(namesCounted(reads, pack, "", "Gold"), 2);
  EXPECT_EQ(namesCounted(reads, pack, "aaa.TITLES", "Gold"), 1);
  EXPECT_EQ(reads.titleClashes(pack, "bbb.titles").holders("ZZZ", "Champ"), 1);
  EXPECT_EQ(reads.titleClashes(pack, "bbb.titles").holders("AAA", "Champ"), 0);
  EXPECT_EQ(reads.secondLine(pack, "aaa.fed"), std::optional<std::string>("Alpha Wrestling"));
  EXPECT_EQ(reads.secondLine(pack, "missing.fed"), std::nullopt);

  // Changed behind the reads' back: the first reads still hold.
  ASSERT_TRUE(saveLines(dir.path() / "AAA.titles", titleRecord("AAA", "Silver", "Champ")));
  ASSERT_TRUE(saveLines(dir.path() / "AAA.fed", {"AAA", "Alpha Pro"}));
  EXPECT_EQ(namesCounted(reads, pack, "", "Gold"), 2);
  EXPECT_EQ(reads.secondLine(pack, "aaa.fed"), std::optional<std::string>("Alpha Wrestling"));

  // Written by the check itself: the next read sees the new bytes.
  reads.forget("aaa.TITLES");
  reads.forget("AAA.FED");
  EXPECT_EQ(namesCounted(reads, pack, "", "Gold"), 1);
  EXPECT_EQ(namesCounted(reads, pack, "", "Silver"), 1);
  EXPECT_EQ(reads.secondLine(pack, "aaa.fed"), std::optional<std::string>("Alpha Pro"));
  EXPECT_EQ(namesCounted(reads, pack, "", "Silver"), 1);
  // The file read again is still the open promotion's own, and forgetting twice
  // takes nothing more off.
  EXPECT_EQ(namesCounted(reads, pack, "AAA.titles", "Silver"), 0);
  reads.forget("AAA.titles");
  reads.forget("AAA.titles");
  EXPECT_EQ(namesCounted(reads, pack, "", "Gold"), 1);
  EXPECT_EQ(namesCounted(reads, pack, "", "Silver"), 1);
}

// Two files whose names differ only in letter case are both the promotion's own.
TEST(PromotionCheckReads, ownFileInEveryLetterCaseLeftOut) {
  TempDir dir;
  const PackPath pack = PackPath::fromDisk(dir.path());
  ASSERT_TRUE(saveLines(dir.path() / "AAA.titles", titleRecord("AAA", "Gold", "Champ")));
  ASSERT_TRUE(saveLines(dir.path() / "aaa.TITLES", titleRecord("AAA", "Gold", "Champ")));
  ASSERT_TRUE(saveLines(dir.path() / "BBB.titles", titleRecord("BBB", "Gold", "Champ")));
  PromotionCheckReads reads;
  EXPECT_EQ(reads.titleClashes(pack, "Aaa.Titles").names("ZZZ", "Gold"), 1);
  EXPECT_EQ(reads.titleClashes(pack, "").holders("ZZZ", "Champ"), 3);
  EXPECT_EQ(reads.titleClashes(pack, "").holders("AAA", "Champ"), 1);
}

// The roster's index is kept for the run, but a roster of another size or
// storage gets its own.
TEST(PromotionCheckReads, rosterIndexFollowsTheRoster) {
  std::vector<WrestlerRecord> roster(2);
  roster[0].NormalName = "Ann";
  roster[1].NormalName = "Bea";
  PromotionCheckReads reads;
  EXPECT_EQ(reads.rosterIndex(roster).first("Bea"), 1u);
  EXPECT_EQ(&reads.rosterIndex(roster), &reads.rosterIndex(roster));
  roster.insert(roster.begin(), WrestlerRecord{});
  roster[0].NormalName = "Cid";
  EXPECT_EQ(reads.rosterIndex(roster).first("Bea"), 2u);
  EXPECT_EQ(reads.rosterIndex(roster).first("Cid"), 0u);
}

}  // namespace
}  // namespace editor
