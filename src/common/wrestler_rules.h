#pragma once
#include <string>
#include <string_view>

#include "common/random.h"

namespace editor {

// Rules that the wrestlers check and the wrestler editor's Confirm share.

// "-", "vacant", "no" or "none" (trimmed, any case): the markers that stand for
// "nobody" in a name field.
bool isPlaceholderName(std::string_view value);

// One of the nine ring styles, exactly.
bool isRingStyle(std::string_view name);

// Numeric by IsNumericCheck and within [lo, hi] when read as a number. The
// empty text fails.
bool numberInRange(const std::string& value, double lo, double hi);

// A BirthDateCode names a month, and its day fits that month (leap years by
// the year's divisibility by 4).
bool birthDateValid(const std::string& code);

// A contract expiry drawn at random: a month and a year one to five years after
// the start year ("March 2025").
std::string RandomContractExpiry(const std::string& startYear, Random& random);

}  // namespace editor
