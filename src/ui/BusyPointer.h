#pragma once
#include <QCursor>

class QWidget;

namespace editor {

// The hourglass over the whole program for the length of a scope.
class BusyPointer {
 public:
  BusyPointer();
  ~BusyPointer();
  BusyPointer(const BusyPointer&) = delete;
  BusyPointer& operator=(const BusyPointer&) = delete;
};

// The hourglass over one control for the length of a scope; the control's
// own pointer comes back after it.
class BusyOver {
 public:
  explicit BusyOver(QWidget* control);
  ~BusyOver();
  BusyOver(const BusyOver&) = delete;
  BusyOver& operator=(const BusyOver&) = delete;

 private:
  QWidget* control_;
  bool hadOwnPointer_;
  Qt::CursorShape own_;
};

}  // namespace editor
