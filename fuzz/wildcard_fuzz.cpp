// The wildcard match must end quickly on any text and pattern, and agree with a
// plain table-filling matcher written separately here.
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "common/text.h"

namespace {

// One position of the pattern: a star matches any run of characters and ignores accepts; any other
// step matches exactly one character whose byte value is set in accepts.
struct Step {
  bool star;
  std::bitset<256> accepts;
};

// Reads '?' as any byte, '#' as a digit, and "[...]" as a class with ranges and a leading '!' that
// negates; a '[' with no later ']' is a literal. "[]" adds no step, and in "[!]" the body is one
// character, so it accepts '!' itself.
std::vector<Step> parse(std::string_view p) {
  std::vector<Step> steps;
  std::size_t i = 0;
  while (i < p.size()) {
    Step s{false, {}};
    const char c = p[i];
    if (c == '*') {
      s.star = true;
      ++i;
    } else if (c == '?') {
      s.accepts.set();
      ++i;
    } else if (c == '#') {
      for (char d = '0'; d <= '9'; ++d) s.accepts.set(static_cast<unsigned char>(d));
      ++i;
    } else if (c == '[' && p.find(']', i + 1) != std::string_view::npos) {
      const std::size_t end = p.find(']', i + 1);
      std::string_view body = p.substr(i + 1, end - i - 1);
      i = end + 1;
      if (body.empty()) continue;
      const bool negate = body.size() >= 2 && body[0] == '!';
      if (negate) body = body.substr(1);
      for (std::size_t k = 0; k < body.size();) {
        // A range needs a character after the '-': in "[a-]" both 'a' and '-' are literal. A
        // reversed range such as "z-a" sets nothing.
        if (k + 2 < body.size() && body[k + 1] == '-') {
          for (int v = static_cast<unsigned char>(body[k]); v <= static_cast<unsigned char>(body[k + 2]); ++v)
            s.accepts.set(static_cast<std::size_t>(v));
          k += 3;
        } else {
          s.accepts.set(static_cast<unsigned char>(body[k]));
          k += 1;
        }
      }
      if (negate) s.accepts.flip();
    } else {
      s.accepts.set(static_cast<unsigned char>(c));
      ++i;
    }
    steps.push_back(s);
  }
  return steps;
}

bool referenceMatch(std::string_view text, std::string_view pattern) {
  const std::vector<Step> steps = parse(pattern);
  // can[j]: the first i characters of the text match the first j steps.
  std::vector<char> can(steps.size() + 1, 0);
  can[0] = 1;
  // Leading stars match the empty prefix, so for "**a" can starts as {1,1,1,0}.
  for (std::size_t j = 0; j < steps.size() && steps[j].star; ++j) can[j + 1] = 1;
  for (const char ch : text) {
    std::vector<char> next(steps.size() + 1, 0);
    for (std::size_t j = 0; j < steps.size(); ++j) {
      if (steps[j].star) {
        // A star extends a match that already reached past it (can[j+1]), or matches empty after
        // this prefix (next[j], already filled because j rises).
        next[j + 1] = next[j + 1] || can[j + 1] || next[j];
      } else if (can[j] && steps[j].accepts.test(static_cast<unsigned char>(ch))) {
        next[j + 1] = 1;
      }
    }
    for (std::size_t j = 0; j < steps.size(); ++j)
      if (steps[j].star && next[j]) next[j + 1] = 1;
    can.swap(next);
  }
  return can[steps.size()] != 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  // The first byte says where the pattern ends and the text begins.
  const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
  // The cut runs from 0 to rest.size(): with rest "abcd" and a first byte of 13, 13 % 5 = 3,
  // giving pattern "abc" and text "d".
  const std::size_t cut = rest.empty() ? 0 : data[0] % (rest.size() + 1);
  const std::string_view pattern = rest.substr(0, cut);
  const std::string_view text = rest.substr(cut);
  const bool fast = editor::wildcardMatch(text, pattern);
  // The table costs text × steps, so the comparison is skipped for large inputs; the fast match
  // still has to end.
  if (text.size() * (pattern.size() + 1) < 200000 && fast != referenceMatch(text, pattern))
    std::abort();
  return 0;
}
