#pragma once
#include <array>
#include <string>
#include <vector>

#include "common/text_file.h"
#include "rules/promotion_check_result.h"

namespace editor {

inline constexpr int kDivisionSlots = 10;
using DivisionNames = std::array<std::string, kDivisionSlots>;

inline constexpr const char* kDuplicateDivisionsMessage =
    "Duplicate Division names - each Division in this promotion must have its own unique name.";
inline constexpr const char* kDashDivisionMessage = "Division name '-' not allowed.";

// The boxes as they open: each stored name, or empty for a free slot ("-").
DivisionNames openDivisions(const Lines& fedfile);

// The warnings that apply, in order: duplicates, then a "-" name.
std::vector<std::string> divisionProblems(const DivisionNames& boxes);

// Writes each box into its line ("-" for an empty box); the caption it earns,
// without a colour.
FedSectionLabel writeDivisions(const DivisionNames& boxes, Lines& fedfile);

}  // namespace editor
