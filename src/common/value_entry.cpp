#include "common/value_entry.h"

#include <cmath>

#include "common/text.h"

namespace editor {

EntryVerdict judgeEntry(std::string_view typed, double min, double max) {
  if (typed.empty()) return EntryVerdict::Blank;
  const double v = valueOfText(typed);
  return (v < min || v > max) ? EntryVerdict::OutOfRange : EntryVerdict::Accepted;
}

std::string rangeInfoText(double min, double max) {
  return "Enter a value between " + formatPlain(min) + " and " + formatPlain(max) + ".";
}

std::string rangeWarningText(double min, double max) {
  return "Value must be between " + formatPlain(min) + " and " + formatPlain(max) + ".";
}

std::string storedFormOfEntry(std::string_view typed) {
  const bool plain = !typed.empty() && IsNumericCheck(typed) &&
                     typed.find_first_of("0123456789") != std::string_view::npos &&
                     typed.find('.') == typed.rfind('.');
  return plain ? std::string(typed) : formatPlain(valueOfText(typed));
}

std::string formatFigure(double value) {
  // Beyond 2^63 the cast would overflow; no figure of a range comes near it.
  constexpr double kLimit = 9.2e18;
  if (!std::isfinite(value)) value = 0;
  if (value > kLimit) value = kLimit;
  if (value < -kLimit) value = -kLimit;
  return formatCount(std::llround(value));
}

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// An optional sign, digits with at most one point, an optional exponent: all of it.
bool isNumberText(std::string_view s) {
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  bool digits = false, point = false;
  for (; i < s.size(); ++i) {
    if (isDigit(s[i])) {
      digits = true;
    } else if (s[i] == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (!digits) return false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    const std::size_t first = i;
    while (i < s.size() && isDigit(s[i])) ++i;
    if (i == first) return false;
  }
  return i == s.size();
}

}  // namespace

std::string formatFigureText(std::string_view text) {
  const std::string trimmed = trim(text);
  return isNumberText(trimmed) ? formatFigure(valueOfText(trimmed)) : std::string(text);
}

}  // namespace editor
