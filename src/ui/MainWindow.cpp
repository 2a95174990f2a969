#include "ui/MainWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QStackedWidget>

#include "ui/Placement.h"
#include "ui/ProgramEnd.h"

namespace editor {

MainWindow::MainWindow(ProgramEnd& programEnd, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      programEnd_(programEnd),
      pages_(new QStackedWidget(this)) {
  setWindowTitle(QStringLiteral("Quazmire: Tollvane Edition - Zovudora Ziva Vozu Varede"));
  setFixedSize(screenSize());
  pages_->setGeometry(QRect(QPoint(0, 0), screenSize()));
  qApp->installEventFilter(this);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick &&
      type != QEvent::MouseButtonRelease)
    return QWidget::eventFilter(watched, event);
  auto* widget = qobject_cast<QWidget*>(watched);
  if (widget == nullptr || !pages_->isAncestorOf(widget)) return QWidget::eventFilter(watched, event);
  if (type == QEvent::MouseButtonPress) {
    pressedOn_ = currentScreen();
    dropRelease_ = false;
  } else if (type == QEvent::MouseButtonDblClick) {
    // The window sends the second press as a double click to whatever lies
    // under the pointer now: a control of the newly opened screen.
    if (pressedOn_ != currentScreen()) {
      dropRelease_ = true;
      return true;
    }
  } else if (dropRelease_) {
    dropRelease_ = false;
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void MainWindow::addScreen(QWidget* screen) {
  screen->setFixedSize(screenSize());
  pages_->addWidget(screen);
}

void MainWindow::SwitchScreen(QWidget* from, QWidget* to) {
  (void)from;  // the stack hides whatever page was shown
  if (pages_->indexOf(to) < 0) addScreen(to);
  pages_->setCurrentWidget(to);
  to->setFocus(Qt::OtherFocusReason);
}

QWidget* MainWindow::currentScreen() const { return pages_->currentWidget(); }

void MainWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  programEnd_.endProgram();
}

}  // namespace editor
