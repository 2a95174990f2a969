#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace editor {

// One number typed into a value box, judged against its range (both bounds pass).
enum class EntryVerdict { Accepted, Blank, OutOfRange };
EntryVerdict judgeEntry(std::string_view typed, double min, double max);

inline constexpr const char* kBlankEntryMessage = "Cannot be left blank!";
// "Enter a value between 1000 and 100000000." and "Value must be between ...".
std::string rangeInfoText(double min, double max);
std::string rangeWarningText(double min, double max);

// What an accepted entry leaves in a file: a plainly typed number (digits with
// at most one point) byte for byte, anything else the plain form of its value,
// so a word after the number never reaches the file.
std::string storedFormOfEntry(std::string_view typed);

// A value rounded half away from zero, thousands grouped with commas, padded
// with zeros to at least minDigits digits; a value too large for a whole
// 64-bit number shows its own digits, never a bound.
std::string formatGroupedValue(double value, int minDigits);
// "#,#00" of a value, rounded half away from zero.
std::string formatFigure(double value);
// A number text (a sign, digits with at most one point, an exponent) grouped as
// formatGroupedValue groups its value; a long run of digits is grouped as
// written, so every digit shown is one the text holds. Nullopt for a number
// too large for any value.
std::optional<std::string> formatGroupedNumberText(std::string_view number, int minDigits);
// "#,#00" of a stored text: a number (blanks around it aside) is formatted, any
// other text, or a number too large for any value, shows unchanged. A smaller
// minDigits pads less ("#,##0" is 1).
std::string formatFigureText(std::string_view text, int minDigits = 2);

}  // namespace editor
