#include "ui/BusyPointer.h"

#include <QApplication>
#include <QCursor>

namespace editor {

BusyPointer::BusyPointer() { QApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
BusyPointer::~BusyPointer() { QApplication::restoreOverrideCursor(); }

}  // namespace editor
