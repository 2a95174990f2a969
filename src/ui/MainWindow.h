#pragma once
#include <QWidget>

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
  // Makes `to` the shown page and gives it the focus; `from` is the screen left.
  void SwitchScreen(QWidget* from, QWidget* to);
  QWidget* currentScreen() const;

 protected:
  // The close box ends the program at once, without saving.
  void closeEvent(QCloseEvent* event) override;
  // Drops the second click of a double click whose first click changed the
  // screen, so the screen it opened does not take it.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  ProgramEnd& programEnd_;
  QStackedWidget* pages_;
  QWidget* pressedOn_ = nullptr;  // the screen shown at the last press
  bool dropRelease_ = false;
};

}  // namespace editor
