/*
 * Converts a "Quazmire 1.3" main data list into the 1.4 form on a copy of the list. It appends a
 * fixed run of new lines, some of which depend on whether the game starts in 2014 or later. For
 * such a start it multiplies small values on chosen old lines by a million. It then multiplies
 * three other lines by 345000 whatever the year. Only when every rescale stays in range is the
 * copy moved into the caller's list, so a failure leaves the input exactly as it was.
 */
#include "lifecycle/v13_conversion.h"

#include <cmath>

#include "pack/main_data.h"
#include "common/text.h"

namespace editor {

namespace {

// Appends `count` copies of `text`; a count of zero or less appends nothing.
void appendRepeated(Lines& out, const char* text, int count) {
  for (int k = 0; k < count; ++k) out.emplace_back(text);
}

Status outOfRange(std::size_t index, const std::string& text) {
  return Status::failure("Line " + std::to_string(index + 1) + " of the Quazmire 1.3 scenario's "
                         "'maindata.qz1' file holds '" + text +
                         "', which is out of range once converted.");
}

}  // namespace

Status Updatev13tov14MainData(Lines& maindata, const std::string& DataPackName,
                              const std::string& DataPackAuthor) {
  // A list too short to hold the start-year line reads as year 0, so neither the 2014 values nor
  // the million rescale apply.
  const double startYear =
      maindata.size() > idx(maindata_line::GameStartYear)
          ? readNumber(maindata[idx(maindata_line::GameStartYear)])
          : 0.0;
  const bool from2014 = startYear >= 2014;

  // The edits go to a copy so that an out-of-range return below leaves `maindata` untouched.
  Lines m = maindata;
  // The appends below add 165 lines, taking a 252-line list to 417. The list then always has at
  // least 165 lines, so every fixed index used below (at most 70) exists even for a short input.
  m.reserve(m.size() + 165);
  appendRepeated(m, "-", 2);
  m.emplace_back("N");
  appendRepeated(m, "-", 8);
  m.push_back(DataPackName);
  m.push_back(DataPackAuthor);
  m.push_back(imagesFolderText(DataPackName));
  m.emplace_back("QZ Blue");
  m.emplace_back("header_standard.jpg");
  m.emplace_back("-");
  m.emplace_back("0");
  m.emplace_back("1.4");
  m.emplace_back("Training Camp");
  m.emplace_back("2");
  m.emplace_back("bg_normal1.jpg");
  m.emplace_back("bg_normal2.jpg");
  appendRepeated(m, "-", 50);
  m.emplace_back("0");
  m.emplace_back("-");
  m.emplace_back("Unknown");
  m.emplace_back("-");
  m.emplace_back("14");
  m.emplace_back("loading_standard.jpg");
  m.emplace_back("On");
  m.emplace_back("1");
  m.emplace_back("On");
  m.emplace_back("1");
  appendRepeated(m, "N", 3);
  m.emplace_back(from2014 ? "2000000" : "2");
  m.emplace_back(from2014 ? "850000" : "0.85");
  m.emplace_back(from2014 ? "150000" : "0.15");
  m.emplace_back("250000");
  m.emplace_back("100000");
  m.emplace_back("10000");
  appendRepeated(m, "Unknown", 4);
  appendRepeated(m, "-", 53);
  m.emplace_back("70");
  appendRepeated(m, "-", 3);
  appendRepeated(m, "Yes", 2);
  appendRepeated(m, "-", 10);

  if (from2014) {
    static constexpr std::size_t kMillions[] = {20, 22, 34, 36, 38, 40, 52, 54,
                                                56, 58, 60, 62, 64, 66, 68, 70};
    for (std::size_t i : kMillions) {
      std::string& line = m[i];
      // Empty lines and "0" are left as they are, since scaling zero changes nothing.
      if (line.empty() || line == "0") continue;
      const double value = readNumber(line);
      // A value at or above the limit is taken as already scaled and kept. For example "2.5" on
      // index 36 is under 100, so it becomes 2500000, which is then passed to formatGrouped.
      const double limit = (i == 20 || i == 22) ? 1000.0 : 100.0;
      if (value >= limit) continue;
      // llround's range, kept clear of its edge where a double rounds up past it.
      const double scaled = std::round(value * 1000000.0);
      // Written as a negated comparison so a NaN also fails the test and is reported rather than
      // rounded.
      if (!(std::fabs(scaled) < 9.2e18)) return outOfRange(i, line);
      line = formatGrouped(std::llround(scaled), 3);
    }
  }

  // Runs on every list whatever the start year, for example "2" becomes 690000. Lines are handled
  // in the order 48, 24, 26, and the first one that fails is the one reported.
  for (std::size_t i : {std::size_t{48}, std::size_t{24}, std::size_t{26}}) {
    std::string& line = m[i];
    if (line.empty() || line == "-") continue;
    const double scaled = readNumber(line) * 345000.0;
    if (!std::isfinite(scaled)) return outOfRange(i, line);
    line = formatPlain(scaled);
  }
  // Reached only when every rescale succeeded.
  maindata = std::move(m);
  return {};
}

}  // namespace editor
