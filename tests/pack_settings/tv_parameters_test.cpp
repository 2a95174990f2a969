/*
 * Tests the eleven TV parameter figures. They are loaded from the main data into TvParameters,
 * shown as captions and box texts, accepted from typed entries, checked for ranges and order, and
 * stored back. Pre2014RatingRule, driven by GameStartYear, decides how expected viewers are held:
 * as ratings before 2014, shown to the user as viewers, and as plain viewers from 2014 on.
 * Starting and axe figures are held in viewers in memory while the file keeps some in smaller
 * units, so load and store convert both ways. CheckTvParameters takes the same before-2014 flag
 * and returns one report that reportLines splits.
 */
#include "pack_settings/tv_parameters.h"

#include <gmock/gmock.h>

#include "common/check_state.h"
#include "pack/main_data.h"
#include "common/text.h"
#include "support/demo_main_data.h"
#include "support/promotion_fixture.h"

namespace editor {
namespace {
namespace ml = maindata_line;
using F = TvFigure;

// Returns a copy of the lines with only the start year replaced.
Lines withYear(Lines md, const char* year) {
  md[idx(ml::GameStartYear)] = year;
  return md;
}

TEST(TvParameters, loadAndCaptions_onBothSidesOf2014) {
  Lines md = demoPackMainData();
  md[idx(ml::AxeViewersL4)] = "0.05";
  md[idx(ml::ExpectedViewersL4)] = "0.15";
  md[idx(ml::PrimaryStartViewersL4)] = "15.0";

  const Lines before = withYear(md, "2013");
  ASSERT_TRUE(Pre2014RatingRule(before));
  TvParameters tv = loadTvParameters(before);
  EXPECT_EQ(tv[F::L4PrimaryAxe], "500");
  EXPECT_EQ(tv[F::L4PrimaryStart], "150000");
  EXPECT_EQ(tv[F::L4ExpPrimary], "0.15");  // as stored
  EXPECT_EQ(tvFigureCaption(tv, F::L4PrimaryAxe, true), "500");
  EXPECT_EQ(tvFigureCaption(tv, F::L4ExpPrimary, true), "150,000");
  EXPECT_EQ(tvBoxText(tv, F::L4ExpPrimary, true), "150000");
  EXPECT_EQ(tvBoxText(tv, F::L6PrimaryStart, true), "1200000");

  const Lines after = withYear(md, "2014");
  ASSERT_FALSE(Pre2014RatingRule(after));
  tv = loadTvParameters(after);
  tv[F::L4ExpPrimary] = "150000";
  EXPECT_EQ(tvFigureCaption(tv, F::L4ExpPrimary, false), "150,000");
  EXPECT_EQ(tvBoxText(tv, F::L4ExpPrimary, false), "150000");
  tv[F::L4ExpPrimary] = "n/a";  // no number: shown as it is
  EXPECT_EQ(tvFigureCaption(tv, F::L4ExpPrimary, false), "n/a");
}

// Before 2014, a typed expected figure is stored as a rating rounded to two decimals, so 155000
// stores 0.16 while the caption repeats 155,000. Otherwise the leading number is kept, an exponent
// is written out, and digits typed plainly keep their leading zero. An inner space, as in "2 000",
// is closed up. tv is shared across cases, but each case reads back only the figure it just wrote.
TEST(TvParameters, acceptedEntry_storedFormAndCaption) {
  TvParameters tv = loadTvParameters(demoPackMainData());
  const struct {
    F figure;
    bool pre2014;
    const char* typed;
    const char* stored;
    const char* caption;
  } cases[] = {
      {F::L4ExpPrimary, true, "155000", "0.16", "155,000"},  // the rating, the typed viewers
      {F::L4ExpPrimary, true, "50000", "0.05", "50,000"},
      {F::L4ExpPrimary, false, "150000", "150000", "150,000"},
      {F::L4ExpPrimary, false, "5000 viewers", "5000", "5,000"},  // no word reaches the file
      {F::L4ExpPrimary, false, "1e4", "10000", "10,000"},
      {F::L5PrimaryAxe, false, "0150000", "0150000", "150,000"},  // typed plainly: byte for byte
      {F::L5PrimaryAxe, true, "2 000", "2000", "2,000"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(acceptTvEntry(tv, c.figure, c.typed, c.pre2014), c.caption) << c.typed;
    EXPECT_EQ(tv[c.figure], c.stored) << c.typed;
  }
}

// Storing writes the starting figure back in file units, so 155555 becomes "15.5555", and the
// rating as held. Every untouched figure reproduces its original line, so only two lines differ.
TEST(TvParameters, store_writesOnlyTheElevenLinesInTheFilesUnits) {
  const Lines md = withYear(demoPackMainData(), "2013");
  TvParameters tv = loadTvParameters(md);
  tv[F::L4PrimaryStart] = "155555";
  tv[F::L4ExpPrimary] = "0.16";
  const Lines out = storeTvParameters(md, tv);
  ASSERT_EQ(out.size(), md.size());
  EXPECT_EQ(out[idx(ml::PrimaryStartViewersL4)], "15.5555");
  EXPECT_EQ(out[idx(ml::ExpectedViewersL4)], "0.16");
  EXPECT_EQ(out[idx(ml::AxeViewersL6)], "60");
  int changed = 0;
  for (std::size_t i = 0; i < md.size(); ++i) changed += out[i] != md[i];
  EXPECT_EQ(changed, 2);

  // A line such as "60.0" is rewritten as "60" on a plain load and store, so a line's text can
  // change even when its value does not.
  Lines messy = md;
  messy[idx(ml::AxeViewersL6)] = "60.0";
  EXPECT_EQ(storeTvParameters(messy, loadTvParameters(messy))[idx(ml::AxeViewersL6)], "60");
}

// Values that pass every check under the 2014-and-later rule; each case below alters one figure
// from them.
TvParameters valid() {
  TvParameters tv;
  const std::pair<F, const char*> v[] = {
      {F::L4PrimaryStart, "150000"}, {F::L5PrimaryStart, "400000"}, {F::L6PrimaryStart, "1200000"},
      {F::Progress4to5, "300000"},   {F::Progress5to6, "900000"},   {F::L4PrimaryAxe, "50000"},
      {F::L5PrimaryAxe, "180000"},   {F::L6PrimaryAxe, "600000"},   {F::L4ExpPrimary, "180000"},
      {F::L5ExpPrimary, "850000"},   {F::L6ExpPrimary, "2000000"}};
  for (const auto& [f, text] : v) tv[f] = text;
  return tv;
}

// The bounds are inclusive: L6 start at 100000000 passes, while L5 start at 100000001 fails its
// range and two orders. Progress 4 to 5 equal to the L4 start passes, and expected L4 equal to its
// axe passes. A dash fails its range and then compares as a low value. "1e400" fails only its
// range.
TEST(TvParameters, checks_eachMessageAndTheBoundaries) {
  EXPECT_EQ(CheckTvParameters(valid(), false), "");
  const struct {
    F figure;
    const char* value;
    std::vector<std::string> expected;
  } cases[] = {
      {F::L4PrimaryStart, "999", {"Value for Level 4 Primary Show Starting Viewership not within required range.",
                                  "Viewership That Axes Level 4 Primary Show must be less than Starting Viewership For Level 4 Primary Show."}},
      {F::L5PrimaryStart, "100000001", {"Value for Level 5 Primary Show Starting Viewership not within required range.",
                                        "Starting Viewership for Level 6 Primary Show must be higher than Starting Viewership for Level 5 Primary Show.",
                                        "Viewership To Progress From Level 5 To Level 6 must be higher than Starting Viewership for Level 5 Primary Show."}},
      {F::L6PrimaryStart, "100000000", {}},
      {F::Progress4to5, "150000", {}},  // equal to the start passes
      {F::Progress4to5, "1000000", {"Viewership To Progress From Level 5 To Level 6 must be higher than Viewership To Progress From Level 4 To Level 5."}},
      {F::Progress5to6, "-", {"Value for Viewership Required To Progress From Level 5 To Level 6 not within required range.",
                              "Viewership To Progress From Level 5 To Level 6 must be higher than Starting Viewership for Level 5 Primary Show.",
                              "Viewership To Progress From Level 5 To Level 6 must be higher than Viewership To Progress From Level 4 To Level 5."}},
      {F::L4PrimaryStart, "400000", {"Viewership To Progress From Level 4 To Level 5 must be higher than Starting Viewership for Level 4 Primary Show."}},
      {F::L4PrimaryAxe, "180000", {"Viewership That Axes Level 4 Primary Show must be less than Viewership That Axes Level 5 Primary Show.",
                                   "Viewership That Axes Level 4 Primary Show must be less than Starting Viewership For Level 4 Primary Show."}},
      {F::L5PrimaryAxe, "600000", {"Viewership That Axes Level 5 Primary Show must be less than Viewership That Axes Level 6 Primary Show.",
                                   "Viewership That Axes Level 5 Primary Show must be less than Starting Viewership For Level 5 Primary Show."}},
      {F::L6PrimaryAxe, "1200000", {"Viewership That Axes Level 6 Primary Show must be less than Starting Viewership For Level 6 Primary Show."}},
      {F::L4ExpPrimary, "850000", {"Expected viewership for Level 4 Primary Show must be lower than Expected viewership for Level 5 Primary Show."}},
      {F::L6ExpPrimary, "850000", {"Expected viewership for Level 5 Primary Show must be lower than Expected viewership for Level 6 Primary Show."}},
      {F::L4ExpPrimary, "50000", {}},  // equal to the axe passes
      {F::L4ExpPrimary, "49999", {"Viewership That Axes Level 4 Primary Show must be less than Expected Viewership For Level 4 Primary Show."}},
      {F::L6ExpPrimary, "1e400", {"Value for Expected TV Viewership For Level 6 Primary Show not within required range."}},
  };
  // Starting each case from valid() means only that figure's messages appear; ElementsAreArray
  // also pins their order, and an empty list means the report is empty.
  for (const auto& c : cases) {
    TvParameters tv = valid();
    tv[c.figure] = c.value;
    EXPECT_THAT(reportLines(CheckTvParameters(tv, false)), ::testing::ElementsAreArray(c.expected))
        << c.value;
  }
}

// Before 2014, the expected figures are ratings: 0.18, 0.85 and 2 pass, while 0.04 and 100.01 fail
// their ranges. In viewers, 0.04 also falls under the L4 axe of 50000, adding the axe message
// after the range messages.
TEST(TvParameters, checks_ratingsBefore2014) {
  TvParameters tv = valid();
  tv[F::L4ExpPrimary] = "0.18";
  tv[F::L5ExpPrimary] = "0.85";
  tv[F::L6ExpPrimary] = "2";
  EXPECT_EQ(CheckTvParameters(tv, true), "");
  tv[F::L4ExpPrimary] = "0.04";
  tv[F::L6ExpPrimary] = "100.01";
  EXPECT_THAT(reportLines(CheckTvParameters(tv, true)),
              ::testing::ElementsAre(
                  "Value for Expected TV Rating For Level 4 Primary Show not within required range.",
                  "Value for Expected TV Rating For Level 6 Primary Show not within required range.",
                  "Viewership That Axes Level 4 Primary Show must be less than Expected Viewership For Level 4 Primary Show."));
}

TEST(TvParameters, checks_allFailuresInTableOrderAsCrLfLines) {
  TvParameters tv;  // every value "" reads 0
  const std::string errors = CheckTvParameters(tv, false);
  const auto lines = reportLines(errors);
  ASSERT_EQ(lines.size(), 11u + 7u);  // eleven ranges and the seven strict orders
  EXPECT_EQ(lines.front(), "Value for Level 4 Primary Show Starting Viewership not within required range.");
  EXPECT_EQ(lines.back(), "Expected viewership for Level 5 Primary Show must be lower than Expected viewership for Level 6 Primary Show.");
  // Each message is preceded by CrLf and "- ", so a non-empty report starts with those four
  // characters.
  EXPECT_EQ(errors.substr(0, 4), "\r\n- ");
}

}  // namespace
}  // namespace editor
