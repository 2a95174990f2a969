/*
 * Helpers that look only at a screen's direct children, by visibility, geometry, focus policy or
 * object name, to test in-screen boxes and layout. Each one takes the screen and returns names or
 * widgets for tests to compare.
 */
#include "support/ScreenProbe.h"

#include <QTest>
#include <algorithm>

#include "ui/LabelButton.h"

namespace editor {

QStringList reachableBesideBox(const QWidget* screen, const QWidget* frame,
                               const std::vector<QWidget*>& boxParts) {
  QStringList reachable;
  for (QWidget* w : screen->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (w->isHidden() || std::find(boxParts.begin(), boxParts.end(), w) != boxParts.end())
      continue;
    // A control the frame covers takes no click, and Tab keeps to the box's
    // parts while one of them has the focus.
    if (frame->geometry().contains(w->geometry())) continue;
    const bool takesFocus = w->isEnabled() && w->focusPolicy() != Qt::NoFocus;
    // A LabelButton counts even without a focus policy, because a click still reaches it.
    if (takesFocus || qobject_cast<LabelButton*>(w) != nullptr) reachable << w->objectName();
  }
  return reachable;
}

QStringList shownUnderFrame(const QWidget* screen, const QWidget* frame,
                            const std::vector<QWidget*>& boxParts) {
  QStringList under;
  for (QWidget* w : screen->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (w == frame || w->isHidden() ||
        std::find(boxParts.begin(), boxParts.end(), w) != boxParts.end())
      continue;
    // Any overlap counts, not only full cover.
    if (w->geometry().intersects(frame->geometry())) under << w->objectName();
  }
  return under;
}

QStringList notNamedOnce(const QWidget* screen, const std::vector<const char*>& names) {
  QStringList wrong;
  for (const char* name : names)
    if (screen->findChildren<QWidget*>(QString::fromLatin1(name)).size() != 1) wrong << name;
  return wrong;
}

QWidget* controlAt(const QWidget* screen, const QPoint& point) {
  QWidget* w = screen->childAt(point);
  while (w != nullptr && w->parentWidget() != screen) w = w->parentWidget();
  return w;
}

QStringList shownControls(const QWidget* screen) {
  QStringList shown;
  for (QWidget* w : screen->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    if (!w->isHidden()) shown << w->objectName();
  return shown;
}

void doubleClickAt(QWidget* widget, const QPoint& point) {
  QTest::mouseClick(widget, Qt::LeftButton, {}, point);
  QTest::mouseDClick(widget, Qt::LeftButton, {}, point);
  QTest::mouseRelease(widget, Qt::LeftButton, {}, point);
}

}  // namespace editor
