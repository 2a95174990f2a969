/*
 * Converts between the model's Windows-1252 bytes and QStrings one character at a time, through
 * the code page functions of cp1252.h.
 */
#include "ui/TextConvert.h"

#include <QList>

#include "common/cp1252.h"

namespace editor {

QString fromCp1252(std::string_view bytes) {
  QString text;
  text.reserve(static_cast<qsizetype>(bytes.size()));
  // Each byte becomes exactly one UTF-16 unit, so the text has as many characters as there were
  // bytes.
  for (unsigned char byte : bytes) text.append(QChar(static_cast<char16_t>(cp1252ToUnicode(byte))));
  return text;
}

std::string toCp1252(const QString& text) {
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(text.size()));
  // toUcs4 joins surrogate pairs, so a character beyond 16 bits becomes one '?', not two.
  for (char32_t codePoint : text.toUcs4()) {
    const auto byte = unicodeToCp1252(codePoint);
    bytes.push_back(byte ? static_cast<char>(*byte) : '?');
  }
  return bytes;
}

QString fromCp1252Lines(std::string_view bytes) {
  QString text = fromCp1252(bytes);
  // CR LF is replaced first; replacing lone CRs first would turn each CR LF into two line breaks.
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QChar(u'\r'), QChar(u'\n'));
  return text;
}

}  // namespace editor
