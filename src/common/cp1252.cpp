/*
 * Converts between Windows-1252 bytes and UTF-8. Each byte becomes a code point through
 * cp1252ToUnicode and is encoded by appendUtf8. The reverse path decodes UTF-8 by hand, maps each
 * code point back through unicodeToCp1252, and writes '?' wherever either step fails.
 * utf8ToCp1252Exact runs the lenient conversion and accepts the result only when converting it
 * back gives the same text.
 */
#include "common/cp1252.h"

#include <array>

namespace editor {
namespace {

// 0x80..0x9F; the undefined bytes keep their own value.
constexpr std::array<char32_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Picks one to four bytes by the code point's range; e.g. 0xE9 is below 0x800, so it becomes 0xC3
// (0xC0|3) and then 0xA9 (0x80|0x29).
void appendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

}  // namespace

char32_t cp1252ToUnicode(unsigned char byte) {
  if (byte >= 0x80 && byte <= 0x9F) return kHigh[byte - 0x80];
  return byte;
}

std::optional<unsigned char> unicodeToCp1252(char32_t cp) {
  // Bytes below 0x80 and 0xA0..0xFF are their own code point; the rest are found by their position
  // in the 32-entry table.
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<unsigned char>(cp);
  for (std::size_t i = 0; i < kHigh.size(); ++i)
    if (kHigh[i] == cp) return static_cast<unsigned char>(0x80 + i);
  return std::nullopt;
}

std::string cp1252ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (char c : bytes) appendUtf8(out, cp1252ToUnicode(static_cast<unsigned char>(c)));
  return out;
}

std::string utf8ToCp1252(std::string_view in) {
  std::string out;
  out.reserve(in.size());
  std::size_t i = 0;
  while (i < in.size()) {
    const auto b = static_cast<unsigned char>(in[i]);
    char32_t cp = 0;
    std::size_t len = 1;
    if (b < 0x80) {
      cp = b;
    } else if ((b & 0xE0) == 0xC0) {
      cp = b & 0x1F;
      len = 2;
    } else if ((b & 0xF0) == 0xE0) {
      cp = b & 0x0F;
      len = 3;
    } else if ((b & 0xF8) == 0xF0) {
      cp = b & 0x07;
      len = 4;
    } else {
      // A stray continuation byte or a lead byte of 0xF8 or above gives one '?', and decoding
      // resumes at the next byte.
      out += '?';
      ++i;
      continue;
    }
    // A sequence cut short by the end of the text gives one '?' and ends the loop.
    if (i + len > in.size()) {
      out += '?';
      break;
    }
    bool valid = true;
    for (std::size_t k = 1; k < len; ++k) {
      const auto c = static_cast<unsigned char>(in[i + k]);
      if ((c & 0xC0) != 0x80) valid = false;
      cp = (cp << 6) | (c & 0x3F);
    }
    // After a bad continuation byte only the lead byte is consumed, so the bytes after it are
    // decoded afresh.
    i += valid ? len : 1;
    const auto byte = valid ? unicodeToCp1252(cp) : std::nullopt;
    out += byte ? static_cast<char>(*byte) : '?';
  }
  return out;
}

std::optional<std::string> utf8ToCp1252Exact(std::string_view utf8) {
  std::string out = utf8ToCp1252(utf8);
  // Lenient decoding may have replaced or skipped something: the round trip shows it.
  if (cp1252ToUtf8(out) != utf8) return std::nullopt;
  return out;
}

}  // namespace editor
