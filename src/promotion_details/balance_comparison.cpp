#include "promotion_details/balance_comparison.h"

#include <exception>
#include <system_error>

#include "common/paths.h"
#include "common/text.h"
#include "common/text_file.h"
#include "common/value_entry.h"
#include "pack/promotion_file.h"

namespace editor {

std::optional<std::string> readLineNumber(std::istream& in, std::size_t n) {
  if (n == 0) return std::nullopt;
  std::streambuf* buffer = in.rdbuf();
  if (!buffer) return std::nullopt;
  std::string current;
  std::size_t line = 1;
  for (;;) {
    const int c = buffer->sbumpc();
    if (c == std::char_traits<char>::eof()) {
      // A last line without an end counts when it holds something.
      if (line == n && !current.empty()) return current;
      return std::nullopt;
    }
    if (c == '\r') {
      if (line == n) return current;
      ++line;
      if (buffer->sgetc() == '\n') buffer->sbumpc();
      continue;
    }
    if (line == n) current.push_back(static_cast<char>(c));
  }
}

std::string shownBalance(const std::string& stored) {
  if (stored.empty() || !IsNumericCheck(stored)) return "$" + stored;
  // From the stored digits: a balance past a double's precision keeps every one.
  return "$" + formatGroupedNumberText(stored, 2).value_or(stored);
}

ComparisonTable balanceComparison(const PackModel& model) {
  ComparisonTable table;
  table.nameHeader = "Promotion";
  table.valueHeader = "Start Balance";
  table.nameWidth = 4000;
  table.valueWidth = 4055;
  const PackPath pack = model.packFolder();
  for (const FedTableRow& row : model.fedTable) {
    const auto file = findFileNoCase(pack, PackText(row.ListOfFedFiles));
    if (!file) continue;
    std::optional<std::string> balance;
    // Read only as far as the balance's line; a file that cannot be read has no row.
    const auto n = static_cast<std::size_t>(fed_line::FedStartBalance);
    if (const auto lines = readLeadingLines(*file, n); lines && lines->size() == n)
      balance = lines->back();
    if (balance) table.rows.push_back({row.ListOfFedInitials, std::move(*balance), false});
  }
  sortComparisonRows(table.rows);
  for (ComparisonRow& r : table.rows) {
    r.highlighted = r.name == model.openPromotion.PromEditing;
    r.value = shownBalance(r.value);
  }
  return table;
}

}  // namespace editor
