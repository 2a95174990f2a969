#pragma once
#include <QPointer>
#include <QWidget>
#include <map>

class QKeyEvent;
class QStackedWidget;

namespace editor {

class ProgramEnd;

// The one window of the editor: each screen is a fixed-size page of it, and
// opening a screen changes the page, so the editor looks like one window.
class MainWindow : public QWidget {
  Q_OBJECT

 public:
  explicit MainWindow(ProgramEnd& programEnd, QWidget* parent = nullptr);

  // Adds a screen as a page of the standard size; the window takes it over.
  void addScreen(QWidget* screen);
  // Makes `to` the shown page and gives the focus to its first control, or,
  // going back to a screen on the way that led to the one left, to the control that
  // had it there; `from` is the screen left.
  void SwitchScreen(QWidget* from, QWidget* to);
  QWidget* currentScreen() const;

 protected:
  // The close box ends the program at once, without saving.
  void closeEvent(QCloseEvent* event) override;
  // Drops the second click of a double click whose first click changed the
  // screen, so the screen it opened does not take it.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Tab and Shift+Tab in reading order; Enter on a push button. True when taken.
  bool keyFilter(QWidget* widget, QKeyEvent* key);

  struct Opener {
    QWidget* screen;
    QPointer<QWidget> focus;  // the control that had the focus when it opened the next
  };

  ProgramEnd& programEnd_;
  std::map<QWidget*, Opener> openedBy_;  // screen -> the screen that opened it
  QStackedWidget* pages_;
  QWidget* pressedOn_ = nullptr;  // the screen shown at the last press
  quint64 pressedAtTime_ = 0;     // and when and where it was
  QPoint pressedAtPoint_;
  bool dropRelease_ = false;
};

}  // namespace editor
