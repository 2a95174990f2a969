#pragma once
#include <QObject>
#include <QPixmap>
#include <functional>
#include <string>
#include <vector>

#include "pack/pack_model.h"
#include "ui/Services.h"
#include "wrestler_editor/edit_box_confirm.h"
#include "wrestler_editor/edit_box_kind.h"
#include "roster/edited_wrestler.h"

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QTimer;
class QWidget;

namespace editor {

class BoxFocus;
class LabelButton;

// The wrestler editor's edit box: one in-screen panel whose controls are
// children of the screen it covers, prepared per kind from the wrestler the
// screen hands it. It stores into its own copy of that wrestler; the screen
// takes the copy back when a confirm passes.
class WrestlerEditBox : public QObject {
  Q_OBJECT

 public:
  static constexpr int kRefreshInterval = 200;  // ms, Timer1

  WrestlerEditBox(QWidget* screen, const PackModel& model, Services& services,
                  const std::string& databaseName);

  // The kind's block of OpenEditBox: the header, then the kind's controls
  // placed, filled and preselected from `e`, then Cancel and Confirm.
  void open(EditBoxKind kind, const EditedWrestler& e);
  // False, having said why, when the kind's box cannot take what `e` holds.
  bool mayOpen(EditBoxKind kind, const EditedWrestler& e);
  // Remembers the control that has the focus, to give it back on closing;
  // called before the screen hides it under the box.
  void rememberFocus();
  bool isOpen() const { return open_; }
  EditBoxKind kind() const { return kind_; }
  // The wrestler as the box holds it: changed only by a passing confirm.
  const EditedWrestler& wrestler() const { return e_; }
  // The preview's picture (null when empty or undecodable).
  QPixmap preview() const { return preview_; }

  // Called after a passing confirm has stored its entry, before the box
  // closes; the custom initials are given trimmed.
  std::function<void(EditBoxKind, const EditedWrestler&)> confirmed;
  // Called when the box has closed, by Cancel (`stored` false) or a passing
  // confirm (true): the screen brings its controls back.
  std::function<void(EditBoxKind, bool stored)> closed;

  // Handlers, named after the controls whose click or change runs them.
  void BoxList1Click();
  void BoxList2Click();
  void BoxList3Click();
  void GreyGoldClick(int which);  // 1 to 3
  void ComboClick();
  void BoxButtonClick();
  void Timer1_Timer();
  void BoxTextChange();
  void BoxConfirmClick();
  void BoxCancelClick();
  // Hides every control of the box.
  void hideBox();

  // What Confirm reads from the controls.
  EditBoxEntry entry() const;
  // The chosen toggle (1 to 3) by its colour; 0 for none.
  int chosenToggle() const;

  QFrame* Shape2;
  QLabel* BoxHeader;
  QLineEdit* BoxText;
  QListWidget* BoxList1;
  QListWidget* BoxList2;
  QListWidget* BoxList3;
  QLabel* BoxImage;
  QLabel* BoxInfo;
  LabelButton* BoxButton;
  QLabel* BoxHeading1;
  QLabel* BoxHeading2;
  LabelButton* GreyGold1;
  LabelButton* GreyGold2;
  LabelButton* GreyGold3;
  QComboBox* ComboNumber;
  QComboBox* ComboMonth;
  QComboBox* ComboYear;
  QPlainTextEdit* DescriptionText;
  LabelButton* BoxConfirm;
  LabelButton* BoxCancel;
  QTimer* Timer1;

  std::string ChosenPicFilename;
  bool ListSwitchEnabled = false;
  int WrestlerAge = 0;

 private:
  void buildControls(QWidget* screen);
  std::vector<QWidget*> boxControls() const;
  void showButtons();
  void chooseToggle(int which);
  const std::string* thisPromotion() const;

  void openPicture();
  void fillPictureList();
  void showPicture(const std::string& name);
  void openManager();
  void fillManagerList();
  void openGroup();
  void fillGroupList();
  void openTwoLists(const std::vector<std::string>& available,
                    const std::vector<std::string>& selected);
  void openStatus();
  void showReturnDate(bool shown);
  void openBirthDate();
  void openMeasure(bool height);
  void switchEntry(QListWidget* from, QListWidget* to);
  void retireLayout(bool retired);
  void selectText(QListWidget* list, const std::string& text);
  void fillCombo(QComboBox* combo, const std::vector<std::string>& items);
  void pickDate(const std::string& day, const std::string& month, const std::string& year);

  const PackModel& model_;
  Services& services_;
  std::string databaseName_;
  EditedWrestler e_;
  EditBoxKind kind_ = EditBoxKind::ProfilePicture;
  bool open_ = false;
  QPixmap preview_;
  BoxFocus* keys_;  // Escape as Cancel; the focus in and back out
};

}  // namespace editor
