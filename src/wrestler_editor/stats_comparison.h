#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "common/message.h"
#include "pack/records.h"

namespace editor {

// One row of the comparison grid: a name, a value shown as it is stored or
// typed, and whether it is the compared wrestler's (or promotion's) own row.
struct ComparisonRow {
  std::string name;
  std::string value;
  bool highlighted = false;
};

// What a caller puts into the comparison window: the header pair, the column
// widths in twips and the rows in the order they are shown.
struct ComparisonTable {
  std::string nameHeader, valueHeader;
  int nameWidth = 6055, valueWidth = 2000;
  std::vector<ComparisonRow> rows;
};

// The grid's order: values that read as numbers by their number (9 before 10),
// then every other text in the sorted lists' order; equal values keep their order.
bool comparisonValueLess(const std::string& a, const std::string& b);
void sortComparisonRows(std::vector<ComparisonRow>& rows);
// The last highlighted row (the one scrolled to the top), if any.
std::optional<std::size_t> lastHighlightedRow(const std::vector<ComparisonRow>& rows);

// The five stats the editor's Compare button can stand under.
enum class CompareStat { Draw, Ability, Hardcore, Charisma, MicSkills };
// The stat under the Compare button at this left position in twips.
std::optional<CompareStat> compareStatAtLeft(int left);
int compareLabelLeft(CompareStat stat);
const char* compareHeader(CompareStat stat);   // "Draw Value", "Ability", ...
const char* compareMessage(CompareStat stat);  // the stat's invalid-box message
const std::string& storedStat(const WrestlerRecord& wrestler, CompareStat stat);

inline constexpr const char* kCompareBlankName =
    "Normal Name cannot be blank when clicking Compare.";
inline constexpr const char* kCompareNameExists =
    "The Normal Name entered already exists in this Data Pack. Please change to a unique name "
    "before clicking Compare.";

// What the editor holds when Compare is clicked.
struct CompareRequest {
  CompareStat stat = CompareStat::Draw;
  std::string typedName;       // NormalNameTxt
  std::string WrestlerEditing; // the stored NormalName, meaningless for a new wrestler
  bool isNew = false;          // the editor's is-new flag
  std::string statBox;         // the compared stat's box
  std::string promotion;       // the PromotionCombo's text
};

// The Compare click's checks: the messages to show (warnings), none when the
// comparison may open.
Messages compareChecks(const CompareRequest& request, const std::vector<WrestlerRecord>& roster);

// The grid's content for the request: the stored wrestlers of the chosen
// promotion in model order (the edited one with his box's value), a new
// wrestler's row, sorted; the edited wrestler's row highlighted.
ComparisonTable FillStatsComparison(const CompareRequest& request,
                                    const std::vector<WrestlerRecord>& roster);

// The grid's first data row shown after one wheel turn: one row, or a page
// while Ctrl is held; kept between 1 and rows - 1. A grid of its header alone
// keeps its top row.
int wheelTopRow(int topRow, int rows, int rotation, bool ctrlKeyDown, int pageRows);
// A page: the grid's height over the header's row height, less 3, rounded down.
int wheelPageRows(int gridHeight, int headerRowHeight);

}  // namespace editor
