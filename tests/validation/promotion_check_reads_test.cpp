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
  return nameClashes(reads.titlesExcept(pack, own), "ZZZ", name);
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
  EXPECT_EQ(holderClashes(reads.titlesExcept(pack, "bbb.titles"), "ZZZ", "Champ"), 1);
  EXPECT_EQ(holderClashes(reads.titlesExcept(pack, "bbb.titles"), "AAA", "Champ"), 0);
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
}

}  // namespace
}  // namespace editor
