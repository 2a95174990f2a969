/*
 * Holds the Pay-Per-View and Financial modes of one settings screen. Two row tables tie each row
 * to its captions and its main data line, and the free functions move values between those lines,
 * the edit box and the figure captions. Values are kept as the file's text in PpvFinancialValues:
 * loadPayPerView or loadFinancial fills them, acceptPpvEntry changes one row at a time,
 * CheckPpvFinancial vets them and storePpvFinancial writes them into a copy of the main data. Only
 * the three starting-buys rows are scaled between what the user sees and what is stored.
 */
#include "pack_settings/ppv_financial.h"

#include "common/check_state.h"
#include "pack/main_data.h"
#include "common/text.h"
#include "common/value_entry.h"

namespace editor {
namespace ml = maindata_line;

namespace {

constexpr double kBuysPerUnit = 3450;  // the file's unit of starting buys
constexpr const char* kNewIndieDefault = "300000";

// Row order matches the pay-per-view array indexes. Rows 0 to 2 are the starting buys that
// isStartingBuys scales, and rows 3 to 5 are the expected buys; the checks below index by this
// order.
const std::array<PpvRowInfo, kPpvRows> kPpvRowTable = {{
    {"Starting buys for Level 4 promotion's Pay-Per-Views", "L4StartingBuys",
     "Starting Buys For Level 4 Promotion's Pay-Per-Views", ml::PPVStartBuysL4},
    {"Starting buys for Level 5 promotion's Pay-Per-Views", "L5StartingBuys",
     "Starting Buys For Level 5 Promotion's Pay-Per-Views", ml::PPVStartBuysL5},
    {"Starting buys for Level 6 promotion's Pay-Per-Views", "L6StartingBuys",
     "Starting Buys For Level 6 Promotion's Pay-Per-Views", ml::PPVStartBuysL6},
    {"Expected buys for Level 4 promotion's Pay-Per-Views", "L4ExpBuys",
     "Expected Buys For Level 4 Promotion's Pay-Per-Views", ml::PPVExpectedBuysL4},
    {"Expected buys for Level 5 promotion's Pay-Per-Views", "L5ExpBuys",
     "Expected Buys For Level 5 Promotion's Pay-Per-Views", ml::PPVExpectedBuysL5},
    {"Expected buys for Level 6 promotion's Pay-Per-Views", "L6ExpBuys",
     "Expected Buys For Level 6 Promotion's Pay-Per-Views", ml::PPVExpectedBuysL6},
}};

// Rows 0 to 5 are the six accepted balances in level order, so a row index is the level minus one;
// row 6 is kNewIndieRow.
const std::array<PpvRowInfo, kFinancialRows> kFinancialRowTable = {{
    {"Accepted Bank Balance for Level 1 Promotions", "AccBalanceL1",
     "Accepted Balance For Level 1 Promotions", ml::AcceptedBalanceL1},
    {"Accepted Bank Balance for Level 2 Promotions", "AccBalanceL2",
     "Accepted Balance For Level 2 Promotions", ml::AcceptedBalanceL2},
    {"Accepted Bank Balance for Level 3 Promotions", "AccBalanceL3",
     "Accepted Balance For Level 3 Promotions", ml::AcceptedBalanceL3},
    {"Accepted Bank Balance for Level 4 Promotions", "AccBalanceL4",
     "Accepted Balance For Level 4 Promotions", ml::AcceptedBalanceL4},
    {"Accepted Bank Balance for Level 5 Promotions", "AccBalanceL5",
     "Accepted Balance For Level 5 Promotions", ml::AcceptedBalanceL5},
    {"Accepted Bank Balance for Level 6 Promotions", "AccBalanceL6",
     "Accepted Balance For Level 6 Promotions", ml::AcceptedBalanceL6},
    {"Starting balance for a new indie promotion", "NewIndieBalance",
     "Starting Balance For A New Indie Promotion", ml::NewIndieStartBalance},
}};

// Only the first three pay-per-view rows are stored in units of 3,450 buys; every other row is
// stored as the number the user sees.
bool isStartingBuys(PpvMode mode, std::size_t row) {
  return mode == PpvMode::PayPerView && row < 3;
}

// "$" and the "#,#00" form.
std::string dollars(double value) {
  std::string out(1, '$');
  out += formatFigure(value);
  return out;
}

// A line past the end of a short main data file reads as an empty string rather than failing.
std::string entry(const Lines& maindata, int line) {
  return maindata.size() > idx(line) ? maindata[idx(line)] : std::string();
}

}  // namespace

const char* ppvModeTitle(PpvMode mode) {
  return mode == PpvMode::PayPerView ? kPayPerViewTitle : kFinancialTitle;
}

const PpvRowInfo& ppvRowInfo(PpvMode mode, std::size_t row) {
  // at() throws std::out_of_range for a row past the mode's table.
  return mode == PpvMode::PayPerView ? kPpvRowTable.at(row) : kFinancialRowTable.at(row);
}

std::size_t ppvRowCount(PpvMode mode) {
  return mode == PpvMode::PayPerView ? kPpvRows : kFinancialRows;
}

// All pay-per-view rows share one range. Among financial rows only the new indie balance differs,
// with a floor of 100,000 and a lower ceiling.
PpvRange ppvRange(PpvMode mode, std::size_t row) {
  if (mode == PpvMode::PayPerView) return {1000, 100000000};
  if (row == kNewIndieRow) return {100000, 100000000};
  return {1000, 1000000000};
}

void loadPayPerView(PpvFinancialValues& values, const Lines& maindata) {
  for (std::size_t row = 0; row < kPpvRows; ++row)
    values.payPerView[row] = entry(maindata, kPpvRowTable[row].line);
}

void reloadFinancial(PpvFinancialValues& values, const Lines& maindata) {
  for (std::size_t row = 0; row < kFinancialRows; ++row)
    values.financial[row] = entry(maindata, kFinancialRowTable[row].line);
}

// The "-" placeholder is replaced in maindata itself, not only in values, so a later store writes
// the default back into the file. reloadFinancial leaves a "-" as it is.
void loadFinancial(PpvFinancialValues& values, Lines& maindata) {
  const std::size_t indie = idx(ml::NewIndieStartBalance);
  if (maindata.size() > indie && maindata[indie] == "-") maindata[indie] = kNewIndieDefault;
  reloadFinancial(values, maindata);
}

std::string ppvFigureCaption(const PpvFinancialValues& values, PpvMode mode, std::size_t row) {
  const std::string& stored = values.at(mode, row);
  // Money and expected buys show their stored text; only the starting buys are scaled.
  if (mode == PpvMode::Financial) return "$" + formatFigureText(stored);
  if (!isStartingBuys(mode, row)) return formatFigureText(stored);
  // A stored starting figure of "2.5" is shown as 2.5 × 3,450 = 8,625 buys.
  return formatFigure(valueOfText(stored) * kBuysPerUnit);
}

std::string ppvBoxText(const PpvFinancialValues& values, PpvMode mode, std::size_t row) {
  const double v = valueOfText(values.at(mode, row));
  // The box holds the scaled figure rounded to no decimals, so the user edits buys and never the
  // stored unit.
  return formatDecimals(isStartingBuys(mode, row) ? v * kBuysPerUnit : v, 0);
}

std::string acceptPpvEntry(PpvFinancialValues& values, PpvMode mode, std::size_t row,
                           std::string_view typed) {
  // Starting buys are divided back into the file's unit with four decimals, so typing 8625 stores
  // "2.5000". Other rows keep the typed text in its stored form. The returned caption is built
  // from the typed value, with a dollar sign in the financial mode.
  const double value = valueOfText(typed);
  if (isStartingBuys(mode, row))
    values.at(mode, row) = formatFourDecimals(value / kBuysPerUnit);
  else
    values.at(mode, row) = storedFormOfEntry(typed);
  return mode == PpvMode::Financial ? dollars(value) : formatFigure(value);
}

// Failures are collected rather than stopping the checks, so one call reports every broken rule in
// this fixed order; an empty result means the mode passes.
std::string CheckPpvFinancial(const PpvFinancialValues& values, PpvMode mode) {
  std::string errors;
  auto fail = [&errors](bool failed, const std::string& message) {
    if (failed) CheckMessageLine(errors, message);
  };
  auto outOfRange = [](double x, double lo, double hi) { return x < lo || x > hi; };
  if (mode == PpvMode::PayPerView) {
    const auto& p = values.payPerView;
    auto v = [&p](std::size_t i) { return valueOfText(p[i]); };
    // Starting buys are checked after scaling, so a stored 0.3 (1,035 buys) passes and 0.2 (690
    // buys) fails the 1,000 floor.
    for (int i = 0; i < 3; ++i)
      fail(outOfRange(v(i) * kBuysPerUnit, 1000, 100000000),
           "Value for Level " + std::to_string(4 + i) +
               " Promotion's Starting Buys not within required range.");
    for (int i = 0; i < 3; ++i)
      fail(outOfRange(v(3 + i), 1000, 100000000),
           "Value for Level " + std::to_string(4 + i) +
               " Promotion's Expected Buys not within required range.");
    // These order checks compare stored values. Scaling is by one positive factor, so the outcome
    // matches comparing buys, and equal neighbours fail.
    for (int i = 0; i < 2; ++i)
      fail(v(i + 1) <= v(i), "Value for Level " + std::to_string(4 + i) +
                                 " Promotion's Starting Buys must be lower than value for Level " +
                                 std::to_string(5 + i) + " Promotion's Starting Buys.");
    for (int i = 0; i < 2; ++i)
      fail(v(4 + i) <= v(3 + i),
           "Value for Level " + std::to_string(4 + i) +
               " Promotion's Expected Buys must be lower than value for Level " +
               std::to_string(5 + i) + " Promotion's Expected Buys.");
    return errors;
  }
  const auto& f = values.financial;
  auto v = [&f](std::size_t i) { return valueOfText(f[i]); };
  for (int i = 0; i < 6; ++i)
    fail(outOfRange(v(i), 1000, 1000000000),
         "Value for Accepted Bank Balance For Level " + std::to_string(1 + i) +
             " Promotions not within required range.");
  // Each balance must be strictly above the one for the level below it.
  for (int i = 0; i < 5; ++i)
    fail(v(i + 1) <= v(i), "Value for Accepted Balance for Level " + std::to_string(1 + i) +
                               " Promotions must be lower than value for Accepted Balance for "
                               "Level " +
                               std::to_string(2 + i) + " Promotions.");
  fail(outOfRange(v(kNewIndieRow), 100000, 100000000),
       "Value for Starting Balance For New Indie Promotion not within required range.");
  return errors;
}

// A short main data file is padded with empty lines up to kMainDataLines before the row lines are
// assigned. Only the chosen mode's rows are overwritten.
Lines storePpvFinancial(const Lines& maindata, const PpvFinancialValues& values, PpvMode mode) {
  Lines out = maindata;
  if (out.size() < kMainDataLines) out.resize(kMainDataLines);
  for (std::size_t row = 0; row < ppvRowCount(mode); ++row)
    out[idx(ppvRowInfo(mode, row).line)] = values.at(mode, row);
  return out;
}

}  // namespace editor
