#pragma once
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

// "#,#00" of a value, rounded half away from zero.
std::string formatFigure(double value);
// "#,#00" of a stored text: a number (blanks around it aside) is formatted, any
// other text shows unchanged.
std::string formatFigureText(std::string_view text);

}  // namespace editor
