#pragma once
// A screen's action is over when the user sees it: the event loop runs until
// the given widget has been laid out and painted (a list lays out its items
// in a delayed pass, and only a paint shows them).
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QWidget>

namespace editor::bench {

class PaintWait : public QObject {
 public:
  explicit PaintWait(QWidget* widget) : widget_(widget) { qApp->installEventFilter(this); }
  ~PaintWait() override { qApp->removeEventFilter(this); }
  PaintWait(const PaintWait&) = delete;
  PaintWait& operator=(const PaintWait&) = delete;

  // Runs the event loop until the widget is painted; false when it was not
  // within two seconds (it is hidden, or nothing asked for a paint).
  bool painted() {
    widget_->update();
    QElapsedTimer clock;
    clock.start();
    while (!painted_ && clock.elapsed() < 2000) QApplication::processEvents(QEventLoop::AllEvents, 5);
    const bool done = painted_;
    painted_ = false;
    return done;
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == widget_ && event->type() == QEvent::Paint) painted_ = true;
    return false;
  }

 private:
  QWidget* widget_;
  bool painted_ = false;
};

}  // namespace editor::bench
