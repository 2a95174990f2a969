#include "common/text_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <fstream>
#include <sstream>

#include "common/cp1252.h"
#include "common/file_faults.h"
#include "common/file_gate.h"
#include "common/paths.h"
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
  const SaveResult failing = saveFile(path, [](std::ostream& out) {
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

// A temporary whose permission bits cannot be set, or whose close fails, is
// a failed write, with that call's own reason: the old file stays, at its mode.
TEST(SaveFile, failedChmodOrClose_failsWithItsOwnReason) {
  namespace fs = std::filesystem;
  for (const char* failing : {"chmod", "close"}) {
    SCOPED_TRACE(failing);
    TempDir dir;
    const auto path = dir.path() / "keep.txt";
    ASSERT_TRUE(saveLines(path, {"old"}));
    ASSERT_EQ(::chmod(path.c_str(), 0644), 0);
    const std::string name = failing;
    setTemporaryStepFault([&](const char* step) { return name == step ? ENOSPC : 0; });
    errno = EINVAL;  // what a close that kept the earlier reason would report
    const SaveResult s = saveLines(path, {"new"});
    setTemporaryStepFault({});
    EXPECT_FALSE(s);
    EXPECT_EQ(s.error(), "The file 'keep.txt' could not be written (" +
                             std::string(std::strerror(ENOSPC)) + ").");
    EXPECT_EQ(readLines(path), Lines{"old"});
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644u);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
  }
}

TEST(SaveFile, messagesNameTheFileNotItsPath) {
  TempDir dir;
  const auto path = dir.path() / "M\xC3\xA9x.txt";
  ASSERT_TRUE(saveLines(path, {"old"}));
  const SaveResult failing = saveFile(path, [](std::ostream& out) { out.setstate(std::ios::badbit); });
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

// A file far larger than its kind allows (sparse: it costs nothing on disk) is
// reported by name and never read into memory; a pipe, a device or a socket
// is reported and never opened, so nothing waits on it.
TEST(ReadBytes, hugeOrNoPlainFile_isNamedNeverRead) {
  TempDir dir;
  const auto huge = dir.path() / "wrestlers.qz1";
  std::ofstream(huge).close();
  std::filesystem::resize_file(huge, std::uintmax_t{64} << 30);
  const auto picture = dir.path() / "big.jpg";
  std::ofstream(picture).close();
  std::filesystem::resize_file(picture, readLimit(ReadBound::Picture) + 1);
  const auto fifo = dir.path() / "maindata.qz1";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::filesystem::create_directory(dir.path() / "a.fed");

  struct Case {
    std::filesystem::path path;
    ReadBound bound;
    ReadFault fault;
    std::string error;
  } cases[] = {
      {huge, ReadBound::Text, ReadFault::TooLarge,
       "The file 'wrestlers.qz1' is too large to read (more than 256 MB, far more than any such "
       "file holds), so it was not read."},
      {picture, ReadBound::Picture, ReadFault::TooLarge,
       "The file 'big.jpg' is too large to read (more than 64 MB, far more than any such file "
       "holds), so it was not read."},
      {fifo, ReadBound::Text, ReadFault::NotAFile,
       "'maindata.qz1' is no plain file (a pipe, a device or a socket) where a file of that name "
       "should be, so it was not read."},
      {dir.path() / "a.fed", ReadBound::Text, ReadFault::Folder,
       "'a.fed' is a folder where a file of that name should be."},
  };
  for (const Case& c : cases) {
    ReadFault fault = ReadFault::None;
    EXPECT_FALSE(readBytes(c.path, c.bound, &fault)) << c.error;
    EXPECT_EQ(fault, c.fault) << c.error;
    std::string error;
    EXPECT_FALSE(readFileBytes(c.path, &error, c.bound));
    EXPECT_EQ(error, c.error);
  }
  EXPECT_TRUE(isOtherEntry(fifo));
  EXPECT_FALSE(isOtherEntry(huge));
  // A picture may be larger than a text file's bound allows of a picture, and
  // the first lines of a huge file are read without the rest.
  std::filesystem::resize_file(picture, readLimit(ReadBound::Picture));
  EXPECT_TRUE(readBytes(picture, ReadBound::Picture));
  { std::ofstream(huge, std::ios::in | std::ios::out | std::ios::binary) << "a\r\nb\r\nc"; }
  EXPECT_EQ(readLeadingLines(huge, 2), (Lines{"a", "b"}));
  EXPECT_FALSE(readLeadingLines(fifo, 2));
  // A save never replaces what it could not have read whole.
  const SaveResult refused = saveLines(huge, {"x"});
  EXPECT_FALSE(refused);
  EXPECT_NE(refused.error().find("'wrestlers.qz1' is too large"), std::string::npos) << refused.error();
  EXPECT_EQ(std::filesystem::file_size(huge), std::uintmax_t{64} << 30);
}

// Lines cost more than their bytes: a text file of more lines than its bytes
// allow is named and never split, and a save does not replace it.
TEST(ReadBytes, fileOfTooManyLines_isNamedNeverSplit) {
  TempDir dir;
  const auto path = dir.path() / "alteregos.qz1";
  const auto write = [&](std::size_t lines, const std::string& line) {
    std::string bytes;
    bytes.reserve(lines * (line.size() + 2));
    for (std::size_t i = 0; i < lines; ++i) bytes += line + "\r\n";
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
  };
  const std::size_t few = lineBound(0);
  write(few, "");
  EXPECT_EQ(readLines(path).value_or(Lines{}).size(), few);
  write(few + 1, "");
  std::string error;
  EXPECT_FALSE(readLines(path, &error));
  EXPECT_EQ(error,
            "The file 'alteregos.qz1' holds too many lines to read (far more than any such file "
            "holds), so it was not read.");
  const SaveResult refused = saveLines(path, {"x"});
  EXPECT_NE(refused.error().find("'alteregos.qz1' holds too many lines"), std::string::npos)
      << refused.error();
  EXPECT_EQ(std::filesystem::file_size(path), (few + 1) * 2);
  // Lines of 6 bytes and their ends are within the bound at any size.
  write(few + 1, "Name 1");
  EXPECT_EQ(readLines(path).value_or(Lines{}).size(), few + 1);
  EXPECT_EQ(readLeadingLines(path, 1), (Lines{"Name 1"}));
}

// A text file whose lines do not end in CR LF was misread by every reader, so a
// save refuses to replace it, naming it; a copy (any bytes) is no text write.
TEST(SaveFile, fileWithLoneLineFeeds_isNeverReplaced) {
  TempDir dir;
  const auto path = dir.path() / "venues.txt";
  const std::string lf = "Hall\nTown\nState\n";
  std::ofstream(path, std::ios::binary) << lf;
  for (const Lines& lines : {Lines{"Hall\nTown\nState"}, Lines{"Hall", "Town", "State"}}) {
    const SaveResult s = saveLines(path, lines);
    EXPECT_FALSE(s);
    EXPECT_EQ(s.error(),
              "The lines of the file 'venues.txt' do not end in CR LF, so it could not be read "
              "whole, and saving it would replace it with what was misread. It was not saved, so "
              "that it stays as it was.");
    EXPECT_EQ(readBytes(path), lf);
  }
  const auto copy = dir.path() / "copy.jpg";
  std::ofstream(copy, std::ios::binary) << "\xFF\n\x00";
  EXPECT_TRUE(copyFileAtomic(path, copy));
  EXPECT_EQ(readBytes(copy), lf);
}

// The sweep of leftover temporaries keeps those of a read-only folder (by
// its mode bits, so for the superuser too) and still sweeps its sub-folders.
TEST(LeftoverSweep, readOnlyFolder_keepsItsLeftovers) {
  TempDir dir;
  const std::filesystem::path pack = dataPacksDir(dir.path() / "game").disk() / "P";
  std::filesystem::create_directories(pack / "Images");
  const char* leftover = ".a.txt.zvtmp.Ab12Yz";
  std::ofstream(pack / leftover) << "x";
  std::ofstream(pack / "Images" / leftover) << "x";
  ASSERT_EQ(::chmod(pack.c_str(), 0555), 0);
  removeLeftoverTemporaries(pack, 1);
  ::chmod(pack.c_str(), 0755);
  EXPECT_TRUE(std::filesystem::exists(pack / leftover));
  EXPECT_FALSE(std::filesystem::exists(pack / "Images" / leftover));
}

// A rewritten file keeps its permission bits, but never setuid, setgid or sticky.
TEST(SaveFile, rewrittenFile_dropsSetIdAndStickyBits) {
  TempDir dir;
  const auto path = dir.path() / "a.txt";
  ASSERT_TRUE(saveLines(path, {"old"}));
  ASSERT_EQ(::chmod(path.c_str(), 07640), 0);
  ASSERT_TRUE(saveLines(path, {"new"}));
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
}

}  // namespace
}  // namespace editor
