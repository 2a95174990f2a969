#pragma once
#include <array>
#include <string>
#include <string_view>

#include "common/text_file.h"

namespace editor {

// The screen's two modes; the title shows which.
enum class PpvMode { PayPerView, Financial };
inline constexpr const char* kPayPerViewTitle = "Pay-Per-View Parameters";
inline constexpr const char* kFinancialTitle = "Financial Parameters";
const char* ppvModeTitle(PpvMode mode);

inline constexpr std::size_t kPpvRows = 6;        // rows 1 to 6 of the pay-per-view mode
inline constexpr std::size_t kFinancialRows = 7;  // row 7: the new indie balance
inline constexpr std::size_t kNewIndieRow = 6;    // index of row 7

// Row i (0-based) of a mode: caption, box key, box title.
struct PpvRowInfo {
  const char* caption;
  const char* key;
  const char* title;
  int line;  // of the main data file
};
const PpvRowInfo& ppvRowInfo(PpvMode mode, std::size_t row);
std::size_t ppvRowCount(PpvMode mode);

// The screen's variables: StartBuysL4..L6 (stored form, buys / 3,450),
// ExpBuysL4..L6; AccBalanceL1..L6, NewIndieMoney.
struct PpvFinancialValues {
  std::array<std::string, kPpvRows> payPerView;
  std::array<std::string, kFinancialRows> financial;
  std::string& at(PpvMode mode, std::size_t row) {
    return mode == PpvMode::PayPerView ? payPerView[row] : financial[row];
  }
  const std::string& at(PpvMode mode, std::size_t row) const {
    return mode == PpvMode::PayPerView ? payPerView[row] : financial[row];
  }
};

// The range a row's box accepts.
struct PpvRange {
  double min, max;
};
PpvRange ppvRange(PpvMode mode, std::size_t row);

// Fills the pay-per-view variables from `maindata`.
void loadPayPerView(PpvFinancialValues& values, const Lines& maindata);
// The switch into the financial mode: a new indie balance of "-" becomes
// "300000" in `maindata`, then the financial variables are filled from it.
void loadFinancial(PpvFinancialValues& values, Lines& maindata);
// Fills the financial variables without the switch's repair ("Reset").
void reloadFinancial(PpvFinancialValues& values, const Lines& maindata);

// The figure's caption as filled from its variable.
std::string ppvFigureCaption(const PpvFinancialValues& values, PpvMode mode, std::size_t row);
// What the box's entry is filled with.
std::string ppvBoxText(const PpvFinancialValues& values, PpvMode mode, std::size_t row);
// Takes an accepted entry; returns the figure's new caption.
std::string acceptPpvEntry(PpvFinancialValues& values, PpvMode mode, std::size_t row,
                           std::string_view typed);

// Every check of the mode in order; one CR LF "- ..." line per failure.
std::string CheckPpvFinancial(const PpvFinancialValues& values, PpvMode mode);
// A copy of `maindata` holding the mode's values.
Lines storePpvFinancial(const Lines& maindata, const PpvFinancialValues& values, PpvMode mode);

}  // namespace editor
