#pragma once
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <vector>

namespace editor {

// The screen's own controls a user could still reach while an in-screen box
// is open: those that take the focus, and clickable labels that stick out of
// the box's frame. The box's own parts do not count.
QStringList reachableBesideBox(const QWidget* screen, const QWidget* frame,
                               const std::vector<QWidget*>& boxParts);

// The screen's own controls still shown under an open box's frame, wholly or
// in part; the box's own parts do not count.
QStringList shownUnderFrame(const QWidget* screen, const QWidget* frame,
                            const std::vector<QWidget*>& boxParts);

// The names of `names` that the screen does not hold exactly once.
QStringList notNamedOnce(const QWidget* screen, const std::vector<const char*>& names);

// The screen's own control (a direct child) that a click at `point` reaches.
QWidget* controlAt(const QWidget* screen, const QPoint& point);

// The names of the screen's direct children that are not hidden.
QStringList shownControls(const QWidget* screen);

// A mouse double click at `point` as the window sends it: the first click,
// then the second press as a double click, then its release.
void doubleClickAt(QWidget* widget, const QPoint& point);

}  // namespace editor
