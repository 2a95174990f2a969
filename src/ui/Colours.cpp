#include "ui/Colours.h"

#include <QLabel>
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

// A disabled box or list shows a greyed field, so an empty one does not pass
// for one that takes typing.
QColor disabledField(const QColor& field) {
  const QColor grey = toQColor(NotChosenGrey);
  return QColor((field.red() + grey.red()) / 2, (field.green() + grey.green()) / 2,
                (field.blue() + grey.blue()) / 2);
}

// A disabled control draws its text grey over its own background, whatever
// its own text colour, so a label used as a button shows that it does nothing.
void greyDisabledText(const QWidget* widget, QPalette& palette) {
  const QColor grey = disabledTextColour(palette.color(QPalette::Active, QPalette::Window));
  palette.setColor(QPalette::Disabled, QPalette::WindowText, grey);
  palette.setColor(QPalette::Disabled, QPalette::ButtonText, grey);
  // A label that takes the focus draws its text through a text document, in
  // the Text colour, over its Window colour: the same grey as its caption.
  palette.setColor(QPalette::Disabled, QPalette::Text,
                   qobject_cast<const QLabel*>(widget) != nullptr
                       ? grey
                       : disabledTextColour(palette.color(QPalette::Disabled, QPalette::Base)));
}
}  // namespace

void setBackColour(QWidget* widget, VbColour colour) {
  QPalette palette = widget->palette();
  const QColor c = toQColor(colour);
  palette.setColor(QPalette::Window, c);
  palette.setColor(QPalette::Base, c);
  palette.setColor(QPalette::Button, c);
  palette.setColor(QPalette::Disabled, QPalette::Base, disabledField(c));
  greyDisabledText(widget, palette);
  widget->setPalette(palette);
  widget->setAutoFillBackground(true);
}

void setForeColour(QWidget* widget, VbColour colour) {
  QPalette palette = widget->palette();
  const QColor c = toQColor(colour);
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
    for (QPalette::ColorRole role : kTextRoles) palette.setColor(group, role, c);
  greyDisabledText(widget, palette);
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
