/*
 * Builds the stats-comparison grid for the wrestler editor's Compare button and validates the
 * click that opens it. A five-entry table ties each stat to the button's left position, the column
 * header, the invalid-value message and the record field that stores it. compareChecks runs first
 * and yields the warnings. When there are none, FillStatsComparison collects the promotion's rows
 * and sorts them through sortComparisonRows, which compares values as digit strings rather than as
 * doubles. The wheel helpers then turn mouse-wheel turns into the grid's top row.
 */
#include "wrestler_editor/stats_comparison.h"

#include <algorithm>

#include "common/text.h"

namespace editor {

namespace {

struct StatInfo {
  int left;
  const char* header;
  const char* message;
  std::string WrestlerRecord::*stored;
};

// The table is indexed by the enum's value, so its entries must stay in CompareStat's order: Draw,
// Ability, Hardcore, Charisma, MicSkills.
const StatInfo& info(CompareStat stat) {
  static const StatInfo table[] = {
      {120, "Draw Value", "You must enter a valid Draw Value figure before you can compare.",
       &WrestlerRecord::DrawValue},
      {2130, "Ability", "You must enter a valid Ability Value figure before you can compare.",
       &WrestlerRecord::AbilityValue},
      {4140, "Hardcore", "You must enter a valid Hardcore Value figure before you can compare.",
       &WrestlerRecord::HardcoreValue},
      {6150, "Charisma", "You must enter a valid Charisma Value figure before you can compare.",
       &WrestlerRecord::CharismaValue},
      {8160, "Mic Skills",
       "You must enter a valid Mic Skills Value figure before you can compare.",
       &WrestlerRecord::MicSkillsValue},
  };
  return table[static_cast<int>(stat)];
}

// Used only for the 1 to 99 range check. Text that IsNumericCheck rejects, or empty text, gives
// nullopt, so it counts as invalid.
std::optional<double> numberOf(const std::string& text) {
  if (text.empty() || !IsNumericCheck(text)) return std::nullopt;
  return readNumber(text);
}

// A value's number as its digits: the part readNumber reads (the digits up to
// a second "."), without leading zeros before the point or trailing ones after
// it. Compared by length and then digit by digit, so no figure is rounded away,
// however long.
struct DigitsKey {
  std::string whole, fraction;
  // A longer whole part is the larger number, because leading zeros are already gone: "9" sorts
  // before "10". Equal whole parts fall back to character order. Fractions compare by character
  // order, which works because trailing zeros are stripped: ".25" sorts before ".5" since "25" <
  // "5".
  bool operator<(const DigitsKey& o) const {
    if (whole.size() != o.whole.size()) return whole.size() < o.whole.size();
    if (whole != o.whole) return whole < o.whole;
    return fraction < o.fraction;
  }
};

// Example: "007.500" gives whole "7" and fraction "5". "0.5" gives an empty whole, so it sorts
// before any value of one digit or more. "1.2.3" keeps fraction "2".
std::optional<DigitsKey> digitsOf(const std::string& text) {
  if (text.empty() || !IsNumericCheck(text)) return std::nullopt;
  const std::size_t point = text.find('.');
  std::string_view whole = std::string_view(text).substr(0, point);
  std::string_view fraction;
  if (point != std::string::npos) {
    fraction = std::string_view(text).substr(point + 1);
    fraction = fraction.substr(0, fraction.find('.'));
  }
  while (!whole.empty() && whole.front() == '0') whole.remove_prefix(1);
  while (!fraction.empty() && fraction.back() == '0') fraction.remove_suffix(1);
  return DigitsKey{std::string(whole), std::string(fraction)};
}

}  // namespace

// Numbers go before non-numbers. Two non-numbers fall back to listOrderLess.
bool comparisonValueLess(const std::string& a, const std::string& b) {
  const auto na = digitsOf(a), nb = digitsOf(b);
  if (na && nb) return *na < *nb;
  // Exactly one side is numeric here, so a is less only when it is the numeric one.
  if (na || nb) return na.has_value();
  return listOrderLess(a, b);
}

void sortComparisonRows(std::vector<ComparisonRow>& rows) {
  // Read each value once, not once per comparison.
  struct Keyed {
    std::optional<DigitsKey> number;
    std::size_t index;
  };
  std::vector<Keyed> keys;
  keys.reserve(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) keys.push_back({digitsOf(rows[i].value), i});
  // The sort is stable and the original index is its last resort, so rows whose keys compare equal
  // keep the order they were added in.
  std::stable_sort(keys.begin(), keys.end(), [&](const Keyed& a, const Keyed& b) {
    if (a.number && b.number) return *a.number < *b.number;
    if (a.number || b.number) return a.number.has_value();
    return listOrderLess(rows[a.index].value, rows[b.index].value);
  });
  std::vector<ComparisonRow> sorted;
  sorted.reserve(rows.size());
  // Rows are moved out in sorted index order. The moved-from originals are then replaced as a
  // whole.
  for (const Keyed& k : keys) sorted.push_back(std::move(rows[k.index]));
  rows = std::move(sorted);
}

// The scan runs from the end, so with several highlighted rows the one returned is the latest.
std::optional<std::size_t> lastHighlightedRow(const std::vector<ComparisonRow>& rows) {
  for (std::size_t i = rows.size(); i > 0; --i)
    if (rows[i - 1].highlighted) return i - 1;
  return std::nullopt;
}

std::optional<CompareStat> compareStatAtLeft(int left) {
  // Matches only an exact left position; any other value gives nullopt.
  for (CompareStat stat : {CompareStat::Draw, CompareStat::Ability, CompareStat::Hardcore,
                           CompareStat::Charisma, CompareStat::MicSkills})
    if (info(stat).left == left) return stat;
  return std::nullopt;
}

int compareLabelLeft(CompareStat stat) { return info(stat).left; }
const char* compareHeader(CompareStat stat) { return info(stat).header; }
const char* compareMessage(CompareStat stat) { return info(stat).message; }
// Reads the record field through the table's pointer-to-member.
const std::string& storedStat(const WrestlerRecord& wrestler, CompareStat stat) {
  return wrestler.*(info(stat).stored);
}

Messages compareChecks(const CompareRequest& request, const std::vector<WrestlerRecord>& roster) {
  Messages shown;
  // A blank name stops all further checks, so only one warning is shown.
  if (request.typedName.empty()) {
    shown.push_back(Message{MessageIcon::Warning, kCompareBlankName, {}});
    return shown;
  }
  // The uniqueness test is skipped when an existing wrestler keeps his stored name. Otherwise one
  // warning is added for each roster entry with that name, and any hit returns before the stat box
  // is checked.
  if (request.isNew || request.typedName != request.WrestlerEditing) {
    for (const WrestlerRecord& w : roster)
      if (w.NormalName == request.typedName)
        shown.push_back(Message{MessageIcon::Warning, kCompareNameExists, {}});
    if (!shown.empty()) return shown;
  }
  const auto value = numberOf(request.statBox);
  // The stat box must read as a number from 1 to 99 inclusive; "0" or "100" gives the stat's own
  // message.
  if (!value || *value < 1 || *value > 99)
    shown.push_back(Message{MessageIcon::Warning, compareMessage(request.stat), {}});
  return shown;
}

ComparisonTable FillStatsComparison(const CompareRequest& request,
                                    const std::vector<WrestlerRecord>& roster) {
  ComparisonTable table;
  table.nameHeader = "Wrestler";
  table.valueHeader = compareHeader(request.stat);
  // A new wrestler's own row is the typed name. An existing one's is the stored name, even when
  // the box now holds a different one.
  const std::string& own = request.isNew ? request.typedName : request.WrestlerEditing;
  for (const WrestlerRecord& w : roster) {
    // Only wrestlers whose contract promotion matches the combo's text appear.
    if (w.ContractPromotion != request.promotion) continue;
    const bool edited = !request.isNew && w.NormalName == request.WrestlerEditing;
    // The edited wrestler shows the unsaved value from the box, not the stored one.
    table.rows.push_back({w.NormalName, edited ? request.statBox : storedStat(w, request.stat),
                          w.NormalName == own});
  }
  if (request.isNew) table.rows.push_back({request.typedName, request.statBox, true});
  sortComparisonRows(table.rows);
  return table;
}

// Example: a grid 3000 high with 250-high header rows gives 12 - 3 = 9 rows per page. A
// non-positive header height gives 1, avoiding a division by zero.
int wheelPageRows(int gridHeight, int headerRowHeight) {
  if (headerRowHeight <= 0) return 1;
  return static_cast<int>(static_cast<float>(gridHeight) / static_cast<float>(headerRowHeight)) - 3;
}

int wheelTopRow(int topRow, int rows, int rotation, bool ctrlKeyDown, int pageRows) {
  if (rows <= 1) return topRow;  // the header alone: nothing to scroll
  const int step = ctrlKeyDown ? pageRows : 1;
  // A non-positive rotation scrolls down. With 20 rows, top row 18 and no Ctrl, this gives min(19,
  // 19) = 19. Scrolling up stops at 1, because row 0 is the header.
  if (rotation <= 0) return std::min(topRow + step, rows - 1);
  return std::max(topRow - step, 1);
}

}  // namespace editor
