/*
 * Checks how the wrestlers stage of opening a pack loads, migrates, refuses or rewrites the pack's
 * wrestlers file, and how a roster count becomes the overview caption. Each test builds a fresh
 * temporary game folder and pack through OpenFixture and writes a wrestlers file in the shape it
 * needs. It then calls run with or without the v13 flag. Finally it inspects the model's roster
 * and refusal flag, the collected messages, the overview labels and the file's bytes on disk.
 */
#include "lifecycle/open_wrestlers.h"

#include <gtest/gtest.h>

#include "pack/wrestlers_file.h"
#include "support/pack_builder.h"
#include "support/temp_dir.h"

namespace editor {
namespace {
namespace fs = std::filesystem;

// Members are built in declaration order, and that order is needed: dir first, then game inside
// it, then pack inside game. The constructor points the model at that game folder and pack name
// before any run, because the stage finds the file through them.
struct OpenFixture {
  TempDir dir;
  fs::path game = makeGameFolder(dir.path());
  PackBuilder pack{game, "Summer Tour"};
  PackModel model;
  OverviewStatus overview;
  Messages messages;
  OpenFixture() {
    model.gameFolder = game;
    model.identity.DataPackName = pack.name();
  }
  void run(bool v13) { LoadWrestlersStage(model, v13, overview, messages); }
  // Reads the file as raw bytes so a test can compare them before and after a run; it dereferences
  // the result, so it is only called where the file can be read.
  std::string wrestlersBytes() const { return *readBytes(pack.folder() / kWrestlersFileName); }
};

// Every caption ends with this suffix, after two CR LF pairs.
const std::string kMinimum = "\r\n\r\nMinimum: 20";
const StatusLabel kUnchecked{"Unchecked", StatusColour::Red};

TEST(WrestlersInfoLabel, countsAndColour) {
  // The cases fix the caption rules: no wrestlers reads None, one is singular, 2 shows as 02,
  // thousands take a comma, and the colour turns green only from 20 upwards.
  const std::pair<std::size_t, StatusLabel> cases[] = {
      {0, {"None" + kMinimum, StatusColour::Red}},
      {1, {"1 Wrestler" + kMinimum, StatusColour::Red}},
      {2, {"02 Wrestlers" + kMinimum, StatusColour::Red}},
      {19, {"19 Wrestlers" + kMinimum, StatusColour::Red}},
      {20, {"20 Wrestlers" + kMinimum, StatusColour::Green}},
      {1200, {"1,200 Wrestlers" + kMinimum, StatusColour::Green}},
  };
  for (const auto& [count, label] : cases) EXPECT_EQ(WrestlersInfoLabel(count), label) << count;
}

TEST(LoadWrestlersStage, noFile_emptyRosterNoMessage) {
  OpenFixture f;
  f.model.roster = sampleRoster(3);  // a previous pack's wrestlers
  f.run(false);
  // The earlier roster is cleared, and a missing file is neither refused nor reported.
  EXPECT_TRUE(f.model.roster.empty());
  EXPECT_FALSE(f.model.wrestlersFileRefused);
  EXPECT_TRUE(f.messages.empty());
  EXPECT_EQ(f.overview.WrestlersInfo, (StatusLabel{"None" + kMinimum, StatusColour::Red}));
  EXPECT_EQ(f.overview.WrestlersInfo2, kUnchecked);
  // Loading never creates a missing file.
  EXPECT_FALSE(fs::exists(f.pack.folder() / kWrestlersFileName));
}

TEST(LoadWrestlersStage, wholeFile_loadsWithoutWriting) {
  OpenFixture f;
  auto roster = sampleRoster(20);
  roster[4].WrestlerTags = "";  // the migration changes the model only
  roster[4].LongName = "USA";
  f.pack.wrestlers(roster);
  const auto before = fs::last_write_time(f.pack.folder() / kWrestlersFileName);
  const std::string bytes = f.wrestlersBytes();

  f.run(false);
  ASSERT_EQ(f.model.roster.size(), 20u);
  // Empty tags with a LongName of USA become a BASE tag, and LongName falls back to NormalName.
  EXPECT_EQ(f.model.roster[4].WrestlerTags, "<BASE=USA>");
  EXPECT_EQ(f.model.roster[4].LongName, f.model.roster[4].NormalName);
  EXPECT_EQ(f.overview.WrestlersInfo, (StatusLabel{"20 Wrestlers" + kMinimum, StatusColour::Green}));
  // Same bytes and same modification time: a plain load leaves the file unwritten even though it
  // migrated a record in memory.
  EXPECT_EQ(f.wrestlersBytes(), bytes);
  EXPECT_EQ(fs::last_write_time(f.pack.folder() / kWrestlersFileName), before);
}

TEST(LoadWrestlersStage, thirtyThreeLines_refusedAndLeftAsItIs) {
  OpenFixture f;
  // One full 32-line record plus one stray line gives 33 lines, which is not a whole number of
  // records, so the file is refused.
  Lines lines = linesFromRecords(std::vector<WrestlerRecord>{sampleWrestler("First Man")});
  lines.push_back("Second Man");
  f.pack.file(kWrestlersFileName, lines);
  const std::string bytes = f.wrestlersBytes();
  f.model.roster = sampleRoster(2);

  f.run(false);
  // Two messages: a warning first, then one whose text starts by naming the wrestler near the
  // problem.
  ASSERT_EQ(f.messages.size(), 2u);
  EXPECT_EQ(f.messages[0].icon, MessageIcon::Warning);
  EXPECT_EQ(f.messages[1].text.rfind(
                "The Data Pack Editor located a problem near the wrestler First Man.\r\n", 0),
            0u);
  EXPECT_TRUE(f.model.roster.empty());
  EXPECT_TRUE(f.model.wrestlersFileRefused);
  EXPECT_EQ(f.wrestlersBytes(), bytes);
  EXPECT_EQ(f.overview.WrestlersInfo, (StatusLabel{"None" + kMinimum, StatusColour::Red}));
  EXPECT_EQ(f.overview.WrestlersInfo2, kUnchecked);
}

TEST(LoadWrestlersStage, v13Scenario_convertsAndRewritesInTheCurrentForm) {
  OpenFixture f;
  Lines lines = legacyWrestlerLines("Old One", "USA");
  const Lines two = legacyWrestlerLines("Old Two", "Japan", "<CELEB>");
  lines.insert(lines.end(), two.begin(), two.end());
  // Two legacy records of 31 lines each; the stage converts them and writes them back as 32-line
  // records, 64 lines in all.
  f.pack.file(kWrestlersFileName, lines);  // 62 lines

  f.run(true);
  EXPECT_TRUE(f.messages.empty());
  ASSERT_EQ(f.model.roster.size(), 2u);
  const Lines written = splitLines(f.wrestlersBytes());
  ASSERT_EQ(written.size(), 64u);
  for (std::size_t r = 0; r < 2; ++r) {
    // In each written record the third line is None and the last line repeats the first.
    EXPECT_EQ(written[32 * r + 2], "None");
    EXPECT_EQ(written[32 * r + 31], written[32 * r]);
  }
  EXPECT_EQ(written[12], "<BASE=USA>");
  // Existing tags stay ahead of the added BASE tag.
  EXPECT_EQ(written[32 + 12], "<CELEB><BASE=JAP>");
  EXPECT_EQ(f.overview.WrestlersInfo.caption, "02 Wrestlers" + kMinimum);
}

TEST(LoadWrestlersStage, v13ScenarioWithBrokenCount_writesNothing) {
  OpenFixture f;
  Lines lines = legacyWrestlerLines("Old One", "USA");
  // 31 legacy lines plus one stray line is not a whole legacy record, so the count check fails and
  // the stage writes nothing.
  lines.push_back("stray");
  f.pack.file(kWrestlersFileName, lines);
  const std::string bytes = f.wrestlersBytes();
  EXPECT_FALSE(WrestlersFileCountOk(PackPath::fromDisk(f.pack.folder()), true));

  f.run(true);
  EXPECT_EQ(f.messages.size(), 2u);
  EXPECT_TRUE(f.model.wrestlersFileRefused);
  EXPECT_TRUE(f.model.roster.empty());
  EXPECT_EQ(f.wrestlersBytes(), bytes);
}

TEST(LoadWrestlersStage, unreadableFile_isRefusedAndNamed) {
  OpenFixture f;
  // A folder stands under the file's name, so the file cannot be read; the message must name the
  // file, and the folder is left in place.
  f.pack.subfolder(kWrestlersFileName);  // there, but no file to read
  f.run(true);
  ASSERT_EQ(f.messages.size(), 1u);
  EXPECT_NE(f.messages[0].text.find("wrestlers.qz1"), std::string::npos);
  EXPECT_TRUE(f.model.wrestlersFileRefused);
  EXPECT_TRUE(fs::is_directory(f.pack.folder() / kWrestlersFileName));
}

TEST(LoadWrestlersStage, fileNameInOtherCase_isFoundAndRewrittenInPlace) {
  OpenFixture f;
  // Only an upper-case name exists; the stage must find it whatever the case and rewrite that same
  // file with one 32-line record, without creating a lower-case twin.
  f.pack.file("WRESTLERS.QZ1", legacyWrestlerLines("Old One", "UK"));
  f.run(true);
  ASSERT_EQ(f.model.roster.size(), 1u);
  EXPECT_FALSE(fs::exists(f.pack.folder() / kWrestlersFileName));
  EXPECT_EQ(splitLines(*readBytes(f.pack.folder() / "WRESTLERS.QZ1")).size(), 32u);
}

}  // namespace
}  // namespace editor
