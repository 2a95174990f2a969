/*
 * An abstract clipboard text interface. QtClipboard implements it over the system clipboard, and
 * callers can be given any other implementation instead.
 */
#pragma once
#include <QString>

namespace editor {

// The system clipboard's text.
class Clipboard {
 public:
  virtual ~Clipboard() = default;
  virtual QString text() const = 0;
  virtual void setText(const QString& text) = 0;
};

class QtClipboard : public Clipboard {
 public:
  QString text() const override;
  void setText(const QString& text) override;
};

}  // namespace editor
