#pragma once
#include <QWidget>
#include <array>
#include <functional>
#include <optional>
#include <string>

class QLabel;
class QLineEdit;
class QListWidget;

namespace editor {

class LabelButton;
struct Services;
struct Session;

// Each wrestler's three other names: choose a person or search every name of
// the file, edit his boxes into the pack model's AlterEgos, and write the file
// after a duplicate test. "Back" reloads the list from the file.
class AlterEgosScreen : public QWidget {
  Q_OBJECT

 public:
  AlterEgosScreen(Session& session, Services& services, QWidget* parent = nullptr);

  // The overview's "Edit": the start state, every active name listed.
  void open();

  // Set by the program: "Back" and "Save & Leave" return there.
  std::function<void()> backToOverview;

  QLabel* label1;  // the heading
  QLabel* TotalsLabel;
  QLineEdit* SearchText;
  LabelButton* SearchButton;
  QLabel* Label5;
  QListWidget* List1;
  std::array<QLabel*, 3> InfoHeadings;
  QLineEdit* AlterEgo1Txt;
  QLineEdit* AlterEgo2Txt;
  QLineEdit* AlterEgo3Txt;
  LabelButton* EditButton;
  LabelButton* CancelButton;
  LabelButton* ConfirmButton;
  QLabel* Label2;  // the information label
  LabelButton* BackButton;
  LabelButton* SaveButton;  // "Save & Leave"

 private:
  void buildControls();
  void showAllNames();
  void ChoosePerson();
  void SearchClick();
  void SearchTextEdit();
  void EditClick();
  void CancelClick();
  void ConfirmClick();
  void SaveClick();
  void BackClick();
  void setEditing(bool editing);
  std::array<QLineEdit*, 3> boxes() const { return {AlterEgo1Txt, AlterEgo2Txt, AlterEgo3Txt}; }

  Session& session_;
  Services& services_;
  std::optional<std::string> chosenName_;
  std::optional<std::size_t> chosenRecord_;
};

}  // namespace editor
