#pragma once
#include <cstddef>
#include <istream>
#include <optional>
#include <string>

#include "pack/pack_model.h"
#include "wrestler_editor/stats_comparison.h"

namespace editor {

inline constexpr const char* kNotEnoughSavedPromotions =
    "Not enough saved promotions to show a comparison!";

// Line `n` (from 1) of a stream whose lines end at CR LF or a lone CR, read no
// further than that line's end; nullopt when the stream holds fewer lines.
std::optional<std::string> readLineNumber(std::istream& in, std::size_t n);

// A stored balance as the comparison shows it: "$" and the number with
// thousands grouped and at least two digits ("$650,000", "$05"); a text that
// is no number of digits and points is shown as it stands.
std::string shownBalance(const std::string& stored);

// Every promotion with a saved file, in the grid's order by the balance saved
// on disk (line 5), named by its initials in memory; the open promotion's row
// highlighted. A file that cannot be read or holds fewer than five lines gives
// no row. Fewer than two rows: nothing to compare.
ComparisonTable balanceComparison(const PackModel& model);

}  // namespace editor
