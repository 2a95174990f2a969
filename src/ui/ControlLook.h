#pragma once
#include <QColor>

class QAbstractSlider;
class QApplication;
class QWidget;

namespace editor {

// The editor's one look, set once on the application so that no screen has to
// ask for it: drop-down lists navy with white text, closed and open; every
// disabled control drawn grey; check boxes whose box shows on a dark screen,
// ticked or not; a drop-down list that takes the wheel only while it has the
// focus. Call once, right after the application is made.
void installControlLook(QApplication& app);

// A value control (a scroll bar standing for a number) that, like the
// drop-down lists, takes the wheel only while it has the focus; it takes the
// focus from a click or Tab.
void wheelOnlyWithFocus(QWidget* control);

// A wheel turn up raises the value one step a notch, whichever way the bar
// lies; a horizontal bar's own wheel handling would lower it.
void wheelUpRaises(QAbstractSlider* bar);

// The selected entry of a list, under white text (5.4:1).
inline const QColor kSelectionBlue{36, 110, 170};

// How far the text of a disabled control stands out from its background.
inline constexpr double kDisabledContrast = 4.5;

// The contrast of two colours as the accessibility guidelines measure it,
// from 1 (the same) to 21 (black on white).
double contrastRatio(const QColor& a, const QColor& b);

// The text colour of a disabled control over this background: a grey at
// `kDisabledContrast` to it, or as near as the background allows.
QColor disabledTextColour(const QColor& background);

}  // namespace editor
