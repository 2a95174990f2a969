/*
 * Tests the pay-per-view and financial settings. The figures are loaded from the main data lines
 * into PpvFinancialValues. They are turned into captions and box texts, and typed entries are
 * turned into their stored form. Entries are judged against each row's range, the ordered checks
 * are run, and only the chosen mode's lines are written back. Captions and checks that expect real
 * figures need loadPayPerView or loadFinancial to run first on the demo data. A
 * default-constructed PpvFinancialValues stands for an all-empty set. CheckPpvFinancial returns
 * one report text, which reportLines splits into its messages in order.
 */
#include "pack_settings/ppv_financial.h"

#include <gmock/gmock.h>

#include "pack/main_data.h"
#include "common/text.h"
#include "common/value_entry.h"
#include "support/demo_main_data.h"
#include "support/promotion_fixture.h"

namespace editor {
namespace {
namespace ml = maindata_line;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// The first pay-per-view rows hold a scaled figure rather than the buys, so caption and box text
// convert back: stored "2.8986" shows as "10,000". Row 3 holds its buys as they are, so "12000"
// shows as "12,000".
TEST(PpvFinancial, payPerViewFigures_loadShowAndFillTheBox) {
  PpvFinancialValues v;
  loadPayPerView(v, demoPackMainData());
  EXPECT_THAT(v.payPerView, ElementsAre("2.8986", "11.5942", "43.4783", "12000", "45000", "180000"));
  EXPECT_EQ(ppvFigureCaption(v, PpvMode::PayPerView, 0), "10,000");
  EXPECT_EQ(ppvBoxText(v, PpvMode::PayPerView, 0), "10000");
  EXPECT_EQ(ppvFigureCaption(v, PpvMode::PayPerView, 3), "12,000");
  // A dash in a scaled row gives the caption "00", not the dash itself; row 3 keeps a dash as it
  // is, as the next test shows.
  v.payPerView[0] = "-";
  EXPECT_EQ(ppvFigureCaption(v, PpvMode::PayPerView, 0), "00");
}

// "#,#00" shows a stored text that is no number as it is.
TEST(PpvFinancial, storedTextsThatAreNoNumberShowAsThemselves) {
  PpvFinancialValues v;
  loadPayPerView(v, demoPackMainData());
  reloadFinancial(v, demoPackMainData());
  // Each pair is a stored text and its caption. Outer spaces are dropped and exponent forms are
  // written out in full, while a trailing word such as "12x" leaves the whole text shown
  // unchanged. "1e400" lies beyond a double's range, so it is shown as stored.
  const std::pair<const char*, const char*> buys[] = {
      {"abc", "abc"}, {"-", "-"}, {" 12000 ", "12,000"}, {"1.5e3", "1,500"}, {"12x", "12x"},
      // Beyond what a 64-bit whole number holds: the stored value, never a bound.
      {"1e20", "100,000,000,000,000,000,000"}, {"-2.5e19", "-25,000,000,000,000,000,000"},
      {"123456789012345678901", "123,456,789,012,345,678,901"}, {"1e400", "1e400"}};
  // The same table drives payPerView[3] and financial[0], so both modes are held to one
  // formatting, with "$" put in front in Financial mode.
  for (const auto& [stored, shown] : buys) {
    v.payPerView[3] = stored;
    EXPECT_EQ(ppvFigureCaption(v, PpvMode::PayPerView, 3), shown) << stored;
    v.financial[0] = stored;
    EXPECT_EQ(ppvFigureCaption(v, PpvMode::Financial, 0), std::string("$") + shown) << stored;
  }
}

// Each case gives the typed text, the stored form acceptPpvEntry leaves in the row and the caption
// it returns. Rows 0 to 2 in PayPerView mode store a scaled value rounded to four decimals. Later
// rows and Financial rows store the whole number. The leading number is taken from "5000 buys", so
// the word never reaches storage. For kNewIndieRow, "300,000" stores "300" because the comma ends
// the number.
TEST(PpvFinancial, acceptedEntry_storedFormAndCaption) {
  const struct {
    PpvMode mode;
    std::size_t row;
    const char* typed;
    const char* stored;
    const char* caption;
  } cases[] = {
      {PpvMode::PayPerView, 0, "10000", "2.8986", "10,000"},
      {PpvMode::PayPerView, 1, "1000", "0.2899", "1,000"},
      {PpvMode::PayPerView, 2, "100000000", "28985.5072", "100,000,000"},
      {PpvMode::PayPerView, 3, "5000 buys", "5000", "5,000"},
      {PpvMode::PayPerView, 4, "45000", "45000", "45,000"},
      {PpvMode::Financial, 0, "25000", "25000", "$25,000"},
      {PpvMode::Financial, 5, "2.5e7", "25000000", "$25,000,000"},
      {PpvMode::Financial, kNewIndieRow, "300,000", "300", "$300"},
  };
  for (const auto& c : cases) {
    // A fresh set per case keeps one case's stored value from leaking into the next.
    PpvFinancialValues v;
    EXPECT_EQ(acceptPpvEntry(v, c.mode, c.row, c.typed), c.caption) << c.typed;
    EXPECT_EQ(v.at(c.mode, c.row), c.stored) << c.typed;
  }
  // Whole buys come back unchanged from their stored form.
  for (double buys : {1000.0, 1001.0, 54321.0, 99999999.0}) {
    PpvFinancialValues v;
    acceptPpvEntry(v, PpvMode::PayPerView, 0, formatPlain(buys));
    EXPECT_EQ(ppvBoxText(v, PpvMode::PayPerView, 0), formatPlain(buys));
  }
}

// ppvRange returns inclusive bounds, so the bounds themselves are Accepted and one step past
// either side is OutOfRange. Only a truly empty text is Blank; a lone space is not treated as
// blank and fails the range instead.
TEST(PpvFinancial, boxRanges_bothBoundsPassAndTheirWarnings) {
  const struct {
    PpvMode mode;
    std::size_t row;
    const char* low;
    const char* high;
    const char* belowLow;
    const char* aboveHigh;
    const char* warning;
  } cases[] = {
      {PpvMode::PayPerView, 0, "1000", "100000000", "999", "100000001",
       "Value must be between 1000 and 100000000."},
      {PpvMode::Financial, 2, "1000", "1000000000", "999", "1000000001",
       "Value must be between 1000 and 1000000000."},
      {PpvMode::Financial, kNewIndieRow, "100000", "100000000", "99999", "100000001",
       "Value must be between 100000 and 100000000."},
  };
  for (const auto& c : cases) {
    const PpvRange r = ppvRange(c.mode, c.row);
    EXPECT_EQ(judgeEntry(c.low, r.min, r.max), EntryVerdict::Accepted) << c.low;
    EXPECT_EQ(judgeEntry(c.high, r.min, r.max), EntryVerdict::Accepted) << c.high;
    EXPECT_EQ(judgeEntry(c.belowLow, r.min, r.max), EntryVerdict::OutOfRange) << c.belowLow;
    EXPECT_EQ(judgeEntry(c.aboveHigh, r.min, r.max), EntryVerdict::OutOfRange) << c.aboveHigh;
    // The warning names the bounds in plain digits, without thousands separators.
    EXPECT_EQ(rangeWarningText(r.min, r.max), c.warning);
    EXPECT_EQ(judgeEntry("", r.min, r.max), EntryVerdict::Blank);
    EXPECT_EQ(judgeEntry(" ", r.min, r.max), EntryVerdict::OutOfRange);
  }
  // rangeInfoText is the prompt wording ("Enter a value between") for the same bounds.
  EXPECT_EQ(rangeInfoText(1000, 100000000), "Enter a value between 1000 and 100000000.");
}

// Range failures are reported before order failures, even though the failing row 5 comes last in
// the table. The order checks compare starting buys with starting buys and expected buys with
// expected buys.
TEST(PpvFinancial, payPerViewChecks_inOrder) {
  PpvFinancialValues v;
  loadPayPerView(v, demoPackMainData());
  EXPECT_EQ(CheckPpvFinancial(v, PpvMode::PayPerView), "");
  // The order between levels is strict, so equal values fail.
  v.payPerView[1] = v.payPerView[0];  // equal starting buys fail
  v.payPerView[3] = "200000";         // expected above level 5's, no rule against starting buys
  v.payPerView[5] = "100000001";
  EXPECT_THAT(reportLines(CheckPpvFinancial(v, PpvMode::PayPerView)),
              ElementsAre("Value for Level 6 Promotion's Expected Buys not within required range.",
                          "Value for Level 4 Promotion's Starting Buys must be lower than value for Level 5 Promotion's Starting Buys.",
                          "Value for Level 4 Promotion's Expected Buys must be lower than value for Level 5 Promotion's Expected Buys."));
  // An all-empty set yields ten messages.
  PpvFinancialValues empty;
  EXPECT_EQ(reportLines(CheckPpvFinancial(empty, PpvMode::PayPerView)).size(), 10u);
  // The range check works on the converted buys, not the stored text: 0.2898 converts to 999.81
  // buys, under row 0's minimum of 1000.
  empty.payPerView[0] = "0.2898";  // 999.81 buys
  EXPECT_EQ(reportLines(CheckPpvFinancial(empty, PpvMode::PayPerView)).front(),
            "Value for Level 4 Promotion's Starting Buys not within required range.");
}

// Row 5 over its bound, rows 0 and 1 equal and New Indie one under its minimum give three
// messages. The New Indie range message comes after the level order messages, unlike the other
// ranges.
TEST(PpvFinancial, financialChecks_inOrder) {
  Lines md = demoPackMainData();
  PpvFinancialValues v;
  loadFinancial(v, md);
  EXPECT_EQ(CheckPpvFinancial(v, PpvMode::Financial), "");
  v.financial[1] = v.financial[0];
  v.financial[5] = "1000000001";
  v.financial[kNewIndieRow] = "99999";
  EXPECT_THAT(reportLines(CheckPpvFinancial(v, PpvMode::Financial)),
              ElementsAre("Value for Accepted Bank Balance For Level 6 Promotions not within required range.",
                          "Value for Accepted Balance for Level 1 Promotions must be lower than value for Accepted Balance for Level 2 Promotions.",
                          "Value for Starting Balance For New Indie Promotion not within required range."));
  // An all-empty set yields twelve messages; the last level order comparison sits at index 10.
  PpvFinancialValues empty;
  const auto all = reportLines(CheckPpvFinancial(empty, PpvMode::Financial));
  ASSERT_EQ(all.size(), 12u);
  EXPECT_EQ(all[10], "Value for Accepted Balance for Level 5 Promotions must be lower than value for Accepted Balance for Level 6 Promotions.");
}

// loadFinancial repairs a dash in the New Indie start balance to "300000" both in the values and
// in the passed main data lines.
TEST(PpvFinancial, switchIntoFinancial_turnsADashInto300000InMemory) {
  Lines md = demoPackMainData();
  md[idx(ml::NewIndieStartBalance)] = "-";
  PpvFinancialValues v;
  loadFinancial(v, md);
  EXPECT_EQ(md[idx(ml::NewIndieStartBalance)], "300000");
  EXPECT_EQ(v.financial[kNewIndieRow], "300000");
  EXPECT_EQ(ppvFigureCaption(v, PpvMode::Financial, kNewIndieRow), "$300,000");
  md[idx(ml::NewIndieStartBalance)] = "-";
  // reloadFinancial copies the line as it stands, so after a reload the dash survives.
  reloadFinancial(v, md);  // "Reset" repairs nothing
  EXPECT_EQ(v.financial[kNewIndieRow], "-");
}

// storePpvFinancial returns a new set of lines with only the chosen mode's figures replaced. md
// stays the baseline for both calls, so figures edited for the other mode stay out.
TEST(PpvFinancial, store_writesOnlyTheModesLines) {
  Lines md = demoPackMainData();
  PpvFinancialValues v;
  loadPayPerView(v, md);
  loadFinancial(v, md);
  v.payPerView[0] = "0.2899";
  v.payPerView[5] = "190000";
  v.financial[0] = "30000";
  Lines out = storePpvFinancial(md, v, PpvMode::PayPerView);
  EXPECT_EQ(out[idx(ml::PPVStartBuysL4)], "0.2899");
  EXPECT_EQ(out[idx(ml::PPVExpectedBuysL6)], "190000");
  EXPECT_EQ(out[idx(ml::AcceptedBalanceL1)], md[idx(ml::AcceptedBalanceL1)]);
  out = storePpvFinancial(md, v, PpvMode::Financial);
  EXPECT_EQ(out[idx(ml::AcceptedBalanceL1)], "30000");
  EXPECT_EQ(out[idx(ml::PPVStartBuysL4)], md[idx(ml::PPVStartBuysL4)]);
}

}  // namespace
}  // namespace editor
