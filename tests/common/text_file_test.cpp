#include "common/text_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>

#include "common/cp1252.h"
#include "support/temp_dir.h"

namespace editor {
namespace {

TEST(SplitLines, endsAtCrLfOrLoneCr) {
  struct Case {
    std::string bytes;
    Lines lines;
  } cases[] = {
      {"", {}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\r\nb", {"a", "b"}},
      {"a\rb\r", {"a", "b"}},
      {"\r\n\r\n", {"", ""}},
      {"a\nb\r\n", {"a\nb"}},
  };
  for (const auto& c : cases) EXPECT_EQ(splitLines(c.bytes), c.lines) << c.bytes;
}

TEST(Cp1252, everyByteRoundTrips) {
  for (int b = 0; b < 256; ++b) {
    const std::string one(1, static_cast<char>(b));
    EXPECT_EQ(utf8ToCp1252(cp1252ToUtf8(one)), one) << b;
  }
  EXPECT_EQ(cp1252ToUtf8("\x80"), "\xE2\x82\xAC");  // euro sign
  EXPECT_EQ(utf8ToCp1252("\xE2\x82\xAC"), "\x80");
  EXPECT_EQ(utf8ToCp1252("\xE2\x98\x83"), "?");  // a snowman has no byte
}

TEST(SaveLines, writesCrLfAndReadsBackTheSameBytes) {
  TempDir dir;
  std::string all;
  for (int b = 0x20; b < 256; ++b)
    if (b != 0x7F) all += static_cast<char>(b);
  const Lines lines = {"first", all, "", "last"};
  const auto path = dir.path() / "file.qz1";
  ASSERT_TRUE(saveLines(path, lines));
  const auto bytes = readBytes(path);
  ASSERT_TRUE(bytes);
  EXPECT_EQ(*bytes, "first\r\n" + all + "\r\n\r\nlast\r\n");
  EXPECT_EQ(readLines(path), lines);
}

TEST(SaveLines, sameBytesLeaveTheFileUntouched) {
  TempDir dir;
  const auto path = dir.path() / "same.txt";
  ASSERT_TRUE(saveLines(path, {"a", "b"}));
  const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
  std::filesystem::last_write_time(path, old);
  ASSERT_TRUE(saveLines(path, {"a", "b"}));
  EXPECT_EQ(std::filesystem::last_write_time(path), old);
  ASSERT_TRUE(saveLines(path, {"a", "c"}));
  EXPECT_NE(std::filesystem::last_write_time(path), old);
  EXPECT_EQ(readLines(path), (Lines{"a", "c"}));
}

TEST(SaveLines, valuesNeverSplitIntoTwoLines) {
  EXPECT_EQ(joinLines({"a\r\nb", "c\nd"}), "a  b\r\nc d\r\n");
}

TEST(SaveFile, failedWriteLeavesOldFileWhole) {
  if (geteuid() == 0) {
    // root ignores folder permissions; a missing folder fails the same way.
    TempDir dir;
    EXPECT_FALSE(saveLines(dir.path() / "missing" / "file.txt", {"x"}));
  }
  TempDir dir;
  const auto path = dir.path() / "keep.txt";
  ASSERT_TRUE(saveLines(path, {"old"}));
  // A writer whose stream fails part-way is reported and writes nothing.
  const Status failing = saveFile(path, [](std::ostream& out) {
    out << "new\r\n";
    out.setstate(std::ios::badbit);
  });
  EXPECT_FALSE(failing);
  EXPECT_NE(failing.error().find("keep.txt"), std::string::npos);
  EXPECT_EQ(readLines(path), Lines{"old"});
  if (geteuid() != 0) {
    chmod(dir.path().c_str(), 0500);
    EXPECT_FALSE(saveLines(path, {"new"}));
    chmod(dir.path().c_str(), 0700);
    EXPECT_EQ(readLines(path), Lines{"old"});
  }
}

TEST(SaveFile, messagesNameTheFileNotItsPath) {
  TempDir dir;
  const auto path = dir.path() / "M\xC3\xA9x.txt";
  ASSERT_TRUE(saveLines(path, {"old"}));
  const Status failing = saveFile(path, [](std::ostream& out) { out.setstate(std::ios::badbit); });
  EXPECT_EQ(failing.error(), "The file 'M\xE9x.txt' could not be written.");
  std::string error;
  EXPECT_FALSE(readFileBytes(dir.path() / "none.txt", &error));
  EXPECT_EQ(error, "The file 'none.txt' was not found.");
}

TEST(SaveFile, leftoverTemporaryNames_areOnlyTheWritersOwn) {
  TempDir dir;
  ASSERT_TRUE(saveLines(dir.path() / "a.txt", {"x"}));
  for (const auto& e : std::filesystem::directory_iterator(dir.path()))
    EXPECT_FALSE(isLeftoverTemporaryName(e.path().filename().native()));
  const std::pair<const char*, bool> cases[] = {
      {".a.txt.zvtmp.Ab12Yz", true}, {".zvtmp.Ab12Yz", false},   {"a.txt.zvtmp.Ab12Yz", false},
      {".a.txt.zvtmp.Ab12Y", false}, {".a.txt.zvtmp.Ab1-Yz", false}, {".hidden", false}};
  for (const auto& [name, leftover] : cases) EXPECT_EQ(isLeftoverTemporaryName(name), leftover) << name;
}

TEST(LoneLineFeed, onlyALineFeedWithoutItsCarriageReturnCounts) {
  const std::pair<std::string, bool> cases[] = {
      {"", false},           {"a\r\nb\r\n", false}, {"a\rb", false}, {"a\nb", true},
      {"\nb", true},         {"a\r\nb\n", true},     {"a\n\r", true}, {"a\r\r\n", false}};
  for (const auto& [bytes, lone] : cases) EXPECT_EQ(hasLoneLineFeed(bytes), lone) << bytes;
}

}  // namespace
}  // namespace editor
