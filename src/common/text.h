#pragma once
#include <bitset>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace editor {

// Texts are the pack files' own Windows-1252 bytes.

// Removes leading and trailing spaces only.
std::string trim(std::string_view s);
// The same, in place: a text already trimmed is not copied.
void trimInPlace(std::string& s);
// Lower-cases every letter, the Windows-1252 letters above 0x7F included.
std::string toLower(std::string_view s);
std::string toUpper(std::string_view s);
// The same letters whatever their case, as toLower tells them, with no copy made.
bool equalNoCase(std::string_view a, std::string_view b);

// The number a text begins with: leading spaces skipped, the longest leading run
// that forms a decimal number taken, the rest ignored; 0 when there is none.
double readNumber(std::string_view s);
// The same, rounded half to even where a whole number is needed.
long long readWholeNumber(std::string_view s);
// The number a text begins with, or nullopt when it begins with none. A sign
// directly before the digits belongs to the number; exponents do not. Values
// too large for a double read as the largest one.
std::optional<double> tryReadNumber(std::string_view s);
// The value of a text as the parameter screens read it: blanks, tabs and line
// feeds anywhere are ignored, then an optional sign, digits with at most one
// decimal point and an optional exponent are read from the start up to the
// first character that cannot continue the number; 0 when there is none.
// Never infinite or undefined: an overflowing value reads as the largest
// double of its sign, which no range accepts.
double valueOfText(std::string_view s);
// Rounds half to even (2.5 -> 2, 3.5 -> 4).
double roundHalfEven(double value);

// True when every character is a digit or "."; the empty text passes.
bool IsNumericCheck(std::string_view StringToCheck);

// Case-sensitive wildcard match: "*" any run, "?" one character, "#" one digit,
// "[abc]" / "[a-z]" / "[!abc]" one character of (not of) a list; "[]" matches
// nothing and a "[" without its "]" matches itself. Greedy star matching: never
// more than text length x pattern length steps, no backtracking blow-up.
bool wildcardMatch(std::string_view text, std::string_view pattern);
// The same pattern read once, to match many texts.
class WildcardPattern {
 public:
  explicit WildcardPattern(std::string_view pattern);
  bool matches(std::string_view text) const;

  // One position of a pattern. Every kind but Star matches exactly one
  // character, which is what keeps the greedy star matching correct.
  struct Token {
    enum Kind { Literal, AnyChar, Digit, Set, Star } kind;
    char ch = 0;
    std::bitset<256> set;  // for Set: the characters it accepts
  };

 private:
  std::vector<Token> tokens_;
};

// "#,#00": at least two digits, thousands grouped with commas (5 -> "05", 1234 -> "1,234").
std::string formatCount(long long n);
// Thousands grouped with commas, padded with zeros to at least minDigits digits
// ("##,000" is minDigits 3).
std::string formatGrouped(long long n, int minDigits);
// "0.00", "0.000", "0.0000" (places 2 to 4; any count from 0 works): exactly
// that many decimals, rounded half away from zero.
std::string formatDecimals(double value, int places);
// "0.0000".
std::string formatFourDecimals(double value);
// A number written with format "0" (nearest whole number) and read back.
double roundShown(double value);
// A number as a plain decimal text without needless zeros ("0.85", "2", "12.5"),
// at most 15 significant digits, never an exponent.
std::string formatPlain(double value);

// Tag tokens inside one line, such as "<HC>" or "<WEI=H>".
bool hasTag(std::string_view line, std::string_view token);  // "*" + token + "*" match
std::string removeTag(std::string_view line, std::string_view token);  // every occurrence
std::string addTag(std::string_view line, std::string_view token);     // at the end
// The value of the first "<KEY=value>" token: the text after the first "<KEY="
// up to the next ">" (or the end of the line); false when there is no "<KEY=".
// `key` is given without brackets: tagValue(line, "WEI", &v).
bool tagValue(std::string_view line, std::string_view key, std::string* value);
// Up to `count` characters right after the first `marker` (fewer when the line
// ends sooner); nullopt when the marker does not occur. The birth date is the
// nine characters after "<DOB=".
std::optional<std::string> textAfterFirst(std::string_view line, std::string_view marker,
                                          std::size_t count);

// The order of every sorted list: case-insensitive and ordinal, so "- Cancel"
// comes before letters and digits. Letters compare as their upper case (so "_"
// sorts after "Z"); texts that differ only in letter case are equivalent, so
// use std::stable_sort to keep their order. True when a sorts before b.
bool listOrderLess(std::string_view a, std::string_view b);

// Splits on a separator character; keeps empty parts (the empty text is one part).
std::vector<std::string> split(std::string_view s, char separator);

}  // namespace editor
