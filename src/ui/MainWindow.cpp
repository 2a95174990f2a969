#include "ui/MainWindow.h"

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
