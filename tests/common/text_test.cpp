/*
 * Tests the text helpers against tables of edge cases: reading numbers from loose text and
 * clamping them, formatting with fixed places, grouping or shortest form, finding and editing tags
 * in a tag line, matching wildcard patterns, ordering list names and splitting. Each row stands
 * alone, and a failure prints the input that caused it.
 */
#include "common/text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <chrono>
#include <string>
#include <tuple>
#include <vector>

namespace editor {
namespace {

TEST(Text, readNumber_takesLeadingDecimalNumber) {
  struct Case {
    const char* text;
    double value;
  };
  // Only spaces are skipped before the number, so "\t5" reads 0. A sign must touch its digits, no
  // exponent is read ("1e3" is 1), and reading stops at the first other character, such as a comma
  // or a second dot.
  const Case cases[] = {
      {"", 0},          {"abc", 0},       {"-", 0},         {".", 0},       {"42", 42},
      {"   42", 42},    {"42abc", 42},    {"1.2.3", 1.2},   {".5", 0.5},    {"5.", 5},
      {"-12.5", -12.5}, {"+7", 7},        {"- 5", 0},       {"1e3", 1},     {"29th", 29},
      {"150,000", 150}, {"\t5", 0},       {"007", 7},       {"0.15", 0.15}, {"3 4", 3},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(readNumber(c.text), c.value) << '"' << c.text << '"';
  // Unlike readNumber, which gives 0 for both, tryReadNumber tells "no number" apart from zero: "
  // 0" has a value, "x1" and "" have none.
  EXPECT_FALSE(tryReadNumber("x1").has_value());
  EXPECT_FALSE(tryReadNumber("").has_value());
  EXPECT_TRUE(tryReadNumber(" 0").has_value());
}

TEST(Text, readNumber_hugeInputsStayFinite) {
  // 5000 nines is past the double range, yet the result stays a finite number above 1e300. The
  // whole-number reader clamps to the long long limits instead of wrapping.
  const std::string huge(5000, '9');
  EXPECT_GT(readNumber(huge), 1e300);
  EXPECT_LT(readNumber("-" + huge), -1e300);
  EXPECT_EQ(readNumber("0." + std::string(5000, '0') + "1"), 0.0);
  EXPECT_EQ(readWholeNumber(huge), LLONG_MAX);
  EXPECT_EQ(readWholeNumber("-" + huge), LLONG_MIN);
  EXPECT_EQ(readWholeNumber("9223372036854775807"), LLONG_MAX);
}

TEST(Text, valueOfText_ignoresBlanksAnywhereAndReadsExponents) {
  struct Case {
    const char* text;
    double value;
  };
  // Blanks of any kind are dropped wherever they are, so "\t1\n0 0" reads 100 and "- 5" reads -5.
  // An exponent counts only when digits follow it, so "1e" and "1e+" read 1.
  const Case cases[] = {
      {"", 0},           {"-", 0},           {"abc", 0},          {" ", 0},
      {"150,000", 150},  {"1 000", 1000},    {"\t1\n0 0", 100},   {"5000 votes", 5000},
      {"- 5", -5},       {"+7", 7},          {"1e3", 1000},       {"2.5E-1", 0.25},
      {"1e", 1},         {"1e+", 1},         {"1.2.3", 1.2},      {".5", 0.5},
      {"5.", 5},         {"0.15", 0.15},     {"1e-400", 0},       {"00012", 12},
  };
  for (const auto& c : cases)
    EXPECT_DOUBLE_EQ(valueOfText(c.text), c.value) << '"' << c.text << '"';
}

TEST(Text, valueOfText_overflowIsLargestFiniteValue) {
  // 0.00001e320 is 1e315, past the largest double, so it clamps just like the larger inputs.
  for (const std::string& text : std::vector<std::string>{
           "1e400", "9e99999999999", std::string(400, '9') + "e5", "0.00001e320"}) {
    const double v = valueOfText(text);
    EXPECT_TRUE(std::isfinite(v)) << text;
    EXPECT_GT(v, 1e300) << text;
  }
  EXPECT_LT(valueOfText("-1e400"), -1e300);
  EXPECT_TRUE(std::isfinite(valueOfText("-1e400")));
  // Leading zeros do not count toward overflow, however many there are.
  EXPECT_EQ(valueOfText(std::string(400, '0') + "1e-5"), 1e-5);
}

TEST(Text, formatDecimals_givesExactlyThePlaces) {
  const struct {
    double value;
    int places;
    const char* text;
  } cases[] = {
      {0.05, 2, "0.05"},    {0.154, 2, "0.15"},   {0.155, 2, "0.16"},   {150, 2, "150.00"},
      {1.0005, 3, "1.001"}, {-2.5, 3, "-2.500"},  {2.8985507, 4, "2.8986"},
      {-0.001, 2, "0.00"},  {2.5, 0, "3"},
  };
  for (const auto& c : cases) EXPECT_EQ(formatDecimals(c.value, c.places), c.text) << c.value;
}

TEST(Text, readWholeNumber_roundsHalfToEven) {
  // Exact halves go to the even neighbour (2.5 gives 2, 3.5 gives 4), while anything past the half
  // rounds away (2.51 gives 3).
  const std::pair<const char*, long long> cases[] = {
      {"2.5", 2}, {"3.5", 4}, {"-2.5", -2}, {"-3.5", -4}, {"2.51", 3},
      {"0.5", 0}, {"1.5", 2}, {"2.49", 2},  {"", 0},      {"12abc", 12},
  };
  for (const auto& [text, value] : cases) EXPECT_EQ(readWholeNumber(text), value) << text;
}

TEST(Text, IsNumericCheck_digitsAndDotsOnly) {
  // Only digits and dots are accepted, in any number or order, so the empty text passes but a
  // sign, a comma, a blank or an exponent does not.
  for (const char* yes : {"", "0", "123", "1.2.3", "...", "007"}) EXPECT_TRUE(IsNumericCheck(yes)) << yes;
  for (const char* no : {"-1", "1,000", " 1", "1 ", "12a", "+3", "1e3"})
    EXPECT_FALSE(IsNumericCheck(no)) << no;
}

TEST(Text, trimAndCase) {
  EXPECT_EQ(trim("  a b  "), "a b");
  // Only spaces are trimmed; tabs stay.
  EXPECT_EQ(trim("\ta\t"), "\ta\t");  // spaces only
  EXPECT_EQ(trim("    "), "");
  EXPECT_EQ(toLower("ABC xyz 09"), "abc xyz 09");
  // Windows-1252 letters: À..Þ without × <-> à..þ without ÷, Š Œ Ž Ÿ.
  EXPECT_EQ(toLower("\xC0\xC9\xD6\xDE\x8A\x8C\x8E\x9F"), "\xE0\xE9\xF6\xFE\x9A\x9C\x9E\xFF");
  EXPECT_EQ(toUpper("\xE0\xE9\xF6\xFE\x9A\x9C\x9E\xFF"), "\xC0\xC9\xD6\xDE\x8A\x8C\x8E\x9F");
  EXPECT_EQ(toLower("\xD7\xDF"), "\xD7\xDF");  // × and ß have no other case
  EXPECT_EQ(toUpper("\xF7\xDF"), "\xF7\xDF");
}

TEST(Text, wildcardMatch_table) {
  struct Case {
    const char* text;
    const char* pattern;
    bool match;
  };
  // "?" matches any one character, "#" one digit, and "[...]" one character of a set, with "!"
  // negating it and a trailing "-" taken literally. A "[" with no closing "]" is literal, and "[]"
  // matches nothing.
  const Case cases[] = {
      {"Monday Night Raw", "*Raw*", true},
      {"Monday Night RAW", "*Raw*", false},  // case-sensitive
      {"", "*", true},
      {"", "", true},
      {"a", "", false},
      {"", "?", false},
      {"abc", "a?c", true},
      {"ac", "a?c", false},
      {"a7c", "a#c", true},
      {"abc", "a#c", false},
      {"b", "[abc]", true},
      {"d", "[abc]", false},
      {"m", "[a-z]", true},
      {"M", "[a-z]", false},
      {"d", "[!abc]", true},
      {"a", "[!abc]", false},
      {"-", "[a-]", true},
      {"!", "[!]", true},
      {"*", "[*]", true},
      {"x", "[*]", false},
      {"a[b", "a[b", true},  // "[" without "]" is literal
      {"a[", "a[", true},
      {"ab", "a[]b", true},  // "[]" is the empty text
      {"a]b", "a]b", true},
      {"[", "[[]", true},
      {"<BASE=USA><DOB=01Jan1990>", "*<DOB=*", true},
      {"<BASE=USA>", "*<DOB=*", false},
      {"abcabd", "*ab?", true},
      {"aXbXc", "a*b*c", true},
      {"aXbX", "a*b*c", false},
      {"mississippi", "m*iss*ppi", true},
      {"abc", "***", true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(wildcardMatch(c.text, c.pattern), c.match) << c.text << " ~ " << c.pattern;
}

TEST(Text, wildcardMatch_pathologicalPatternStaysFast) {
  const std::string text(200000, 'a');
  const auto start = std::chrono::steady_clock::now();
  // The text has no "b", so a backtracking matcher would try every placement of the four stars
  // before failing.
  EXPECT_FALSE(wildcardMatch(text, "*a*a*a*a*b"));
  EXPECT_TRUE(wildcardMatch(text + "b", "*a*a*a*a*b"));
  EXPECT_FALSE(wildcardMatch(text, "*" + std::string(30, 'a') + "b*"));
  // A backtracking matcher takes hours on these; a linear one well under a
  // second, so the bound holds under the sanitizers on a busy machine too.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(60));
}

TEST(Text, formats) {
  // Counts get at least two digits and comma groups. LLONG_MIN prints its full magnitude, which
  // negating it in a long long could not hold.
  const std::pair<long long, const char*> counts[] = {
      {0, "00"}, {5, "05"}, {12, "12"}, {999, "999"}, {1234, "1,234"},
      {1250, "1,250"}, {2000000, "2,000,000"}, {-5, "-05"}, {-1234, "-1,234"},
      {LLONG_MIN, "-9,223,372,036,854,775,808"},
  };
  for (const auto& [n, text] : counts) EXPECT_EQ(formatCount(n), text) << n;
  EXPECT_EQ(formatGrouped(0, 3), "000");
  EXPECT_EQ(formatGrouped(2500000, 3), "2,500,000");

  // Carries from rounding run up through the whole part (9.99995 gives 10.0000), and a negative
  // that rounds to zero prints unsigned.
  const std::pair<double, const char*> fours[] = {
      {0, "0.0000"},          {1, "1.0000"},           {2.898550724637681, "2.8986"},
      {1.00005, "1.0001"},    {0.99995, "1.0000"},     {9.99995, "10.0000"},
      {-1.23456, "-1.2346"},  {-0.00001, "0.0000"},    {12345.6, "12345.6000"},
  };
  for (const auto& [v, text] : fours) EXPECT_EQ(formatFourDecimals(v), text) << v;

  const std::tuple<double, int, const char*> decimals[] = {
      {0.15, 3, "0.150"}, {0.0015, 3, "0.002"}, {2, 3, "2.000"},   {-0.0004, 3, "0.000"},
      {9.9996, 3, "10.000"}, {0.125, 2, "0.13"}, {2.5, 0, "3"},    {0, 3, "0.000"},
  };
  for (const auto& [v, places, text] : decimals) EXPECT_EQ(formatDecimals(v, places), text) << v;

  // Shortest plain form, never an exponent: 0.1 + 0.2 prints "0.3" and -0.0 prints "0". About
  // fifteen significant digits are kept, so 123456789012345678 ends in zeros.
  const std::pair<double, const char*> plains[] = {
      {2000000 / 1e6, "2"},   {850000 / 1e6, "0.85"},  {150000 / 1e6, "0.15"},
      {12.5, "12.5"},         {0, "0"},                {-0.0, "0"},
      {29, "29"},             {0.1 + 0.2, "0.3"},      {-3.25, "-3.25"},
      {1e20, "100000000000000000000"},                 {0.15 * 1e6, "150000"},
      {1.5e-7, "0.00000015"}, {123456789012345678.0, "123456789012346000"},
  };
  for (const auto& [v, text] : plains) EXPECT_EQ(formatPlain(v), text) << v;
}

TEST(Text, tags) {
  const std::string line = "<BASE=UK><DOB=07Oct1980><WEI=230><CELEB>";
  // Tags are matched by case-sensitive substring, so a "<WEI=" prefix is found inside a full tag.
  EXPECT_TRUE(hasTag(line, "<CELEB>"));
  EXPECT_TRUE(hasTag(line, "<WEI="));
  EXPECT_FALSE(hasTag(line, "<celeb>"));
  EXPECT_FALSE(hasTag(line, "<HC>"));
  EXPECT_EQ(removeTag(line, "<CELEB>"), "<BASE=UK><DOB=07Oct1980><WEI=230>");
  // Every occurrence is removed, and an empty tag leaves the line as it was.
  EXPECT_EQ(removeTag("<HC><X><HC>", "<HC>"), "<X>");
  EXPECT_EQ(removeTag(line, ""), line);
  EXPECT_EQ(addTag("<BASE=UK>", "<HC>"), "<BASE=UK><HC>");

  std::string value;
  // The value runs from after "<NAME=" to the next ">", or to the end of the line if no ">"
  // follows.
  EXPECT_TRUE(tagValue(line, "WEI", &value));
  EXPECT_EQ(value, "230");
  EXPECT_TRUE(tagValue("<HEI=>", "HEI", &value));
  EXPECT_EQ(value, "");
  EXPECT_TRUE(tagValue("<RET=2019", "RET", &value));  // no ">": to the end
  EXPECT_EQ(value, "2019");
  EXPECT_FALSE(tagValue(line, "HEI", &value));

  // Takes up to the given count of characters after the marker without stopping at ">", gives
  // fewer at the end of the line, and gives nothing if the marker is absent.
  EXPECT_EQ(textAfterFirst(line, "<DOB=", 9), "07Oct1980");
  EXPECT_EQ(textAfterFirst("<DOB=7Oct1980><WEI=1>", "<DOB=", 9), "7Oct1980>");
  EXPECT_EQ(textAfterFirst("<DOB=07O", "<DOB=", 9), "07O");
  EXPECT_FALSE(textAfterFirst(line, "<ASN=", 9).has_value());
}

TEST(Text, listOrderLess_caseInsensitiveOrdinal) {
  std::vector<std::string> items = {"beta", "- Cancel", "Alpha", "10 Man", "alpha", "Zed", "_x", "B"};
  std::stable_sort(items.begin(), items.end(),
                   [](const std::string& a, const std::string& b) { return listOrderLess(a, b); });
  // Case is folded to capitals before comparing bytes, so "_" (after "Z") sorts last. Names that
  // are equal apart from case are neither less than the other, so the stable sort keeps "Alpha"
  // before "alpha".
  const std::vector<std::string> expected = {"- Cancel", "10 Man", "Alpha", "alpha", "B", "beta", "Zed", "_x"};
  EXPECT_EQ(items, expected);
  EXPECT_FALSE(listOrderLess("abc", "ABC"));
  EXPECT_FALSE(listOrderLess("ABC", "abc"));
  EXPECT_TRUE(listOrderLess("ab", "abc"));
  EXPECT_TRUE(listOrderLess("\xE9ta", "\xC9TZ"));  // é sorts as É

  // Accented letters sort with their base letter; the accent only breaks ties.
  std::vector<std::string> names = {"beta", "\xE0lpha", "Zed", "alpha", "\xC9" "cole", "Ecole", "azur"};
  std::stable_sort(names.begin(), names.end(),
                   [](const std::string& a, const std::string& b) { return listOrderLess(a, b); });
  EXPECT_EQ(names, (std::vector<std::string>{"alpha", "\xE0lpha", "azur", "beta", "Ecole",
                                             "\xC9" "cole", "Zed"}));
}

TEST(Text, split_keepsEmptyParts) {
  EXPECT_EQ(split("WWE,AEW,,ROH", ','), (std::vector<std::string>{"WWE", "AEW", "", "ROH"}));
  // Empty input gives one empty part, and a trailing separator adds an empty last part.
  EXPECT_EQ(split("", ','), (std::vector<std::string>{""}));
  EXPECT_EQ(split("a,", ','), (std::vector<std::string>{"a", ""}));
}

}  // namespace
}  // namespace editor
