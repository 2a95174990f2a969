#pragma once
#include <QColor>
#include <cstdint>

#include "common/overview_status.h"

class QWidget;

namespace editor {

// Colours are written as the form designer stores them: &H00BBGGRR&.
using VbColour = std::uint32_t;

inline constexpr VbColour StatusGreen = 0x0000C000;
inline constexpr VbColour StatusRed = 0x000000FF;
inline constexpr VbColour StatusOrange = 0x000080FF;
inline constexpr VbColour ChosenNavy = 0x00800000;     // chosen option, white text
inline constexpr VbColour NotChosenGrey = 0x00C0C0C0;  // option not chosen, black text
inline constexpr VbColour DarkYellow = 0x0000C0C0;     // current slot of a row; chosen mode
inline constexpr VbColour ModeGrey = 0x00808080;       // mode not chosen
inline constexpr VbColour Navy = 0x00800000;
inline constexpr VbColour DarkBlue = 0x00400000;
inline constexpr VbColour White = 0x00FFFFFF;
inline constexpr VbColour Black = 0x00000000;

QColor toQColor(VbColour colour);
VbColour statusColour(StatusColour colour);

// Background and text colour through the palette, so tests can read them back.
// Either keeps a disabled control's text grey (see ControlLook).
void setBackColour(QWidget* widget, VbColour colour);
void setForeColour(QWidget* widget, VbColour colour);
// The colours set, whether or not the control is enabled.
QColor backColour(const QWidget* widget);
QColor foreColour(const QWidget* widget);

// An option label: navy with white text when chosen, grey with black text when not.
void showChosen(QWidget* option, bool chosen);
// A mode button: dark yellow when chosen, grey when not, white text either way.
void showMode(QWidget* modeButton, bool chosen);
// A choice among navy buttons: dark yellow when chosen, navy when not, white text.
void showChosenOnNavy(QWidget* button, bool chosen);

}  // namespace editor
