/*
 * Tests the start balance comparison: readLineNumber pulls one line from a byte stream,
 * shownBalance formats a stored balance, and balanceComparison builds one row per saved promotion
 * file. The SavedPromotions fixture writes promotion files into the pack through PackBuilder, each
 * with a chosen balance line, and turns the rows into name and value pairs, marking the
 * highlighted row with "*". A last test pins the fixed guide and help texts.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "promotion_details/balance_comparison.h"
#include "promotion_details/promotion_guides.h"
#include "pack/promotion_file.h"
#include "support/pack_builder.h"
#include "support/promotion_fixture.h"

namespace editor {
namespace {

namespace L = fed_line;
using ::testing::ElementsAre;

TEST(BalanceComparisonTest, readLineNumberCutsLinesAsTheFileReaderDoes) {
  struct Case {
    const char* bytes;
    std::size_t n;
    std::optional<std::string> line;
  };
  // A line ends at a CR, alone or followed by LF, and a last line without an end still counts; a
  // lone LF ends nothing, so the five LF lines give no fifth line. An empty fifth line returns an
  // empty string, not nullopt, and n of 0 finds nothing.
  const Case cases[] = {
      {"a\r\nb\r\nc\r\nd\r\n650000\r\nrest", 5, "650000"},
      {"a\rb\rc\rd\r75000", 5, "75000"},       // lone CRs, last line without an end
      {"a\r\n\r\nc\r\nd\r\n\r\n", 5, ""},       // an empty fifth line is a line
      {"a\r\nb\r\nc\r\nd\r\n", 5, std::nullopt},  // four lines
      {"a\nb\nc\nd\ne\n", 5, std::nullopt},     // a lone LF ends no line
      {"", 1, std::nullopt},
      {"x", 0, std::nullopt},
  };
  for (const Case& c : cases) {
    std::istringstream in(c.bytes);
    EXPECT_EQ(readLineNumber(in, c.n), c.line) << c.bytes;
  }
}

TEST(BalanceComparisonTest, balancesShowWithDollarAndGroupedDigits) {
  // Digits are grouped in threes from the right and leading zeros go ("075000" gives "$75,000"),
  // but a single digit is padded to two ("5" gives "$05"). A decimal part is dropped, and text
  // that is no plain number, such as "abc", "" or "-5", follows the dollar sign unchanged.
  const std::pair<const char*, const char*> cases[] = {
      {"650000", "$650,000"}, {"5", "$05"},     {"1000000", "$1,000,000"}, {"0", "$00"},
      {"075000", "$75,000"},  {"12.4", "$12"},  {"1.2.3", "$01"},          {"abc", "$abc"},
      {"", "$"},              {"-5", "$-5"},
      // Past a double's precision every stored digit is kept.
      {"12345678901234567891", "$12,345,678,901,234,567,891"},
  };
  for (const auto& [stored, shown] : cases) EXPECT_EQ(shownBalance(stored), shown) << stored;
}

struct SavedPromotions : ::testing::Test {
  PromotionFixture fx;
  // Starts from a valid file for the initials, replaces only the start balance line and writes it
  // into the "Test Pack" folder under the given file name.
  void save(const std::string& file, const std::string& initials, const std::string& balance) {
    Lines fed = validFedFile(initials);
    fed[fedIdx(L::FedStartBalance)] = balance;
    PackBuilder(fx.model.gameFolder, "Test Pack").promotion(file, fed);
  }
  // Calls balanceComparison afresh on each use, so two calls show whether anything is kept between
  // builds.
  std::vector<std::pair<std::string, std::string>> shown() {
    std::vector<std::pair<std::string, std::string>> rows;
    for (const ComparisonRow& r : balanceComparison(fx.model).rows)
      rows.emplace_back((r.highlighted ? "*" : "") + r.name, r.value);
    return rows;
  }
};

TEST_F(SavedPromotions, rowsComeInNumericOrderWithTheOpenPromotionMarked) {
  save("abc.fed", "ABC", "650000");
  save("xyz.fed", "XYZ", "1000000");
  save("Mid.FED", "MID", "75000");
  // The table names "mid.fed" while the file on disk is "Mid.FED", yet the MID row still appears.
  // Rows come in numeric order, 75000 before 650000 before 1000000, which plain text order would
  // not give.
  fx.model.fedTable.push_back({"mid.fed", "MID", "MID", "3", "UK"});  // another letter case
  const ComparisonTable table = balanceComparison(fx.model);
  EXPECT_EQ(table.nameHeader, "Promotion");
  EXPECT_EQ(table.valueHeader, "Start Balance");
  EXPECT_EQ(table.nameWidth + table.valueWidth, 8055);
  using Row = std::pair<std::string, std::string>;
  EXPECT_THAT(shown(), ElementsAre(Row{"MID", "$75,000"}, Row{"*ABC", "$650,000"},
                                   Row{"XYZ", "$1,000,000"}));
}

// Past a double's precision the last digits still decide the order.
TEST_F(SavedPromotions, twentyDigitBalancesSortByEveryDigit) {
  // The first three balances differ only in their last digit, and the leading zero of MID's value
  // does not lift it above the others. LOW's nineteen whole digits put it first, so the order is
  // LOW (..891 is XYZ), MID (..895), then ABC (..899).
  save("abc.fed", "ABC", "12345678901234567899");
  save("xyz.fed", "XYZ", "12345678901234567891");
  save("mid.fed", "MID", "012345678901234567895");
  save("low.fed", "LOW", "9999999999999999999.9");
  fx.model.fedTable.push_back({"mid.fed", "MID", "MID", "3", "UK"});
  fx.model.fedTable.push_back({"low.fed", "LOW", "LOW", "4", "UK"});
  std::vector<std::string> order;
  for (const auto& [name, value] : shown()) order.push_back(name);
  EXPECT_THAT(order, ElementsAre("LOW", "XYZ", "MID", "*ABC"));
}

TEST_F(SavedPromotions, onlyWhatIsSavedCountsButInitialsAreTheCurrentOnes) {
  save("abc.fed", "ABC", "650000");
  save("xyz.fed", "XYZ", "500");
  // Typed balance and confirmed rename, neither saved yet.
  fx.line(L::FedStartBalance) = "1";
  fx.model.fedTable[0].ListOfFedInitials = "NEW";
  fx.model.openPromotion.PromEditing = "NEW";
  // A created promotion without a file, a damaged file, a folder, a path.
  fx.model.fedTable.push_back({"made.fed", "MADE", "MADE", "1", "USA"});
  PackBuilder(fx.model.gameFolder, "Test Pack").rawFile("short.fed", "1\r\n2\r\n3\r\n4");
  fx.model.fedTable.push_back({"short.fed", "SHORT", "SHORT", "1", "USA"});
  PackBuilder(fx.model.gameFolder, "Test Pack").subfolder("dir.fed");
  fx.model.fedTable.push_back({"dir.fed", "DIR", "DIR", "1", "USA"});
  fx.model.fedTable.push_back({"../xyz.fed", "OUT", "OUT", "1", "USA"});
  using Row = std::pair<std::string, std::string>;
  EXPECT_THAT(shown(), ElementsAre(Row{"XYZ", "$500"}, Row{"*NEW", "$650,000"}));
  // Built from scratch each time.
  EXPECT_THAT(shown(), ElementsAre(Row{"XYZ", "$500"}, Row{"*NEW", "$650,000"}));
}

TEST(PromotionGuidesTest, texts) {
  // Each guide joins its lines with CRLF; the production values text takes its four numbers from
  // entry 3 of kProductionValuesGuide, with a blank line between shows.
  EXPECT_EQ(levelsGuideText(),
            "Level 1 = Basic Independent\r\nLevel 2 = Local Independent\r\n"
            "Level 3 = Regional Independent\r\nLevel 4 = Small National\r\n"
            "Level 5 = Medium National\r\nLevel 6 = Large National");
  EXPECT_EQ(productionValuesGuideText(kProductionValuesGuide[3]),
            "Primary Shows\r\nExpected Production Values: 10\r\n\r\n"
            "Secondary Shows\r\nExpected Production Values: 8\r\n\r\n"
            "Big Shows\r\nExpected Production Values: 12\r\n\r\n"
            "House Shows\r\nExpected Production Values: 6");
  EXPECT_EQ(welcomeMessageHelpText(),
            "The player will receive this message in their Inbox when they start a game "
            "controlling this promotion.\r\n\r\n"
            "The game will automatically add the to and from part of the message - your text "
            "here should just be the bit inbetween.\r\n\r\n"
            "To use the player's name in the message, use the codes:\r\n\r\n"
            "<PLAYERFULLNAME>\tFor the player's full name\r\n"
            "<PLAYERFIRSTNAME>\tFor the player's first name");
}

}  // namespace
}  // namespace editor
