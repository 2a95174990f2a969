#include "common/paths.h"

#include <gmock/gmock.h>

#include <fstream>

#include "support/temp_dir.h"

namespace editor {
namespace {
namespace fs = std::filesystem;

void touch(const fs::path& p) { std::ofstream(p) << "x"; }

TEST(Paths, File1_listsMatchingRegularFilesInListOrder) {
  TempDir dir;
  for (const char* name : {"bg_b.JPG", "BG_a.gif", "bg_c.png", "header_x.jpg", "bg_.bmp",
                           "cover.jpg", "bg_d.jpg.txt", "_bg.jpg", "bg_#1.jpg", "bg_[2].gif"})
    touch(dir.path() / name);
  fs::create_directory(dir.path() / "bg_folder.jpg");
  std::error_code ec;
  fs::create_symlink(dir.path() / "cover.jpg", dir.path() / "bg_link.jpg", ec);

  EXPECT_THAT(File1(PackPath::fromDisk(dir.path()), "bg_*.jpg;bg_*.gif;bg_*.bmp"),
              ::testing::ElementsAre("bg_#1.jpg", "bg_.bmp", "BG_a.gif", "bg_b.JPG", "bg_[2].gif"));
  EXPECT_THAT(File1(PackPath::fromDisk(dir.path()), "header_*.jpg"), ::testing::ElementsAre("header_x.jpg"));
  EXPECT_THAT(File1(PackPath::fromDisk(dir.path()), "?over.*"), ::testing::ElementsAre("cover.jpg"));
  EXPECT_THAT(File1(PackPath::fromDisk(dir.path()), ""), ::testing::IsEmpty());
  EXPECT_THAT(File1(PackPath::fromDisk(dir.path() / "missing"), "*.*"), ::testing::IsEmpty());
}

}  // namespace
}  // namespace editor
