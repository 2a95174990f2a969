#pragma once
#include <QColor>
#include <QRect>
#include <functional>

class QPainter;

class QAbstractScrollArea;
class QAbstractSlider;
class QApplication;
class QWidget;

namespace editor {

// The editor's one look, set once on the application so that no screen has to
// ask for it: drop-down lists navy with white text, closed and open; every
// disabled control drawn grey; check boxes whose box shows on a dark screen,
// ticked or not; a drop-down list that takes the wheel only while it has the
// focus; no hidden or disabled control holding the focus (installFocusGuard).
// Call once, right after the application is made.
void installControlLook(QApplication& app);

// A value control (a scroll bar standing for a number) that, like the
// drop-down lists, takes the wheel only while it has the focus; it takes the
// focus from a click or Tab.
void wheelOnlyWithFocus(QWidget* control);

// A wheel turn up raises the value one step a notch, whichever way the bar
// lies; a horizontal bar's own wheel handling would lower it. On a horizontal
// bar Right and Up raise it too, Left and Down lower it.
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

// How far a disabled control's text stands from its enabled text, at least.
inline constexpr double kDisabledFromEnabled = 3.0;

// The same, for a control whose enabled text has this colour: where the grey
// above is too near it (light grey after white on navy), the grey halfway
// between the background and the enabled text.
QColor disabledTextColour(const QColor& background, const QColor& enabledText);

// The focus mark every control draws: a dashed frame this wide.
inline constexpr int kFocusMarkWidth = 2;

// Where the focus mark goes in `bounds`: `inset` inside its edges, each side
// moved out past the text where it would cross it (possibly off the control).
QRect focusMarkRect(const QRect& bounds, const QRect& text, int inset);
void drawFocusMark(QPainter& painter, const QRect& mark, const QColor& colour);

// How far the focus mark stands out from what lies around it, at least.
inline constexpr double kFocusMarkContrast = 3.0;

// The focus mark's colour on `background`: the control's text colour where it
// stands out enough, else black or white, whichever stands out more.
QColor focusMarkColour(const QColor& background, const QColor& text);

// While the area has the focus, its viewport shows a focus mark, drawn over
// its own painting, where `where` says (nothing where it gives an empty rect).
void markFocusOnViewport(QAbstractScrollArea* area, std::function<QRect()> where);

}  // namespace editor
