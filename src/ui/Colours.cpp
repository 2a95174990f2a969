#include "ui/Colours.h"

#include <QPalette>
#include <QWidget>

#include "ui/ControlLook.h"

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

namespace {
constexpr QPalette::ColorRole kTextRoles[] = {QPalette::WindowText, QPalette::Text,
                                               QPalette::ButtonText};

// A disabled control draws its text grey over its own background, whatever
// its own text colour, so a label used as a button shows that it does nothing.
void greyDisabledText(QPalette& palette) {
  const QColor grey = disabledTextColour(palette.color(QPalette::Active, QPalette::Window));
  for (QPalette::ColorRole role : kTextRoles) palette.setColor(QPalette::Disabled, role, grey);
}
}  // namespace

void setBackColour(QWidget* widget, VbColour colour) {
  QPalette palette = widget->palette();
  const QColor c = toQColor(colour);
  palette.setColor(QPalette::Window, c);
  palette.setColor(QPalette::Base, c);
  palette.setColor(QPalette::Button, c);
  greyDisabledText(palette);
  widget->setPalette(palette);
  widget->setAutoFillBackground(true);
}

void setForeColour(QWidget* widget, VbColour colour) {
  QPalette palette = widget->palette();
  const QColor c = toQColor(colour);
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
    for (QPalette::ColorRole role : kTextRoles) palette.setColor(group, role, c);
  greyDisabledText(palette);
  widget->setPalette(palette);
}

QColor backColour(const QWidget* widget) {
  return widget->palette().color(QPalette::Active, QPalette::Window);
}
QColor foreColour(const QWidget* widget) {
  return widget->palette().color(QPalette::Active, QPalette::WindowText);
}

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
