#include "ui/MainWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyleHints>
#include <QWindow>
#include <vector>

#include "ui/FocusOrder.h"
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

namespace {
// The screen or small window whose controls Tab walks for a key sent to `w`;
// none for a dialog or a pop-up, which keep their own order.
QWidget* tabRoot(QWidget* w, QStackedWidget* pages) {
  if (pages->isAncestorOf(w) || w == pages) return pages->currentWidget();
  QWidget* window = w->window();
  if (qobject_cast<QDialog*>(window) != nullptr || window->windowType() == Qt::Popup ||
      window->windowType() == Qt::ToolTip)
    return nullptr;
  return window;
}
}  // namespace

bool MainWindow::keyFilter(QWidget* widget, QKeyEvent* key) {
  const bool plain = (key->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) == Qt::NoModifier;
  if (!plain) return false;
  QWidget* root = tabRoot(widget, pages_);
  if (root == nullptr) return false;
  // Tab walks the screen in reading order, whatever order the controls were made in.
  if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
    return focusNextInReadingOrder(root, key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier));
  // A push button outside a dialog takes only Space by itself.
  if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
    if (auto* button = qobject_cast<QPushButton*>(widget); button != nullptr && button->isEnabled()) {
      button->click();
      return true;
    }
  }
  return false;
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::KeyPress && watched->isWidgetType() &&
      keyFilter(static_cast<QWidget*>(watched), static_cast<QKeyEvent*>(event)))
    return true;
  if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick &&
      type != QEvent::MouseButtonRelease)
    return QWidget::eventFilter(watched, event);
  // Seen first on the window itself, before a control takes the focus from
  // the press; then again on the control, where a test sends it.
  const bool onWindow = watched == windowHandle() && watched != nullptr;
  auto* widget = qobject_cast<QWidget*>(watched);
  if (!onWindow && (widget == nullptr || !pages_->isAncestorOf(widget)))
    return QWidget::eventFilter(watched, event);
  const auto* mouse = static_cast<const QMouseEvent*>(event);
  if (type == QEvent::MouseButtonPress) {
    // The second press of a double click whose first click opened a screen:
    // seen on the window, it is dropped before a control there takes the focus.
    const QPoint moved = mouse->globalPosition().toPoint() - pressedAtPoint_;
    if (onWindow && pressedOn_ != nullptr && pressedOn_ != currentScreen() &&
        mouse->timestamp() - pressedAtTime_ <= static_cast<quint64>(QApplication::doubleClickInterval()) &&
        moved.manhattanLength() <= QGuiApplication::styleHints()->mouseDoubleClickDistance()) {
      dropRelease_ = true;
      return true;
    }
    pressedOn_ = currentScreen();
    pressedAtTime_ = mouse->timestamp();
    pressedAtPoint_ = mouse->globalPosition().toPoint();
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
  // The stack hides whatever page was shown; `from` is only named by the caller.
  QWidget* left = currentScreen();
  (void)from;
  if (pages_->indexOf(to) < 0) addScreen(to);
  // Going back to a screen on the way that led here (the one that opened
  // this one, or one that opened that one) gives the focus back to the
  // control that had it there; any other screen starts at its first control.
  QPointer<QWidget> giveBack;
  if (left != nullptr && left != to) {
    std::vector<QWidget*> way;
    for (QWidget* at = left; at != nullptr && at != to && way.size() <= openedBy_.size();) {
      way.push_back(at);
      const auto opener = openedBy_.find(at);
      at = opener == openedBy_.end() ? nullptr : opener->second.screen;
    }
    const auto last = openedBy_.find(way.back());
    if (last != openedBy_.end() && last->second.screen == to) {
      giveBack = last->second.focus;
      for (QWidget* passed : way) openedBy_.erase(passed);
    } else {
      openedBy_[to] = Opener{left, QApplication::focusWidget()};
    }
  }
  pages_->setCurrentWidget(to);
  // A screen shown again over itself keeps the control that has the focus.
  QWidget* focus = QApplication::focusWidget();
  if (left == to && focus != nullptr && to->isAncestorOf(focus)) return;
  if (giveBack != nullptr && to->isAncestorOf(giveBack) && giveBack->isVisible() && giveBack->isEnabled())
    giveBack->setFocus(Qt::ActiveWindowFocusReason);  // as it was: no text selected
  else
    focusFirstControl(to);
}

QWidget* MainWindow::currentScreen() const { return pages_->currentWidget(); }

void MainWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  programEnd_.endProgram();
}

}  // namespace editor
