/*
 * Converts the forms' twips to pixels and places widgets and windows with them. Every size and
 * position passes through twipsToPixels, which rounds to the nearest pixel at 15 twips a pixel,
 * while centring works in pixels on outer frames.
 */
#include "ui/Placement.h"

#include <QWidget>
#include <cmath>

namespace editor {

namespace {
// Halves and rounds down for negative numbers too, where C++ division truncates toward zero: -5
// gives -3, not -2, and -4 gives -2.
int floorHalf(int n) { return n >= 0 ? n / 2 : -((-n + 1) / 2); }
}  // namespace

int twipsToPixels(int twips) {
  // lround rounds halves away from zero: 7 twips is 0.47 and gives 0, 8 twips gives 1, and 10815
  // gives 721.
  return static_cast<int>(std::lround(static_cast<double>(twips) / kTwipsPerPixel));
}

QSize screenSize() {
  return QSize(twipsToPixels(kScreenWidthTwips), twipsToPixels(kScreenHeightTwips));
}

void placeTwips(QWidget* widget, int left, int top, int width, int height) {
  widget->setGeometry(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width),
                      twipsToPixels(height));
}

void fixSizeTwips(QWidget* widget, int width, int height) {
  widget->setFixedSize(twipsToPixels(width), twipsToPixels(height));
}

QPoint centredPosition(const QRect& caller, const QSize& window) {
  // A window larger than its caller gets a negative offset: a caller 400 wide and a window 405
  // wide give floorHalf(-5) = -3, so the window stands 3 pixels left of the caller.
  return QPoint(floorHalf(caller.width() - window.width()) + caller.left(),
                floorHalf(caller.height() - window.height()) + caller.top());
}

void CentreOnCaller(QWidget* window, QWidget* caller) {
  const QWidget* top = caller->window();
  // Outer frames on both sides, as the caller's Top and Height include its border.
  const QRect callerFrame = top->frameGeometry();
  window->move(centredPosition(callerFrame, window->frameGeometry().size()));
}

}  // namespace editor
