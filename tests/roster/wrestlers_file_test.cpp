/*
 * Tests writing and loading wrestlers.qz1. Writes are checked for byte-exact round trips, for
 * leaving a file alone when it already holds the writer's bytes, and for failure on a full stream
 * or read-only folder. Rewriting after a refused load keeps the old file as a backup first. Loads
 * accept only whole records, 32 lines in the current form and 31 in the older one. Otherwise the
 * locator's two messages name the wrestler nearest the fault. Older records are converted to the
 * current form and BASE tags migrated.
 */
#include "pack/wrestlers_file.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <sstream>
#include <streambuf>

#include "common/file_faults.h"
#include "support/pack_builder.h"
#include "support/read_only.h"
#include "support/temp_dir.h"

namespace editor {
namespace {
namespace fs = std::filesystem;

// Serialises whole records to lines for the count and locator cases.
Lines linesOf(const std::vector<WrestlerRecord>& roster) { return linesFromRecords(roster); }

// A roster's lines with one line taken out, or one added, at `at`.
Lines without(Lines lines, std::size_t at) {
  // The cast gives the iterator offset a signed type; at must be below lines.size().
  lines.erase(lines.begin() + static_cast<long>(at));
  return lines;
}

// Writing what was just loaded must give the same bytes again: blanks inside fields survive, and
// Windows-1252 bytes are copied without conversion.
TEST(WrestlersFileWrite, roundTrip_isByteIdentical) {
  TempDir dir;
  auto roster = sampleRoster(3);
  roster[0].WrestlerDescription = "  blanks kept  ";
  roster[1].LongName = "Jos\xE9 \x93Quote\x94";  // Windows-1252 bytes pass through
  roster[2].StatusDetails = "";
  ASSERT_TRUE(WrestlersFileWrite(PackPath::fromDisk(dir.path()), roster));
  const auto first = readBytes(dir.path() / kWrestlersFileName);
  ASSERT_TRUE(first);

  const auto load = WrestlersFileLoad(splitLines(*first), false);
  ASSERT_TRUE(load.accepted);
  ASSERT_EQ(load.roster.size(), 3u);
  EXPECT_EQ(load.roster[0].WrestlerDescription, "  blanks kept  ");
  // After a load, OriginalName holds the name read from the file, which a later save can compare
  // against.
  EXPECT_EQ(load.roster[1].OriginalName, roster[1].NormalName);
  ASSERT_TRUE(WrestlersFileWrite(PackPath::fromDisk(dir.path()), load.roster));
  EXPECT_EQ(readBytes(dir.path() / kWrestlersFileName), first);
}

// The roster is compared with the file where it lies: a file that holds what
// the writer would make is left alone (the same inode), any other is replaced
// by exactly the writer's bytes.
TEST(WrestlersFileWrite, fileHoldingTheRoster_isLeftAlone_anyDifferenceRewritesIt) {
  auto roster = sampleRoster(2);
  // CR and LF inside a field are written as blanks, so the record keeps 32 lines.
  roster[1].StatusDetails = "line\rbreak\nhere";  // written with blanks
  std::ostringstream made;
  writeWrestlers(roster, made);
  const std::string written = made.str();
  ASSERT_NE(written.find("line break here\r\n"), std::string::npos);
  struct Case {
    const char* what;
    std::string onDisk;
    bool leftAlone;
  };
  std::string otherByte = written;
  // Byte 3 is flipped between 'x' and 'y', so it always differs from the writer's byte.
  otherByte[3] = otherByte[3] == 'x' ? 'y' : 'x';
  const Case cases[] = {
      {"the writer's bytes", written, true},
      {"one byte other", otherByte, false},
      {"a byte more", written + " ", false},
      {"the last line end missing", written.substr(0, written.size() - 2), false},
      // (a lone LF would make the file one that is never saved over)
      {"the blanked field's CRs kept", [&] {
         std::string s = written;
         // 15 is the length of "line break here"; putting CRs back where the writer put blanks
         // must still count as a difference.
         s.replace(s.find("line break here"), 15, "line\rbreak\rhere");
         return s;
       }(), false},
      {"empty", "", false},
  };
  for (const Case& c : cases) {
    TempDir dir;
    const fs::path file = dir.path() / kWrestlersFileName;
    // Each case starts from its own folder, and the inode is taken before writing; an unchanged
    // inode means the file was not replaced.
    ASSERT_TRUE(saveFile(file, [&](std::ostream& out) { out << c.onDisk; }));
    struct stat before {};
    ASSERT_EQ(::stat(file.c_str(), &before), 0);
    ASSERT_TRUE(WrestlersFileWrite(PackPath::fromDisk(dir.path()), roster)) << c.what;
    EXPECT_EQ(readBytes(file), written) << c.what;
    struct stat after {};
    ASSERT_EQ(::stat(file.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino == before.st_ino, c.leftAlone) << c.what;
  }
}

// Each record is 32 CRLF-ended lines starting with its name; an empty roster writes a zero-byte
// file, not one with an empty line.
TEST(WrestlersFileWrite, oneWrestler_isThirtyTwoCrLfLines_emptyRosterAnEmptyFile) {
  TempDir dir;
  ASSERT_TRUE(WrestlersFileWrite(PackPath::fromDisk(dir.path()), {sampleWrestler("Solo")}));
  const auto bytes = *readBytes(dir.path() / kWrestlersFileName);
  EXPECT_EQ(splitLines(bytes).size(), 32u);
  EXPECT_EQ(bytes.substr(0, 6), "Solo\r\n");
  EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
  ASSERT_TRUE(WrestlersFileWrite(PackPath::fromDisk(dir.path()), {}));
  EXPECT_EQ(*readBytes(dir.path() / kWrestlersFileName), "");
}

// A stream that takes `room` bytes and then fails, as a full disk would.
class FailingBuffer : public std::streambuf {
 public:
  // room is the number of bytes still accepted before every write fails.
  explicit FailingBuffer(std::size_t room) : room_(room) {}

 protected:
  int_type overflow(int_type c) override {
    // With no room left, returning eof tells the stream the put failed.
    if (room_ == 0) return traits_type::eof();
    --room_;
    return c;
  }
  std::streamsize xsputn(const char*, std::streamsize n) override {
    // Taking fewer than n bytes makes the ostream mark itself failed.
    const auto take = std::min<std::streamsize>(n, static_cast<std::streamsize>(room_));
    room_ -= static_cast<std::size_t>(take);
    return take;
  }

 private:
  std::size_t room_;
};

// The check relies on two sample records needing more than 100 bytes, so writeWrestlers's output
// must leave the stream failed rather than be reported as written.
TEST(WrestlersFileWrite, failingStream_isSeenAsFailed) {
  FailingBuffer buffer(100);
  std::ostream out(&buffer);
  writeWrestlers(sampleRoster(2), out);
  EXPECT_TRUE(out.fail());
}

// The folder is locked only inside the block, so the final read runs after the lock ends. A failed
// save must name wrestlers.qz1 in its error and leave the earlier bytes untouched.
TEST(WrestlersFileWrite, readOnlyFolder_reportsFileAndLeavesOldFileWhole) {
  TempDir dir;
  const Lines old = linesOf(sampleRoster(1));
  ASSERT_TRUE(saveLines(dir.path() / kWrestlersFileName, old));
  const auto before = readBytes(dir.path() / kWrestlersFileName);
  {
    ReadOnlyFolder lock(dir.path());
    if (!lock.active()) GTEST_SKIP() << "cannot make a read-only folder here";
    const SaveResult s = WrestlersFileWrite(PackPath::fromDisk(dir.path()), sampleRoster(4));
    ASSERT_FALSE(s);
    EXPECT_NE(s.error().find("wrestlers.qz1"), std::string::npos) << s.error();
  }
  EXPECT_EQ(readBytes(dir.path() / kWrestlersFileName), before);
}

// The file lacks one line of its first record, as a refused load would see. The old bytes go to
// the backup name first, then the new one-record file of 32 lines is written.
TEST(WrestlersFileWriteAfterRefusal, keepsOldFileAsBak_thenWrites) {
  TempDir dir;
  const std::string damaged = joinLines(without(linesOf(sampleRoster(2)), 5));
  ASSERT_TRUE(saveFile(dir.path() / kWrestlersFileName, [&](std::ostream& o) { o << damaged; }));

  ASSERT_TRUE(WrestlersFileWriteAfterRefusal(PackPath::fromDisk(dir.path()), sampleRoster(1)));
  EXPECT_EQ(*readBytes(dir.path() / kWrestlersBackupName), damaged);
  EXPECT_EQ(splitLines(*readBytes(dir.path() / kWrestlersFileName)).size(), 32u);
}

// The fault makes any file operation on the backup name fail, so the copy cannot be made; nothing
// is then written, and the fault is cleared so later tests run normally.
TEST(WrestlersFileWriteAfterRefusal, backupFails_writesNothing) {
  TempDir dir;
  const std::string damaged = joinLines({"only one line"});
  ASSERT_TRUE(saveFile(dir.path() / kWrestlersFileName, [&](std::ostream& o) { o << damaged; }));
  // An earlier backup is kept under its name, so the failure is made for the copy itself.
  setFileFault([](const fs::path& p) { return p.filename() == kWrestlersBackupName; });
  EXPECT_FALSE(WrestlersFileWriteAfterRefusal(PackPath::fromDisk(dir.path()), sampleRoster(1)));
  setFileFault({});
  EXPECT_EQ(*readBytes(dir.path() / kWrestlersFileName), damaged);
}

// One table row: how many records, how the line count is changed, which form, and the expected
// verdict and record count.
struct CountCase {
  std::size_t records;
  int lineDelta;  // lines added (+) or taken from the end (-)
  bool olderForm;
  bool accepted;
  std::size_t wrestlers;
};

// A load is accepted only when the lines split into whole records of the chosen form; a refused
// load keeps no wrestlers and carries two messages. For example, 2 records less 2 lines is 62
// current lines and is refused.
TEST(WrestlersFileLoad, countTest_acceptsWholeRecordsOnly) {
  const CountCase cases[] = {
      {0, 0, false, true, 0},  {0, 0, true, true, 0},   {2, 0, false, true, 2},
      {2, -2, false, false, 0}, {2, 0, true, true, 2},  {1, 1, true, false, 0},
      {1, 1, false, false, 0},  {20, 0, false, true, 20},
  };
  for (const auto& c : cases) {
    Lines lines;
    for (std::size_t i = 0; i < c.records; ++i) {
      const std::string name = "W" + std::to_string(i);
      const Lines r = c.olderForm ? legacyWrestlerLines(name, "USA") : linesOf({sampleWrestler(name)});
      lines.insert(lines.end(), r.begin(), r.end());
    }
    if (c.lineDelta > 0) lines.insert(lines.end(), static_cast<std::size_t>(c.lineDelta), "x");
    if (c.lineDelta < 0) lines.resize(lines.size() - static_cast<std::size_t>(-c.lineDelta));
    const auto load = WrestlersFileLoad(lines, c.olderForm);
    SCOPED_TRACE(std::to_string(lines.size()) + " lines, older form " + std::to_string(c.olderForm));
    EXPECT_EQ(load.accepted, c.accepted);
    EXPECT_EQ(load.roster.size(), c.wrestlers);
    EXPECT_EQ(load.messages.size(), c.accepted ? 0u : 2u);
  }
}

// Builds the start of the locator's second message when it can name a wrestler.
std::string near(const std::string& name) {
  return "The Data Pack Editor located a problem near the wrestler " + name + ".";
}
const std::string kFirst = "The Data Pack Editor located a problem near the first wrestler in the file.";

// The scan stops at the first record that does not fit; the message names the last record read
// whole before it, or "first wrestler" when none was. For example, 33 lines holds one record plus
// one line, naming Alpha.
TEST(WrestlersFileLocator, namesTheRecordBeforeTheOneWhereTheScanStopped) {
  const Lines two = linesOf({sampleWrestler("Alpha"), sampleWrestler("Beta")});
  Lines maleInSecond = two;
  maleInSecond[32 + 5] = "male";
  maleInSecond.push_back("extra");
  Lines legacy = legacyWrestlerLines("Old One", "USA");
  const Lines legacy2 = legacyWrestlerLines("Old Two", "UK");
  legacy.insert(legacy.end(), legacy2.begin(), legacy2.end());

  struct Case {
    const char* what;
    Lines lines;
    bool olderForm;
    std::string place;
  } cases[] = {
      {"33 lines", Lines(two.begin(), two.begin() + 33), false, near("Alpha")},
      {"65 lines", [&] { Lines l = two; l.push_back("x"); return l; }(), false, near("Beta")},
      {"one line", {"Lonely"}, false, kFirst},
      {"first record lacks its short name", without(two, 1), false, kFirst},
      {"second record lacks its short name", without(two, 33), false, near("Alpha")},
      {"gender in lower case", maleInSecond, false, near("Alpha")},
      {"older form, one line too many", [&] { Lines l(legacy.begin(), legacy.begin() + 31); l.push_back("x"); return l; }(), true, near("Old One")},
      {"older form, 63 lines", [&] { Lines l = legacy; l.push_back("x"); return l; }(), true, near("Old Two")},
  };
  // Only the start of the second message is checked; its full text is covered by the next test.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Messages m = WrestlersFileLocator(c.lines, c.olderForm);
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m[0].icon, MessageIcon::Warning);
    EXPECT_EQ(m[1].icon, MessageIcon::Information);
    EXPECT_EQ(m[1].text.substr(0, c.place.size()), c.place);
  }
}

// The texts use CRLF pairs between paragraphs and refer to the support address through
// kSupportEmail.
TEST(WrestlersFileLocator, messagesAreTheFullTexts) {
  const Messages m = WrestlersFileLocator({"Lonely"}, false);
  ASSERT_EQ(m.size(), 2u);
  EXPECT_EQ(m[0].text,
            "The Data Pack Editor has detected a problem with the 'wrestlers.qz1' file of this Data "
            "Pack:\r\n\r\nIncorrect number of lines in file, will result in Input Past End Of File "
            "error in game.\r\n\r\nThe Data Pack Editor will now attempt to locate the location of "
            "the extra or missing line.");
  EXPECT_EQ(m[1].text, kFirst + "\r\n\r\nIt is recommended that you email " + kSupportEmail +
                           " and provide that information, attaching the wrestlers.qz1 file of "
                           "this Data Pack if possible.");
}

// Older records gain the current record's fields: the picture becomes "None", the country line
// becomes a BASE tag after any existing tags, and the long name takes the normal name.
TEST(WrestlersFileLoad, olderForm_isConvertedToTheCurrentRecord) {
  Lines lines = legacyWrestlerLines("Kenji", "Japan", "<DOB=01Jan1990>");
  // These rows show the country word matched in any letter case, an unknown country giving no tag,
  // and a normal name that is itself a country word.
  for (const auto& [name, country] :
       {std::pair{"Lower", "japan"}, {"Shout", "UsA"}, {"Far", "Mars"}, {"UK", "Mars"}}) {
    const Lines more = legacyWrestlerLines(name, country);
    lines.insert(lines.end(), more.begin(), more.end());
  }
  const auto load = WrestlersFileLoad(lines, true);
  ASSERT_TRUE(load.accepted);
  ASSERT_EQ(load.roster.size(), 5u);

  // The whole converted record is compared line by line against a sample built with the expected
  // values.
  WrestlerRecord expected = sampleWrestler("Kenji");
  expected.ProfilePicture = "None";
  expected.WrestlerTags = "<DOB=01Jan1990><BASE=JAP>";
  expected.LongName = "Kenji";
  Lines got, want;
  appendRecordLines(load.roster[0], got);
  appendRecordLines(expected, want);
  EXPECT_EQ(got, want);
  EXPECT_EQ(load.roster[0].OriginalName, "Kenji");
  // The country word in any letter case; whatever the last line holds, a 1.3
  // record has no long name and takes its normal name.
  EXPECT_EQ(load.roster[1].WrestlerTags, "<BASE=JAP>");
  EXPECT_EQ(load.roster[1].LongName, "Lower");
  EXPECT_EQ(load.roster[2].WrestlerTags, "<BASE=USA>");
  EXPECT_EQ(load.roster[2].LongName, "Shout");
  EXPECT_EQ(load.roster[3].WrestlerTags, "");
  EXPECT_EQ(load.roster[3].LongName, "Far");
  // A normal name that is a country word is taken as one at once, as every
  // later open would take it: the wrestlers written read back the same.
  EXPECT_EQ(load.roster[4].WrestlerTags, "<BASE=UK>");
  EXPECT_EQ(load.roster[4].LongName, "UK");
  std::ostringstream written;
  writeWrestlers(load.roster, written);
  const auto again = WrestlersFileLoad(splitLines(written.str()), false);
  ASSERT_TRUE(again.accepted);
  EXPECT_EQ(linesFromRecords(again.roster), linesFromRecords(load.roster));
}

// When the long name is a country word in any case, its BASE tag is appended and the long name
// becomes the normal name; "Usable" only starts with one and is left. Card role becomes 0 for "R"
// or "Non-Worker" and 2 otherwise, except that a record already holding a BASE tag keeps its long
// name and comes out with role 2.
TEST(BaseTagMigration, appendsTheBaseTag_keepsOtherTagsAndRealLongNames) {
  struct Case {
    std::string tags, longName, retire, style;
    std::string wantTags, wantLongName, wantRole;
  } cases[] = {
      {"<DOB=01Jan1990>", "USA", "10", "Basic Wrestler", "<DOB=01Jan1990><BASE=USA>", "Ace", "2"},
      {"<DOB=01Jan1990>", "Ace The Great", "10", "Basic Wrestler", "<DOB=01Jan1990>", "Ace The Great", "2"},
      {"", "UK", "R", "Basic Wrestler", "<BASE=UK>", "Ace", "0"},
      {"", "Other", "10", "Non-Worker", "<BASE=OTH>", "Ace", "0"},
      {"", "Japan", "D", "Technical", "<BASE=JAP>", "Ace", "2"},
      {"<CELEB>", "Ace The Great", "R", "Technical", "<CELEB>", "Ace The Great", "0"},
      {"<BASE=UK>", "USA", "R", "Non-Worker", "<BASE=UK>", "USA", "2"},
      {"", "usa", "10", "Technical", "<BASE=USA>", "Ace", "2"},
      {"", "oTHER", "10", "Technical", "<BASE=OTH>", "Ace", "2"},
      {"", "Usable", "10", "Technical", "", "Usable", "2"},
  };
  // Each case runs on its own one-record roster built from the same sample wrestler.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tags + " / " + c.longName);
    WrestlerRecord w = sampleWrestler("Ace");
    w.WrestlerTags = c.tags;
    w.LongName = c.longName;
    w.RetirementStatus = c.retire;
    w.RingStyleName = c.style;
    std::vector<WrestlerRecord> roster{w};
    BaseTagMigration(roster);
    EXPECT_EQ(roster[0].WrestlerTags, c.wantTags);
    EXPECT_EQ(roster[0].LongName, c.wantLongName);
    EXPECT_EQ(roster[0].CardRole, c.wantRole);
  }
}

// A missing file counts as correct; one older-form record of 31 lines passes when read as the
// older form but fails as the current 32-line form.
TEST(WrestlersFileCountOk, missingWholeAndDamagedFiles) {
  TempDir dir;
  EXPECT_TRUE(WrestlersFileCountOk(PackPath::fromDisk(dir.path()), true));
  ASSERT_TRUE(saveLines(dir.path() / kWrestlersFileName, legacyWrestlerLines("Old", "USA")));
  EXPECT_TRUE(WrestlersFileCountOk(PackPath::fromDisk(dir.path()), true));
  EXPECT_FALSE(WrestlersFileCountOk(PackPath::fromDisk(dir.path()), false));
}

}  // namespace
}  // namespace editor
