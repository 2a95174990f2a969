#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace editor {

// Pack files hold Windows-1252 bytes. Every byte maps to one code point and
// back, so any file survives a round trip through the screens unchanged; the
// five bytes the code page leaves undefined map to the C1 controls of the
// same value.
char32_t cp1252ToUnicode(unsigned char byte);
std::optional<unsigned char> unicodeToCp1252(char32_t codePoint);

// Whole-text conversions. Characters outside the code page become '?'.
std::string cp1252ToUtf8(std::string_view bytes);
std::string utf8ToCp1252(std::string_view utf8);
// The exact conversion: nullopt when the text is not valid UTF-8 or holds a
// character the code page lacks.
std::optional<std::string> utf8ToCp1252Exact(std::string_view utf8);

}  // namespace editor
