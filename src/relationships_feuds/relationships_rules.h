#pragma once
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "pack/records.h"
#include "rules/promotion_check_result.h"

namespace editor {

// The `PromRelType` codes, by the position of their item in a type box.
inline constexpr std::array<const char*, 7> kPromRelTypeCodes = {"-", "OWN", "UMB", "DEV",
                                                                 "1", "2", "3"};
inline constexpr int kPromRelNothing = 0;  // "- Nothing -"
inline constexpr int kNoSelection = -1;

// The position of a stored code (exact match), or kNoSelection for any other text.
int promRelTypePosition(std::string_view code);
// The code of a type box's position; no selection gives "-".
std::string promRelTypeCode(int position);
bool isPromRelType(std::string_view code);
// The seven items of a type box that says what one side is to `partner`.
std::array<std::string, 7> promRelTypeItems(const std::string& partner);

// Pairs that contradict each other: both own, both owned, both developmental,
// or one owning its own developmental promotion.
bool forbiddenPromRelPair(std::string_view typeA, std::string_view typeB);
// Numeric and from 1 to 100.
bool validHappiness(std::string_view text);

bool namesPromotion(const PromRelRecord& record, std::string_view initials);
// The messages of every rule the record breaks, in report order, without "- ".
// Both the editor's Confirm and the promotion check report these.
std::vector<std::string> promRelRecordProblems(const PromRelRecord& record);
void resetReservedLines(PromRelRecord& record);

// The relationships button of the promotion overview: the count of records
// naming the promotion, or "(Error)" in red for a list that is not whole records.
FedSectionLabel promRelSectionLabel(std::size_t count, bool whole, bool failed);

}  // namespace editor
