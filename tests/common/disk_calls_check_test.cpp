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

// Runs the check script on the tree rooted at src with all output thrown away, and gives 0 when
// the script exits zero and 1 for any other status, so a case's expected `fails` flag maps
// straight onto it.
int runCheck(const fs::path& src) {
  const std::string command = "bash '" + std::string(EDITOR_SOURCE_DIR) +
                              "/scripts/check-disk-calls.sh' '" + src.string() + "' >/dev/null 2>&1";
  // The raw std::system value is a wait status (on POSIX a script exiting 1 gives 256), which is
  // why it is only compared with zero.
  const int status = std::system(command.c_str());
  return status == 0 ? 0 : 1;
}

// Each case plants one file holding one line of code; `fails` says whether the check must reject a
// tree holding only that file.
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
      {"promotion_details/balance_comparison.cpp", "std::ifstream in(p, std::ios::binary);", true},
      {"validation/report.cpp", "std::ofstream(p) << text;", true},
      {"shows/big_shows.cpp", "#include <fstream>", true},
      {"pack/x.cpp", "FILE* f = fopen(name, \"rb\");", true},
      {"pack/x.cpp", "FILE* f = std::fopen(name, \"rb\");", true},
      {"pack/x.cpp", "int fd = ::open(name, O_RDONLY);", true},
      {"pack/x.cpp", "if (::unlink(p.c_str()) != 0) return;", true},
      {"pack/x.cpp", "#include <sys/stat.h>", true},
      {"common/text_file.cpp", "int fd = ::open(name, O_RDONLY); std::ifstream in(p);", false},
      // Inside the core every change goes through the gate's own disk calls.
      {"common/text_file.cpp", "if (::unlink(p.c_str()) != 0) return;", true},
      {"common/pack_change.cpp", "int fd = ::open(p, O_WRONLY | O_CREAT | O_TRUNC, 0600);", true},
      {"common/pack_change.cpp", "std::error_code ec; fs::remove_all(p, ec);", true},
      {"common/paths.cpp", "int fd = ::mkstemp(name);", true},
      {"common/file_gate.cpp", "return ::rename(a.c_str(), b.c_str());", false},
      {"common/text_file.cpp", "if (diskRename(tmp, path) != 0) diskUnlink(tmp);", false},
      // Members and other names that only look like file calls.
      {"ui/ValueBox.cpp", "void ValueBox::open(const QString& h) { box.open(); ptr->stat(); }", false},
      {"shows/big_shows.cpp", "std::snprintf(text, sizeof text, \"%.0f\", v); myfopen(x);", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file + std::string(": ") + c.code);
    // A fresh directory per case keeps files planted by earlier cases from changing this case's
    // result.
    TempDir dir;
    const fs::path src = dir.path() / "src";
    // Case paths nest under area folders such as roster/ or common/, which must exist before the
    // file can be written.
    fs::create_directories((src / c.file).parent_path());
    // The temporary stream is flushed and closed at the end of this statement, so the script sees
    // the whole line.
    std::ofstream(src / c.file) << c.code << "\n";
    EXPECT_EQ(runCheck(src), c.fails ? 1 : 0);
  }
}

TEST(DiskCallsCheck, theSourceTree_passes) {
  // The real tree must pass too, so any disallowed disk call added under src fails here.
  EXPECT_EQ(runCheck(fs::path(EDITOR_SOURCE_DIR) / "src"), 0);
}

}  // namespace
}  // namespace editor
