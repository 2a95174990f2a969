/*
 * Scoped wait pointers. BusyPointer pushes an application-wide wait cursor and pops it when
 * destroyed; BusyOver sets the wait cursor on one control and puts back its earlier pointer.
 */
#include "ui/BusyPointer.h"

#include <QApplication>
#include <QCursor>
#include <QWidget>

namespace editor {

BusyPointer::BusyPointer() { QApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
BusyPointer::~BusyPointer() { QApplication::restoreOverrideCursor(); }

BusyOver::BusyOver(QWidget* control)
    : control_(control),
      hadOwnPointer_(control->testAttribute(Qt::WA_SetCursor)),
      own_(control->cursor().shape()) {
  control_->setCursor(Qt::WaitCursor);
}

BusyOver::~BusyOver() {
  // A control that had no pointer of its own is unset rather than given the recorded shape, so it
  // inherits its parent's pointer again.
  if (hadOwnPointer_)
    control_->setCursor(own_);
  else
    control_->unsetCursor();
}

}  // namespace editor
