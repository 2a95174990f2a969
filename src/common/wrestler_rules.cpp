/*
 * Validation helpers for wrestler fields: ring style membership, placeholder names, numeric ranges
 * and birth date codes. There is also a random contract expiry built from the start year.
 */
#include "common/wrestler_rules.h"

#include <algorithm>
#include <array>

#include "common/date_service.h"
#include "common/start_year.h"
#include "common/text.h"

namespace editor {

namespace {
constexpr std::array<const char*, 12> kMonthAbbreviations{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr std::array<const char*, 9> kRingStyles{
    "Basic Wrestler", "Big Man",   "Cruiserweight", "Hardcore",  "High Flyer",
    "Old Heavyweight", "Powerful", "Technical",     "Non-Worker"};
}  // namespace

bool isRingStyle(std::string_view name) {
  return std::find(kRingStyles.begin(), kRingStyles.end(), name) != kRingStyles.end();
}

bool isPlaceholderName(std::string_view value) {
  const std::string t = trim(value);
  if (t == "-") return true;
  const std::string l = toLower(t);
  return l == "vacant" || l == "no" || l == "none";
}

bool numberInRange(const std::string& value, double lo, double hi) {
  if (value.empty() || !IsNumericCheck(value)) return false;
  const double n = readNumber(value);
  return n >= lo && n <= hi;
}

bool birthDateValid(const std::string& code) {
  bool feb = false, thirtyDays = false, month = false;
  for (std::size_t m = 0; m < kMonthAbbreviations.size(); ++m) {
    if (code.find(kMonthAbbreviations[m]) == std::string::npos) continue;
    month = true;
    if (m == 1) feb = true;
    // Indices 3, 5, 8 and 10 are Apr, Jun, Sep and Nov. Every abbreviation found anywhere in the
    // code sets its flags, so a code naming two months takes both sets of limits.
    if (m == 3 || m == 5 || m == 8 || m == 10) thirtyDays = true;
  }
  if (!month) return false;
  // The day is the code's first two characters and the year its last four. So "29 Feb 2023" passes
  // the 1 to 31 test, then fails once isLeapYear(2023) is false.
  const double day = readNumber(code.substr(0, 2));
  if (day < 1 || day > 31) return false;
  const std::string year = code.size() > 4 ? code.substr(code.size() - 4) : code;
  if (feb && (day > 29 || (day > 28 && !isLeapYear(readWholeNumber(year))))) return false;
  return !(thirtyDays && day > 30);
}

std::string RandomContractExpiry(const std::string& startYear, Random& random) {
  // The clamp keeps the index into kMonthNames within 1 to 12 whatever between returns.
  const int month = std::clamp(random.between(1, 12), 1, 12);
  const int years = random.between(1, 5);
  return std::string(kMonthNames[month - 1]) + " " + std::to_string(startYearForLists(startYear) + years);
}

}  // namespace editor
