#pragma once
#include <QWidget>
#include <functional>
#include <string>

#include "relationships_feuds/relationships_editor.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;

namespace editor {

class ErrorLogWindow;
class LabelButton;
class MainWindow;
struct Services;
struct Session;

// The open promotion's relationships with the other promotions of the pack.
// Changes go into a working copy; only the Confirm puts it into the model.
class RelationshipsScreen : public QWidget {
  Q_OBJECT

 public:
  RelationshipsScreen(Session& session, Services& services, MainWindow& window,
                      ErrorLogWindow& errorLog, QWidget* parent = nullptr);

  // The promotion overview's "Promotion Relationships" button: fills the editor
  // from the model and replaces `caller` with it.
  void openFrom(QWidget* caller);

  // Set by the program. A successful Confirm hands over the section button's
  // caption and colour; leaving hands back to the promotion overview.
  std::function<void(const FedSectionLabel&)> sectionConfirmed;
  std::function<void(QWidget* caller)> returnToPromotionOverview;

  PromRelStage stage() const { return PromRelStage_; }
  const std::string& partner() const { return PromRelPartner_; }
  const PromRelWorkingCopy& workingCopy() const { return TempPromRelList_; }

  QLabel* label1;
  QLabel* InfoLabel;
  QListWidget* List1;
  QLabel* ComboLabel1;
  QComboBox* PromRelCombo1;
  QLabel* ComboLabel2;
  QComboBox* PromRelCombo2;
  QLabel* infolabel2;
  QLabel* Prom1HappyName;
  QLineEdit* Prom1HappyTxt;
  QLabel* Prom2HappyName;
  QLineEdit* Prom2HappyTxt;
  LabelButton* SubButton1;  // the panel's Confirm
  LabelButton* SubButton2;  // the panel's Cancel
  LabelButton* Label17;     // the editor's Cancel
  LabelButton* Label34;     // the editor's Confirm

 private:
  void buildControls();
  const std::string& edited() const;
  void showPanel(bool shown);
  void setStage(PromRelStage stage);
  void fillStartList();
  void returnToStart();
  void openPanel(PromRelStage stage, const std::string& partner);
  PromRelPanel readPanel() const;
  void leave();

  void List1_Click();
  void SubButton1_Click();
  void SubButton2_Click();
  void Label17_Click();
  void Label34_Click();

  Session& session_;
  Services& services_;
  MainWindow& window_;
  ErrorLogWindow& errorLog_;
  PromRelWorkingCopy TempPromRelList_;
  PromRelStage PromRelStage_ = PromRelStage::Start;
  std::string PromRelPartner_;
};

}  // namespace editor
