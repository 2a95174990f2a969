#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "common/pack_change.h"
#include "common/text_file.h"
#include "pack/promotion_file.h"
#include "pack/recap_pictures.h"
#include "pack/record_file.h"
#include "support/temp_dir.h"

namespace editor {
namespace {

namespace fs = std::filesystem;

std::string crlfLines(std::size_t n) {
  std::string bytes;
  for (std::size_t i = 0; i < n; ++i) bytes += "v" + std::to_string(i) + "\r\n";
  return bytes;
}

// One gate decides for the writer and the delete of an emptied list alike: a text file that was
// not read whole keeps its bytes through either, and the refusal says why.
TEST(MisreadGate, fileNotReadWhole_isNeitherReplacedNorDeleted) {
  TempDir temp;
  const fs::path pack = temp.path() / "Data Packs" / "P";
  fs::create_directories(pack);
  struct Case {
    std::string name, bytes;
    Lines replacement;
    std::string reason;
  } cases[] = {
      {"a-feuds.qz1", "F1\nF2\nF3\n", {"F1", "F2"}, "do not end in CR LF"},
      {"a-feuds.qz1", "F1\r\nF2\nF3\r\n", {}, "do not end in CR LF"},
      {"a.titles", crlfLines(21), Lines(20, "x"), "has 21 lines, which is not a whole number of records of 20"},
      {"a.recap", crlfLines(4), Lines(6, "x"), "has 4 lines, which is not a whole number of records of 3"},
  };
  for (const Case& c : cases) {
    const fs::path path = pack / c.name;
    std::ofstream(path, std::ios::binary) << c.bytes;
    const SaveResult written = saveLines(path, c.replacement);
    EXPECT_FALSE(written) << c.name;
    EXPECT_NE(written.error().find(c.reason), std::string::npos) << written.error();
    EXPECT_NE(written.error().find("'" + c.name + "'"), std::string::npos) << written.error();
    const Status deleted = deleteEmptiedFile(PackPath::fromDisk(pack), PackText(c.name));
    EXPECT_FALSE(deleted) << c.name;
    EXPECT_NE(deleted.error().find(c.reason), std::string::npos) << deleted.error();
    {  // a change refuses it before anything is renamed
      PackChange change(pack);
      change.take(saveLines(pack / "other.qz1", {"new"}));
      change.take(deleteEmptiedFile(PackPath::fromDisk(pack), PackText(c.name)));
      EXPECT_FALSE(change.commit()) << c.name;
    }
    EXPECT_FALSE(fs::exists(pack / "other.qz1")) << c.name;
    EXPECT_EQ(readBytes(path), c.bytes) << c.name;
    fs::remove(path);
  }
}

TEST(MisreadGate, cutFile_isRewrittenOnlyLineForLine) {
  // A rename or a date move changes lines in place and keeps every one.
  TempDir dir;
  const fs::path path = dir.path() / "a.titles";
  std::ofstream(path, std::ios::binary) << crlfLines(21);
  Lines same = splitLines(crlfLines(21));
  same[3] = "renamed";
  EXPECT_TRUE(saveLines(path, same));
  EXPECT_EQ(readBytes(path), joinLines(same));
  // Any other kind has no record size to cut: a file of it is whole.
  const fs::path other = dir.path() / "notes.txt";
  std::ofstream(other, std::ios::binary) << crlfLines(7);
  EXPECT_TRUE(saveLines(other, Lines(6, "x")));
}

TEST(MisreadGate, pipeInAFilesPlace_isNamedByTheWriterAndTheDelete) {
  TempDir dir;
  const fs::path fifo = dir.path() / "a-feuds.qz1";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string reason = "'a-feuds.qz1' is no plain file (a pipe, a device or a socket)";
  const SaveResult written = saveLines(fifo, {"x"});
  EXPECT_FALSE(written);
  const Status deleted = deleteEmptiedFile(PackPath::fromDisk(dir.path()), PackText("a-feuds.qz1"));
  EXPECT_NE(deleted.error().find(reason), std::string::npos) << deleted.error();
  std::string error;
  EXPECT_FALSE(readWholeLines(fifo, &error));
  EXPECT_NE(error.find(reason), std::string::npos) << error;
  EXPECT_TRUE(isOtherEntry(fifo));
}

// Every delete states why: only an emptied list asks whether the file was read
// whole, and a pipe in a file's place is never "nothing to delete".
TEST(MisreadGate, deleteReasons_decideWhetherAMisreadFileMayGo) {
  TempDir temp;
  const fs::path pack = temp.path() / "Data Packs" / "P";
  fs::create_directories(pack);
  const PackPath folder = PackPath::fromDisk(pack);
  const DeleteWhy reasons[] = {DeleteWhy::ListEmptied, DeleteWhy::WholeRemoved, DeleteWhy::CopiedElsewhere};
  for (DeleteWhy why : reasons) {
    const bool emptied = why == DeleteWhy::ListEmptied;
    std::ofstream(pack / "a-feuds.qz1", std::ios::binary) << "F1\nF2\n";
    const Status deleted = deletePackFile(folder, PackText("a-feuds.qz1"), why);
    EXPECT_EQ(deleted.ok(), !emptied) << deleted.error();
    EXPECT_EQ(fs::exists(pack / "a-feuds.qz1"), emptied);
    fs::remove(pack / "a-feuds.qz1");
  }

  const fs::path fifo = pack / "b.titles";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  for (DeleteWhy why : reasons) {
    const Status roads[] = {
        removePackEntry(fifo, why, notDeletedMessage("b.titles")),
        removePackFile(folder / PackText("b.titles"), why),
        deletePackFile(folder, PackText("B.TITLES"), why),
        deletePackFileIfExists(folder, "B.Titles", why),
    };
    for (const Status& s : roads) {
      EXPECT_FALSE(s);
      EXPECT_NE(s.error().find("'b.titles' is no plain file (a pipe, a device or a socket)"), std::string::npos)
          << s.error();
    }
  }
  {  // inside a change too, before anything is renamed
    PackChange change(pack);
    change.take(saveLines(pack / "other.qz1", {"new"}));
    change.take(deletePackFileIfExists(folder, "b.titles", DeleteWhy::WholeRemoved));
    EXPECT_FALSE(change.commit());
  }
  EXPECT_FALSE(fs::exists(pack / "other.qz1"));
  EXPECT_TRUE(isOtherEntry(fifo));

  fs::create_directories(pack / "Images" / "Recap");
  ASSERT_EQ(::mkfifo((pack / "Images" / "Recap" / "p.jpg").c_str(), 0600), 0);
  const Status picture = deleteRecapPicture(folder, "P.JPG");
  EXPECT_NE(picture.error().find("'P.JPG' is not a file and was not deleted"), std::string::npos) << picture.error();
}

// A byte-order mark or a NUL byte is a warning only: the file is read whole
// and may be saved.
TEST(MisreadGate, byteOrderMarkAndNul_warnButAreWhole) {
  struct Case {
    std::string bytes, warning;
  } cases[] = {
      {"\xEF\xBB\xBFName\r\n", "holds a byte-order mark"},
      {std::string("Na\0me\r\n", 7), "holds NUL bytes"},
      {"Name\r\n", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(misreadOf(c.bytes, "a.fed"), Misread::None);
    const std::string warning = byteWarning(c.bytes, "a.fed");
    if (c.warning.empty()) EXPECT_EQ(warning, "");
    else EXPECT_NE(warning.find("'a.fed' " + c.warning), std::string::npos) << warning;
  }
  TempDir dir;
  const fs::path path = dir.path() / "venues.txt";
  std::ofstream(path, std::ios::binary) << cases[0].bytes;
  EXPECT_TRUE(saveLines(path, {"Hall"}));
}

}  // namespace
}  // namespace editor
