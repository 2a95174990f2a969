#pragma once
#include <QWidget>
#include <functional>
#include <string>

class QComboBox;
class QFrame;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace editor {

class LabelButton;
class MainWindow;
struct Services;
struct Session;

// The first screen, and the one the editor comes back to whenever no pack is
// open: "New" (the wizard in the prompt area), "Edit" (the pack list) and "Exit".
class TitleScreen : public QWidget {
  Q_OBJECT

 public:
  TitleScreen(Session& session, Services& services, MainWindow& window, QWidget* parent = nullptr);

  // The checks before the screen is first shown. False when one failed: its
  // message has been shown and the program is ending.
  bool startUp();

  // Back to the start state, replacing `caller`. Saves and clears nothing.
  void ShowTitleScreen(QWidget* caller);

  // Opens the pack of this folder name; set by the program.
  std::function<void(const std::string& packName)> openPack;
  // Shows the overview of the open pack in place of `caller`; set by the program.
  std::function<void(QWidget* caller)> showOverview;

  // Controls, named as on the form.
  QPushButton* Command1;  // "New"
  QPushButton* Command2;  // "Edit"
  QLabel* Label2;         // the prompt
  QLineEdit* Text1;
  QComboBox* ComboDay;
  QComboBox* ComboNumber;
  QComboBox* ComboMonth;
  QComboBox* ComboYear;
  QListWidget* List1;  // the pack list
  LabelButton* LabelButton1;  // "OK"
  LabelButton* LabelButton2;  // "Back"
  QFrame* LabelButtonGreen;
  QFrame* LabelButtonRed;
  QLabel* Label4;        // version text
  LabelButton* Label3;   // "Exit"
  QFrame* Shape1;

 protected:
  // Enter in the wizard's text box or on a date picker acts as its "OK".
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void closePackList();
  void buildControls();
  void showStartState();
  void fillDayNumbers();

  void Command1_Click();  // "New": starts the wizard
  void Command2_Click();  // "Edit": the pack list
  void List1_Click();
  void LabelButton1_Click();  // the wizard's "OK"
  void LabelButton2_Click();  // the wizard's "Back"
  void DatePicker_Click();    // day, month or year picked
  // The wizard's steps: each opens with its prompt, typing limit and text.
  void openTextStep(const char* prompt, int limit, const QString& text);
  void openDateStep();
  void createNewPack();
  void Label3_Click();        // "Exit"

  Session& session_;
  Services& services_;
  MainWindow& window_;
};

}  // namespace editor
