#include "ui/Colours.h"

#include <QPalette>
#include <QWidget>

namespace editor {

QColor toQColor(VbColour colour) {
  return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                static_cast<int>((colour >> 16) & 0xFF));
}

VbColour statusColour(StatusColour colour) {
  switch (colour) {
    case StatusColour::Green:
      return StatusGreen;
    case StatusColour::Orange:
      return StatusOrange;
    case StatusColour::Red:
      break;
  }
  return StatusRed;
}

void setBackColour(QWidget* widget, VbColour colour) {
  QPalette palette = widget->palette();
  const QColor c = toQColor(colour);
  palette.setColor(QPalette::Window, c);
  palette.setColor(QPalette::Base, c);
  palette.setColor(QPalette::Button, c);
  widget->setPalette(palette);
  widget->setAutoFillBackground(true);
}

void setForeColour(QWidget* widget, VbColour colour) {
  QPalette palette = widget->palette();
  const QColor c = toQColor(colour);
  palette.setColor(QPalette::WindowText, c);
  palette.setColor(QPalette::Text, c);
  palette.setColor(QPalette::ButtonText, c);
  widget->setPalette(palette);
}

void greyWhenDisabled(QWidget* widget) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Disabled, QPalette::WindowText, toQColor(ModeGrey));
  widget->setPalette(palette);
}

QColor backColour(const QWidget* widget) { return widget->palette().color(QPalette::Window); }
QColor foreColour(const QWidget* widget) { return widget->palette().color(QPalette::WindowText); }

void showChosen(QWidget* option, bool chosen) {
  setBackColour(option, chosen ? ChosenNavy : NotChosenGrey);
  setForeColour(option, chosen ? White : Black);
}

void showMode(QWidget* modeButton, bool chosen) {
  setBackColour(modeButton, chosen ? DarkYellow : ModeGrey);
  setForeColour(modeButton, White);
}

void showChosenOnNavy(QWidget* button, bool chosen) {
  setBackColour(button, chosen ? DarkYellow : Navy);
  setForeColour(button, White);
}

}  // namespace editor
