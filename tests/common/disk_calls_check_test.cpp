// The ./test check that keeps std::filesystem's disk calls inside src/common,
// run on small planted source trees.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/temp_dir.h"

namespace editor {
namespace {
namespace fs = std::filesystem;

int runCheck(const fs::path& src) {
  const std::string command = "bash '" + std::string(EDITOR_SOURCE_DIR) +
                              "/scripts/check-disk-calls.sh' '" + src.string() + "' >/dev/null 2>&1";
  const int status = std::system(command.c_str());
  return status == 0 ? 0 : 1;
}

TEST(DiskCallsCheck, plantedCallOutsideCommon_fails) {
  struct Case {
    const char* file;
    const char* code;
    bool fails;
  };
  const Case cases[] = {
      {"roster/roster_save.cpp", "void f(const fs::path& p) { std::filesystem::remove(p); }", true},
      {"promotions/promotion_import.cpp", "bool f(const fs::path& p) { return fs::exists(p); }", true},
      {"lifecycle/pack_open.cpp", "for (fs::directory_iterator it(d), end; it != end; ++it) {}", true},
      {"ui/PickerBox.cpp", "namespace stdfs = std::filesystem; void f() { stdfs::remove(p); }", true},
      {"common/file_gate.cpp", "void f(const fs::path& p) { std::filesystem::remove(p); }", false},
      {"roster/roster_save.cpp", "fs::path p = dir / name; std::string s = p.filename().string();", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file + std::string(": ") + c.code);
    TempDir dir;
    const fs::path src = dir.path() / "src";
    fs::create_directories((src / c.file).parent_path());
    std::ofstream(src / c.file) << c.code << "\n";
    EXPECT_EQ(runCheck(src), c.fails ? 1 : 0);
  }
}

TEST(DiskCallsCheck, theSourceTree_passes) {
  EXPECT_EQ(runCheck(fs::path(EDITOR_SOURCE_DIR) / "src"), 0);
}

}  // namespace
}  // namespace editor
