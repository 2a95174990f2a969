#pragma once
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace editor {

// Forms are laid out in twips; the editor draws at 15 twips a pixel.
inline constexpr int kTwipsPerPixel = 15;
inline constexpr int kScreenWidthTwips = 15000;
inline constexpr int kScreenHeightTwips = 10815;

int twipsToPixels(int twips);
QSize screenSize();  // 1000 x 721 pixels

// Places a control by its left, top, width and height in twips.
void placeTwips(QWidget* widget, int left, int top, int width, int height);
// Fixes a window's size from twips.
void fixSizeTwips(QWidget* widget, int width, int height);

// Where a small window stands when centred over its caller:
// Top = (caller height - window height) / 2 + caller top, rounded down; Left likewise.
QPoint centredPosition(const QRect& caller, const QSize& window);
// Moves `window` over the top-level window that holds `caller`.
void CentreOnCaller(QWidget* window, QWidget* caller);

}  // namespace editor
