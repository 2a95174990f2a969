#pragma once
#include <QApplication>
#include <QCursor>

namespace editor {

// The hourglass over the whole program for the length of a scope.
class BusyPointer {
 public:
  BusyPointer() { QApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
  ~BusyPointer() { QApplication::restoreOverrideCursor(); }
  BusyPointer(const BusyPointer&) = delete;
  BusyPointer& operator=(const BusyPointer&) = delete;
};

}  // namespace editor
