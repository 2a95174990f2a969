#pragma once
#include <string_view>

namespace editor {

// The start years a pack can be given: the date pickers offer these, and the
// open warns about any other start date.
inline constexpr long long kFirstStartYear = 1950;
inline constexpr long long kLastStartYear = 2100;
// The year a new pack starts in unless the user picks another.
inline constexpr long long kDefaultStartYear = 2022;

// The start year that random draws and year lists count from: the pack's own
// when its text is a plain year from kFirstStartYear to kLastStartYear, else
// kDefaultStartYear, so a damaged year never yields dates the files cannot hold.
long long startYearForLists(std::string_view yearText);

}  // namespace editor
