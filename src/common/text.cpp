/*
 * Text helpers for the pack files' single-byte Windows-1252 text: case mapping, reading and
 * writing numbers, wildcard matching, tag tokens inside a line, list ordering and splitting. Case
 * folding and sort order both rest on two 256-entry tables, kCase and kBaseLetter, which are built
 * at compile time and read by every case-insensitive helper and by listOrderLess. tokenize turns a
 * wildcard pattern into tokens once, and WildcardPattern::matches walks them while remembering a
 * single star; hasTag reuses this by wrapping its token in stars. Numbers are read in two ways:
 * tryReadNumber and readNumber take a plain leading decimal, while valueOfText reads the parameter
 * screens' form, with blanks stripped and an exponent allowed.
 */
#include "common/text.h"

#include <array>
#include <bitset>
#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <system_error>

namespace editor {
namespace {

// Each table maps a byte to itself unless the byte is one half of a case pair listed in
// makeCaseTables.
struct CaseTables {
  std::array<unsigned char, 256> lower{};
  std::array<unsigned char, 256> upper{};
};

constexpr CaseTables makeCaseTables() {
  CaseTables t;
  // Starting from the identity lets digits, punctuation and unpaired bytes fold to themselves.
  for (int i = 0; i < 256; ++i) {
    t.lower[i] = static_cast<unsigned char>(i);
    t.upper[i] = static_cast<unsigned char>(i);
  }
  // Fills both directions at once, so lower[up] and upper[low] always agree for a listed pair.
  auto pair = [&t](int up, int low) {
    t.lower[up] = static_cast<unsigned char>(low);
    t.upper[low] = static_cast<unsigned char>(up);
  };
  // ASCII letters sit 32 apart: 'A' (65) pairs with 'a' (97).
  for (int c = 'A'; c <= 'Z'; ++c) pair(c, c + 32);
  // Windows-1252 letters: the Latin-1 block (without the multiplication and
  // division signs) plus the four pairs the code page adds in 0x80-0x9F.
  for (int c = 0xC0; c <= 0xDE; ++c)
    if (c != 0xD7) pair(c, c + 0x20);
  pair(0x8A, 0x9A);
  pair(0x8C, 0x9C);
  pair(0x8E, 0x9E);
  pair(0x9F, 0xFF);
  return t;
}

// Built during compilation, so lowerByte and upperByte are plain array lookups.
constexpr CaseTables kCase = makeCaseTables();

// The base letter of each accented Windows-1252 letter, in upper case, so
// sorted lists keep "àlpha" among the a's as the game's platform does.
constexpr std::array<unsigned char, 256> makeBaseLetters(const CaseTables& c) {
  // Every byte not listed below keeps its upper case, so ASCII letters already compare without
  // regard to case.
  std::array<unsigned char, 256> t{};
  for (int i = 0; i < 256; ++i) t[i] = c.upper[i];
  auto base = [&t, &c](int from, int to, char letter) {
    for (int i = from; i <= to; ++i) {
      t[i] = static_cast<unsigned char>(letter);
      // Writes the lower-case partner too, so both cases of an accented letter share one base
      // letter.
      t[c.lower[i]] = static_cast<unsigned char>(letter);
    }
  };
  base(0xC0, 0xC6, 'A');
  base(0xC7, 0xC7, 'C');
  base(0xC8, 0xCB, 'E');
  base(0xCC, 0xCF, 'I');
  base(0xD0, 0xD0, 'D');
  base(0xD1, 0xD1, 'N');
  base(0xD2, 0xD6, 'O');
  base(0xD8, 0xD8, 'O');
  base(0xD9, 0xDC, 'U');
  base(0xDD, 0xDD, 'Y');
  base(0x8A, 0x8A, 'S');
  base(0x8C, 0x8C, 'O');
  base(0x8E, 0x8E, 'Z');
  base(0x9F, 0x9F, 'Y');
  // Neither of these bytes has a case partner in kCase, so only its own entry is set.
  t[0xDF] = 'S';
  t[0x83] = 'F';
  return t;
}

constexpr std::array<unsigned char, 256> kBaseLetter = makeBaseLetters(kCase);

// The cast keeps bytes above 0x7F from becoming negative indexes where char is signed.
unsigned char lowerByte(char c) { return kCase.lower[static_cast<unsigned char>(c)]; }
unsigned char upperByte(char c) { return kCase.upper[static_cast<unsigned char>(c)]; }

bool isDigit(char c) { return c >= '0' && c <= '9'; }

using PatternToken = WildcardPattern::Token;

// Runs of stars collapse into one token and a bracket list becomes a single Set token, so every
// token except Star consumes exactly one character.
std::vector<PatternToken> tokenize(std::string_view pattern) {
  std::vector<PatternToken> tokens;
  tokens.reserve(pattern.size());
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (c == '*') {
      // Collapsing makes "a**b" the same as "a*b" for the single remembered star in matches.
      if (tokens.empty() || tokens.back().kind != PatternToken::Star)
        tokens.push_back({PatternToken::Star, 0, {}});
    } else if (c == '?') {
      tokens.push_back({PatternToken::AnyChar, 0, {}});
    } else if (c == '#') {
      tokens.push_back({PatternToken::Digit, 0, {}});
    } else if (c == '[' && pattern.find(']', i + 1) != std::string_view::npos) {
      const std::size_t close = pattern.find(']', i + 1);
      std::string_view list = pattern.substr(i + 1, close - i - 1);
      i = close;
      if (list.empty()) continue;  // "[]" stands for the empty text
      bool negate = false;
      // A lone "!" is taken literally, so "[!]" matches only '!'.
      if (list.size() > 1 && list[0] == '!') {
        negate = true;
        list.remove_prefix(1);
      }
      std::bitset<256> set;
      for (std::size_t j = 0; j < list.size(); ++j) {
        const auto lo = static_cast<unsigned char>(list[j]);
        // A '-' makes a range only with a character on each side: "[a-]" holds 'a' and '-', and a
        // reversed range such as "[z-a]" adds nothing.
        if (j + 2 < list.size() && list[j + 1] == '-') {
          const auto hi = static_cast<unsigned char>(list[j + 2]);
          for (unsigned v = lo; v <= hi; ++v) set.set(v);
          j += 2;
        } else {
          set.set(lo);
        }
      }
      // Negation flips all 256 bits, so "[!a]" also accepts every byte above 0x7F.
      if (negate) set.flip();
      tokens.push_back({PatternToken::Set, 0, set});
    } else {
      tokens.push_back({PatternToken::Literal, c, {}});
    }
  }
  return tokens;
}

// Star never matches a character here, because matches handles it before calling this.
bool tokenMatches(const PatternToken& t, char c) {
  switch (t.kind) {
    case PatternToken::Literal: return t.ch == c;
    case PatternToken::AnyChar: return true;
    case PatternToken::Digit: return isDigit(c);
    case PatternToken::Set: return t.set.test(static_cast<unsigned char>(c));
    case PatternToken::Star: return false;
  }
  return false;
}

// Pads first, then groups, so the padding zeros are grouped too: 1234 with minDigits 2 gives
// "1,234", 5 gives "05", and 7 with minDigits 5 gives "00,007".
std::string groupDigits(unsigned long long magnitude, int minDigits, bool negative) {
  std::string digits = std::to_string(magnitude);
  if (minDigits > 0 && digits.size() < static_cast<std::size_t>(minDigits))
    digits.insert(0, static_cast<std::size_t>(minDigits) - digits.size(), '0');
  std::string out;
  out.reserve(digits.size() + digits.size() / 3 + 1);
  if (negative) out += '-';
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A comma goes before each digit that has a multiple of three digits after it.
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

}  // namespace

std::string trim(std::string_view s) {
  // Only the space character counts; tabs and line feeds stay.
  const std::size_t first = s.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const std::size_t last = s.find_last_not_of(' ');
  return std::string(s.substr(first, last - first + 1));
}

void trimInPlace(std::string& s) {
  // Cutting the tail first means the later search from the front always finds a non-space, since
  // the all-space case has already returned.
  const std::size_t last = s.find_last_not_of(' ');
  if (last == std::string::npos) {
    s.clear();
    return;
  }
  s.erase(last + 1);
  s.erase(0, s.find_first_not_of(' '));
}

std::string toLower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(lowerByte(c));
  return out;
}

bool equalNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (lowerByte(a[i]) != lowerByte(b[i])) return false;
  return true;
}

std::string toUpper(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(upperByte(c));
  return out;
}

std::optional<double> tryReadNumber(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  bool negative = false;
  // Only one sign is taken, so "--5" has no digits after its sign and reads as no number.
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
    negative = s[i] == '-';
    ++i;
  }
  const std::size_t intStart = i;
  while (i < s.size() && isDigit(s[i])) ++i;
  const std::size_t intEnd = i;
  std::size_t fracEnd = i;
  if (i < s.size() && s[i] == '.') {
    std::size_t j = i + 1;
    while (j < s.size() && isDigit(s[j])) ++j;
    fracEnd = j;
  }
  // A fraction needs at least one digit after the point: "5." has none, ".5" has one.
  const bool hasFraction = fracEnd > intEnd + 1;
  // With neither whole digits nor fraction digits, as in "." or "abc", there is no number.
  if (intEnd == intStart && !hasFraction) return std::nullopt;

  // A lone trailing "." adds nothing to the number.
  const std::string_view body = s.substr(intStart, (hasFraction ? fracEnd : intEnd) - intStart);
  double value = 0;
  // body holds only digits and at most one point, so from_chars never sees a sign or an exponent.
  const auto result = std::from_chars(body.data(), body.data() + body.size(), value,
                                      std::chars_format::fixed);
  if (result.ec == std::errc::result_out_of_range) {
    // Too large, or so small that it is zero: tell them apart by the whole part.
    const std::string_view whole = s.substr(intStart, intEnd - intStart);
    // A whole part made only of zeros means the value underflowed and reads as 0; any other whole
    // part overflowed and reads as DBL_MAX.
    value = whole.find_first_not_of('0') == std::string_view::npos ? 0.0 : DBL_MAX;
  } else if (result.ec != std::errc()) {
    // Any other parse failure reads as 0.
    value = 0;
  }
  if (value == 0) return 0.0;  // never "-0"
  return negative ? -value : value;
}

// A text with no leading number reads as 0, the same as "0".
double readNumber(std::string_view s) { return tryReadNumber(s).value_or(0.0); }

double roundHalfEven(double value) {
  // Infinity and NaN pass through unchanged.
  if (!std::isfinite(value)) return value;
  const double down = std::floor(value);
  const double diff = value - down;
  if (diff > 0.5) return down + 1;
  if (diff < 0.5) return down;
  // Exact halves go to the even neighbour: 2.5 has down 2, which is even, giving 2; -2.5 has down
  // -3, where fmod gives -1, so the result is -2.
  return std::fmod(down, 2.0) == 0 ? down : down + 1;
}

long long readWholeNumber(std::string_view s) {
  const double r = roundHalfEven(readNumber(s));
  // 2^63 is exact as a double; anything at or beyond it would overflow the cast.
  if (r >= 9223372036854775808.0) return LLONG_MAX;
  // -2^63 itself fits in long long, so only values below it are clamped.
  if (r < -9223372036854775808.0) return LLONG_MIN;
  return static_cast<long long>(r);
}

double valueOfText(std::string_view text) {
  std::string s;
  s.reserve(text.size());
  // Blanks, tabs and line feeds are removed everywhere, so "1 000" reads as 1000 and "- 5" as -5.
  for (char c : text)
    if (c != ' ' && c != '\t' && c != '\n') s += c;

  std::size_t i = 0;
  // The sign is not handed to from_chars; it is applied at the end, so an overflow keeps its sign.
  const bool negative = i < s.size() && s[i] == '-';
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  const std::size_t start = i;
  // Decimal magnitude of the first significant digit, to tell an overflow
  // from an underflow before parsing.
  long long magnitude = 0;
  bool significant = false, afterPoint = false, anyDigit = false;
  for (; i < s.size(); ++i) {
    if (isDigit(s[i])) {
      anyDigit = true;
      if (!significant && s[i] != '0') significant = true;
      if (afterPoint) {
        // Counts the zeros after the point that come before the first significant digit: "0.001"
        // gives magnitude -2.
        if (!significant) --magnitude;
      } else if (significant) {
        // Each significant digit before the point adds one: "123.4" gives 3, and leading zeros as
        // in "0012" add nothing.
        ++magnitude;
      }
    } else if (s[i] == '.' && !afterPoint) {
      afterPoint = true;
    } else {
      // A second point also stops the scan, so "1.2.3" reads as 1.2.
      break;
    }
  }
  // All zeros, or no digit at all, reads as 0 without parsing.
  if (!anyDigit || !significant) return 0.0;
  std::size_t end = i;
  long long exponent = 0;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    std::size_t j = i + 1;
    const bool expNegative = j < s.size() && s[j] == '-';
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
    const std::size_t expDigits = j;
    while (j < s.size() && isDigit(s[j])) {
      // The value stops growing at 100000, so a very long exponent cannot overflow; an exponent
      // that large already falls outside the bounds checked below.
      if (exponent < 100000) exponent = exponent * 10 + (s[j] - '0');
      ++j;
    }
    // An "e" with no digits after it is left out of the number, so "5e" and "5e+" read as 5.
    if (j > expDigits) {
      end = j;
      if (expNegative) exponent = -exponent;
    }
  }
  // order estimates the decimal exponent ("123e5" gives 3 + 5 = 8), so values far outside the
  // double range are settled here before any parsing.
  const long long order = magnitude + exponent;
  if (order > 310) return negative ? -DBL_MAX : DBL_MAX;
  if (order < -330) return 0.0;
  double value = 0;
  const auto result = std::from_chars(s.data() + start, s.data() + end, value,
                                      std::chars_format::general);
  // Near the bounds above, from_chars can still go out of range; the sign of order then picks the
  // largest double or zero.
  if (result.ec == std::errc::result_out_of_range)
    value = order > 0 ? DBL_MAX : 0.0;
  else if (result.ec != std::errc() || !std::isfinite(value))
    value = 0.0;
  // Zero, including a parsed "-0", is returned without a sign.
  if (value == 0) return 0.0;
  return negative ? -value : value;
}

// Signs and spaces fail, while repeated points do not, so "-1" fails and "1.2.3" passes.
bool IsNumericCheck(std::string_view StringToCheck) {
  for (const char c : StringToCheck)
    if (!isDigit(c) && c != '.') return false;
  return true;
}

WildcardPattern::WildcardPattern(std::string_view pattern) : tokens_(tokenize(pattern)) {}

// Walks text and tokens together, remembering only the last star; on a mismatch that star takes
// one more character and matching resumes just after it. For "a*c" on "abcc", the first 'c' leaves
// one character unmatched, so the star retries, takes "bc", and the last 'c' matches.
bool WildcardPattern::matches(std::string_view text) const {
  const std::vector<Token>& tokens = tokens_;
  const std::size_t n = text.size();
  const std::size_t m = tokens.size();
  std::size_t t = 0;
  std::size_t p = 0;
  // SIZE_MAX marks that no star has been seen, so a mismatch before any star fails at once.
  std::size_t starToken = SIZE_MAX;
  std::size_t starText = 0;
  while (t < n) {
    if (p < m && tokens[p].kind == PatternToken::Star) {
      starToken = p++;
      starText = t;
    } else if (p < m && tokenMatches(tokens[p], text[t])) {
      ++p;
      ++t;
    } else if (starToken != SIZE_MAX) {
      // Let the last star swallow one more character and retry from there.
      p = starToken + 1;
      t = ++starText;
    } else {
      return false;
    }
  }
  while (p < m && tokens[p].kind == PatternToken::Star) ++p;
  // True only when the end of the text also used up every token.
  return p == m;
}

bool wildcardMatch(std::string_view text, std::string_view pattern) {
  // Tokenizes on every call; a WildcardPattern kept by the caller avoids this for repeated
  // matches.
  return WildcardPattern(pattern).matches(text);
}

std::string formatGrouped(long long n, int minDigits) {
  const bool negative = n < 0;
  const unsigned long long magnitude =
      negative ? 0ULL - static_cast<unsigned long long>(n) : static_cast<unsigned long long>(n);
  return groupDigits(magnitude, minDigits, negative);
}

std::string formatCount(long long n) { return formatGrouped(n, 2); }

std::string formatDecimals(double value, int places) {
  // Negative place counts act as 0.
  if (places < 0) places = 0;
  const auto n = static_cast<std::size_t>(places);
  // Infinity and NaN are written as zero with the requested number of decimals.
  if (!std::isfinite(value)) return n == 0 ? "0" : "0." + std::string(n, '0');
  // Round the shortest decimal form, so 1.00005 goes up as it reads.
  std::array<char, 400> buf{};
  const auto res = std::to_chars(buf.data(), buf.data() + buf.size(), std::fabs(value),
                                 std::chars_format::fixed);
  std::string digits(buf.data(), res.ptr);
  std::string whole = digits;
  std::string frac;
  if (const auto dot = digits.find('.'); dot != std::string::npos) {
    whole = digits.substr(0, dot);
    frac = digits.substr(dot + 1);
  }
  // Only the first dropped digit decides: 1.00005 to 4 places has frac "00005", and its fifth
  // digit '5' rounds up to 1.0001.
  const bool roundUp = frac.size() > n && frac[n] >= '5';
  frac.resize(n, '0');
  std::string all = whole + frac;
  // Carries from the right, and a carry out of the first digit lengthens the text: 9.995 to 2
  // places turns "999" into "1000", which reads as 10.00.
  if (roundUp) {
    std::size_t i = all.size();
    while (i > 0) {
      --i;
      if (all[i] == '9') {
        all[i] = '0';
        if (i == 0) all.insert(0, 1, '1');
      } else {
        ++all[i];
        break;
      }
    }
  }
  const std::string intPart = all.substr(0, all.size() - n);
  const std::string fracPart = all.substr(all.size() - n);
  // A value that rounds to all zeros drops its minus sign: -0.0001 to 2 places gives "0.00".
  const bool zero = all.find_first_not_of('0') == std::string::npos;
  return (value < 0 && !zero ? "-" : "") + intPart + (n == 0 ? "" : "." + fracPart);
}

std::string formatFourDecimals(double value) { return formatDecimals(value, 4); }

std::string formatPlain(double value) {
  // Zero, infinity and NaN all read as "0".
  if (!std::isfinite(value) || value == 0) return "0";
  std::array<char, 64> buf{};
  // Fourteen digits after the point give 15 significant digits.
  const auto res = std::to_chars(buf.data(), buf.data() + buf.size(), value,
                                 std::chars_format::scientific, 14);
  const std::string sci(buf.data(), res.ptr);  // "-d.dddddddddddddde+XX"
  const bool negative = sci[0] == '-';
  const std::size_t e = sci.find('e');
  std::string digits;
  for (std::size_t i = negative ? 1 : 0; i < e; ++i)
    if (sci[i] != '.') digits += sci[i];
  const int exponent = std::stoi(sci.substr(e + 1));
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

  std::string out = negative ? "-" : "";
  // 12.5 has digits "125" and exponent 1, so two whole digits give "12.5"; 0.85 has exponent -1,
  // so no zeros follow "0." and the result is "0.85".
  if (exponent < 0) {
    out += "0.";
    out.append(static_cast<std::size_t>(-exponent - 1), '0');
    out += digits;
  } else {
    const auto wholeDigits = static_cast<std::size_t>(exponent) + 1;
    // Digits that end before the point are padded with zeros: 1.5e20 gives "15" followed by 19
    // zeros.
    if (digits.size() <= wholeDigits) {
      out += digits;
      out.append(wholeDigits - digits.size(), '0');
    } else {
      out += digits.substr(0, wholeDigits);
      out += '.';
      out += digits.substr(wholeDigits);
    }
  }
  return out;
}

// std::round sends halves away from zero (2.5 -> 3), unlike roundHalfEven.
double roundShown(double value) { return std::round(value); }

bool hasTag(std::string_view line, std::string_view token) {
  // The token is used as a pattern, so any "*", "?", "#" or "[...]" in it acts as a wildcard
  // rather than a literal.
  std::string pattern;
  pattern.reserve(token.size() + 2);
  pattern += '*';
  pattern += token;
  pattern += '*';
  return wildcardMatch(line, pattern);
}

std::string removeTag(std::string_view line, std::string_view token) {
  // An empty token would be found at the same position forever, so the line is returned unchanged.
  if (token.empty()) return std::string(line);
  std::string out;
  out.reserve(line.size());
  std::size_t pos = 0;
  while (true) {
    const std::size_t hit = line.find(token, pos);
    if (hit == std::string_view::npos) break;
    out += line.substr(pos, hit - pos);
    // Resumes after the removed token, so occurrences are removed left to right without overlap:
    // removing "aa" from "aaa" leaves "a".
    pos = hit + token.size();
  }
  out += line.substr(pos);
  return out;
}

std::string addTag(std::string_view line, std::string_view token) {
  std::string out(line);
  // No separator is added and an existing copy is not checked for, so two calls append the token
  // twice.
  out += token;
  return out;
}

bool tagValue(std::string_view line, std::string_view key, std::string* value) {
  std::string opening = "<";
  opening += key;
  opening += '=';
  // The key is matched case-sensitively, and only its first occurrence counts.
  const std::size_t at = line.find(opening);
  if (at == std::string_view::npos) return false;
  const std::size_t start = at + opening.size();
  const std::size_t end = line.find('>', start);
  // value may be null, to test only whether the key occurs.
  if (value)
    *value = std::string(line.substr(start, end == std::string_view::npos ? end : end - start));
  return true;
}

std::optional<std::string> textAfterFirst(std::string_view line, std::string_view marker,
                                          std::size_t count) {
  const std::size_t at = line.find(marker);
  if (at == std::string_view::npos) return std::nullopt;
  // substr stops at the end of the line, so a short line yields fewer characters instead of
  // failing.
  return std::string(line.substr(at + marker.size(), count));
}

// Compares in two passes: first by base letter, where accented letters equal their plain ones,
// then by upper-case byte, so "àlpha" stays among the a's yet still orders against "alpha".
bool listOrderLess(std::string_view a, std::string_view b) {
  const std::size_t n = a.size() < b.size() ? a.size() : b.size();
  for (std::size_t i = 0; i < n; ++i) {
    const unsigned char ca = kBaseLetter[static_cast<unsigned char>(a[i])];
    const unsigned char cb = kBaseLetter[static_cast<unsigned char>(b[i])];
    if (ca != cb) return ca < cb;
  }
  // When the base letters agree, a prefix sorts first: "ab" before "abc".
  if (a.size() != b.size()) return a.size() < b.size();
  // Same letters: the accents decide, so the order stays total.
  for (std::size_t i = 0; i < n; ++i) {
    const unsigned char ca = upperByte(a[i]);
    const unsigned char cb = upperByte(b[i]);
    if (ca != cb) return ca < cb;
  }
  // Reached only with equal lengths, so this is false: texts that differ only in letter case are
  // equivalent.
  return a.size() < b.size();
}

std::vector<std::string> split(std::string_view s, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t hit = s.find(separator, start);
    if (hit == std::string_view::npos) break;
    parts.emplace_back(s.substr(start, hit - start));
    start = hit + 1;
  }
  // The part after the last separator is always added: "a,,b" gives three parts, and a trailing
  // "," gives an empty last part.
  parts.emplace_back(s.substr(start));
  return parts;
}

}  // namespace editor
