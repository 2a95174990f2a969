/*
 * Tests the main-data and scenario-file helpers against their rules. The rules covered are the
 * version each line count maps to, the 30-line tail that turns an older file into the current one,
 * and the backslash images-folder text. The demo game's main data must survive a read and save
 * byte for byte, and its venues must split into six-line records. Scenario and main-data writes
 * must reuse a file found in any letter case and report a write into a missing folder.
 */
#include "pack/main_data.h"

#include <gtest/gtest.h>

#include <fstream>

#include "common/text.h"
#include "support/temp_dir.h"

namespace editor {
namespace {
namespace fs = std::filesystem;

TEST(MainData, versionByLineCount) {
  // Only the exact counts 252, 417 and 447 map to a version; the neighbours 446 and 448 and an
  // empty list are all Invalid.
  const std::pair<std::size_t, MainDataVersion> cases[] = {
      {252, MainDataVersion::V13Scenario}, {417, MainDataVersion::Earlier417},
      {447, MainDataVersion::Current447},  {446, MainDataVersion::Invalid},
      {448, MainDataVersion::Invalid},     {0, MainDataVersion::Invalid},
  };
  for (const auto& [count, version] : cases)
    EXPECT_EQ(mainDataVersion(Lines(count, "x")), version) << count;
}

TEST(MainData, tailExtension_turns417Into447WithDashes) {
  Lines maindata(417, "v");
  // Keeps the 417 lines and appends 30 lines of "-": index 416 still holds "v", indices 417 to 446
  // hold "-", and the new-indie start balance line falls inside that tail.
  appendMainDataTailExtension(maindata);
  ASSERT_EQ(maindata.size(), 447u);
  EXPECT_EQ(mainDataVersion(maindata), MainDataVersion::Current447);
  EXPECT_EQ(maindata[416], "v");
  for (std::size_t i = 417; i < 447; ++i) EXPECT_EQ(maindata[i], "-") << i;
  EXPECT_EQ(maindata[idx(maindata_line::NewIndieStartBalance)], "-");
}

TEST(MainData, imagesFolderText_isTheGamesBackslashForm) {
  // The pack name is placed between fixed parts, with backslashes and a trailing separator.
  EXPECT_EQ(imagesFolderText("My Pack 2"), "Data Packs\\My Pack 2\\Images\\");
}

TEST(MainData, demoFile_has447LinesAndSurvivesReadWriteByteForByte) {
  const fs::path source = demoGameSource() / "Data" / kMainDataFileName;
  const auto original = readBytes(source);
  ASSERT_TRUE(original.has_value());
  const auto lines = readLines(source);
  ASSERT_TRUE(lines.has_value());
  ASSERT_EQ(lines->size(), kMainDataLines);
  EXPECT_EQ(mainDataVersion(*lines), MainDataVersion::Current447);

  TempDir dir;
  const fs::path copy = dir.path() / kMainDataFileName;
  // saveLines must write back the CRLF endings and the raw bytes as read, so the copy's bytes
  // equal the original's; the two checks below show both kinds were present to be kept.
  ASSERT_TRUE(saveLines(copy, *lines).clean());
  EXPECT_EQ(readBytes(copy), original);
  EXPECT_NE(original->find("\r\n"), std::string::npos);
  EXPECT_NE(original->find('\xE9'), std::string::npos);  // a Windows-1252 byte kept as is

  // The lines the editor uses hold values of the forms it expects.
  using namespace maindata_line;
  const Lines& m = *lines;
  EXPECT_EQ(m[idx(GameStartDay)], "Monday");
  EXPECT_EQ(m[idx(GameStartNumber)], "3");
  EXPECT_EQ(m[idx(GameStartMonth)], "January");
  EXPECT_EQ(m[idx(GameStartYear)], "2022");
  EXPECT_EQ(m[idx(ImagesFolder)], imagesFolderText(m[idx(MainDataPackName)]));
  EXPECT_EQ(m[idx(ColourScheme)], "QZ Blue");
  for (int line : {ExpectedViewersL6, ExpectedViewersL5, ExpectedViewersL4, PPVExpectedBuysL6,
                   PPVExpectedBuysL5, PPVExpectedBuysL4, NewIndieStartBalance})
    EXPECT_TRUE(!m[idx(line)].empty() && IsNumericCheck(m[idx(line)])) << "line " << line;
  // Divides by one million so the expected texts read in millions: the L6 line must come to 2
  // million and the L5 line to 850 thousand.
  EXPECT_EQ(formatPlain(readNumber(m[idx(ExpectedViewersL6)]) / 1e6), "2");
  EXPECT_EQ(formatPlain(readNumber(m[idx(ExpectedViewersL5)]) / 1e6), "0.85");
  // Walks every line index from AxeViewersL6 to five past AcceptedBalanceL1, so this relies on
  // those constants rising in that order.
  for (int line = AxeViewersL6; line <= AcceptedBalanceL1 + 5; ++line)
    EXPECT_TRUE(!m[idx(line)].empty() && IsNumericCheck(m[idx(line)])) << "line " << line;
}

TEST(MainData, demoVenues_areWholeSixLineRecords) {
  const auto lines = readLines(demoGameSource() / "Data" / "venues.txt");
  ASSERT_TRUE(lines.has_value());
  ASSERT_FALSE(lines->empty());
  // A count that is not a multiple of six would shift every later record, so it is asserted before
  // fields i+1 to i+4 are read.
  ASSERT_EQ(lines->size() % 6, 0u);
  for (std::size_t i = 0; i < lines->size(); i += 6) {
    const Lines& v = *lines;
    // rfind from position 0 tests a prefix: field 1 must begin with field 2 followed by a comma.
    EXPECT_EQ(v[i + 1].rfind(v[i + 2] + ",", 0), 0u) << v[i];  // town and state begin with the town
    const double capacity = readNumber(v[i + 3]);
    EXPECT_TRUE(IsNumericCheck(v[i + 3]) && capacity >= 10 && capacity <= 1000000) << v[i];
    EXPECT_TRUE(v[i + 4] == "USA" || v[i + 4] == "UK" || v[i + 4] == "Japan" || v[i + 4] == "Other");
  }
}

TEST(MainData, scenarioFile_readWriteAndMissingLines) {
  TempDir dir;
  // With no scenario file, the read gives empty texts rather than failing.
  EXPECT_EQ(readScenarioFile(PackPath::fromDisk(dir.path())).description, "");  // no file: empty texts

  ASSERT_TRUE(writeScenarioFile(PackPath::fromDisk(dir.path()), {"My Pack", "A pack", "Me"}).clean());
  EXPECT_EQ(readBytes(dir.path() / kScenarioFileName), "My Pack\r\nA pack\r\nMe\r\n");
  const ScenarioInfo info = readScenarioFile(PackPath::fromDisk(dir.path()));
  EXPECT_EQ(info.name, "My Pack");
  EXPECT_EQ(info.description, "A pack");
  EXPECT_EQ(info.author, "Me");

  { std::ofstream(dir.path() / kScenarioFileName, std::ios::binary) << "Only\r\nDesc"; }
  const ScenarioInfo shortFile = readScenarioFile(PackPath::fromDisk(dir.path()));
  EXPECT_EQ(shortFile.description, "Desc");
  EXPECT_EQ(shortFile.author, "");
}

TEST(MainData, scenarioFile_otherLetterCaseIsTheSameFile) {
  TempDir dir;
  { std::ofstream(dir.path() / "SCENARIO.TXT", std::ios::binary) << "P\r\nOld\r\nA\r\n"; }
  EXPECT_EQ(readScenarioFile(PackPath::fromDisk(dir.path())).description, "Old");
  ASSERT_TRUE(writeScenarioFile(PackPath::fromDisk(dir.path()), {"P", "New", "A"}).clean());
  EXPECT_EQ(readScenarioFile(PackPath::fromDisk(dir.path())).description, "New");
  // The write replaces the upper-case file the read found instead of creating a second one under
  // kScenarioFileName.
  EXPECT_FALSE(fs::exists(dir.path() / kScenarioFileName));  // no second copy beside it
}

TEST(MainData, scenarioFile_failedWriteIsReported) {
  TempDir dir;
  const fs::path missing = dir.path() / "no such folder";
  // The pack folder does not exist, and the write must report a failure.
  EXPECT_FALSE(writeScenarioFile(PackPath::fromDisk(missing), {"P", "D", "A"}).clean());
}

TEST(MainData, writeMainData_replacesTheFileInAnyLetterCase) {
  TempDir dir;
  { std::ofstream(dir.path() / "MainData.QZ1", std::ios::binary) << "old\r\n"; }
  ASSERT_TRUE(writeMainData(PackPath::fromDisk(dir.path()), {"a", "", "b"}).clean());
  // The empty middle line still gets its own CRLF, and the mixed-case file is overwritten in
  // place.
  EXPECT_EQ(readBytes(dir.path() / "MainData.QZ1"), "a\r\n\r\nb\r\n");
  EXPECT_FALSE(fs::exists(dir.path() / kMainDataFileName));
  const SaveResult failed = writeMainData(PackPath::fromDisk(dir.path() / "no such folder"), {"a"});
  ASSERT_FALSE(failed.clean());
  // The error text must name maindata.qz1 in lower case.
  EXPECT_NE(failed.error().find("maindata.qz1"), std::string::npos) << failed.error();
}

}  // namespace
}  // namespace editor
