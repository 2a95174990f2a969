#pragma once
#include <QString>
#include <string>
#include <string_view>

namespace editor {

// The model holds the pack files' Windows-1252 bytes; the screens show QStrings.
QString fromCp1252(std::string_view bytes);
// Characters the code page lacks become '?'.
std::string toCp1252(const QString& text);
// For labels and multi-line boxes: CR LF and a lone CR become a line break.
QString fromCp1252Lines(std::string_view bytes);

}  // namespace editor
