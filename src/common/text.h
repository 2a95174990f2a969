#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace editor {

// Texts are the pack files' own Windows-1252 bytes.

// Removes leading and trailing spaces only.
std::string trim(std::string_view s);
// Lower-cases every letter, the Windows-1252 letters above 0x7F included.
std::string toLower(std::string_view s);
std::string toUpper(std::string_view s);

// The number a text begins with: leading spaces skipped, the longest leading run
// that forms a decimal number taken, the rest ignored; 0 when there is none.
double readNumber(std::string_view s);
// The same, rounded half to even where a whole number is needed.
long long readWholeNumber(std::string_view s);

// True when every character is a digit or "."; the empty text passes.
bool IsNumericCheck(std::string_view StringToCheck);

// Case-sensitive wildcard match in linear time: "*" any run, "?" one character,
// "#" one digit, "[abc]" / "[a-z]" / "[!abc]" one character of (not of) a list.
bool wildcardMatch(std::string_view text, std::string_view pattern);

// "#,#00": at least two digits, thousands grouped with commas (5 -> "05", 1234 -> "1,234").
std::string formatCount(long long n);
// "0.0000": four decimals, rounded half away from zero.
std::string formatFourDecimals(double value);
// A number as a plain decimal text without needless zeros ("0.85", "2", "12.5").
std::string formatPlain(double value);

// Tag tokens inside one line, such as "<HC>" or "<WEI=H>".
bool hasTag(std::string_view line, std::string_view token);  // "*" + token + "*" match
std::string removeTag(std::string_view line, std::string_view token);  // every occurrence
std::string addTag(std::string_view line, std::string_view token);     // at the end
// The value of the first "<KEY=value>" token, or nullopt-like empty with found=false.
bool tagValue(std::string_view line, std::string_view key, std::string* value);

// The order of every sorted list: case-insensitive and ordinal, so "- Cancel"
// comes before letters and digits. True when a sorts before b.
bool listOrderLess(std::string_view a, std::string_view b);

// Splits on a separator character; keeps empty parts.
std::vector<std::string> split(std::string_view s, char separator);

}  // namespace editor
