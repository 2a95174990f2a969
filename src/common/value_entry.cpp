/*
 * Turns typed and stored number text into what the editor checks, stores and shows. judgeEntry and
 * storedFormOfEntry handle one entry of a value box, and the two range texts word its limits.
 * formatGroupedValue groups the whole digits of a double. formatGroupedNumberText and
 * formatFigureText first vet text and keep long digit runs exactly as typed.
 */
#include "common/value_entry.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <charconv>
#include <cmath>

#include "common/text.h"

namespace editor {

EntryVerdict judgeEntry(std::string_view typed, double min, double max) {
  // Only the empty text counts as blank; the bounds are inclusive, so min and max themselves are
  // accepted.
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
  // Kept byte for byte only with at least one digit and at most one point. find equals rfind when
  // the point occurs once or not at all, so "12.5" stays while "1.2.3" is rewritten from its
  // value.
  const bool plain = !typed.empty() && IsNumericCheck(typed) &&
                     typed.find_first_of("0123456789") != std::string_view::npos &&
                     typed.find('.') == typed.rfind('.');
  return plain ? std::string(typed) : formatPlain(valueOfText(typed));
}

namespace {

std::string groupedDigits(std::string_view digits, bool negative) {
  std::string out = negative ? "-" : "";
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A comma goes before each digit that has a multiple of three digits after it. For "1234567"
    // (size 7) that is at i = 1 and i = 4, giving "1,234,567".
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

}  // namespace

std::string formatGroupedValue(double value, int minDigits) {
  if (!std::isfinite(value)) value = 0;
  // From 2^52 up every double is whole; from 2^63 up llround would overflow,
  // so large values are written out digit by digit instead.
  constexpr double kWholeFrom = 4503599627370496.0;
  if (std::fabs(value) < kWholeFrom) return formatGrouped(std::llround(value), minDigits);
  // 400 characters hold the 309 digits of the largest double written in fixed form.
  std::array<char, 400> buf{};
  const auto res = std::to_chars(buf.data(), buf.data() + buf.size(), std::fabs(value),
                                 std::chars_format::fixed);
  return groupedDigits(std::string_view(buf.data(), static_cast<std::size_t>(res.ptr - buf.data())),
                       value < 0);
}

std::string formatFigure(double value) { return formatGroupedValue(value, 2); }

std::optional<std::string> formatGroupedNumberText(std::string_view number, int minDigits) {
  const bool signed_ = !number.empty() && (number[0] == '-' || number[0] == '+');
  std::string_view digits = number.substr(signed_ ? 1 : 0);
  if (!digits.empty() && digits.find_first_not_of("0123456789") == std::string_view::npos) {
    // Leading zeros are stripped before the length test, so "0000000000000000123" takes the value
    // path. A run of only zeros becomes empty and takes it too.
    digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size()));
    // Past 15 digits a double would round them.
    if (digits.size() > 15) return groupedDigits(digits, number[0] == '-');
  }
  const double value = valueOfText(number);
  // An overflow reads as the largest double: a number the text does not hold.
  if (std::fabs(value) == DBL_MAX) return std::nullopt;
  return formatGroupedValue(value, minDigits);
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
  // An exponent needs at least one digit after its optional sign: "1e5" passes, "1e" and "1e+"
  // fail. ".5" and "5." pass as digits with a point.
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

std::string formatFigureText(std::string_view text, int minDigits) {
  const std::string trimmed = trim(text);
  // Blanks are trimmed only for the test and the formatting; text that fails comes back as given,
  // blanks included.
  if (!isNumberText(trimmed)) return std::string(text);
  return formatGroupedNumberText(trimmed, minDigits).value_or(std::string(text));
}

}  // namespace editor
