/*
 * Tests that Updatev13tov14MainData turns a v13 main data list into the longer v14 layout. It
 * appends new lines with defaults and the given pack name and author. It also rescales some money
 * and rate lines, the money lines only when the start year is 2014 or later. Each test builds a
 * list with oldMainData, sets the lines it cares about, converts it, and reads lines back by raw
 * index or by maindata_line name. A failed conversion returns a false Status with an error text
 * and leaves the list as it was.
 */
#include "lifecycle/v13_conversion.h"

#include <gtest/gtest.h>

#include "pack/main_data.h"

namespace editor {
namespace {

// Every line holds the number "5" except the start year, so lines that a case does not set still
// parse as numbers.
Lines oldMainData(const std::string& year) {
  Lines m(kMainDataLines13, "5");
  m[idx(maindata_line::GameStartYear)] = year;
  return m;
}

// The pack name also builds the images folder path, "Data Packs\\<name>\\Images\\", with
// backslashes.
TEST(V13Conversion, appendsTheNewLinesWithNameAuthorAndImagesFolder) {
  Lines m = oldMainData("2013");
  Updatev13tov14MainData(m, "Old Scenario", "");
  ASSERT_EQ(m.size(), kMainDataLines417);
  EXPECT_EQ(m[252], "-");
  EXPECT_EQ(m[254], "N");
  EXPECT_EQ(m[idx(maindata_line::MainDataPackName)], "Old Scenario");
  EXPECT_EQ(m[idx(maindata_line::MainDataAuthor)], "");
  EXPECT_EQ(m[idx(maindata_line::ImagesFolder)], "Data Packs\\Old Scenario\\Images\\");
  EXPECT_EQ(m[idx(maindata_line::ColourScheme)], "QZ Blue");
  EXPECT_EQ(m[idx(maindata_line::HeadingPicFile)], "header_standard.jpg");
  EXPECT_EQ(m[270], "1.4");
  EXPECT_EQ(m[271], "Training Camp");
  EXPECT_EQ(m[idx(maindata_line::BGPic1File)], "bg_normal1.jpg");
  EXPECT_EQ(m[idx(maindata_line::BGPic2File)], "bg_normal2.jpg");
  EXPECT_EQ(m[329], "14");
  EXPECT_EQ(m[idx(maindata_line::LoadingPicFile)], "loading_standard.jpg");
  EXPECT_EQ(m[337], "N");
  EXPECT_EQ(m[idx(maindata_line::PPVExpectedBuysL6)], "250000");
  EXPECT_EQ(m[idx(maindata_line::PPVExpectedBuysL4)], "10000");
  EXPECT_EQ(m[347], "Unknown");
  EXPECT_EQ(m[348], "-");
  EXPECT_EQ(m[401], "70");
  EXPECT_EQ(m[406], "Yes");
  EXPECT_EQ(m[407], "-");
  EXPECT_EQ(m[416], "-");
}

struct YearCase {
  std::string year;
  std::string l6, l5, l4;
  bool rescalesMillions;
};

// Only the leading year appears to count, since "2020 (approx)" behaves like 2014. An empty year
// falls on the pre-2014 side, like 2013.
TEST(V13Conversion, expectedViewersAndMillionsFollowTheStartYear) {
  const YearCase cases[] = {
      {"2013", "2", "0.85", "0.15", false},
      {"2014", "2000000", "850000", "150000", true},
      {"2020 (approx)", "2000000", "850000", "150000", true},
      {"", "2", "0.85", "0.15", false},
  };
  for (const auto& c : cases) {
    Lines m = oldMainData(c.year);
    // A fractional value makes the rescale visible: 1.5 × 1,000,000 is written with separators as
    // "1,500,000".
    m[52] = "1.5";
    Updatev13tov14MainData(m, "P", "A");
    EXPECT_EQ(m[idx(maindata_line::ExpectedViewersL6)], c.l6) << c.year;
    EXPECT_EQ(m[idx(maindata_line::ExpectedViewersL5)], c.l5) << c.year;
    EXPECT_EQ(m[idx(maindata_line::ExpectedViewersL4)], c.l4) << c.year;
    EXPECT_EQ(m[52], c.rescalesMillions ? "1,500,000" : "1.5") << c.year;
  }
}

struct LineCase {
  std::size_t index;
  std::string before, after;
};

TEST(V13Conversion, rescalesMillionsAndRatesFrom2014) {
  const LineCase cases[] = {
      {20, "999", "999,000,000"}, {20, "1000", "1000"},    {22, "2.5", "2,500,000"},
      {34, "99", "99,000,000"},   {34, "100", "100"},      {36, "0.35", "350,000"},
      {38, "-", "000"},           {40, "abc", "000"},      {70, "0", "0"},
      {68, "", ""},               {48, "0.5", "172500"},   {24, "2", "690000"},
      {26, "-", "-"},             {26, "", ""},            {48, "0", "0"},
      {24, "0.1", "34500"},       {26, "x", "0"},
  };
  for (const auto& c : cases) {
    Lines m = oldMainData("2022");
    m[c.index] = c.before;
    Updatev13tov14MainData(m, "P", "A");
    EXPECT_EQ(m[c.index], c.after) << "index " << c.index << " holding '" << c.before << "'";
  }
}

// Values whose converted result overflows are refused as a whole, never wrapped.
TEST(V13Conversion, valuesOutOfRangeOnceConverted_areReportedNeverWrapped) {
  const std::string huge(400, '9');  // reads as the largest double
  const std::pair<std::size_t, std::string> cases[] = {
      {20, "-99999999999999"}, {34, "-" + huge}, {48, huge}, {24, "-" + huge}};
  for (const auto& [index, text] : cases) {
    SCOPED_TRACE(index);
    Lines m = oldMainData("2022");
    m[index] = text;
    const Lines before = m;
    const Status s = Updatev13tov14MainData(m, "P", "A");
    ASSERT_FALSE(s);
    EXPECT_NE(s.error().find("Line " + std::to_string(index + 1) + " "), std::string::npos);
    EXPECT_NE(s.error().find("out of range"), std::string::npos);
    EXPECT_EQ(m, before);  // nothing half converted
  }
  Lines m = oldMainData("2022");
  m[20] = "-9999";  // large but in range
  ASSERT_TRUE(Updatev13tov14MainData(m, "P", "A"));
  // -9999 × 1,000,000 lies outside a 32-bit int, yet it is accepted, so the allowed range reaches
  // past that.
  EXPECT_EQ(m[20], "-9,999,000,000");
}

TEST(V13Conversion, ratesAreRescaledBefore2014Too) {
  Lines m = oldMainData("1999");
  m[48] = "2";
  m[20] = "3";
  Updatev13tov14MainData(m, "P", "A");
  EXPECT_EQ(m[48], "690000");
  EXPECT_EQ(m[20], "3");
}

}  // namespace
}  // namespace editor
